/*
 * Lays caption clips over a panel and keeps the right ones visible. The constructor puts the
 * titles and labels on the panel once; after that Follow only switches visibility, sending the
 * panel's current frame through the kind function it was given. Nothing here watches the panel, so
 * a change of frame needs another call to Follow.
 */
#include "table/PanelTexts.h"

#include "base/ScreenHost.h"
#include "platform/Clip.h"

namespace table {

namespace {
constexpr int kBoardFrames = 30, kFramesPerBackground = 5;

// The board's kind of frame: 0 the deal result, else 1 + the winning seat; -1 outside the frames.
int boardWinner(int frame) {
    // Frames 1 to 5 give 0 to 4, and frame 6 starts again at 0 for the next background.
    return frame < 1 || frame > kBoardFrames ? -1 : (frame - 1) % kFramesPerBackground;
}
} // namespace

platform::Clip& PanelTexts::Lay(base::ScreenHost& host, platform::Clip& parent, const Placed& p) {
    auto& clip = host.makeClip(p.clip);
    parent.addChild(clip);
    clip.setPosition(p.x, p.y);
    clip.setMouseEnabled(false);
    host.addCaption(clip);
    return clip;
}

PanelTexts::PanelTexts(base::ScreenHost& host, platform::Clip& panel, const std::vector<Placed>& titles,
                       const std::vector<Placed>& labels, KindOf kindOf)
    : panel_(panel), kindOf_(kindOf) {
    for (const auto& t : titles)
        titles_.push_back(&Lay(host, panel, t));
    for (const auto& l : labels)
        labels_.push_back(&Lay(host, panel, l));
    Follow();
}

void PanelTexts::Follow() {
    const int kind = kindOf_(panel_.currentFrame());
    for (std::size_t i = 0; i < titles_.size(); ++i)
        titles_[i]->setVisible(static_cast<int>(i) == kind);
    for (auto* label : labels_)
        label->setVisible(kind >= 0);
}

const platform::Clip* PanelTexts::shownTitle() const {
    for (const auto* t : titles_)
        if (t->visible())
            return t;
    return nullptr;
}

int PanelTexts::StartOverlayKind(int frame) {
    return frame == 2 ? 0 : -1;
}

int PanelTexts::FourPlayerKind(int frame) {
    const int k = boardWinner(frame);
    // Here 1 stands for seat 0, so frame 2 gives 1 and frames 3 to 5 give 2.
    return k <= 0 ? k : (k == 1 ? 1 : 2);
}

int PanelTexts::PairsKind(int frame) {
    const int k = boardWinner(frame);
    // Taking off the 1 gives the seat: 0 and 2 are even and give 1, seats 1 and 3 give 2.
    return k <= 0 ? k : ((k - 1) % 2 == 0 ? 1 : 2);
}

int PanelTexts::TwoPlayerKind(int frame) {
    constexpr int kKinds = 3, kFrames = 18, kTraining = 3;
    if (frame < 1 || frame > 2 * kFrames)
        return -1;
    if (frame <= kFrames)
        return (frame - 1) % kKinds;
    // Frame 19 gives 3, frames 20 and 21 give -1, and frame 22 gives 3 again.
    return (frame - kFrames - 1) % kKinds == 0 ? kTraining : -1;
}

} // namespace table
