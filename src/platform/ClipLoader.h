#pragma once

#include "platform/ClipData.h"
#include "platform/EventLoop.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class AssetLibrary;

// Loads a packed clip file by path and reports the outcome later, on the event loop: never inside the
// load call. Relative paths are inside the asset folder. Exactly one of the two callbacks runs, unless
// the load is cancelled first.
class ClipLoader {
  public:
    using Complete = std::function<void(std::shared_ptr<const ClipData>)>;
    using Failure = std::function<void()>;

    ClipLoader(EventLoop& loop, AssetLibrary& assets);

    TimerId load(const std::string& path, Complete onComplete, Failure onFailure);
    void cancel(TimerId id) { loop_.cancel(id); }

    // Extra delay before a load reports, for tests of slow loads (0 by default).
    void setLatency(double ms) { latency_ = ms; }
    // Paths whose loads never report (as if the file system hung), for tests of load time-outs.
    void setStalled(const std::string& path, bool stalled);

  private:
    EventLoop& loop_;
    AssetLibrary& assets_;
    double latency_ = 0.0;
    std::vector<std::string> stalled_;
};

} // namespace platform
