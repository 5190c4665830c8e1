/*
 * Lays out the main menu, wires its buttons and runs the computer figure's scripted tour of them.
 * The screen's own buttons get their positions at construction, while controls shared with the
 * rest of the shell are placed and positioned whenever the screen is laid out. A tap on a button
 * that leaves the menu first detaches the handlers, then switches screens or hands over to the
 * launchers. The language switch instead changes the shared language and shows this same screen
 * again.
 */
#include "shell/MainMenuScreen.h"

#include "platform/Clip.h"
#include "platform/Random.h"
#include "shell/GameRoot.h"
#include "shell/ModeChoiceScreen.h"
#include "shell/RemarkPick.h"
#include "shell/Scenes.h"

namespace shell {

namespace {
// The x positions of the two button columns. The store links take their places from the left one,
// at 330 and 450.
constexpr double kLeft = 330, kRight = 570;
} // namespace

// Both columns use the same rows, 70 apart at y 80, 150 and 220, which leaves the row at 300 to
// the store links. Moving a row here means checking the positions set in placeControls too.
MainMenuScreen::MainMenuScreen(GameRoot& root)
    : ShellPage(root, ScreenId::Screen2), MenuButton(own("MenuButton", 20, 420, true)),
      TrainingButton(own("TrainingButton", kLeft, 150, true)),
      NewGameButton(own("NewGameButton", kLeft, 80, true)),
      TournamentButton(own("TournamentButton", kRight, 150, true)),
      ContinueButton(own("ContinueButton", kRight, 80, true)),
      SettingsButton(own("SettingsButton", kLeft, 220, true)),
      StatisticsButton(own("StatisticsButton", kRight, 220, true)),
      ButtonLanguage(own("ButtonLanguage", 200, 420, true)), launchers_(root) {}

void MainMenuScreen::placeControls() {
    auto& c = root_.controls;
    for (auto* ctl : {&MenuButton, &TrainingButton, &NewGameButton, &TournamentButton, &ContinueButton,
                      &SettingsButton, &StatisticsButton, &ButtonLanguage})
        place(*ctl);
    // A shared control may be null and is then left out. Its position is set here and not in the
    // constructor, because it belongs to no single screen and another one may have put it
    // elsewhere.
    if (c.GoToMolvexTrendal) {
        place(*c.GoToMolvexTrendal);
        c.GoToMolvexTrendal->setPosition(kLeft, 300);
    }
    if (c.GoToPelvarVorlik) {
        place(*c.GoToPelvarVorlik);
        c.GoToPelvarVorlik->setPosition(kLeft + 120, 300);
    }
    if (c.ExitButton) {
        place(*c.ExitButton);
        c.ExitButton->setPosition(660, 424);
    }
    if (c.ShowZumbelNew2Button) {
        place(*c.ShowZumbelNew2Button);
        c.ShowZumbelNew2Button->setPosition(736, 12);
    }
}

void MainMenuScreen::attachHandlers() {
    // The language switch lies only on this screen and keeps its handler when the screen is left.
    ButtonLanguage.addClick("LanguageFunction", [this] { LanguageFunction(); });
    attach(MenuButton, "MenuFunction", [this] { MenuFunction(); });
    attach(TrainingButton, "TrainingFunction", [this] { TrainingFunction(); });
    attach(NewGameButton, "NewGameFunction", [this] { NewGameFunction(); });
    attach(TournamentButton, "TournamentFunction", [this] { TournamentFunction(); });
    attach(ContinueButton, "ContinueFunction", [this] { ContinueFunction(); });
    attach(SettingsButton, "SettingsFunction", [this] { SettingsFunction(); });
    attach(StatisticsButton, "StatisticsFunction", [this] { StatisticsFunction(); });
    // The store links are shared with the mode choice; the same handlers serve both screens.
    auto& mode = root_.screens().pageAs<ModeChoiceScreen>(ScreenId::Screen2Plus);
    // The handlers below keep a reference to the mode choice page, so that page has to live as
    // long as they can be called.
    auto& c = root_.controls;
    if (c.GoToMolvexTrendal)
        attach(*c.GoToMolvexTrendal, "GoToMolvex", [&mode] { mode.GoToMolvex(); });
    if (c.GoToPelvarVorlik)
        attach(*c.GoToPelvarVorlik, "GoToPelvar", [&mode] { mode.GoToPelvar(); });
}

// Brings the figure back to a known state before the tour starts, since the tour's own steps set
// neither the scale nor the costume lock.
void MainMenuScreen::startScene() {
    // The tournament screen leaves the costume locked on; the menu releases it.
    root_.WithPC([](Figure& f) {
        f.BlockCap = false;
        f.setScale(1.0);
        f.Move(-130, 0, 30);
    });
    playScene();
}

void MainMenuScreen::playScene() {
    // Turns an action on the figure into a scene step. The figure is looked up when the step runs,
    // so a step is skipped while there is no figure and works once one has been made. The action
    // is captured by copy because the parameter is gone by then.
    auto figure = [this](std::function<void(Figure&)> fn) { return [this, fn] { root_.WithPC(fn); }; };
    ScriptedScene scene;
    scene.steps = {
        {4000, figure([](Figure& f) { f.SpecialAnimation("Fallow_me"); })},
        // Leaving the menu in the first 4000 ms ends the scene there, a little before the glide is due.
        {4000, [] {}},
        {100, figure([](Figure& f) {
             f.Move(-70, 100, 30);
             f.SpecialAnimation("Pick_a_game");
         })},
        {4000, figure([](Figure& f) {
             f.Move(-100, 130, 10);
             f.SpecialAnimation("Click_here_right");
         })},
        {1000, figure([](Figure& f) { f.Move(-130, 80, 10); })},
        {1000, figure([](Figure& f) { f.Move(-90, 30, 10); })},
        {2000, figure([](Figure& f) {
             f.Move(-50, -100, 30);
             f.SpecialAnimation("Select_level");
         })},
        {4000, figure([](Figure& f) {
             f.Move(-90, -130, 30);
             f.SpecialAnimation("Click_here_right");
         })},
        {4000,
         [this] {
             // The coin is tossed when the step runs, so the choice can differ from one showing to
             // the next. It is tossed outside WithPC and so uses up a random value even when there
             // is no figure.
             const bool first = root_.rt.random.coin();
             root_.WithPC([first](Figure& f) {
                 f.Move(-130, 0, 30);
                 f.SpecialAnimation(first ? "U_la_la" : "Uau");
             });
         }},
        {4000,
         [this] {
             const bool first = root_.rt.random.coin();
             root_.WithPC([first](Figure& f) { f.SpecialAnimation(first ? "Come_on" : "Let's_play"); });
         }},
    };
    root_.scenes().Play(container(), std::move(scene));
}

// Detach comes before the switch, here and in the other handlers that leave the menu, so the old
// handlers are gone by the time the next screen is set up.
void MainMenuScreen::MenuFunction() {
    Detach();
    root_.screens().GoToScreen1();
}

void MainMenuScreen::SettingsFunction() {
    Detach();
    root_.screens().GoToScreen4();
}

void MainMenuScreen::StatisticsFunction() {
    Detach();
    root_.screens().GoToScreen3();
}

void MainMenuScreen::TrainingFunction() {
    Detach();
    launchers_.Training();
}

void MainMenuScreen::NewGameFunction() {
    Detach();
    launchers_.NewGame();
}

void MainMenuScreen::TournamentFunction() {
    Detach();
    launchers_.Tournament();
}

void MainMenuScreen::ContinueFunction() {
    Detach();
    launchers_.Continue();
}

// Steps through the languages in a circle: 1 becomes 2, and 2 gives 3, which is out of range and
// wraps to 1. A stray value such as 7 also ends at 1. The shared id is updated first, then the
// captions, and the choice is written only if the language store exists.
void MainMenuScreen::LanguageFunction() {
    auto& language = root_.shell.LanguageId;
    const int next = language + 1;
    language = next >= 1 && next <= 2 ? next : 1;
    root_.captions.SetLanguage(language);
    if (root_.stores.SharedLanguageData)
        root_.stores.SharedLanguageData->Write(language);
    // The lambda captures just the pointer, which stays valid because the candidates are string
    // literals.
    const char* label = RemarkPick::among(root_.rt.random, {"Nice", "Ok", "Yes"});
    root_.WithPC([label](Figure& f) { f.SpecialAnimation(label); });
    root_.screens().GoToScreen2();
}

} // namespace shell
