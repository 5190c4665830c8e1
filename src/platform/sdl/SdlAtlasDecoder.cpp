#include "platform/sdl/SdlAtlasDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace platform::sdl {

SdlAtlasDecoder::SdlAtlasDecoder(std::uint32_t format, bool withAlpha, int threads)
    : format_(format), withAlpha_(withAlpha) {
    for (int i = 0; i < std::clamp(threads, 0, 8); ++i)
        workers_.emplace_back([this] { work(); });
}

SdlAtlasDecoder::~SdlAtlasDecoder() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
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

SdlAtlasDecoder::Decoded SdlAtlasDecoder::decode(const ClipData& data) const {
    Decoded out;
    const auto& png = data.atlasPng();
    if (png.empty())
        return out;
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    if (!loaded)
        return out;
    out.surface = SDL_ConvertSurfaceFormat(loaded, format_, 0);
    SDL_FreeSurface(loaded);
    if (!out.surface || !withAlpha_)
        return out;
    const int w = out.surface->w, h = out.surface->h;
    out.alpha.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const Uint8*>(out.surface->pixels) + y * out.surface->pitch);
        std::uint8_t* dst = out.alpha.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = 0; x < w; ++x)
            dst[x] = static_cast<std::uint8_t>(row[x] >> 24);
    }
    return out;
}

void SdlAtlasDecoder::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_)
            return;
        const ClipData* key = queue_.front();
        queue_.pop_front();
        auto it = jobs_.find(key);
        if (it == jobs_.end() || it->second.running || it->second.done)
            continue;
        std::shared_ptr<const ClipData> data = it->second.data.lock();
        if (!data) {
            jobs_.erase(it);
            continue;
        }
        it->second.running = true;
        lock.unlock();
        Decoded result = decode(*data);
        lock.lock();
        // The job may have been dropped meanwhile (its data gone); map nodes stay put otherwise.
        auto again = jobs_.find(key);
        if (again != jobs_.end() && again->second.running) {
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

void SdlAtlasDecoder::request(const std::shared_ptr<const ClipData>& data) {
    if (!data || workers_.empty())
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = jobs_.find(data.get());
        if (it != jobs_.end() && it->second.data.lock() == data)
            return;
        if (it != jobs_.end()) {
            // A stale job for an address now reused by other data.
            if (it->second.running)
                return; // its worker will see the new job below replaced it only after finishing
            release(it->second.result);
            jobs_.erase(it);
        }
        Job job;
        job.data = data;
        jobs_.emplace(data.get(), std::move(job));
        queue_.push_back(data.get());
    }
    wake_.notify_one();
}

bool SdlAtlasDecoder::requested(const ClipData* data) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return jobs_.count(data) != 0;
}

SdlAtlasDecoder::Decoded SdlAtlasDecoder::take(const std::shared_ptr<const ClipData>& data) {
    if (!data)
        return {};
    std::unique_lock<std::mutex> lock(mutex_);
    auto it = jobs_.find(data.get());
    if (it != jobs_.end() && it->second.data.lock() == data) {
        if (it->second.running)
            finished_.wait(lock, [&] {
                auto j = jobs_.find(data.get());
                return j == jobs_.end() || !j->second.running;
            });
        it = jobs_.find(data.get());
        if (it != jobs_.end() && it->second.done) {
            Decoded out = std::move(it->second.result);
            jobs_.erase(it);
            return out;
        }
    }
    // Never asked for, still queued, or stale: decode here (a queued job is left to be skipped).
    if (it != jobs_.end() && !it->second.running) {
        release(it->second.result);
        jobs_.erase(it);
    }
    lock.unlock();
    return decode(*data);
}

bool SdlAtlasDecoder::tryTake(const std::shared_ptr<const ClipData>& data, Decoded& out) {
    if (!data)
        return false;
    if (workers_.empty()) {
        out = decode(*data);
        return true;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = jobs_.find(data.get());
        if (it != jobs_.end() && it->second.data.lock() == data) {
            if (!it->second.done)
                return false;
            out = std::move(it->second.result);
            jobs_.erase(it);
            return true;
        }
    }
    request(data);
    return false;
}

void SdlAtlasDecoder::dropExpired() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if (!it->second.running && it->second.data.expired()) {
            release(it->second.result);
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform::sdl
