/*
 * Runs the choice of a tournament level from two settings: how many levels are finished and which
 * one is selected. FindSelectLevelId turns both into button and marker frames; a tap updates the
 * selection, dresses the computer figure again and writes the record. Start passes the selected
 * level to the launcher. A refusal ends on a timer, so refusals_ keeps a count per level by which
 * a late callback can tell that it is outdated.
 */
#include "shell/TournamentScreen.h"

#include "platform/Clip.h"
#include "shell/GameRoot.h"
#include "shell/Scenes.h"
#include "table/TwoPlayerLauncher.h"

#include <algorithm>
#include <string>

namespace shell {

namespace {
// The nine buttons start at x 30, 113, 196 and so on up to 694.
constexpr double kLevelX0 = 30, kLevelStep = 83, kLevelY = 62;
// Frames of a level button.
constexpr int kLocked = 1, kOpen = 2, kWon = 3;
// Indexes of the costume parts in the twelve-part pose.
constexpr int kSideburns = 6, kDecoration = 7, kGlasses = 8, kWhiskers = 9, kCap = 10;

// Sideburns, decoration, glasses and whiskers of each level's costume (index 0 for level 0 and 1, 8 for
// 9 and 10); the cap comes from the cap table.
struct Costume {
    int sideburns, decoration, glasses, whiskers;
};
constexpr Costume kCostumes[] = {{3, 5, 2, 2},  {2, 2, 2, 2}, {2, 6, 2, 8}, {2, 2, 23, 2}, {2, 2, 37, 2},
                                 {2, 4, 21, 2}, {2, 2, 2, 2}, {2, 2, 2, 2}, {2, 2, 2, 2}};
// Worn when the selection lies outside 0..10.
constexpr Costume kUnknownCostume{2, 2, 5, 2};
constexpr int kUnknownCap = 50;
} // namespace

TournamentScreen::TournamentScreen(GameRoot& root)
    : ShellPage(root, ScreenId::Screen5), Screen5Backdrop(own("Screen5Backdrop", 0, 0, true)),
      AllTournamentsFinished(own("AllTournamentsFinished", 650, 180)), GrbButton(own("GrbButton", 40, 186)),
      HelpButton5(own("HelpButton5", 160, 424, true)), Back5Button(own("Back5Button", 20, 424, true)),
      Start5Button(ownAs("CaptionStart", "Start5Button", 620, 414, true)) {
    for (int k = 1; k <= kLevels; ++k) {
        const std::string n = std::to_string(k);
        auto& button = own("Tournament" + n + "Button", kLevelX0 + kLevelStep * (k - 1), kLevelY);
        // The marker's 0, 0 counts from its button, because FindSelectLevelId makes it that
        // button's child.
        auto& marker = ownAs("OkZumbel5Button", "OkZumbel5Button" + n, 0, 0);
        levels[static_cast<std::size_t>(k - 1)] = {&button, &marker, k};
    }
}

std::array<int, 12> TournamentScreen::CostumeFor(int selectedLevel) const {
    const auto& caps = root_.shell.CapArray;
    Costume c = kUnknownCostume;
    int cap = kUnknownCap;
    if (selectedLevel >= 0 && selectedLevel <= 10) {
        // The costume index is clamped but the cap index is not: level 0 shares costume 0 with
        // level 1 yet has its own cap, and level 10 shares costume 8 with level 9. CapArray
        // therefore needs at least eleven entries.
        c = kCostumes[std::clamp(selectedLevel, 1, kLevels) - 1];
        cap = caps[static_cast<std::size_t>(selectedLevel)];
    }
    std::array<int, 12> pose{};
    // Parts that a costume does not name stay at 2.
    pose.fill(2);
    pose[kSideburns] = c.sideburns;
    pose[kDecoration] = c.decoration;
    pose[kGlasses] = c.glasses;
    pose[kWhiskers] = c.whiskers;
    pose[kCap] = cap;
    return pose;
}

void TournamentScreen::placeControls() {
    root_.match.CurrentTournamentLevelId = root_.settings.SelectedTournamentLevelId;
    place(Screen5Backdrop);
    container().setChildIndex(Screen5Backdrop, 0);
    // FindSelectLevelId only raises buttons to won or open and never locks one again, so they are
    // reset here first. Without this, progress that had dropped from 5 to 2 would still show the
    // old won levels.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        auto& level = levels[i];
        level.Id = static_cast<int>(i) + 1;
        level.button->gotoAndStop(i == 0 ? kOpen : kLocked);
    }
    AllTournamentsFinished.gotoAndStop(1);
    FindSelectLevelId();
    for (auto& level : levels)
        place(*level.button);
    for (auto* ctl : {&AllTournamentsFinished, &GrbButton, &HelpButton5, &Back5Button, &Start5Button})
        place(*ctl);
}

void TournamentScreen::FindSelectLevelId() {
    const auto& s = root_.settings;
    // The clamp keeps a stored count from indexing past the nine buttons. With 3 finished, levels
    // 1 to 3 show won and level 4, at index 3, shows open.
    const int finished = std::clamp(s.FinishedTournamentLevelId, 0, kLevels);
    for (int k = 1; k <= finished; ++k)
        levels[static_cast<std::size_t>(k - 1)].button->gotoAndStop(kWon);
    // With nine finished there is no next level to open, and index 9 would be past the end.
    if (finished < kLevels)
        levels[static_cast<std::size_t>(finished)].button->gotoAndStop(kOpen);
    if (finished == kLevels)
        AllTournamentsFinished.gotoAndStop(2);
    for (auto& level : levels) {
        level.marker->gotoAndStop(s.SelectedTournamentLevelId == level.Id ? kMarkerSelected : kMarkerOther);
        // Each marker is hung on its button once; later redraws change only its frame.
        if (level.marker->parent() != level.button)
            level.button->addChild(*level.marker);
    }
}

void TournamentScreen::attachHandlers() {
    for (auto& level : levels) {
        // The pointer stays valid because levels is a fixed array inside the screen. The level's
        // Id is read at the tap, not at the time of attaching.
        Level* l = &level;
        attach(*level.button, "ZumbelOpponentScreen5", [this, l] { ZumbelOpponentScreen5(l->Id); });
    }
    attach(HelpButton5, "Help5Function", [this] { Help5Function(); });
    attach(Back5Button, "Back5Function", [this] { Back5Function(); });
    attach(Start5Button, "Start5Function", [this] { Start5Function(); });
}

void TournamentScreen::startScene() {
    root_.WithPC([](Figure& f) { f.setScale(1.0); });
    ChangeZumbelPC();
    root_.WithPC([](Figure& f) { f.Move(50, 50, 30); });
    // say and glideAndSay return actions that run later. They keep the bare label pointer, which
    // holds because the labels are string literals and live for the whole run.
    auto say = [this](const char* label) {
        return [this, label] { root_.WithPC([label](Figure& f) { f.SpecialAnimation(label); }); };
    };
    auto glideAndSay = [this](double x, double y, const char* label) {
        return [this, x, y, label] {
            root_.WithPC([x, y, label](Figure& f) {
                f.Move(x, y, 30);
                f.SpecialAnimation(label);
            });
        };
    };
    ScriptedScene scene;
    scene.steps = {
        {2000, say("Nok_nok")},
        {4000, say("Select_level")},
        {4000, glideAndSay(250, 135, "Click_here_right")},
        {4000, glideAndSay(-100, 50, "Recreation")},
        {4000, glideAndSay(200, 50, "Recreation")},
    };
    scene.loopTo = 3;
    scene.loopAfter = 4000;
    root_.scenes().Play(container(), std::move(scene));
}

// Detaching this screen also hides it.
void TournamentScreen::onDetach() {
    container().setVisible(false);
}

void TournamentScreen::ZumbelOpponentScreen5(int level) {
    if (level < 1 || level > kLevels)
        return;
    auto& s = root_.settings;
    const int finished = std::clamp(s.FinishedTournamentLevelId, 0, kLevels);
    const int remembered = s.SelectedTournamentLevelId;
    // Clearing the selection before the redraw sends all nine markers to the unselected frame. The
    // redraw must also come before refuse, or it would wipe out the refusal frame at once.
    s.SelectedTournamentLevelId = 0;
    FindSelectLevelId();
    // The level after the last finished one is open too. With 3 finished and 2 selected, a tap on
    // 4 selects 4, while a tap on 6 puts 2 back and plays the refusal on 6.
    if (level <= finished + 1) {
        s.SelectedTournamentLevelId = level;
    } else {
        s.SelectedTournamentLevelId = remembered;
        refuse(levels[static_cast<std::size_t>(level - 1)]);
    }
    ChangeZumbelPC();
    const int selected = s.SelectedTournamentLevelId;
    // A restored selection can be 0 or 10, which have a costume but no marker.
    if (selected >= 1 && selected <= kLevels)
        levels[static_cast<std::size_t>(selected - 1)].marker->gotoAndStop(kMarkerSelected);
    writeRecord();
}

// The marker plays its refusal once and then rests as an unselected marker; a newer refusal or a redraw
// of the markers takes over from a pending rest.
void TournamentScreen::refuse(Level& level) {
    // Of two refusals of one level 200 ms apart, the first callback finds the count at 2 while its
    // own number is 1 and does nothing, so the second gets its full time. The frame test leaves
    // alone a marker that has been redrawn since. The callback holds a reference into refusals_,
    // so the screen must outlive the delay.
    auto& count = refusals_[static_cast<std::size_t>(level.Id - 1)];
    const int mine = ++count;
    level.marker->gotoAndStop(kMarkerRefusal);
    platform::Clip* marker = level.marker;
    root_.Delay(kRefusalMs, [marker, &count, mine] {
        if (count == mine && marker->currentFrame() == kMarkerRefusal)
            marker->gotoAndStop(kMarkerOther);
    });
}

void TournamentScreen::writeRecord() {
    // Without an open store the choice lives on only in root_.settings.
    if (auto* store = root_.stores.SharedVorlikData.get())
        store->WriteWhole(root_.settings);
}

void TournamentScreen::ChangeZumbelPC() {
    const auto pose = CostumeFor(root_.settings.SelectedTournamentLevelId);
    root_.WithPC([&pose](Figure& f) {
        // The cap lock is lifted while the new pose, cap included, is put on, and is set again
        // straight after.
        f.BlockCap = false;
        f.ShowAll(std::vector<int>(pose.begin(), pose.end()));
        f.BlockCap = true;
    });
}

void TournamentScreen::Help5Function() {
    Detach();
    root_.screens().GoToScreen10();
}

void TournamentScreen::Back5Function() {
    Detach();
    root_.screens().GoToScreen2();
}

void TournamentScreen::Start5Function() {
    Detach();
    if (auto* saved = root_.stores.SharedContinueData.get())
        saved->CreateCurrentContinueData();
    const int level = root_.settings.SelectedTournamentLevelId;
    // Entering the screen copied the selection as it was then; taps may have changed it since, so
    // it is copied again. Level and players mode are both set before the launcher starts the
    // match.
    root_.match.CurrentTournamentLevelId = level;
    ChangeZumbelPC();
    root_.settings.PlayersModeId = 0;
    table::TwoPlayerLauncher::Tournament(root_, level);
}

} // namespace shell
