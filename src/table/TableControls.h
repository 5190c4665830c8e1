#pragma once

#include "table/PanelTexts.h"

#include <memory>

namespace platform {
class Clip;
class Container;
} // namespace platform
namespace table {

struct TableContext;

// The controls of the two-player table that live on its screen: markers, buttons, counters, panels and the
// start overlay. They are made once with the screen and reused by every match; the online match borrows
// the score counters, markers, hint, overlay and sound switch. Number clips show the value v on frame v + 1.
class TableControls {
  public:
    TableControls(TableContext& ctx, platform::Container& screen);

    // A new control of clip art `clip` named `name`, at (x, y) in the screen.
    static platform::Clip& make(TableContext& ctx, platform::Container& screen, const char* clip,
                                const char* name, double x, double y);

    // The table's backdrop picture on the screen, frame BackgroundId - 1.
    platform::Clip& Screen6Backdrop;
    platform::Clip& LineUp6Button;
    platform::Clip& LineDown6Button;
    platform::Clip& WhoIsDealer; // frame FirstPlayer + 2 from each deal's set-up
    platform::Clip& WhoIsFirst;  // 2 at a new match, 28 + 20 x seat at a turn, 1 while dealing
    platform::Clip& Ok6Button;   // 31 before the first turn, 1 waiting for a choice, 2 a card chosen
    platform::Clip& CancelSelectButton;
    platform::Clip& Music6Button;   // frame ShowMusicId
    platform::Clip& Exit6Button;    // frame 1 while a match runs, 2 after its end
    platform::Clip& ClickToTheCard; // the choose-a-card hint: frame 1 nothing, 2 the hint
    platform::Clip& CardsInSpil;    // the stock counter: frame n + 1, 360 no number
    platform::Clip& PointsToWin;
    platform::Clip& ZumbelOpponents;
    platform::Clip& PlayerPlus3;
    platform::Clip& Screen6Result;
    // The panel's title and labels in the current language; Follow() after every change of its frame.
    std::unique_ptr<PanelTexts> Screen6ResultTexts;
    platform::Clip& MatchPointsPlayer0;
    platform::Clip& MatchPointsPlayer1;
    platform::Clip& TotalMaskPicture;
    platform::Clip& AfterExitButton;
    platform::Clip& AfterSaveButton;
    platform::Clip& AfterPlayButton;
    // Lies on the stage above the screens: frame 1 nothing, 2 the tap-to-start picture, 3 its closing.
    platform::Clip& StartAnimation;
    // Its words in the current language; Follow() after every change of its frame.
    std::unique_ptr<PanelTexts> StartAnimationTexts;

    // OK's word, laid over the button (both tables' OK share the button's art).
    static constexpr PanelTexts::Placed kOkWord{"Ok6Caption", 13, 5.5};
    static constexpr int kStockIdleFrame = 360;
    static constexpr int kOkIdleFrame = 31;
};

} // namespace table
