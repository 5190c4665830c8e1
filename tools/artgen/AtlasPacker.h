#pragma once

#include <vector>

namespace artgen {

// Cuts a clip's cells onto atlas pages. Cells are placed in the order given (a clip's frames in order),
// so neighbouring frames share a page and showing one frame decodes little else. A page is at most
// kPageSide square and is trimmed to what it holds; a cell that would take more than a quarter of a page gets
// a page of its own at its own size, so a big picture (a backdrop, a full-screen panel) is one decode
// unit. Within a page, cells go bottom-left onto a skyline, which leaves little empty space for cells
// of mixed sizes.
class AtlasPacker {
  public:
    static constexpr int kPageSide = 512;

    struct Placement {
        int page = 0, x = 0, y = 0;
    };
    struct PageSize {
        int w = 1, h = 1;
    };

    // padding: transparent pixels kept right of and below every cell, so scaled drawing never bleeds a
    // neighbour in.
    explicit AtlasPacker(int padding) : padding_(padding) {}

    // Places a w x h cell and returns where it went.
    Placement add(int w, int h);
    const std::vector<PageSize>& pages() const { return sizes_; }

  private:
    struct Segment {
        int x, y, w;
    };
    struct Page {
        std::vector<Segment> skyline;
        bool solo = false;
    };
    // The lowest top-left spot for a w x h box on a page's skyline; false when none fits.
    static bool findSpot(const Page& page, int w, int h, int& outX, int& outY, std::size_t& outIndex);
    static void occupy(Page& page, std::size_t index, int x, int y, int w, int h);

    int padding_;
    std::vector<Page> pages_;
    std::vector<PageSize> sizes_;
    int shared_ = -1; // the page that takes the next small cell
};

} // namespace artgen
