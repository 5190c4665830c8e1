#pragma once

#include <vector>

namespace platform {
class Clip;
}
namespace base {
class ScreenHost;
}

namespace table {

// The words of a panel whose frames carry game state rather than a language (the result panels, the
// start overlay). The panel art carries none, so that a language change reaches them like every other
// caption: a title caption per kind of frame, and labels that every titled frame shows, all laid over the
// panel as its children (they take no taps, so the panel's own tap rules hold). Follow shows the title of
// the kind that the panel's current frame shows.
class PanelTexts {
  public:
    struct Placed {
        const char* clip;
        double x, y; // top-left corner in the panel's coordinates
    };
    // Maps a panel frame to an index into the titles, or -1 for a frame without a title.
    using KindOf = int (*)(int frame);

    PanelTexts(base::ScreenHost& host, platform::Clip& panel, const std::vector<Placed>& titles,
               const std::vector<Placed>& labels, KindOf kindOf);

    void Follow();
    // The title shown now, or null.
    const platform::Clip* shownTitle() const;
    const std::vector<platform::Clip*>& titles() const { return titles_; }
    const std::vector<platform::Clip*>& labels() const { return labels_; }

    // The two-player panel: 0 deal, 1 won, 2 lost for the frames of the six backgrounds, 3 the training
    // deal result; the unused training frames show none.
    static int TwoPlayerKind(int frame);
    // The start overlay: its words only while it waits for the tap (frame 2).
    static int StartOverlayKind(int frame);
    // The four-player boards, five frames per background: 0 the deal result, 1 won by the human's side,
    // 2 won by the other side (any seat but 0 in individual play, seat 1 or 3 in pairs play).
    static int FourPlayerKind(int frame);
    static int PairsKind(int frame);

    // A caption in the current language laid over `parent` (a button or a panel) at a place in its
    // coordinates; it takes no taps, so the parent's own tap rules hold.
    static platform::Clip& Lay(base::ScreenHost& host, platform::Clip& parent, const Placed& p);

  private:
    platform::Clip& panel_;
    KindOf kindOf_;
    std::vector<platform::Clip*> titles_;
    std::vector<platform::Clip*> labels_;
};

} // namespace table
