/*
 * Shows the match statistics as text fields laid over a printed backdrop. The constructor creates
 * and positions the fields once; placeControls then recomputes the shared root_.statistics from
 * root_.settings, writes the texts and places everything. A short scripted scene moves the
 * computer figure and has it comment on the scores, and the back button leaves through
 * Back3Function.
 */
#include "shell/StatisticsScreen.h"

#include "platform/Clip.h"
#include "platform/TextField.h"
#include "shell/GameRoot.h"
#include "shell/Scenes.h"
#include "shell/StatisticsMath.h"

#include <string>

namespace shell {

namespace {
// Where the backdrop prints the table's columns and rows and the side labels; the fields sit on them.
constexpr double kWonX = 250, kLostX = 350, kPercentX = 450;
// Row centres fall at 128, 172, 216 and 260.
constexpr double kFirstRowY = 128, kRowStep = 44;
constexpr double kSideX = 660;
constexpr double kTotalY = 120, kCompletedY = 196, kRankY = 272;
constexpr double kFieldW = 90, kFieldH = 36;
constexpr double kMedalX = 660, kMedalY = 380;
constexpr double kFigureX = 120, kFigureY = 180;
constexpr double kRemarkMs = 2000;
// These are prefixes of the field names, as in EasyGamesWonField. Their order must match the won,
// lost and percent arrays in placeControls, because a row is found by index alone.
constexpr const char* kRowNames[StatisticsScreen::kRows] = {"Easy", "Normal", "Hard", "Tournament"};
} // namespace

StatisticsScreen::StatisticsScreen(GameRoot& root)
    : ShellPage(root, ScreenId::Screen3), Screen3Backdrop(own("Screen3Backdrop", 0, 0, true)),
      MedalField(own("MedalField", kMedalX, kMedalY)), BackButton3(own("BackButton3", 20, 424, true)) {
    for (std::size_t r = 0; r < kRows; ++r) {
        const std::string name = kRowNames[r];
        const double y = kFirstRowY + kRowStep * static_cast<double>(r);
        rows[r] = {&field(name + "GamesWonField", kWonX, y), &field(name + "GamesLostField", kLostX, y),
                   &field(name + "GamesPercentageField", kPercentX, y)};
    }
    TotalGamesPercentageField = &field("TotalGamesPercentageField", kSideX, kTotalY);
    CompletedGamesPercentageField = &field("CompletedGamesPercentageField", kSideX, kCompletedY);
    RankField = &field("RankField", kSideX, kRankY);
}

// The field is created in the root's storage, and this screen keeps plain pointers to it, so
// nothing here deletes a field.
platform::TextField& StatisticsScreen::field(const std::string& name, double centreX, double centreY) {
    auto& f = root_.storage().emplace<platform::TextField>();
    f.setName(name);
    platform::TextStyle style;
    style.size = 24;
    style.color = 0xffffff;
    style.bold = true;
    style.align = platform::TextAlign::Center;
    f.setDefaultStyle(style);
    f.setSize(kFieldW, kFieldH);
    // Callers pass the centre while the position is the top left corner: the first won field,
    // centred on 250, 128, starts at 205, 110.
    f.setPosition(centreX - kFieldW / 2, centreY - kFieldH / 2);
    f.setEditable(false);
    f.setMouseEnabled(false);
    return f;
}

void StatisticsScreen::placeControls() {
    const auto& s = root_.settings;
    // This is a reference to the root's copy, so the assignment below also updates what other
    // readers of root_.statistics see.
    auto& shown = root_.statistics;
    shown = StatisticsMath::Compute(s);
    const int won[kRows] = {s.EasyGamesWonNumber, s.NormalGamesWonNumber, s.HardGamesWonNumber,
                            s.TournamentGamesWonNumber};
    const int lost[kRows] = {s.EasyGamesLostNumber, s.NormalGamesLostNumber, s.HardGamesLostNumber,
                             s.TournamentGamesLostNumber};
    const int percent[kRows] = {shown.EasyGamesPercentageNumber, shown.NormalGamesPercentageNumber,
                                shown.HardGamesPercentageNumber, shown.TournamentGamesPercentageNumber};
    place(Screen3Backdrop);
    // The backdrop goes to the bottom of the child order so that it cannot cover the fields
    // printed on it.
    container().setChildIndex(Screen3Backdrop, 0);
    for (std::size_t r = 0; r < kRows; ++r) {
        rows[r].won->setText(std::to_string(won[r]));
        rows[r].lost->setText(std::to_string(lost[r]));
        rows[r].percentage->setText(std::to_string(percent[r]));
        for (auto* f : {rows[r].won, rows[r].lost, rows[r].percentage})
            place(*f);
    }
    TotalGamesPercentageField->setText(std::to_string(shown.TotalGamesPercentageNumber));
    // This figure has no place in StatisticsDisplay, so it is worked out here straight from the
    // record.
    CompletedGamesPercentageField->setText(
        std::to_string(StatisticsMath::Completed(s.FinishedTournamentLevelId)));
    RankField->setText(std::to_string(s.RankNumber));
    for (auto* f : {TotalGamesPercentageField, CompletedGamesPercentageField, RankField})
        place(*f);
    // The medal number doubles as the clip's frame number, which is why Medal starts at 1 and not
    // at 0.
    MedalField.gotoAndStop(shown.MedalNumber);
    place(MedalField);
    place(BackButton3);
}

void StatisticsScreen::attachHandlers() {
    attach(BackButton3, "Back3Function", [this] { Back3Function(); });
}

void StatisticsScreen::startScene() {
    root_.WithPC([](Figure& f) { f.Move(kFigureX, kFigureY, 30); });
    ScriptedScene scene;
    // The step reaches the root through this screen, so the screen must still exist when the scene
    // runs it.
    scene.steps = {{kRemarkMs, [this] {
                        root_.WithPC([](Figure& f) { f.SpecialAnimation("Look_at_the_scorung_sistem"); });
                    }}};
    root_.scenes().Play(container(), std::move(scene));
}

void StatisticsScreen::Back3Function() {
    // Detach comes first, so this screen has let go before the next one is entered.
    Detach();
    root_.screens().GoToScreen2();
}

} // namespace shell
