#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// One picture of a clip's atlas: PNG bytes and the size read from their header. A clip's cells are cut
// onto one or more pages, each decoded on its own, so showing one cell decodes only its page. A clip
// read from a file keeps only where its page's bytes lie (png stays empty): they are read again when
// the page is decoded, so pages nobody shows hold no memory.
struct ClipAtlasPage {
    std::vector<std::uint8_t> png;
    std::uint64_t offset = 0; // in the clip's file
    std::uint32_t size = 0;   // bytes of PNG
    int width = 0, height = 0;
};

} // namespace platform
