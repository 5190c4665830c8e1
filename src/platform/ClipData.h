#pragma once

#include "platform/ClipAtlasPage.h"
#include "platform/ClipFrame.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The parsed contents of a packed clip file: header fields, frames and the atlas pages kept as PNG
// bytes (the renderer decodes a page when a cell on it is first drawn; the core never touches pixels).
// Immutable once parsed and shared by every Clip that shows it.
class ClipData {
  public:
    // Parses a whole file image; nullptr on any fault (bad magic or version, lengths past the end,
    // malformed JSON, missing or out-of-range fields, a cell outside the atlas, an atlas that is no PNG).
    static std::shared_ptr<const ClipData> parse(const std::uint8_t* bytes, std::size_t size);
    static std::shared_ptr<const ClipData> parse(const std::vector<std::uint8_t>& bytes) {
        return parse(bytes.data(), bytes.size());
    }
    // Reads and parses a file; nullptr when it is missing or faulty.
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
    // The first page (the whole atlas of a one-page clip).
    const std::vector<std::uint8_t>& atlasPng() const { return pages_.front().png; }
    int atlasWidth() const { return pages_.front().width; }
    int atlasHeight() const { return pages_.front().height; }

    // Version 1 holds one atlas picture; version 2 a list of pages.
    static constexpr std::uint32_t kVersion = 2;
    static constexpr std::uint32_t kMaxPages = 4096;
    static constexpr std::uint32_t kMaxHeader = 16u << 20;
    static constexpr std::uint32_t kMaxAtlas = 64u << 20;

  private:
    ClipData() = default;

    std::string name_;
    int width_ = 0, height_ = 0;
    double fps_ = 24.0;
    std::vector<ClipFrame> frames_;
    std::vector<ClipAtlasPage> pages_;
};

} // namespace platform
