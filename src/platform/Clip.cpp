/*
 * Plays a timeline of frames, where a frame may hold a strip of cells that animates on a clock of
 * its own. Every frame change goes through enter(), which restarts the cell clock, marks the clip
 * changed when its picture differs and starts the frame's sound. After a change of state,
 * updateLive() works out whether passing time can still alter the clip and reports only a switch
 * between yes and no. Bounds, hit tests and the content hash follow the current cell, so they move
 * with the animation.
 */
#include "platform/Clip.h"

#include "platform/Audio.h"
#include "platform/HashMix.h"
#include "platform/Stage.h"

#include <algorithm>
#include <cmath>

namespace platform {

Clip::Clip(std::shared_ptr<const ClipData> data) : Container(Kind::Clip), data_(std::move(data)) {
    // Shown from the start; no sound yet, since the clip is on no stage.
    entries_ = 1;
    updateLive();
}

void Clip::setData(std::shared_ptr<const ClipData> data) {
    data_ = std::move(data);
    markChanged();
    playing_ = false;
    // Frame 0 lies outside the valid range, so enter(1) sees a frame change even if the old data
    // also stood on frame 1.
    frame_ = 0;
    enter(1);
    updateLive();
}

void Clip::play() {
    playing_ = totalFrames() > 1;
    updateLive();
}

void Clip::stop() {
    playing_ = false;
    updateLive();
}

// A looping strip needs time for good, a one-shot strip only until its last cell has had its turn:
// four cells of 40 ms stop mattering at 160 ms.
bool Clip::timeMatters() const {
    if (playing_)
        return true;
    const ClipFrame* f = currentFrameData();
    if (!f || f->cells.size() < 2)
        return false;
    return f->loop || frameTime_ < frameMs() * static_cast<double>(f->cells.size());
}

void Clip::updateLive() {
    bool live = timeMatters();
    // addLive takes a difference, so it must be called only on a switch; a repeated +1 would leave
    // the count too high.
    if (live != live_) {
        live_ = live;
        addLive(live ? 1 : -1, true);
    }
}

// At least 1 even without data, which keeps the range in clamp() valid.
int Clip::totalFrames() const {
    return data_ ? std::max(1, data_->totalFrames()) : 1;
}

int Clip::clamp(int frame) const {
    return std::clamp(frame, 1, totalFrames());
}

double Clip::frameMs() const {
    return 1000.0 / (data_ ? data_->fps() : 24.0);
}

void Clip::enter(int frame) {
    const int cellBefore = currentCellIndex();
    const int frameBefore = frame_;
    frame_ = frame;
    frameTime_ = 0.0;
    ++entries_;
    // Entering the same frame again can still change the picture, when the strip jumps back from a
    // later cell to its first.
    if (frame_ != frameBefore || currentCellIndex() != cellBefore)
        markChanged();
    const ClipFrame* f = currentFrameData();
    if (f && !f->sound.empty()) {
        Stage* s = stage();
        if (s && s->audio())
            s->audio()->play(f->sound);
    }
}

void Clip::gotoAndStop(int frame) {
    playing_ = false;
    frame = clamp(frame);
    // Going to the frame already shown neither repeats its sound nor restarts its strip.
    if (frame != frame_)
        enter(frame);
    updateLive();
}

void Clip::gotoAndPlay(int frame) {
    frame = clamp(frame);
    if (frame != frame_)
        enter(frame);
    // Gives the frame a full step before playback moves on.
    playTime_ = 0.0;
    playing_ = totalFrames() > 1;
    updateLive();
}

void Clip::nextFrame() {
    // Stays on the last frame, unlike playback, which wraps to frame 1.
    gotoAndStop(frame_ >= totalFrames() ? frame_ : frame_ + 1);
}

void Clip::prevFrame() {
    gotoAndStop(frame_ <= 1 ? 1 : frame_ - 1);
}

const ClipFrame* Clip::currentFrameData() const {
    return data_ ? data_->frame(frame_) : nullptr;
}

int Clip::currentCellIndex() const {
    const ClipFrame* f = currentFrameData();
    if (!f || f->cells.empty())
        return -1;
    auto n = static_cast<long long>(f->cells.size());
    // The small addend keeps a sum that rounding left just under a boundary from showing the
    // previous cell. At 40 ms per cell, 80 ms is step 2: a looping strip of two cells is back at
    // cell 0, a one-shot strip holds cell 1.
    auto step = static_cast<long long>(std::floor(frameTime_ / frameMs() + 1e-9));
    if (f->loop)
        return static_cast<int>(step % n);
    return static_cast<int>(std::min(step, n - 1));
}

const ClipCell* Clip::currentCell() const {
    int i = currentCellIndex();
    return i < 0 ? nullptr : &currentFrameData()->cells[static_cast<std::size_t>(i)];
}

std::string Clip::bubbleText() const {
    const ClipFrame* f = currentFrameData();
    return f ? f->bubble : std::string();
}

void Clip::advance(double ms) {
    if (ms > 0.0) {
        const ClipFrame* f = currentFrameData();
        // Time only matters while the frame animates; keep it bounded for frames that stand still.
        if (f && f->cells.size() > 1) {
            const int cellBefore = currentCellIndex();
            frameTime_ += ms;
            if (currentCellIndex() != cellBefore)
                markChanged();
        }
        if (playing_) {
            playTime_ += ms;
            double step = frameMs();
            // Catch up at most one lap of the timeline after a long pause.
            int guard = totalFrames();
            while (playing_ && playTime_ >= step && guard-- > 0) {
                playTime_ -= step;
                enter(frame_ >= totalFrames() ? 1 : frame_ + 1);
            }
            // Three frames of 40 ms advanced by 210 ms from zero take three steps and leave 90 ms,
            // cut here to 10 so that the backlog does not carry into the next call.
            if (playTime_ >= step)
                playTime_ = std::fmod(playTime_, step);
        }
        // Catches a one-shot strip that has just run out, so the clip stops counting as live.
        updateLive();
    }
    Container::advance(ms);
}

Rect Clip::localBounds() const {
    Rect own;
    if (const ClipCell* c = currentCell())
        own = {c->dx, c->dy, static_cast<double>(c->w), static_cast<double>(c->h)};
    else if (data_)
        own = {0.0, 0.0, static_cast<double>(data_->width()), static_cast<double>(data_->height())};
    // Children can reach beyond the clip's own picture, so their bounds are joined in.
    return own.united(Container::localBounds());
}

bool Clip::hitOwnContent(Point p) const {
    if (const ClipCell* c = currentCell())
        return Rect{c->dx, c->dy, static_cast<double>(c->w), static_cast<double>(c->h)}.contains(p.x, p.y);
    if (data_)
        return Rect{0.0, 0.0, static_cast<double>(data_->width()), static_cast<double>(data_->height())}
            .contains(p.x, p.y);
    return false;
}

std::size_t Clip::contentHash() const {
    std::size_t h = Container::contentHash();
    hashMix(h, reinterpret_cast<std::size_t>(data_.get()));
    hashMix(h, static_cast<std::size_t>(frame_));
    // The index is -1 when there is no cell; adding 1 keeps the value non-negative before the
    // unsigned cast.
    hashMix(h, static_cast<std::size_t>(currentCellIndex() + 1));
    return h;
}

} // namespace platform
