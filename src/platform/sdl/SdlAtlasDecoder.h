#pragma once

#include "platform/ClipData.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace platform::sdl {

// Decodes clip atlas pages (PNG bytes) into pixels on worker threads, so the frame that first shows a
// cell need not stop for its picture: the renderer asks for the pages the next frame draws (urgent) and
// for explicitly prefetched ones (queued behind them), and takes the pixels when they are done. Asking
// for one nobody asked for decodes it at once. Only pixels are made here; textures stay with the
// renderer's thread. Prefetched pixels nobody took yet are held only up to a cap: past it, the queue
// waits until some are taken, while urgent work goes on. Destroying the decoder drops every queued job
// without decoding it.
class SdlAtlasDecoder {
  public:
    using CellBox = std::tuple<int, int, int, int>; // x, y, w, h on the page
    struct Decoded {
        SDL_Surface* surface = nullptr; // in the asked-for format, owned by the receiver; nullptr when
                                        // undecodable
        // Per cell (only when asked for): its largest opaque box around the centre, empty when none.
        std::map<CellBox, CellBox> cores;
    };

    // format: an SDL pixel format with 8-bit alpha in the top byte (ARGB8888 or ABGR8888), the one the
    // renderer draws fastest; withCores: also find each cell's opaque core (the software renderer
    // copies it without blending).
    SdlAtlasDecoder(std::uint32_t format, bool withCores, int threads = 2);
    ~SdlAtlasDecoder();
    SdlAtlasDecoder(const SdlAtlasDecoder&) = delete;
    SdlAtlasDecoder& operator=(const SdlAtlasDecoder&) = delete;

    // Queues a decode unless one is queued, running or done for this page; an urgent one goes ahead of
    // everything queued (a queued one is moved forward).
    void request(const std::shared_ptr<const ClipData>& data, int page, bool urgent);
    bool requested(const ClipData* data, int page) const;
    // The pixels of a page, waiting for a decode in progress or decoding now if none is.
    Decoded take(const std::shared_ptr<const ClipData>& data, int page);
    // The pixels of a page when its decode has finished; otherwise asks for it urgently (if nobody has)
    // and returns false.
    bool tryTake(const std::shared_ptr<const ClipData>& data, int page, Decoded& out);
    // Drops every queued job that has not started (the app is leaving, or the art is no longer wanted).
    void cancelQueued();
    // Forgets the queued and finished work for data that no longer exists.
    void dropExpired();
    // Bytes of finished pixels not taken yet.
    std::size_t heldBytes() const;
    // Finished pixels held before prefetches wait.
    static constexpr std::size_t kMaxHeldBytes = 8u << 20;

  private:
    using Key = std::pair<const ClipData*, int>;
    struct Job {
        std::weak_ptr<const ClipData> data;
        bool running = false, done = false;
        bool urgent = false;
        Decoded result;
    };

    Decoded decode(const ClipData& data, int page) const;
    void work();
    static void release(Decoded& d);
    // The queued job a worker may start now (end() when none may): the first one while the finished
    // pixels are under the cap, else the first urgent one. Call with the lock held.
    std::deque<Key>::iterator nextJob();
    // A job's finished pixels leave (taken, or dropped); call with the lock held.
    Decoded takeResult(Job& job);

    std::uint32_t format_;
    bool withCores_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::deque<Key> queue_;
    std::map<Key, Job> jobs_;
    bool stop_ = false;
    std::size_t held_ = 0; // bytes of finished pixels in jobs_
    std::vector<std::thread> workers_;
};

} // namespace platform::sdl
