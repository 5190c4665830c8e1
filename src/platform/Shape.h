#pragma once

#include "platform/DisplayObject.h"

#include <cstdint>
#include <vector>

namespace platform {

// Plain filled rectangles (optionally with rounded corners): covers, panels and invisible hit areas (a
// fill of alpha 0 is still hit). Never a click target itself: a hit goes to its parent.
class Shape : public DisplayObject {
  public:
    struct Box {
        Rect rect;
        std::uint32_t argb = 0xFF000000;
        double radius = 0.0;
    };

    Shape() : DisplayObject(Kind::Shape) {}
    void clear() {
        if (!boxes_.empty())
            markChanged();
        boxes_.clear();
    }
    void fillRect(const Rect& r, std::uint32_t argb, double radius = 0.0) {
        boxes_.push_back({r, argb, radius});
        markChanged();
    }
    const std::vector<Box>& boxes() const { return boxes_; }

    Rect localBounds() const override;
    bool hitOwnContent(Point local) const override;
    bool isInteractive() const override { return false; }
    std::size_t contentHash() const override;

  private:
    std::vector<Box> boxes_;
};

} // namespace platform
