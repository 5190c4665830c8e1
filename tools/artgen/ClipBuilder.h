#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace artgen {

// Collects the cells of one clip, each drawn with cairo into its own surface, then cuts them onto atlas
// pages (AtlasPacker) and writes the .vclip file (see docs/clip-format.md).
class ClipBuilder {
  public:
    ClipBuilder(std::string name, int width, int height, int fps = 24);
    ~ClipBuilder();
    ClipBuilder(const ClipBuilder&) = delete;
    ClipBuilder& operator=(const ClipBuilder&) = delete;

    // Starts a new frame whose first cell is w x h pixels placed at (dx, dy) from the clip origin, and
    // returns a cairo context to draw it (cleared to transparent). The context stays valid until the next
    // call of newFrame/addCell/emptyFrame or write.
    cairo_t* newFrame(int w, int h, double dx = 0, double dy = 0);
    // Adds one more animation cell to the current frame.
    cairo_t* addCell(int w, int h, double dx = 0, double dy = 0);
    // A frame that shows nothing.
    void emptyFrame();
    void setLoop(bool loop);
    void setSound(const std::string& sound);
    void setBubble(const std::string& text);

    int frameCount() const { return static_cast<int>(frames_.size()); }
    // Packs and writes to path; throws std::runtime_error on failure.
    void write(const std::string& path);

  private:
    struct Cell {
        cairo_surface_t* surface;
        int w, h;
        double dx, dy;
        int page = 0, x = 0, y = 0;
    };
    struct Frame {
        std::vector<Cell> cells;
        bool loop = false;
        std::string sound, bubble;
    };
    cairo_t* startCell(int w, int h, double dx, double dy);
    void finishCell();

    std::string name_;
    int width_, height_, fps_;
    std::vector<Frame> frames_;
    cairo_t* current_ = nullptr;
};

// A generator draws a group of clips into the asset folder. Each generator file registers itself with a
// static Registrar so that new art needs no edit elsewhere.
using Generator = void (*)(const std::string& assetDir);
struct Registrar {
    Registrar(const char* name, Generator fn);
};
struct NamedGenerator {
    const char* name;
    Generator fn;
};
std::vector<NamedGenerator>& generators();

} // namespace artgen
