#include "table/TableControls.h"

#include "platform/Clip.h"
#include "shell/GameRoot.h"

namespace table {

namespace {
platform::Clip& make(shell::GameRoot& root, platform::Container& screen, const char* clip, const char* name,
                     double x, double y) {
    auto& c = root.makeClip(clip);
    c.setName(name);
    screen.addChild(c);
    c.setPosition(x, y);
    return c;
}
} // namespace

TableControls::TableControls(shell::GameRoot& root, platform::Container& screen)
    : Screen6Backdrop(make(root, screen, "Screen6", "Screen6Backdrop", 0, 0)),
      LineUp6Button(make(root, screen, "LineUp6Button", "LineUp6Button", 400, 40)),
      LineDown6Button(make(root, screen, "LineDown6Button", "LineDown6Button", 400, 336)),
      WhoIsDealer(make(root, screen, "WhoIsDealer", "WhoIsDealer", 748, 330)),
      WhoIsFirst(make(root, screen, "WhoIsFirst", "WhoIsFirst", 60, 189)),
      Ok6Button(make(root, screen, "Ok6Button", "Ok6Button", 748, 392)),
      CancelSelectButton(make(root, screen, "CancelSelectButton", "CancelSelectButton", 748, 448)),
      Music6Button(make(root, screen, "Music6Button", "Music6Button", 718, 30)),
      Exit6Button(make(root, screen, "Exit6Button", "Exit6Button", 770, 30)),
      ClickToTheCard(make(root, screen, "ClickToTheCard", "ClickToTheCard", 400, 318)),
      CardsInSpil(make(root, screen, "CardsInSpil", "CardsInSpil", 748, 250)),
      PointsToWin(make(root, screen, "PointsToWin", "PointsToWin", 748, 290)),
      ZumbelOpponents(make(root, screen, "ZumbelOpponents", "ZumbelOpponents", 748, 112)),
      PlayerPlus3(make(root, screen, "PlayerPlus3", "PlayerPlus3", 400, 240)),
      Screen6Result(make(root, screen, "Screen6Result", "Screen6Result", 400, 240)),
      MatchPointsPlayer0(make(root, screen, "Numer", "MatchPointsPlayer0", 400, 300)),
      MatchPointsPlayer1(make(root, screen, "Numer", "MatchPointsPlayer1", 400, 180)),
      TotalMaskPicture(make(root, screen, "TotalMaskPicture", "TotalMaskPicture", 0, 0)),
      AfterExitButton(make(root, screen, "AfterExitButton", "AfterExitButton", 260, 400)),
      AfterSaveButton(make(root, screen, "AfterSaveButton", "AfterSaveButton", 400, 400)),
      AfterPlayButton(make(root, screen, "AfterPlayButton", "AfterPlayButton", 540, 400)),
      StartAnimation(root.makeClip("StartAnimation")) {
    Screen6Backdrop.setMouseEnabled(false);
    StartAnimation.setPosition(0, 0);
    StartAnimation.gotoAndStop(1);
}

} // namespace table
