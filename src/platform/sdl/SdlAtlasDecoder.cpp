/*
 * Decodes atlas pages into surfaces of one pixel format on worker threads and hands each result to
 * a single taker. request adds a job to jobs_ and its key to queue_; work removes the key, decodes
 * with the mutex released and stores the result in the job; take or tryTake moves it out and
 * erases the job. mutex_ guards both containers, the job flags and held_, the bytes of finished
 * results not yet taken. wake_ rouses workers, and finished_ rouses a take that waits for a
 * running decode.
 */
#include "platform/sdl/SdlAtlasDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace platform::sdl {

namespace {

// Cells smaller than this are drawn blended whole; splitting them would cost more than it saves.
constexpr int kMinCoreCell = 1024;

// The opaque run through the cell's centre row, then as many rows up and down as are opaque across it.
SdlAtlasDecoder::CellBox opaqueCore(const SDL_Surface& s, int cx0, int cy0, int cw, int ch) {
    auto opaque = [&](int x, int y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
        // Alpha is the top byte of the 32-bit pixel in both ARGB8888 and ABGR8888, so one test
        // serves either format.
        return (row[x] >> 24) == 0xFF;
    };
    // In a 64 x 32 cell at (0, 0) the scan starts at (32, 16). If columns 8 to 55 are opaque in
    // that row and across rows 4 to 27 only, the result is {8, 4, 48, 24}. The width is fixed
    // before other rows are tried, so this is an opaque box around the centre, not necessarily the
    // largest one in the cell.
    int cy = cy0 + ch / 2, cx = cx0 + cw / 2;
    if (!opaque(cx, cy))
        return {0, 0, 0, 0};
    int l = cx, r = cx, t = cy, b = cy;
    while (l > cx0 && opaque(l - 1, cy))
        --l;
    while (r + 1 < cx0 + cw && opaque(r + 1, cy))
        ++r;
    auto rowOpaque = [&](int y) {
        for (int x = l; x <= r; ++x)
            if (!opaque(x, y))
                return false;
        return true;
    };
    while (t > cy0 && rowOpaque(t - 1))
        --t;
    while (b + 1 < cy0 + ch && rowOpaque(b + 1))
        ++b;
    return {l, t, r - l + 1, b - t + 1};
}

} // namespace

// With no threads, request does nothing and tryTake decodes on the calling thread, so callers need
// no separate path.
SdlAtlasDecoder::SdlAtlasDecoder(std::uint32_t format, bool withCores, int threads)
    : format_(format), withCores_(withCores) {
    for (int i = 0; i < std::clamp(threads, 0, 8); ++i)
        workers_.emplace_back([this] { work(); });
}

SdlAtlasDecoder::~SdlAtlasDecoder() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock so that a worker cannot test the wait condition, miss the flag and
        // then sleep through the notify. Results are released only after the joins, since a
        // running decode may still store one.
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (auto& t : workers_)
        t.join();
    for (auto& [k, job] : jobs_)
        release(job.result);
}

void SdlAtlasDecoder::release(Decoded& d) {
    if (d.surface)
        SDL_FreeSurface(d.surface);
    d = Decoded{};
}

namespace {
std::size_t bytesOf(const SdlAtlasDecoder::Decoded& d) {
    return d.surface ? static_cast<std::size_t>(d.surface->pitch) * static_cast<std::size_t>(d.surface->h)
                     : 0;
}
} // namespace

// Needs mutex_ held. At the cap, plain prefetches stay queued while urgent jobs pass, so a frame's
// own page is not blocked by results nobody has taken. The cap is tested before a decode, whose
// size is not known yet, so held_ can end up above it.
std::deque<SdlAtlasDecoder::Key>::iterator SdlAtlasDecoder::nextJob() {
    if (held_ < kMaxHeldBytes)
        return queue_.begin();
    // Keys of jobs gone, running or done are taken too, so they leave the queue.
    return std::find_if(queue_.begin(), queue_.end(), [&](const Key& k) {
        auto it = jobs_.find(k);
        return it == jobs_.end() || it->second.urgent || it->second.running || it->second.done;
    });
}

// Needs mutex_ held. The size is subtracted before the move, while the job still has its surface.
// Moving a plain pointer only copies it, so the job's result is reset to leave the caller as sole
// owner.
SdlAtlasDecoder::Decoded SdlAtlasDecoder::takeResult(Job& job) {
    held_ -= std::min(held_, bytesOf(job.result));
    Decoded out = std::move(job.result);
    job.result = Decoded{};
    wake_.notify_all(); // prefetches held back by the cap may go on
    return out;
}

// Touches no job state, which lets workers and callers run it without the mutex. A bad page
// number, empty data or a failed load gives a null surface.
SdlAtlasDecoder::Decoded SdlAtlasDecoder::decode(const ClipData& data, int page) const {
    Decoded out;
    if (page < 0 || page >= data.pageCount())
        return out;
    const std::vector<std::uint8_t> png = data.pagePng(page);
    if (png.empty())
        return out;
    // The stream reads straight from png, which must outlive the load; the final 1 makes the
    // loader close the stream.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    if (!loaded)
        return out;
    out.surface = loaded->format->format == format_ ? loaded : SDL_ConvertSurfaceFormat(loaded, format_, 0);
    if (out.surface != loaded)
        SDL_FreeSurface(loaded);
    if (!out.surface || !withCores_)
        return out;
    for (const ClipFrame& f : data.frames())
        for (const ClipCell& c : f.cells) {
            CellBox box{c.x, c.y, c.w, c.h};
            if (c.page != page || c.w * c.h < kMinCoreCell || out.cores.count(box))
                continue;
            if (c.x + c.w > out.surface->w || c.y + c.h > out.surface->h)
                continue;
            // A cell with a transparent centre is stored with an empty core, so frames that share
            // the cell do not scan it again.
            out.cores.emplace(box, opaqueCore(*out.surface, c.x, c.y, c.w, c.h));
        }
    return out;
}

void SdlAtlasDecoder::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || nextJob() != queue_.end(); });
        if (stop_)
            return;
        const auto next = nextJob();
        const Key key = *next;
        queue_.erase(next);
        auto it = jobs_.find(key);
        // A key can outlive its job after take, and be queued twice if the page is then requested
        // again. A missing, running or finished job means this key has no work left.
        if (it == jobs_.end() || it->second.running || it->second.done)
            continue;
        std::shared_ptr<const ClipData> data = it->second.data.lock();
        if (!data) {
            jobs_.erase(it);
            continue;
        }
        // The flag keeps the other methods from erasing the job while the lock is released for the
        // decode.
        it->second.running = true;
        lock.unlock();
        Decoded result = decode(*data, key.second);
        lock.lock();
        // The job may have been dropped meanwhile (its data gone); map nodes stay put otherwise.
        auto again = jobs_.find(key);
        if (again != jobs_.end() && again->second.running) {
            held_ += bytesOf(result);
            again->second.result = std::move(result);
            again->second.running = false;
            again->second.done = true;
        } else {
            release(result);
        }
        lock.unlock();
        finished_.notify_all();
        data.reset(); // outside the lock: the last owner may free the clip data here
        lock.lock();
    }
}

void SdlAtlasDecoder::request(const std::shared_ptr<const ClipData>& data, int page, bool urgent) {
    if (!data || workers_.empty())
        return;
    const Key key{data.get(), page};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = jobs_.find(key);
        if (it != jobs_.end() && it->second.data.lock() == data) {
            // A prefetch that a frame now needs jumps the queue. Without the urgent flag, nextJob
            // would still hold it back at the cap.
            if (urgent && !it->second.running && !it->second.done) {
                auto q = std::find(queue_.begin(), queue_.end(), key);
                if (q != queue_.end())
                    queue_.erase(q);
                queue_.push_front(key);
                it->second.urgent = true;
                wake_.notify_one();
            }
            return;
        }
        if (it != jobs_.end()) {
            // A stale job for an address now reused by other data.
            if (it->second.running)
                return; // its worker drops the result; a later request queues the new data
            Decoded stale = takeResult(it->second);
            release(stale);
            jobs_.erase(it);
        }
        Job job;
        job.data = data;
        job.urgent = urgent;
        jobs_.emplace(key, std::move(job));
        if (urgent)
            queue_.push_front(key);
        else
            queue_.push_back(key);
    }
    wake_.notify_one();
}

bool SdlAtlasDecoder::requested(const ClipData* data, int page) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return jobs_.count(Key{data, page}) != 0;
}

// Blocks until the pixels are there. It waits only for a decode already running; a job still
// queued is decoded here at once instead of waiting its turn.
SdlAtlasDecoder::Decoded SdlAtlasDecoder::take(const std::shared_ptr<const ClipData>& data, int page) {
    if (!data)
        return {};
    const Key key{data.get(), page};
    std::unique_lock<std::mutex> lock(mutex_);
    auto it = jobs_.find(key);
    if (it != jobs_.end() && it->second.data.lock() == data) {
        if (it->second.running)
            finished_.wait(lock, [&] {
                // Looked up afresh on each wake, because the job may be erased while the wait has
                // released the lock.
                auto j = jobs_.find(key);
                return j == jobs_.end() || !j->second.running;
            });
        it = jobs_.find(key);
        if (it != jobs_.end() && it->second.done) {
            Decoded out = takeResult(it->second);
            jobs_.erase(it);
            return out;
        }
    }
    // Never asked for, still queued, or stale: decode here (a queued job is left to be skipped).
    if (it != jobs_.end() && !it->second.running) {
        Decoded stale = takeResult(it->second);
        release(stale);
        jobs_.erase(it);
    }
    lock.unlock();
    return decode(*data, page);
}

bool SdlAtlasDecoder::tryTake(const std::shared_ptr<const ClipData>& data, int page, Decoded& out) {
    if (!data)
        return false;
    if (workers_.empty()) {
        out = decode(*data, page);
        return true;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = jobs_.find(Key{data.get(), page});
        if (it != jobs_.end() && it->second.data.lock() == data && it->second.done) {
            out = takeResult(it->second);
            jobs_.erase(it);
            return true;
        }
    }
    // Called after the lock's scope has ended, since request locks the same mutex.
    request(data, page, true);
    return false;
}

void SdlAtlasDecoder::cancelQueued() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Jobs already running or done are kept, so their results can still be taken.
    for (const Key& key : queue_) {
        auto it = jobs_.find(key);
        if (it != jobs_.end() && !it->second.running && !it->second.done)
            jobs_.erase(it);
    }
    queue_.clear();
}

void SdlAtlasDecoder::dropExpired() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        // A running job is left for its worker, which looks it up again to store the result; a
        // later call can drop it.
        if (!it->second.running && it->second.data.expired()) {
            Decoded gone = takeResult(it->second);
            release(gone);
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t SdlAtlasDecoder::heldBytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return held_;
}

} // namespace platform::sdl
