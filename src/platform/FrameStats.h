#pragma once

#include <string>
#include <vector>

namespace platform {

// Collects the duration of each drawn frame's work, split into phases (input and loop, drawing,
// presenting), to show whether frames keep within their budget. Waiting for the display's refresh is
// left out by the caller. Cheap enough to run always: one number per phase per frame.
class FrameStats {
  public:
    struct Summary {
        std::size_t frames = 0;
        double min = 0, avg = 0, p99 = 0, max = 0;
        std::size_t over = 0; // frames over the budget
    };
    static constexpr double kBudgetMs = 1000.0 / 60.0;
    enum Phase { Update, Draw, Present, Total, kPhases };

    // presentIsWork: false where presenting waits for the display's refresh, so that wait (and the
    // driver work hidden in it) stays out of the total.
    void add(double updateMs, double drawMs, double presentMs, bool presentIsWork = true);
    void clear();
    std::size_t frames() const { return samples_[Total].size(); }
    Summary summary(Phase phase) const;
    // One line per phase: "draw  min 0.40  avg 0.90  p99 2.10  max 3.00 ms  (360 frames, 0 over 16.7)".
    std::string report() const;

  private:
    std::vector<double> samples_[kPhases];
};

} // namespace platform
