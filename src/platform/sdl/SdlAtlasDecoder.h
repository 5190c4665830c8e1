#pragma once

#include "platform/ClipData.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace platform::sdl {

// Decodes clip atlases (PNG bytes) into ARGB pixels on worker threads, so the frame that first shows
// a clip need not stop for its picture: the renderer asks as soon as it meets a clip that is not yet
// drawn (hidden, or still off the stage's visible part) and takes the pixels when it draws it. Asking
// for one nobody asked for decodes it at once. Only pixels are made here; textures stay with the
// renderer's thread.
class SdlAtlasDecoder {
  public:
    struct Decoded {
        SDL_Surface* surface =
            nullptr; // in the asked-for format, owned by the receiver; nullptr when undecodable
        std::vector<std::uint8_t> alpha; // per pixel, row by row (only when asked for)
    };

    // format: an SDL pixel format with 8-bit alpha in the top byte (ARGB8888 or ABGR8888), the one the
    // renderer draws fastest; withAlpha: also extract the alpha plane (the software renderer's
    // opaque-core drawing uses it).
    SdlAtlasDecoder(std::uint32_t format, bool withAlpha, int threads = 2);
    ~SdlAtlasDecoder();
    SdlAtlasDecoder(const SdlAtlasDecoder&) = delete;
    SdlAtlasDecoder& operator=(const SdlAtlasDecoder&) = delete;

    // Queues a decode unless one is queued, running or done for this data.
    void request(const std::shared_ptr<const ClipData>& data);
    bool requested(const ClipData* data) const;
    // The pixels for data, waiting for a decode in progress or decoding now if none is.
    Decoded take(const std::shared_ptr<const ClipData>& data);
    // The pixels for data when its decode has finished; otherwise asks for it (if nobody has) and
    // returns false.
    bool tryTake(const std::shared_ptr<const ClipData>& data, Decoded& out);
    // Forgets the queued and finished work for data that no longer exists.
    void dropExpired();

  private:
    struct Job {
        std::weak_ptr<const ClipData> data;
        bool running = false, done = false;
        Decoded result;
    };

    Decoded decode(const ClipData& data) const;
    void work();
    static void release(Decoded& d);

    std::uint32_t format_;
    bool withAlpha_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::deque<const ClipData*> queue_;
    std::map<const ClipData*, Job> jobs_;
    bool stop_ = false;
    std::vector<std::thread> workers_;
};

} // namespace platform::sdl
