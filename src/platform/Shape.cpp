/*
 * Derives bounds, hits and a content hash from the one list of boxes.
 */
#include "platform/Shape.h"

#include "platform/HashMix.h"

namespace platform {

Rect Shape::localBounds() const {
    // Starts empty, and stays so when no box has a positive size.
    Rect r;
    for (const Box& b : boxes_)
        r = r.united(b.rect);
    return r;
}

bool Shape::hitOwnContent(Point p) const {
    // Colour and radius are ignored, so rounded-off corners still hit.
    for (const Box& b : boxes_)
        if (b.rect.contains(p.x, p.y))
            return true;
    return false;
}

std::size_t Shape::contentHash() const {
    std::size_t h = 0;
    for (const Box& b : boxes_) {
        hashMix(h, b.rect.x);
        hashMix(h, b.rect.y);
        hashMix(h, b.rect.w);
        hashMix(h, b.rect.h);
        hashMix(h, static_cast<std::size_t>(b.argb));
        hashMix(h, b.radius);
    }
    return h;
}

} // namespace platform
