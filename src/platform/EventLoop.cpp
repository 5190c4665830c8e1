#include "platform/EventLoop.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();
// How long pumpUntil sleeps between checks when no posted work wakes it.
constexpr auto kPumpSlice = std::chrono::milliseconds(1);
// Frame n of a run of ticks falls at n * 1000 / 60 ms, computed so that whole seconds come out exact.
constexpr double kFramesPerSecond = 60.0;
static_assert(EventLoop::kFrameMs == 1000.0 / kFramesPerSecond);
double frameOffset(std::uint64_t n) {
    return static_cast<double>(n) * 1000.0 / kFramesPerSecond;
}
} // namespace

EventLoop::EventLoop(TimeMode mode) : mode_(mode), start_(std::chrono::steady_clock::now()) {}

double EventLoop::wallClockMs() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

TimerId EventLoop::delay(double ms, std::function<void()> fn) {
    const TimerId id = nextId_++;
    arm(id, now_ + (ms > 0.0 ? ms : 0.0), 0.0, std::move(fn)); // negative or NaN means "as soon as possible"
    return id;
}

TimerId EventLoop::every(double ms, std::function<void()> fn) {
    const TimerId id = nextId_++;
    const double interval = ms >= kMinIntervalMs ? ms : kMinIntervalMs;
    arm(id, now_ + interval, interval, std::move(fn));
    return id;
}

void EventLoop::arm(TimerId id, double deadline, double interval, std::function<void()> fn) {
    const Key key{deadline, seq_++};
    timers_.emplace(key, Timer{id, interval, std::move(fn)});
    keys_[id] = key;
}

void EventLoop::cancel(TimerId id) {
    const auto it = keys_.find(id);
    if (it == keys_.end()) {
        removeFrame(id); // frame ids share the id space, so cancel works for them too
        return;
    }
    timers_.erase(it->second); // no-op for a repeating timer whose callback is running right now
    keys_.erase(it);
}

bool EventLoop::isPending(TimerId id) const {
    return keys_.count(id) != 0;
}

TimerId EventLoop::onFrame(std::function<void()> fn, std::function<bool()> idle) {
    const TimerId id = nextId_++;
    if (frames_.empty() && framesAdded_.empty()) {
        // Ticks start one frame after the first callback joins.
        frameBase_ = now_;
        frameCount_ = 1;
        nextFrame_ = now_ + kFrameMs;
    }
    if (frameTickDepth_ > 0)
        framesAdded_.push_back(Frame{id, std::move(fn), std::move(idle)});
    else
        frames_.push_back(Frame{id, std::move(fn), std::move(idle)});
    return id;
}

void EventLoop::removeFrame(TimerId id) {
    if (id == 0)
        return;
    const auto match = [id](const Frame& f) { return f.id == id; };
    const auto it = std::find_if(frames_.begin(), frames_.end(), match);
    if (it != frames_.end()) {
        if (frameTickDepth_ > 0) {
            it->id = 0; // its function may be running: keep it alive until the tick ends
            framesRemoved_ = true;
        } else {
            frames_.erase(it);
        }
        return;
    }
    std::erase_if(framesAdded_, match);
}

void EventLoop::post(std::function<void()> fn) {
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        posted_.push_back(std::move(fn));
        hasPosted_.store(true, std::memory_order_release);
        if (wakeUp_)
            wakeUp_();
    }
    postCv_.notify_one();
}

void EventLoop::setWakeUp(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(postMutex_);
    wakeUp_ = std::move(fn);
}

void EventLoop::runPosted() {
    // Most loop steps find nothing posted; they need not take the lock to see that.
    if (!hasPosted_.load(std::memory_order_acquire))
        return;
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(postMutex_);
        hasPosted_.store(false, std::memory_order_relaxed);
        if (posted_.empty())
            return;
        batch.swap(posted_);
    }
    for (auto& fn : batch)
        fn();
}

void EventLoop::runFrameTick() {
    now_ = std::max(now_, nextFrame_);
    ++frameCount_;
    nextFrame_ = frameBase_ + frameOffset(frameCount_);
    ++frameTickDepth_;
    // Index loop over the size at the start: callbacks added now wait in framesAdded_ for the next tick.
    const std::size_t count = frames_.size();
    try {
        for (std::size_t i = 0; i < count; ++i) {
            if (frames_[i].id != 0)
                frames_[i].fn();
        }
    } catch (...) {
        endFrameTick(); // a throwing callback must not leave the list frozen
        throw;
    }
    endFrameTick();
}

void EventLoop::endFrameTick() {
    if (--frameTickDepth_ > 0)
        return;
    if (framesRemoved_) {
        std::erase_if(frames_, [](const Frame& f) { return f.id == 0; });
        framesRemoved_ = false;
    }
    for (auto& f : framesAdded_)
        frames_.push_back(std::move(f));
    framesAdded_.clear();
}

// Runs the earliest timer or frame tick due at or before limit; false when none is due.
bool EventLoop::runOne(double limit) {
    const double timerAt = timers_.empty() ? kNever : timers_.begin()->first.deadline;
    const double frameAt = frames_.empty() ? kNever : nextFrame_;
    if (frameAt < timerAt) {
        if (frameAt > limit)
            return false;
        // A real clock that stalled skips the missed frames instead of replaying them back to back.
        if (mode_ == TimeMode::Real && std::isfinite(limit) && nextFrame_ + kFrameMs <= limit) {
            frameCount_ =
                static_cast<std::uint64_t>(std::floor((limit - frameBase_) * kFramesPerSecond / 1000.0));
            nextFrame_ = frameBase_ + frameOffset(frameCount_);
        }
        runFrameTick();
        return true;
    }
    if (timerAt > limit || timers_.empty())
        return false;

    // The node leaves the queue and goes back re-keyed, so a timer costs no allocation per run.
    auto node = timers_.extract(timers_.begin());
    const Key key = node.key();
    Timer& timer = node.mapped();
    now_ = std::max(now_, key.deadline);

    if (timer.interval <= 0.0) {
        keys_.erase(timer.id);
        timer.fn();
        return true;
    }
    // A repeating timer is re-keyed before its callback so it reads as pending and can cancel itself;
    // it goes back into the queue afterwards only if that key is still its own.
    double next = key.deadline + timer.interval;
    if (mode_ == TimeMode::Real && std::isfinite(limit) && next + timer.interval <= limit)
        next += std::floor((limit - next) / timer.interval) * timer.interval;
    const Key nextKey{next, seq_++};
    keys_[timer.id] = nextKey;
    const auto rearm = [&] {
        const auto k = keys_.find(timer.id);
        if (k != keys_.end() && k->second.seq == nextKey.seq) {
            node.key() = nextKey;
            timers_.insert(std::move(node));
        }
    };
    try {
        timer.fn();
    } catch (...) {
        rearm(); // stays armed, as isPending says
        throw;
    }
    rearm();
    return true;
}

void EventLoop::runUntil(double t) {
    if (!(t >= now_)) // never backwards; also catches NaN
        t = now_;
    runPosted();
    while (runOne(t))
        runPosted();
    now_ = std::max(now_, t);
}

bool EventLoop::runNext() {
    runPosted();
    return runOne(kNever);
}

bool EventLoop::pumpUntil(const std::function<bool()>& pred, int realTimeoutMs, double stepMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(realTimeoutMs, 0));
    const double step = stepMs > 0.0 ? stepMs : 0.0;
    for (;;) {
        runPosted();
        if (pred())
            return true;
        runUntil(mode_ == TimeMode::Virtual ? now_ + step : wallClockMs());
        if (pred())
            return true;
        const auto realNow = std::chrono::steady_clock::now();
        if (realNow >= end)
            return false;
        std::unique_lock<std::mutex> lock(postMutex_);
        postCv_.wait_until(lock, std::min(end, realNow + kPumpSlice), [this] { return !posted_.empty(); });
    }
}

double EventLoop::nextDeadline() const {
    const double timerAt = timers_.empty() ? kNever : timers_.begin()->first.deadline;
    const double frameAt = frames_.empty() ? kNever : nextFrame_;
    return std::min(timerAt, frameAt);
}

double EventLoop::nextBusyDeadline() const {
    if (hasPosted_.load(std::memory_order_acquire))
        return now_;
    const double timerAt = timers_.empty() ? kNever : timers_.begin()->first.deadline;
    const auto busy = [](const Frame& f) { return f.id != 0 && !(f.idle && f.idle()); };
    const bool framesBusy = std::any_of(frames_.begin(), frames_.end(), busy) ||
                            std::any_of(framesAdded_.begin(), framesAdded_.end(), busy);
    return std::min(timerAt, framesBusy ? nextFrame_ : kNever);
}

} // namespace platform
