/*
 * Leads on to the main menu or to sign-in, with two store links, Exit and the mascot toggle around
 * them. The two mode buttons belong to this page; the other controls are shared through
 * root_.controls, may be null, and are placed and positioned again at each entry. Leaving for
 * either mode goes in one order: detach, an ad pacing step, then the next screen's entry. The
 * mascot's scene loops until another scene starts or this screen is hidden.
 */
#include "shell/ModeChoiceScreen.h"

#include "platform/Clip.h"
#include "platform/UrlOpener.h"
#include "shell/AdPacing.h"
#include "shell/GameRoot.h"
#include "shell/MascotSwitch.h"
#include "shell/Scenes.h"
#include "shell/StoreLinks.h"

namespace shell {

ModeChoiceScreen::ModeChoiceScreen(GameRoot& root)
    : ShellPage(root, ScreenId::Screen2Plus), SinglePlayerNew(own("SinglePlayerNew", 420, 120, true)),
      SignInIcon(own("SignInIcon", 420, 220, true)) {}

void ModeChoiceScreen::beforePlacing() {
    root_.adPacing().ShowAdMobNew();
}

void ModeChoiceScreen::placeControls() {
    auto& c = root_.controls;
    for (auto* ctl : {c.GoToMolvexTrendal, c.GoToPelvarVorlik, c.ExitButton})
        if (ctl)
            place(*ctl);
    if (c.GoToMolvexTrendal)
        c.GoToMolvexTrendal->setPosition(420, 330);
    if (c.GoToPelvarVorlik)
        c.GoToPelvarVorlik->setPosition(540, 330);
    if (c.ExitButton)
        c.ExitButton->setPosition(660, 424);
    if (auto* toggle = c.ShowZumbel6Button) {
        // The frame is read from the store at each entry: 1 while the figure is shown, 2 while it
        // is hidden.
        toggle->gotoAndStop(root_.mascotSwitch().toggleFrame());
        toggle->setPosition(736, 12);
        place(*toggle);
    }
}

void ModeChoiceScreen::attachHandlers() {
    auto& c = root_.controls;
    if (c.GoToMolvexTrendal)
        attach(*c.GoToMolvexTrendal, "GoToMolvex", [this] { GoToMolvex(); });
    if (c.GoToPelvarVorlik)
        attach(*c.GoToPelvarVorlik, "GoToPelvar", [this] { GoToPelvar(); });
    attach(SignInIcon, "GoToSignIn", [this] { GoToSignIn(); });
    attach(SinglePlayerNew, "GoToSinglePlayer", [this] { GoToSinglePlayer(); });
    // The mascot toggle keeps its handler when the screen is left.
    if (c.ShowZumbel6Button)
        c.ShowZumbel6Button->addClick("ZumbelShowing", [this] { root_.mascotSwitch().ZumbelShowing(); });
}

void ModeChoiceScreen::startScene() {
    root_.WithPC([](Figure& f) { f.Move(-130, -100, 30); });
    // The steps copy pose by value, because they run long after startScene has returned and its
    // locals are gone.
    auto pose = [this](std::vector<int> p) { root_.WithPC([p](Figure& f) { f.ShowAll(p); }); };
    ScriptedScene scene;
    scene.steps = {
        {4000,
         [this] {
             root_.WithPC([](Figure& f) {
                 f.SpecialAnimation("Pick_a_game");
                 f.ChangeAnimation(11, {120});
             });
         }},
        {4000,
         [this, pose] {
             root_.WithPC([](Figure& f) { f.Move(-100, -50, 30); });
             pose({2, 2, 2, 2, 295, 2, 2, 2, 34, 2, 51, 124});
         }},
        {4000,
         [this] {
             root_.WithPC([](Figure& f) {
                 f.Move(-100, 90, 30);
                 f.SpecialAnimation("Ahhha");
             });
         }},
        {2000,
         [this, pose] {
             root_.WithPC([](Figure& f) { f.Move(-100, 90, 30); });
             pose({2, 2, 2, 2, 284, 2, 2, 2, 34, 2, 51, 124});
         }},
        {4000,
         [this, pose] {
             root_.WithPC([](Figure& f) { f.SpecialAnimation("Now_you_can_play_against_me"); });
             pose({2, 2, 2, 2, 295, 2, 2, 2, 34, 2, 51, 121});
         }},
        {4000,
         [this] {
             root_.WithPC([](Figure& f) {
                 f.Move(-130, -100, 30);
                 f.SpecialAnimation("Come_on_play");
             });
         }},
    };
    // The loop goes back to the second step, so Pick_a_game plays once per entry. Come_on_play
    // comes at 4 + 4 + 4 + 2 + 4 + 4 = 22 s, the second step again 12 s later at 34 s, and
    // Come_on_play again at 48 s, which makes a round of 26 s.
    scene.loopTo = 1;
    scene.loopAfter = 12000;
    root_.scenes().Play(container(), std::move(scene));
}

void ModeChoiceScreen::GoToSinglePlayer() {
    // Entering the next screen hides this one but detaches only the page it opens, so this page
    // has to drop its own handlers first.
    Detach();
    root_.adPacing().ShowAdMobNew();
    root_.screens().GoToScreen2();
}

void ModeChoiceScreen::GoToSignIn() {
    Detach();
    root_.adPacing().ShowAdMobNew();
    root_.screens().GoToScreenSignIn();
}

// A store link does not detach: this stays the current screen, and its buttons must still work
// once the player comes back.
void ModeChoiceScreen::GoToMolvex() {
    root_.rt.urls.open(StoreLinks::address(StoreLinks::Page::MolvexTrendal));
}

void ModeChoiceScreen::GoToPelvar() {
    root_.rt.urls.open(StoreLinks::address(StoreLinks::Page::Pelvar));
}

} // namespace shell
