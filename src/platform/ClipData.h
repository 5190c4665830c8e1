#pragma once

#include "platform/ClipAtlasPage.h"
#include "platform/ClipFrame.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The parsed contents of a packed clip file: header fields, frames and the atlas pages as PNG bytes
// (the renderer decodes a page when a cell on it is first drawn; the core never touches pixels). A clip
// parsed from memory keeps the bytes; one loaded from a file reads a page's bytes from it when asked.
// Immutable once parsed and shared by every Clip that shows it.
class ClipData {
  public:
    // Parses a whole file image; nullptr on any fault (bad magic or version, lengths past the end,
    // malformed JSON, missing or out-of-range fields, a cell outside the atlas, an atlas that is no PNG).
    static std::shared_ptr<const ClipData> parse(const std::uint8_t* bytes, std::size_t size);
    static std::shared_ptr<const ClipData> parse(const std::vector<std::uint8_t>& bytes) {
        return parse(bytes.data(), bytes.size());
    }
    // Reads and parses a file; nullptr when it is missing or faulty. The page bytes stay in the file.
    static std::shared_ptr<const ClipData> loadFile(const std::string& path);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    double fps() const { return fps_; }
    int totalFrames() const { return static_cast<int>(frames_.size()); }
    // Frame by number, 1-based; nullptr outside 1..totalFrames.
    const ClipFrame* frame(int number) const;
    const std::vector<ClipFrame>& frames() const { return frames_; }
    const std::vector<ClipAtlasPage>& pages() const { return pages_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // A page's PNG bytes (any thread); empty for a page out of range or when the file can no longer
    // be read as it was (a changed file then shows nothing rather than other art).
    std::vector<std::uint8_t> pagePng(int page) const;
    // The first page's size (the whole atlas of a one-page clip).
    int atlasWidth() const { return pages_.front().width; }
    int atlasHeight() const { return pages_.front().height; }

    // Version 1 holds one atlas picture; version 2 a list of pages.
    static constexpr std::uint32_t kVersion = 2;
    static constexpr std::uint32_t kMaxPages = 4096;
    static constexpr std::uint32_t kMaxHeader = 16u << 20;
    static constexpr std::uint32_t kMaxAtlas = 64u << 20;

  private:
    ClipData() = default;
    // keepPages: the page bytes are copied in (else only where they lie is noted).
    static std::shared_ptr<ClipData> parseBytes(const std::uint8_t* bytes, std::size_t size, bool keepPages);

    std::string name_;
    int width_ = 0, height_ = 0;
    double fps_ = 24.0;
    std::vector<ClipFrame> frames_;
    std::vector<ClipAtlasPage> pages_;
    std::string path_; // the file the page bytes are read from; empty when they are held
};

} // namespace platform
