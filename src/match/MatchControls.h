#pragma once

#include <memory>
#include <vector>

namespace base {
class ScreenHost;
}
namespace platform {
class Clip;
class Container;
class DisplayObject;
class TextField;
} // namespace platform
namespace table {
class PanelTexts;
}

namespace match {

// The match screen's own controls, made once with the screen. Most live in the screen's container; the
// clock, the sound and mascot switches and the chat (button, unread counter, panel) go onto the stage
// above every screen, so the chat stays usable over the resign dialog and the wait mask.
class MatchControls {
  public:
    MatchControls(base::ScreenHost& host, platform::Container& screen);
    ~MatchControls();

    platform::Clip& ScreenMultiBack; // frame BackgroundId - 1
    platform::Clip& CardDeckOnly;    // the stock's picture: a card back
    platform::Clip& WhoIsDealer;     // 1 none, 2 + display side of the dealer
    platform::Clip& CardsInSpil;     // stock counter: n + 1, 360 no number
    platform::Clip& ClickToTheCard;
    platform::Clip& PlayerPlus3;
    platform::TextField& MultiPlayer0;    // the own user id
    platform::TextField& MultiPlayer1;    // the opponent's name
    platform::Clip& ServerIdentification; // ticks since the last room message, frame 1 just now
    platform::Clip& MainClock;            // 1-8 running, 9 time up, 10 idle
    platform::Clip& MatchPointsPlayer0;
    platform::Clip& MatchPointsPlayer1;
    platform::Clip& WhoIsFirst;    // 1 none, 2 match start, 28 + 20 x side during play
    platform::Clip& OkMultiButton; // 31 outside the own turn, 1 own turn, 2 a card chosen
    platform::Clip& ShowZumbelMultiButton;
    platform::Clip& CancelMultiButton;
    platform::Clip& MultiResult; // 39 at the match start, 37 + deal at a deal's set-up
    // The result panel's words in the current language; they follow its frame (FollowResult).
    std::unique_ptr<table::PanelTexts> MultiResultTexts;
    platform::Clip& ExitMultiButton;
    platform::Clip& RoomMask;
    platform::Clip& TotalMaskPicture;
    platform::Clip& NoRequestMulti;
    platform::Clip& YesRequestMulti;
    platform::Clip& MusicMultiButton;    // frame ShowMusicId
    platform::Clip& ChatInMatch;         // 1 idle, played from 2 it blinks
    platform::Clip& ChatInMatchUnreaded; // 1 nothing unread, one frame on per line, 10 at most
    platform::Clip& MatchTextAreaBack;
    platform::TextField& MatchTextArea;
    platform::Clip& InputTextInMatchBack;
    platform::TextField& InputTextInMatch;
    platform::Clip& SendButtonInMatch;

    // The controls HideAllButtonsInMatch hides, in its order; the start overlay, which the tables lend
    // the screen, is the 28th.
    std::vector<platform::DisplayObject*> all();
    // The five controls of the chat panel.
    std::vector<platform::DisplayObject*> chatPanel();
    // Shows the result panel's words for the frame it shows now.
    void FollowResult();
    // The result panel's frames 1-18, three per table background: 0 a draw, 1 won, 2 lost; the deal and
    // start badges carry no words.
    static int ResultKind(int frame);

    static constexpr int kClockIdle = 10;
    static constexpr int kOkIdle = 31;
    static constexpr int kStockIdle = 360;
    static constexpr int kResultStart = 39;
    static constexpr int kUnreadMax = 10;
    static constexpr int kWatchdogFrames = 38;
};

} // namespace match
