#pragma once

#include <algorithm>

namespace platform {

// An axis-aligned box; empty when its width or height is not positive.
struct Rect {
    double x = 0.0;
    double y = 0.0;
    double w = 0.0;
    double h = 0.0;

    bool empty() const { return w <= 0.0 || h <= 0.0; }
    bool contains(double px, double py) const {
        return !empty() && px >= x && py >= y && px < x + w && py < y + h;
    }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    // The smallest box holding both; an empty box adds nothing.
    Rect united(const Rect& o) const {
        if (o.empty())
            return *this;
        if (empty())
            return o;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
};

} // namespace platform
