/*
 * Runs the start screen in two phases, split by IsZumbelReady. Until the figures are loaded the
 * buttons stay hidden and no scene starts; GoToScreen1Plus then sets the flag, reveals the buttons
 * and plays the introduction. Later entries go through startScene and get the shorter return scene
 * instead. The three button handlers detach this screen before moving on.
 */
#include "shell/StartScreen.h"

#include "platform/Clip.h"
#include "platform/Random.h"
#include "shell/GameRoot.h"
#include "shell/RemarkPick.h"
#include "shell/Scenes.h"

namespace shell {

StartScreen::StartScreen(GameRoot& root)
    : ShellPage(root, ScreenId::Screen1), Title(own("StartTitle", 40, 24)),
      PlayButton(own("PlayButton", 110, 226, true)), HowToPlayButton(own("HowToPlayButton", 110, 296, true)),
      MoreGamesButton(own("MoreGamesButton", 110, 366, true)) {}

void StartScreen::placeControls() {
    auto& c = root_.controls;
    // Shared controls are pointers that may be null, so they are tested in the loop along with
    // this screen's own buttons.
    for (auto* ctl : {c.FirstZumbel, &PlayButton, &HowToPlayButton, &MoreGamesButton, c.ShowZumbelNew1Button})
        if (ctl)
            place(*ctl);
    // The still picture stands where the figure stands on this screen.
    if (c.FirstZumbel)
        c.FirstZumbel->setPosition(kFigureX, kFigureY);
    if (c.ShowZumbelNew1Button)
        c.ShowZumbelNew1Button->setPosition(736, 416);
}

void StartScreen::attachHandlers() {
    attach(PlayButton, "PlayFunction", [this] { PlayFunction(); });
    attach(HowToPlayButton, "HowToPlayFunction", [this] { HowToPlayFunction(); });
    attach(MoreGamesButton, "MoreGamesFunction", [this] { MoreGamesFunction(); });
}

// The buttons already have their handlers at this point, so making them visible later is all that
// is needed to bring them into use.
void StartScreen::afterAttaching() {
    if (!root_.shell.IsZumbelReady)
        setButtonsVisible(false);
}

void StartScreen::startScene() {
    // On the first visit the figure is not loaded yet, and GoToScreen1Plus starts the scene in
    // place of this method.
    if (!root_.shell.IsZumbelReady)
        return;
    root_.WithPC([](Figure& f) {
        f.setScale(1.0);
        f.Move(kFigureX, kFigureY, 30);
        f.SpecialAnimation("Bored");
    });
    playReturnScene();
}

void StartScreen::setButtonsVisible(bool v) {
    PlayButton.setVisible(v);
    HowToPlayButton.setVisible(v);
    MoreGamesButton.setVisible(v);
}

void StartScreen::GoToScreen1Plus() {
    // The stored choice decides between figure and still picture, and the two are set to opposite
    // states so that exactly one is meant to show.
    const bool shown = root_.stores.SharedZumbelData->Shown();
    root_.WithPC([shown](Figure& f) {
        f.ShowAll({2, 2, 2, 2, 7, 2, 2, 2, 34, 2, 51, 120});
        f.setVisible(shown);
    });
    if (auto* still = root_.controls.FirstZumbel)
        still->setVisible(!shown);
    // Set before the test for a visible screen below, so a player who has already left still finds
    // the buttons and the return scene on coming back.
    root_.shell.IsZumbelReady = true;
    setButtonsVisible(true);
    // The figures may finish loading after the player has already left the start screen (a Back press
    // during the loading cover starts the quit flow): then there is no introduction to play over it.
    if (!root_.screens().isVisible(ScreenId::Screen1))
        return;
    if (auto* star = root_.controls.StarStartAnimation) {
        star->setVisible(true);
        // The stars fly over the buttons; taps go through them.
        star->setMouseEnabled(false);
        // Start-up left the animation hidden and stopped on frame 26, so it has to be restarted
        // from the first frame.
        star->gotoAndPlay(1);
        root_.putOnTop(*star);
    }
    playIntroduction();
}

// Each step schedules the next, and all carry the token from Begin. Counted from the call, the
// steps run at 1000, 4000, 8000, 12000 and 16000 ms.
void StartScreen::playIntroduction() {
    auto& scenes = root_.scenes();
    const int token = scenes.Begin();
    // The star leaves the stage after 1000 ms whatever the scene's test says.
    root_.Delay(1000, [this, token] {
        if (auto* star = root_.controls.StarStartAnimation)
            root_.park(*star);
        // The star has been removed by now; if this scene no longer holds the container, the
        // remaining steps are not scheduled.
        if (!root_.scenes().Holds(container(), token))
            return;
        root_.WithPC([](Figure& f) { f.ChangeAnimation(4, {225}); });
        auto& sc = root_.scenes();
        sc.Step(container(), token, 3000, [this, token] {
            root_.WithPC([](Figure& f) {
                f.Move(425, -70, 30);
                f.SpecialAnimation("Nok_nok");
                f.ChangeAnimation(10, {51});
            });
            root_.scenes().Step(container(), token, 4000, [this, token] {
                // Picked when the step runs. The inner function keeps only the pointer, so the
                // choices must be string literals.
                const char* label = RemarkPick::among(
                    root_.rt.random, {"Now_you_can_play_against_me", "Play_with_me", "Play_against_me"});
                root_.WithPC([label](Figure& f) {
                    f.SpecialAnimation(label);
                    f.ChangeAnimation(10, {51});
                });
                root_.scenes().Step(container(), token, 4000, [this, token] {
                    root_.WithPC([](Figure& f) {
                        f.Move(200, -50, 30);
                        f.SpecialAnimation("Click_here_left");
                    });
                    root_.scenes().Step(container(), token, 4000, [this] {
                        root_.WithPC([](Figure& f) {
                            f.Move(425, -70, 30);
                            f.SpecialAnimation("Come_on_play");
                        });
                    });
                });
            });
        });
    });
}

// Two steps, at 4000 and 8000, with no loop, so the figure falls silent after the second.
void StartScreen::playReturnScene() {
    ScriptedScene scene;
    scene.steps.push_back(
        {4000, [this] { root_.WithPC([](Figure& f) { f.SpecialAnimation("Recreation"); }); }});
    scene.steps.push_back(
        {4000, [this] {
             // The coin is tossed when the step runs, so each visit that lasts this long gets its
             // own choice.
             const bool first = root_.rt.random.coin();
             root_.WithPC([first](Figure& f) { f.SpecialAnimation(first ? "Come_on_play" : "Let's_play"); });
         }});
    root_.scenes().Play(container(), std::move(scene));
}

// The remark is started before the screen changes, so the figure is already answering the tap when
// the next screen opens.
void StartScreen::PlayFunction() {
    Detach();
    const char* label = RemarkPick::among(root_.rt.random, {"Nice", "Ok", "Yes"});
    root_.WithPC([label](Figure& f) { f.SpecialAnimation(label); });
    root_.screens().GoToScreen2Plus();
}

void StartScreen::HowToPlayFunction() {
    Detach();
    root_.screens().GoToScreen10();
}

void StartScreen::MoreGamesFunction() {
    Detach();
    root_.screens().GoToScreen9();
}

} // namespace shell
