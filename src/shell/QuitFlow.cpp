/*
 * Takes the app from the current screen to the quit screen and then out. Quit hides the screens,
 * shows the pause picture, resets the online and table state and arms QuitEnd, which opens the
 * more-games screen and gives both buttons the farewell as their click. QuitTotalitary plays that
 * farewell and requests the exit through two nested delays. Both stages raise starts_, which voids
 * a QuitEnd still pending from an earlier one. The Back key has its own path: the first press
 * swaps the key handler and calls Quit, the next requests the exit directly.
 */
#include "shell/QuitFlow.h"

#include "match/MatchScreen.h"
#include "online/RoomsScreen.h"
#include "platform/AppControl.h"
#include "platform/Clip.h"
#include "platform/KeyEvent.h"
#include "platform/Stage.h"
#include "shell/GameRoot.h"

namespace shell {

namespace {
// Handlers are removed by the name they were added under. Quit takes kQuit off both buttons before
// QuitEnd adds kQuitTotalitary, so the next click starts the farewell and not the first stage
// again.
constexpr const char* kQuit = "Quit";
constexpr const char* kQuitTotalitary = "QuitTotalitary";
constexpr const char* kKeys = "onKey";
} // namespace

void QuitFlow::WireExitButton() {
    if (auto* exit = root_.controls.ExitButton)
        exit->addClick(kQuit, [this] { Quit(); });
}

void QuitFlow::WireQuitButtonAndKeys() {
    if (auto* quit = root_.controls.QuitButton)
        quit->addClick(kQuit, [this] { Quit(); });
    root_.rt.stage.addKeyHandler(kKeys, [this](platform::KeyEvent& e) { onKey(e); });
}

void QuitFlow::Unwire() {
    root_.rt.stage.removeKeyHandler(kKeys);
}

void QuitFlow::Quit() {
    // This run's number travels with the delayed QuitEnd. If a second start raises starts_ from 1
    // to 2 within the 200 ms, the first QuitEnd compares 1 with 2 and returns.
    const int start = ++starts_;
    auto& c = root_.controls;
    root_.WithPC([](Figure& f) { f.setScale(1.0); });
    if (c.Background)
        c.Background->gotoAndStop(1);
    root_.screens().TurnOfAllScreens();
    root_.WithPC([](Figure& f) { f.Move(240, 30, 30); });
    for (auto* hand : {root_.table.HandPlayer[1], root_.table.HandPlayerThumb[1], root_.table.RobotTwoHands})
        if (hand)
            hand->setY(-400);
    if (c.QuitButton)
        c.QuitButton->setVisible(false);
    if (c.ExitPausePicture) {
        root_.putOnTop(*c.ExitPausePicture);
        c.ExitPausePicture->setVisible(true);
    }
    if (c.QuitButton)
        c.QuitButton->removeClick(kQuit);
    if (c.ExitButton)
        c.ExitButton->removeClick(kQuit);

    // This state lives in the root and not in the screens, so hiding them would leave it as it
    // was.
    root_.online.OwnStatus = online::OwnStatus::LogOut;
    root_.multi.MatchStatus = match::MatchStatus::No;
    root_.online.ChallengeInfo = "Finished";
    root_.table.MoveId = 0;
    root_.multi.IsWinnerShowed = true;
    root_.multi.MainModeMulti = match::MatchMode::Menu;
    root_.table.MainMode = table::MainMode::Ready;

    auto& s = root_.screens();
    // The tables' detach takes their start overlay down, which lies on the stage above every screen.
    s.RemoveListenersScreen6();
    s.RemoveListenersScreen7();
    // pageAs needs the page to be installed with exactly this type or one derived from it: it
    // dereferences the slot, and its reference cast throws std::bad_cast on a page of another
    // type.
    s.pageAs<online::RoomsScreen>(ScreenId::ScreenRooms).CloseLobbyConnectionNow();
    s.RemoveListenersScreenLobby();
    s.RemoveListenersScreenMulti();
    auto& matchScreen = s.pageAs<match::MatchScreen>(ScreenId::ScreenMulti);
    matchScreen.HideMatchChatButtons();
    matchScreen.HideAllButtonsInMatch();
    root_.Delay(kQuitEndMs, [this, start] { QuitEnd(start); });
}

void QuitFlow::QuitEnd(int start) {
    if (start != starts_)
        return;
    auto& c = root_.controls;
    root_.screens().TurnOfAllScreens();
    if (c.ExitPausePicture) {
        c.ExitPausePicture->setVisible(false);
        root_.park(*c.ExitPausePicture);
    }
    root_.screens().GoToScreen9();
    if (auto* quit = c.QuitButton) {
        root_.screens().container(ScreenId::Screen9).addChild(*quit);
        // Entering Screen9 leaves Quit as hidden as the first stage made it; showing it here is
        // what turns the more-games screen into the quit screen.
        quit->setVisible(true);
        quit->addClick(kQuitTotalitary, [this] { QuitTotalitary(); });
    }
    if (c.ExitButton)
        c.ExitButton->addClick(kQuitTotalitary, [this] { QuitTotalitary(); });
}

void QuitFlow::QuitTotalitary() {
    // Counting the farewell as a start also voids a delayed return to the menu: if Back was tapped
    // a second before Quit, its token still has the old count and no longer holds.
    ++starts_;
    root_.screens().TurnOfAllScreens();
    root_.screens().pageAs<online::RoomsScreen>(ScreenId::ScreenRooms).CloseLobbyConnectionNow();
    root_.WithPC([](Figure& f) {
        f.setScale(2.45);
        f.Move(-280, -220, 30);
        f.SpecialAnimation("Ok");
    });
    root_.Delay(kMouthMs, [this] {
        root_.WithPC([](Figure& f) {
            f.ChangeAnimation(4, {273});
            f.ChangeAnimation(11, {76});
        });
        root_.Delay(kExitMs, [this] { root_.rt.app.requestExit(); });
    });
}

void QuitFlow::onKey(platform::KeyEvent& e) {
    if (e.key() != platform::Key::Back)
        return;
    root_.WithPC([](Figure& f) { f.setScale(1.0); });
    e.preventDefault();
    root_.rt.stage.removeKeyHandler(kKeys);
    // The second handler takes the same name as the first, so Unwire removes whichever of the two
    // is in force.
    root_.rt.stage.addKeyHandler(kKeys, [this](platform::KeyEvent& ev) { onKeyEnd(ev); });
    Quit();
}

void QuitFlow::onKeyEnd(platform::KeyEvent& e) {
    if (e.key() != platform::Key::Back)
        return;
    if (auto* bg = root_.controls.Background)
        bg->gotoAndStop(1);
    e.preventDefault();
    root_.rt.app.requestExit();
}

} // namespace shell
