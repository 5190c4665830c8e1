#pragma once

#include "platform/ClipData.h"
#include "platform/Container.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// A timeline clip: numbered frames from 1, each with its own cell animation, sound and remark. Entering
// a frame restarts the frame's animation and plays its sound (when the clip is on a stage with audio);
// asking for the frame already shown changes nothing. Played clips step through their frames at the
// clip's fps and wrap to frame 1. A clip without data is an empty clip with one empty frame; every
// frame request is clamped, so no number can fault. It is also a container: added children draw above
// the clip's own picture.
class Clip : public Container {
  public:
    explicit Clip(std::shared_ptr<const ClipData> data = nullptr);

    // Replaces the data (e.g. when an asynchronous load completes) and enters frame 1, stopped.
    void setData(std::shared_ptr<const ClipData> data);
    const std::shared_ptr<const ClipData>& data() const { return data_; }
    bool hasData() const { return data_ != nullptr; }

    int totalFrames() const;
    int currentFrame() const { return frame_; }
    bool isPlaying() const { return playing_; }

    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void play();
    void stop();
    void nextFrame();
    void prevFrame();

    // The frame being shown (nullptr for an empty clip) and its current animation cell (nullptr when
    // the frame shows nothing).
    const ClipFrame* currentFrameData() const;
    const ClipCell* currentCell() const;
    int currentCellIndex() const;
    // The remark of the current frame, empty when none.
    std::string bubbleText() const;
    // How many times a frame was entered (restarts included); lets tests see restarts.
    std::uint64_t frameEntries() const { return entries_; }

    Rect localBounds() const override;
    bool hitOwnContent(Point local) const override;
    void advance(double ms) override;
    std::size_t contentHash() const override;

  private:
    void enter(int frame);
    int clamp(int frame) const;
    double frameMs() const;
    // Whether time changes anything here: a playing timeline or an own animation still running.
    bool timeMatters() const;
    // Keeps the live count in step with timeMatters().
    void updateLive();

    std::shared_ptr<const ClipData> data_;
    int frame_ = 1;
    bool playing_ = false;
    double frameTime_ = 0.0; // ms since the current frame was entered
    double playTime_ = 0.0;  // ms towards the next timeline step while playing
    std::uint64_t entries_ = 0;
    bool live_ = false;
};

} // namespace platform
