#pragma once

#include <array>
#include <memory>

namespace platform {
class Clip;
class Container;
} // namespace platform
namespace table {

struct TableContext;
class PanelTexts;

// The controls of the four-player table that live on its screen: the table picture, markers, buttons,
// the hint, the stock counter, the tap mask, the bonus flight, both result boards with their big totals
// and the deal result's buttons, and a reference to the start overlay the tables share. Made once with the
// screen and reused by every match. Number clips show the value v on frame v + 1.
class FourPlayerControls {
  public:
    FourPlayerControls(TableContext& ctx, platform::Container& screen, platform::Clip& startOverlay,
                       PanelTexts& startTexts);
    ~FourPlayerControls();

    void FollowBoards();

    platform::Clip& Screen7Picture; // frame BackgroundId - 1 + 7 (PlayersModeId - 1)
    platform::Clip& WhoIsDealerx4;  // frame FirstPlayer + 2 during a deal
    platform::Clip& WhoIsFirstx4;   // 2 at a new match, 34 + 20 x seat at a turn, 1 while dealing
    platform::Clip& Ok7Button;      // 31 before the first turn, 1 waiting for a choice, 2 a card chosen
    platform::Clip& CancelSelectButton7;
    platform::Clip& Music7Button; // frame ShowMusicId
    platform::Clip& Exit7Button;  // frame 1 while a match runs, 2 after its end
    platform::Clip& ShowZumbel7Button;
    platform::Clip& ClickToTheCard; // the choose-a-card hint: frame 1 nothing, 2 the hint
    platform::Clip& CardsInSpilx4;  // the stock counter: frame n + 1, 360 no number
    platform::Clip& Player7x4Plus3;
    platform::Clip& Screen7x4Result;
    platform::Clip& Screen7DoubleResult;
    // The boards' titles, seat names and tap hint in the current language; FollowBoards() after every
    // change of a board's frame.
    std::unique_ptr<PanelTexts> Screen7x4ResultTexts;
    std::unique_ptr<PanelTexts> Screen7DoubleResultTexts;
    std::array<platform::Clip*, 4> MatchPointsPlayerx4{}; // MatchPointsPlayer0x4 to MatchPointsPlayer3x4
    platform::Clip& TotalMaskPicture;
    platform::Clip& AfterExitButton7;
    platform::Clip& AfterPlayButton7;
    // The pairs' names on the score rail (seats 0 and 2, then 1 and 3), beside their counters; captions,
    // shown with the pairs picture.
    platform::Clip& PairNameOurs;
    platform::Clip& PairNameTheirs;
    // The tables' shared start overlay on the stage: frame 1 nothing, 2 the tap-to-start picture, 3 its
    // closing.
    platform::Clip& StartAnimation;
    PanelTexts& StartAnimationTexts;

    // Where the big totals stand on a board: individual seats 0 and 1 on the first row, 2 and 3 on the
    // second; pairs seats 0 and 2 on the first, 1 and 3 on the second.
    static void bigTotalPlace(int seat, bool pairs, double& x, double& y);
    static constexpr double kBigTotalScale = 0.8;
};

} // namespace table
