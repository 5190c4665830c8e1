#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Pixels as 32-bit words 0xAARRGGBB (not premultiplied), row by row. version() grows with every change
// so the renderer knows when to upload again.
class BitmapData {
  public:
    BitmapData(int width, int height, std::uint32_t fillArgb = 0x00000000);

    int width() const { return w_; }
    int height() const { return h_; }
    // 0 outside the bitmap.
    std::uint32_t getPixel32(int x, int y) const;
    // Ignored outside the bitmap.
    void setPixel32(int x, int y, std::uint32_t argb);
    void fill(std::uint32_t argb);
    // Lays a same-sized layer over this picture. The layer was drawn onto a clear bitmap, so its colours
    // already carry its alpha (as blending onto transparent black leaves them); a layer of another size
    // changes nothing.
    void layOver(const BitmapData& layer);
    const std::vector<std::uint32_t>& pixels() const { return px_; }
    // Direct access; call touch() after writing.
    std::vector<std::uint32_t>& mutablePixels() { return px_; }
    void touch() { ++version_; }
    std::uint64_t version() const { return version_; }

  private:
    int w_, h_;
    std::vector<std::uint32_t> px_;
    std::uint64_t version_ = 1;
};

} // namespace platform
