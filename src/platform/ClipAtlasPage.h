#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// One picture of a clip's atlas: PNG bytes and the size read from their header. A clip's cells are cut
// onto one or more pages, each decoded on its own, so showing one cell decodes only its page.
struct ClipAtlasPage {
    std::vector<std::uint8_t> png;
    int width = 0, height = 0;
};

} // namespace platform
