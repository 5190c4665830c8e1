/*
 * Shows shared pixel data at its natural size and takes both its bounds and its hit area from that
 * size.
 */
#include "platform/Bitmap.h"

#include "platform/HashMix.h"

namespace platform {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data) : DisplayObject(Kind::Bitmap), data_(std::move(data)) {}

Rect Bitmap::localBounds() const {
    if (!data_)
        return {};
    return {0.0, 0.0, static_cast<double>(data_->width()), static_cast<double>(data_->height())};
}

bool Bitmap::hitOwnContent(Point p) const {
    return localBounds().contains(p.x, p.y);
}

// Address and version stand in for the pixels, so nothing is read; direct pixel writes count only
// after touch().
std::size_t Bitmap::contentHash() const {
    std::size_t h = 0;
    hashMix(h, reinterpret_cast<std::size_t>(data_.get()));
    hashMix(h, static_cast<std::size_t>(data_ ? data_->version() : 0));
    return h;
}

} // namespace platform
