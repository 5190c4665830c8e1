#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace harness {

// Builds small .vclip files in tests: every cell is a solid colour block, packed side by side into
// the atlas, so tests need no generated art.
class TestClipBuilder {
  public:
    struct Cell {
        int w, h;
        std::uint32_t rgba; // 0xRRGGBBAA
        double dx = 0, dy = 0;
    };
    struct Frame {
        std::vector<Cell> cells;
        bool loop = false;
        std::string sound;
        std::string bubble;
    };

    TestClipBuilder(std::string name, int width, int height, double fps = 24);
    TestClipBuilder& frame(Frame f);
    // A frame of one still cell filling the clip box.
    TestClipBuilder& still(std::uint32_t rgba, std::string sound = "", std::string bubble = "");

    // The file image; the header text can be replaced to test faulty headers.
    std::vector<std::uint8_t> bytes(const std::string* headerOverride = nullptr) const;
    std::string header() const;
    bool write(const std::string& path) const;

  private:
    std::vector<std::uint8_t> atlasPng() const;

    std::string name_;
    int width_, height_;
    double fps_;
    std::vector<Frame> frames_;
};

} // namespace harness
