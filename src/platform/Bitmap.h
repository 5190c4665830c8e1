#pragma once

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"

#include <memory>

namespace platform {

// Shows a BitmapData with its top-left corner at the object's origin. Never a click target itself: a
// hit on it goes to its parent.
class Bitmap : public DisplayObject {
  public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr);

    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<BitmapData> data) {
        data_ = std::move(data);
        markChanged();
    }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v) { set(smoothing_, v); }

    Rect localBounds() const override;
    bool hitOwnContent(Point local) const override;
    bool isInteractive() const override { return false; }
    std::size_t contentHash() const override;

  private:
    std::shared_ptr<BitmapData> data_;
    bool smoothing_ = false;
};

} // namespace platform
