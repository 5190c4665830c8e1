/*
 * Packs cells onto pages one by one: add() picks a page, findSpot() looks for the lowest place on
 * its skyline and occupy() raises the skyline there. The skyline is a left-to-right run of
 * segments covering the full page width, with y growing downwards. pages_ and sizes_ grow
 * together, so one index serves both.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <cstddef>

namespace artgen {

// Tries only the left ends of segments, and on equal height the leftmost wins.
bool AtlasPacker::findSpot(const Page& page, int w, int h, int& outX, int& outY, std::size_t& outIndex) {
    bool found = false;
    int bestTop = 0, bestX = 0;
    const auto& sky = page.skyline;
    for (std::size_t i = 0; i < sky.size(); ++i) {
        const int x = sky[i].x;
        if (x + w > kPageSide)
            break;
        // The box rests on the highest segment it spans.
        int y = 0, spanned = 0;
        for (std::size_t j = i; j < sky.size() && spanned < w; ++j) {
            y = std::max(y, sky[j].y);
            spanned = sky[j].x + sky[j].w - x;
        }
        if (spanned < w || y + h > kPageSide)
            continue;
        if (!found || y + h < bestTop || (y + h == bestTop && x < bestX)) {
            found = true;
            bestTop = y + h;
            bestX = x;
            outX = x;
            outY = y;
            outIndex = i;
        }
    }
    return found;
}

// `index` and `x` must come from findSpot, so that x is that segment's left end. A 100 x 50 box on
// an empty page turns {0, 0, 512} into {0, 50, 100} and {100, 0, 412}.
void AtlasPacker::occupy(Page& page, std::size_t index, int x, int y, int w, int h) {
    auto& sky = page.skyline;
    // The new segment replaces whatever it covers; a partly covered segment keeps its right part.
    std::size_t end = index;
    while (end < sky.size() && sky[end].x + sky[end].w <= x + w)
        ++end;
    if (end < sky.size() && sky[end].x < x + w) {
        const int cut = x + w - sky[end].x;
        sky[end].x += cut;
        sky[end].w -= cut;
    }
    sky.erase(sky.begin() + static_cast<std::ptrdiff_t>(index),
              sky.begin() + static_cast<std::ptrdiff_t>(end));
    sky.insert(sky.begin() + static_cast<std::ptrdiff_t>(index), Segment{x, y + h, w});
    // Neighbours at the same height merge, so later boxes see one wide ledge.
    for (std::size_t i = 0; i + 1 < sky.size();) {
        if (sky[i].y == sky[i + 1].y) {
            sky[i].w += sky[i + 1].w;
            sky.erase(sky.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            ++i;
        }
    }
}

AtlasPacker::Placement AtlasPacker::add(int w, int h) {
    const int pw = std::max(1, w) + padding_, ph = std::max(1, h) + padding_;
    const long long quarter = static_cast<long long>(kPageSide) * kPageSide / 4;
    // The limit is 65536 padded pixels: 256 x 256 still shares a page, 257 x 256 does not. shared_
    // stays as it is, so later small cells go on filling the same page.
    if (pw > kPageSide || ph > kPageSide || static_cast<long long>(pw) * ph > quarter) {
        pages_.push_back(Page{{}, true});
        sizes_.push_back(PageSize{std::max(1, w), std::max(1, h)});
        return {static_cast<int>(pages_.size()) - 1, 0, 0};
    }
    // Only the newest shared page takes cells, which keeps a clip's frames in order across pages.
    int x = 0, y = 0;
    std::size_t index = 0;
    if (shared_ < 0 || !findSpot(pages_[static_cast<std::size_t>(shared_)], pw, ph, x, y, index)) {
        pages_.push_back(Page{{Segment{0, 0, kPageSide}}, false});
        sizes_.push_back(PageSize{});
        shared_ = static_cast<int>(pages_.size()) - 1;
        // Cannot fail, since the box was checked against the page side and the page is empty.
        findSpot(pages_.back(), pw, ph, x, y, index);
    }
    const auto at = static_cast<std::size_t>(shared_);
    occupy(pages_[at], index, x, y, pw, ph);
    PageSize& size = sizes_[at];
    // Padding is left out of the page size, so the trimmed page ends at the last cell's own edge.
    size.w = std::max(size.w, x + std::max(1, w));
    size.h = std::max(size.h, y + std::max(1, h));
    return {shared_, x, y};
}

} // namespace artgen
