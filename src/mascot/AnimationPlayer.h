#pragma once

#include "mascot/AnimationRow.h"

#include <string>
#include <vector>

namespace mascot {

class QW_Zumbel;

// Plays remarks on a figure: the dispatch of a label (with the Recreation id drawn at the call), the nine
// animation kinds with their poses, start steps and timed steps, and the further part changes of a row.
// It keeps no state: every timed step is a delay on the figure that reads the figure when it runs.
class AnimationPlayer {
  public:
    explicit AnimationPlayer(QW_Zumbel& figure) : z_(figure) {}

    void dispatch(const std::string& actionName, int recreationId);
    // Runs a row: its kind, then its further changes in order.
    void play(const AnimationRow& row);

  private:
    void happy(const AnimationRow& row, double returnMs);
    void sad(const AnimationRow& row, double returnMs, const std::vector<int>& resting);
    void angry(const AnimationRow& row);
    void hik(const AnimationRow& row);
    void giveMeTheMoney();
    void help();
    void hrrrrrr(const AnimationRow& row);
    // Arms the return step: after ms, if the mouth still shows `shown`, restart it on one of `resting`.
    void armReturn(double ms, int shown, std::vector<int> resting);

    QW_Zumbel& z_;
};

} // namespace mascot
