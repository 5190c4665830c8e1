/*
 * Builds the display clips of the two-player table once and binds them to the references the class
 * exposes. Most go through make, which creates a clip, names it, adds it to the screen and places
 * it; the start overlay is made straight from the host and is not added to the screen here. The
 * constructor body then switches off taps on the clips that are only pictures and lays captions
 * and language-dependent words over the buttons, the result panel and the overlay. That work has
 * to follow the creation of the clips, because each set of words is laid over an existing one.
 */
#include "table/TableControls.h"

#include "base/AppContext.h"
#include "base/ScreenHost.h"
#include "platform/Clip.h"
#include "table/TableContext.h"
#include "table/TableState.h"

namespace table {

// Art and name are separate arguments because one art can serve several controls: NumberWhite is
// drawn for CardsInSpil, and Numer for both match counters. The caller gets a reference to the
// very clip that was added, so later changes through it show on the screen.
platform::Clip& TableControls::make(TableContext& ctx, platform::Container& screen, const char* clip,
                                    const char* name, double x, double y) {
    auto& c = ctx.app.host.makeClip(clip);
    c.setName(name);
    screen.addChild(c);
    c.setPosition(x, y);
    return c;
}

// Members are initialised in the order the header declares them, whatever the order of this list.
// The two agree now; moving a declaration would also change the order in which clips join the
// screen. Both PanelTexts pointers stay null until the body fills them, so no initialiser may use
// them.
TableControls::TableControls(TableContext& ctx, platform::Container& screen)
    : Screen6Backdrop(make(ctx, screen, "Screen6", "Screen6Backdrop", 0, 0)),
      LineUp6Button(make(ctx, screen, "LineUp6Button", "LineUp6Button", 400, 40)),
      LineDown6Button(make(ctx, screen, "LineDown6Button", "LineDown6Button", 400, 336)),
      WhoIsDealer(make(ctx, screen, "WhoIsDealer", "WhoIsDealer", 0, 0)),
      WhoIsFirst(make(ctx, screen, "WhoIsFirst", "WhoIsFirst", 0, 0)),
      Ok6Button(make(ctx, screen, "Ok6Button", "Ok6Button", 698, 300)),
      CancelSelectButton(make(ctx, screen, "CancelSelectButton", "CancelSelectButton", 698, 348)),
      Music6Button(make(ctx, screen, "Music6Button", "Music6Button", 690, 6)),
      Exit6Button(make(ctx, screen, "Exit6Button", "Exit6Button", 744, 6)),
      ClickToTheCard(make(ctx, screen, "ClickToTheCard", "ClickToTheCard", 0, 0)),
      CardsInSpil(make(ctx, screen, "NumberWhite", "CardsInSpil", 748, 246)),
      PointsToWin(make(ctx, screen, "PointsToWin", "PointsToWin", 704, 446)),
      ZumbelOpponents(make(ctx, screen, "ZumbelOpponents", "ZumbelOpponents", 586, 62)),
      PlayerPlus3(make(ctx, screen, "PlayerPlus3", "PlayerPlus3", 0, 0)),
      Screen6Result(make(ctx, screen, "Screen6Result", "Screen6Result", 0, 0)),
      MatchPointsPlayer0(make(ctx, screen, "Numer", "MatchPointsPlayer0", 400, 211)),
      MatchPointsPlayer1(make(ctx, screen, "Numer", "MatchPointsPlayer1", 400, 275)),
      TotalMaskPicture(make(ctx, screen, "TotalMaskPicture", "TotalMaskPicture", 0, 0)),
      AfterExitButton(make(ctx, screen, "AfterExitButton", "AfterExitButton", 200, 400)),
      AfterSaveButton(make(ctx, screen, "AfterSaveButton", "AfterSaveButton", 335, 400)),
      AfterPlayButton(make(ctx, screen, "AfterPlayButton", "AfterPlayButton", 470, 400)),
      StartAnimation(ctx.app.host.makeClip("StartAnimation")) {
    // Pictures that only show something never take a tap: a clip with an empty frame is hit over its
    // whole box, and these boxes cover the table.
    for (auto* picture : {&Screen6Backdrop, &LineUp6Button, &LineDown6Button, &WhoIsDealer, &WhoIsFirst,
                          &ClickToTheCard, &CardsInSpil, &PointsToWin, &ZumbelOpponents, &PlayerPlus3,
                          &MatchPointsPlayer0, &MatchPointsPlayer1})
        picture->setMouseEnabled(false);
    // OK's frames carry its state, so its word is a caption of its own laid over it; the other buttons'
    // frames are their captions.
    auto& host = ctx.app.host;
    PanelTexts::Lay(host, Ok6Button, kOkWord);
    for (auto* captioned : {&CancelSelectButton, &AfterExitButton, &AfterSaveButton, &AfterPlayButton})
        host.addCaption(*captioned);
    // The words lie below the band at the panel's top centre where the mascot stands during a match.
    Screen6ResultTexts = std::make_unique<PanelTexts>(
        host, Screen6Result,
        std::vector<PanelTexts::Placed>{{"ResultTitleDeal", 220, 172},
                                        {"ResultTitleWon", 220, 172},
                                        {"ResultTitleLost", 220, 172},
                                        {"ResultTitleTraining", 220, 172}},
        std::vector<PanelTexts::Placed>{{"ResultPlayerName", 246, 235}, {"ResultTapToContinue", 250, 360}},
        &PanelTexts::TwoPlayerKind);
    // The overlay lies above the screens, so while idle it must not catch the taps meant for the
    // table.
    StartAnimation.setMouseEnabled(false);
    StartAnimation.setPosition(0, 0);
    // Frame 1 is the empty one, so the overlay stays unseen until a match moves it to frame 2.
    StartAnimation.gotoAndStop(1);
    StartAnimationTexts = std::make_unique<PanelTexts>(
        host, StartAnimation, std::vector<PanelTexts::Placed>{{"StartTapToStart", 250, 340}},
        std::vector<PanelTexts::Placed>{}, &PanelTexts::StartOverlayKind);
}

} // namespace table
