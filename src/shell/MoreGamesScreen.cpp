/*
 * Lays out a row of store links, plays a short mascot scene and goes back to the main menu after a
 * delay. The link handlers all run through open, which leaves the screen and its handlers in
 * place. Back detaches at once but changes the screen only later, and a ScreenChangeToken decides
 * then whether the change is still wanted. Quit is a shared control, brought into this screen at
 * each entry and hidden again by Back.
 */
#include "shell/MoreGamesScreen.h"

#include "platform/Clip.h"
#include "platform/Random.h"
#include "platform/UrlOpener.h"
#include "shell/AdPacing.h"
#include "shell/GameRoot.h"
#include "shell/Scenes.h"
#include "shell/ScreenChangeToken.h"

#include <algorithm>

namespace shell {

namespace {
constexpr double kLinkY = 24;
// The links stand 155 apart from x = 20, so the fifth is at 20 + 4 * 155 = 640.
constexpr double kLinkX0 = 20, kLinkStep = 155;
// The part numbers that ChangeAnimation takes as its first argument in the scene below.
constexpr int kEyes = 1, kEyelids = 2, kEyebrows = 3, kMouth = 4, kCap = 10, kHand = 11;
} // namespace

MoreGamesScreen::MoreGamesScreen(GameRoot& root)
    : ShellPage(root, ScreenId::Screen9), Screen9_Main(own("Screen9_Main", kLinkX0, kLinkY)),
      Screen9_Vorlik(own("Screen9_Vorlik", kLinkX0 + kLinkStep, kLinkY)),
      Screen9_Pelvar(own("Screen9_Pelvar", kLinkX0 + 2 * kLinkStep, kLinkY)),
      Screen9_Molvex(own("Screen9_Molvex", kLinkX0 + 3 * kLinkStep, kLinkY)),
      Screen9_Harnoq(own("Screen9_Harnoq", kLinkX0 + 4 * kLinkStep, kLinkY)),
      Back9Button(own("Back9Button", 20, 424, true)) {}

// Hides the banner at each entry, before the controls are placed and the screen is shown.
void MoreGamesScreen::beforePlacing() {
    root_.adPacing().HideBanner();
}

void MoreGamesScreen::placeControls() {
    for (auto* link : {&Screen9_Main, &Screen9_Vorlik, &Screen9_Pelvar, &Screen9_Molvex, &Screen9_Harnoq})
        place(*link);
    place(Back9Button);
    // Quit lives here; only the quit flow shows it, so its visibility is left as it is.
    if (auto* quit = root_.controls.QuitButton) {
        place(*quit);
        quit->setPosition(660, 424);
    }
}

void MoreGamesScreen::attachHandlers() {
    attach(Screen9_Main, "Screen9_MainFunction", [this] { Screen9_MainFunction(); });
    attach(Screen9_Vorlik, "Screen9_VorlikFunction", [this] { Screen9_VorlikFunction(); });
    attach(Screen9_Pelvar, "Screen9_PelvarFunction", [this] { Screen9_PelvarFunction(); });
    attach(Screen9_Molvex, "Screen9_MolvexFunction", [this] { Screen9_MolvexFunction(); });
    attach(Screen9_Harnoq, "Screen9_HarnoqFunction", [this] { Screen9_HarnoqFunction(); });
    attach(Back9Button, "Back9ButtonFunction", [this] { Back9ButtonFunction(); });
}

void MoreGamesScreen::startScene() {
    root_.WithPC([](Figure& f) { f.Move(240, 30, 30); });
    ScriptedScene scene;
    // Each delay counts from the step before it, so the steps act 2, 6 and 10 s after the scene
    // starts.
    scene.steps = {
        {2000,
         [this] {
             // The random value is scaled, cut to a whole number and moved up by 3: 0 gives 3, 0.5
             // gives 28 and 0.999 gives 52. A value of 1 would give 53, which the clamp brings
             // back to 52.
             const int cap = std::clamp(static_cast<int>(root_.rt.random.next() * 50) + 3, 3, 52);
             root_.WithPC([cap](Figure& f) {
                 f.ChangeAnimation(kEyelids, {27, 28, 2, 5, 11});
                 f.ChangeAnimation(kEyebrows, {5, 6});
                 f.ChangeAnimation(kEyes, {4});
                 f.ChangeAnimation(kHand, {117});
                 f.ChangeAnimation(kCap, {cap});
                 f.ChangeAnimation(kMouth, {358});
             });
         }},
        {4000,
         [this] {
             root_.WithPC([](Figure& f) {
                 f.ChangeAnimation(kMouth, {289});
                 f.ChangeAnimation(kEyebrows, {5, 6});
                 f.ChangeAnimation(kHand, {120, 134});
                 f.ChangeAnimation(kEyes, {4});
             });
         }},
        {4000,
         [this] {
             root_.WithPC([](Figure& f) {
                 f.Move(-50, 130, 30);
                 f.SpecialAnimation("Click_here_left");
             });
         }},
    };
    root_.scenes().Play(container(), std::move(scene));
}

void MoreGamesScreen::open(StoreLinks::Page page) {
    root_.rt.urls.open(StoreLinks::address(page));
}

void MoreGamesScreen::Screen9_MainFunction() {
    open(StoreLinks::Page::Developer);
}

void MoreGamesScreen::Screen9_VorlikFunction() {
    open(StoreLinks::Page::Vorlik);
}

void MoreGamesScreen::Screen9_PelvarFunction() {
    open(StoreLinks::Page::Pelvar);
}

void MoreGamesScreen::Screen9_MolvexFunction() {
    open(StoreLinks::Page::MolvexTrendal);
}

void MoreGamesScreen::Screen9_HarnoqFunction() {
    open(StoreLinks::Page::Harnoq);
}

void MoreGamesScreen::Back9ButtonFunction() {
    // placeControls leaves Quit's visibility alone, so a Quit shown by the quit flow would still
    // be there on a later visit if Back did not hide it.
    if (auto* quit = root_.controls.QuitButton)
        quit->setVisible(false);
    Detach();
    root_.WithPC([](Figure& f) { f.SpecialAnimation("Yes"); });
    // The screen stays shown, without handlers, until the menu comes. Should the player leave it meanwhile
    // (the Back key starts the quit flow), the late step does nothing.
    const ScreenChangeToken token(root_, container());
    // The step keeps its own copy of the token, as the local one is gone when it runs. Nothing may
    // start a scene on this path once the token is taken: that would change WaitSecondId, the
    // token would no longer hold and the menu would not come.
    root_.Delay(kReturnMs, [this, token] {
        if (token.Holds())
            root_.screens().GoToScreen2();
    });
}

} // namespace shell
