/*
 * Lays out the settings page, turns taps into new setting values and plays the mascot's scene
 * there. Transparent-style tap areas lie over the captions, and attachHandlers binds each area or
 * arrow to one handler. A handler works out the next value and passes it to change, which stores
 * it in root_.settings and in the in-memory record and then has showSettings redraw from the
 * fields. The clips therefore hold no state of their own, and placeControls can rebuild the whole
 * view on each call. Back4Function is the one handler here that writes the record out.
 */
#include "shell/SettingsScreen.h"

#include "platform/Clip.h"
#include "shell/GameRoot.h"
#include "shell/MascotSwitch.h"
#include "shell/Scenes.h"
#include "table/rules/Card.h"

namespace shell {

namespace {
// The layout the backdrop prints its labels for: table mode, target, sound, hands and the mascot in the
// middle column, the difficulties on the left, background and cards on the right.
constexpr double kMidX = 250, kRowW = 270, kRowH = 50;
// The step is the width of 88 plus a gap of 4, so the three mode areas start at x 250, 342 and 434
// without overlapping.
constexpr double kModeY = 84, kModeW = 88, kModeH = 42, kModeStep = 92;
// With kModeY these rows lie 58 apart; a tap area 50 high leaves 8 units free before the next row,
// so neighbouring areas do not compete for a tap.
constexpr double kScoreY = 142, kMusicY = 200, kHandY = 258;
constexpr double kValueX = 440;
// Rows start at y 256, 306 and 356, and a height of 44 leaves 6 units between their tap areas.
constexpr double kDifficultyX = 40, kEasyY = 256, kDifficultyStep = 50, kDifficultyW = 170, kDifficultyH = 44;
constexpr double kMarkerAbove = 3, kDifficultyMarkerX = 33;
constexpr double kBackgroundX = 585, kBackgroundY = 90, kBackgroundScale = 0.2;
// The x values act as card centres for the arrows: the low card's right arrow spans 636 to 666 and
// the high card's left one 670 to 700, so moving the cards closer by more than 4 makes them
// overlap. kBackX is the midpoint of kLowX and kHighX.
constexpr double kCardScale = 0.8, kCardsY = 262, kLowX = 603, kHighX = 733, kBackX = 668, kBackY = 382;
constexpr double kArrowHalf = 33, kArrowW = 30, kArrowH = 40;
constexpr double kTapAreaSize = 100; // the tap area's art is a 100 x 100 box, scaled to each area
constexpr int kTenCard = 37, kKingCard = 51;
// Both ends are inclusive and are also the frames shown. Frame 1 of the backdrop art is no table
// background, so stepping must never reach it.
constexpr int kFirstBackground = 2, kLastBackground = 7;
// Inclusive upper ends of ranges that begin at 0, which gives 3 deck styles and 10 card backs.
constexpr int kLastDeck = 2, kLastCardBack = 9;
constexpr int kMouth = 4, kHand = 11;

const int kTargets[] = {101, 201, 301};

// Sets the scale outright from the art's nominal size, so calling it twice does no harm: a row of
// 270 by 50 gets scales 2.7 and 0.5.
void sizeTo(platform::Clip& area, double w, double h) {
    area.setScaleX(w / kTapAreaSize);
    area.setScaleY(h / kTapAreaSize);
}
} // namespace

// The members are references, so each must be bound here to the clip that own or ownAs returns.
// ownAs takes the art name and then the control name, which lets one piece of art such as TapArea
// or Card serve several controls that stay distinct by name.
SettingsScreen::SettingsScreen(GameRoot& root)
    : ShellPage(root, ScreenId::Screen4), Screen4Backdrop(own("Screen4Backdrop", 0, 0, true)),
      ScoreButton(own("ScoreButton", kMidX, kScoreY, true)),
      MusicButton(own("MusicButton", kMidX, kMusicY, true)),
      HandButton(own("HandButton", kMidX, kHandY, true)),
      EasyButton(own("EasyButton", kDifficultyX, kEasyY, true)),
      NormalButton(own("NormalButton", kDifficultyX, kEasyY + kDifficultyStep, true)),
      HardButton(own("HardButton", kDifficultyX, kEasyY + 2 * kDifficultyStep, true)),
      HelpButton(own("HelpButton", 270, 424, true)),
      OkScoreButton(ownAs("PointsToWin", "OkScoreButton", kValueX - 14, kScoreY + 10)),
      OkMusicButton(ownAs("Music6Button", "OkMusicButton", kValueX, kMusicY - 1)),
      OkHandButton(own("OkHandButton", kValueX, kHandY - 1)),
      BackgroundButton(ownAs("Background", "BackgroundButton", kBackgroundX, kBackgroundY)),
      CardLowButton(ownAs("Card", "CardLowButton", kLowX, kCardsY)),
      CardHighButton(ownAs("Card", "CardHighButton", kHighX, kCardsY)),
      CardBackButton(ownAs("Card", "CardBackButton", kBackX, kBackY)),
      PlayersModeButton(own("PlayersModeButton", kMidX, kModeY)),
      OkDifficultyButton(own("OkDifficultyButton", kDifficultyMarkerX, kEasyY - kMarkerAbove)),
      PlayersMaskButton2(ownAs("TapArea", "PlayersMaskButton2", kMidX, kModeY)),
      PlayersMaskButton4(ownAs("TapArea", "PlayersMaskButton4", kMidX + kModeStep, kModeY)),
      PlayersMaskButtonD(ownAs("TapArea", "PlayersMaskButtonD", kMidX + 2 * kModeStep, kModeY)),
      ScoreMaskButton(ownAs("TapArea", "ScoreMaskButton", kMidX, kScoreY)),
      MusicMaskButton(ownAs("TapArea", "MusicMaskButton", kMidX, kMusicY)),
      HandMaskButton(ownAs("TapArea", "HandMaskButton", kMidX, kHandY)),
      EasyMaskButton(ownAs("TapArea", "EasyMaskButton", kDifficultyX, kEasyY)),
      NormalMaskButton(ownAs("TapArea", "NormalMaskButton", kDifficultyX, kEasyY + kDifficultyStep)),
      HardMaskButton(ownAs("TapArea", "HardMaskButton", kDifficultyX, kEasyY + 2 * kDifficultyStep)),
      BackgroundLeftButton(
          ownAs("StepLeftButton", "BackgroundLeftButton", kBackgroundX - 40, kBackgroundY + 28)),
      BackgroundRightButton(
          ownAs("StepRightButton", "BackgroundRightButton", kBackgroundX + 170, kBackgroundY + 28)),
      CardLowLeftButton(
          ownAs("StepLeftButton", "CardLowLeftButton", kLowX - kArrowHalf - kArrowW, kCardsY - kArrowH / 2)),
      CardLowRightButton(
          ownAs("StepRightButton", "CardLowRightButton", kLowX + kArrowHalf, kCardsY - kArrowH / 2)),
      CardHighLeftButton(ownAs("StepLeftButton", "CardHighLeftButton", kHighX - kArrowHalf - kArrowW,
                               kCardsY - kArrowH / 2)),
      CardHighRightButton(
          ownAs("StepRightButton", "CardHighRightButton", kHighX + kArrowHalf, kCardsY - kArrowH / 2)),
      CardBackLeftButton(
          ownAs("StepLeftButton", "CardBackLeftButton", kBackX - kArrowHalf - kArrowW, kBackY - kArrowH / 2)),
      CardBackRightButton(
          ownAs("StepRightButton", "CardBackRightButton", kBackX + kArrowHalf, kBackY - kArrowH / 2)),
      BackButton4(own("BackButton4", 20, 424, true)),
      ShowZumbel4Button(ownAs("ShowZumbel6Button", "ShowZumbel4Button", 736, 12)),
      ShowZumbel4ButtonNew(ownAs("ShowZumbel6Button", "ShowZumbel4ButtonNew", kValueX, 316)) {
    // The areas all start as the same square art, so each group needs its size set before it
    // covers its captions.
    for (auto* area : {&PlayersMaskButton2, &PlayersMaskButton4, &PlayersMaskButtonD})
        sizeTo(*area, kModeW, kModeH);
    for (auto* area : {&ScoreMaskButton, &MusicMaskButton, &HandMaskButton})
        sizeTo(*area, kRowW, kRowH);
    for (auto* area : {&EasyMaskButton, &NormalMaskButton, &HardMaskButton})
        sizeTo(*area, kDifficultyW, kDifficultyH);
    // The preview uses the full Background art, shrunk to a fifth, so its frames match those of
    // the real backdrop.
    BackgroundButton.setScale(kBackgroundScale);
    for (auto* card : {&CardLowButton, &CardHighButton, &CardBackButton})
        card->setScale(kCardScale);
    // Registered once, in the constructor; placeControls only has to set their frames.
    root.mascotSwitch().addToggle(ShowZumbel4Button);
    root.mascotSwitch().addToggle(ShowZumbel4ButtonNew);
}

// Wraps to the opposite end instead of carrying the remainder over. In the range 2 to 7, a step up
// from 7 gives 2 and a step down from 2 gives 7. A value already outside the range also ends
// inside it: 0 stepped up gives 1, which is below 2 and so becomes 7. Needs lo to be no greater
// than hi.
int SettingsScreen::Cycle(int value, int delta, int lo, int hi) {
    const int next = value + delta;
    if (next < lo)
        return hi;
    if (next > hi)
        return lo;
    return next;
}

// Adds 100 and accepts the sum only if it is a listed target. 101 gives 201; 301 gives 401, which
// is not listed, so the first target is returned; a stray 150 gives 250 and ends at 101 too.
int SettingsScreen::NextTarget(int target) {
    const int next = target + 100;
    for (const int t : kTargets)
        if (next == t)
            return next;
    return kTargets[0];
}

// The order of placing is the stacking order, so moving an entry in the list can hide a control or
// stop its taps.
void SettingsScreen::placeControls() {
    place(Screen4Backdrop);
    // Index 0 puts the backdrop behind whatever else the container holds. It has to be placed
    // first, since only a child of the container can be given an index.
    container().setChildIndex(Screen4Backdrop, 0);
    // Values and captions first, the markers around them, then the tap areas over all of them, so a tap
    // on a caption or its value reaches its area.
    for (auto* ctl : {&OkScoreButton,        &OkMusicButton,
                      &OkHandButton,         &BackgroundButton,
                      &CardLowButton,        &CardHighButton,
                      &CardBackButton,       &ScoreButton,
                      &MusicButton,          &HandButton,
                      &EasyButton,           &NormalButton,
                      &HardButton,           &PlayersModeButton,
                      &OkDifficultyButton,   &PlayersMaskButton2,
                      &PlayersMaskButton4,   &PlayersMaskButtonD,
                      &ScoreMaskButton,      &MusicMaskButton,
                      &HandMaskButton,       &EasyMaskButton,
                      &NormalMaskButton,     &HardMaskButton,
                      &BackgroundLeftButton, &BackgroundRightButton,
                      &CardLowLeftButton,    &CardLowRightButton,
                      &CardHighLeftButton,   &CardHighRightButton,
                      &CardBackLeftButton,   &CardBackRightButton,
                      &HelpButton,           &BackButton4,
                      &ShowZumbel4Button,    &ShowZumbel4ButtonNew})
        place(*ctl);
    // The fields may have changed since the controls were last drawn, so frames and markers are
    // set from them on each placement.
    showSettings();
    // Other screens have mascot toggles as well, so the current frame is asked for here rather
    // than remembered.
    const int toggle = root_.mascotSwitch().toggleFrame();
    ShowZumbel4Button.gotoAndStop(toggle);
    ShowZumbel4ButtonNew.gotoAndStop(toggle);
}

// Reads the fields and writes only to clips, so it may be called at any time after construction.
void SettingsScreen::showSettings() {
    const auto& s = root_.settings;
    // Frames count from 1, so the number is shown one frame further on: a target of 101 selects
    // frame 102.
    OkScoreButton.gotoAndStop(s.TotalMachPoints + 1);
    // Sound and hands take the values 1 and 2, which serve directly as frame numbers.
    OkMusicButton.gotoAndStop(s.ShowMusicId);
    OkHandButton.gotoAndStop(s.ShowHandId);
    // Ordered by mode id as setPlayersMode receives it: 0, 1, 2. The marker takes its x from the
    // matching area, so it follows any change of layout.
    const platform::Clip* modeAreas[] = {&PlayersMaskButton2, &PlayersMaskButton4, &PlayersMaskButtonD};
    // The id indexes the array, so a stored value outside 0 to 2 must be kept out; the marker then
    // stays where it was.
    if (s.PlayersModeId >= 0 && s.PlayersModeId <= 2)
        PlayersModeButton.setX(modeAreas[s.PlayersModeId]->x());
    // Ordered by difficulty id. For id 1 the caption is at y 306, which puts the marker at 303;
    // other ids outside the array leave it in place.
    const platform::Clip* captions[] = {&EasyButton, &NormalButton, &HardButton};
    if (s.DifficultyId >= 0 && s.DifficultyId <= 2)
        OkDifficultyButton.setY(captions[s.DifficultyId]->y() - kMarkerAbove);
    CardBackButton.gotoAndStop(rules::Card::backFrame(s.CardBackgroundId));
    // Two sample cards are drawn in the chosen deck style, so one DeckId changes both.
    CardLowButton.gotoAndStop(rules::Card::faceFrame(kTenCard, s.DeckId));
    CardHighButton.gotoAndStop(rules::Card::faceFrame(kKingCard, s.DeckId));
    BackgroundButton.gotoAndStop(s.BackgroundId);
}

// Row and difficulty handlers go on the tap areas, not on the captions beneath them, because the
// areas lie on top and receive the taps.
void SettingsScreen::attachHandlers() {
    attach(PlayersMaskButton2, "PlayersMode2Function", [this] { PlayersMode2Function(); });
    attach(PlayersMaskButton4, "PlayersMode4Function", [this] { PlayersMode4Function(); });
    attach(PlayersMaskButtonD, "PlayersModeDFunction", [this] { PlayersModeDFunction(); });
    attach(ScoreMaskButton, "ScoreFunction", [this] { ScoreFunction(); });
    attach(MusicMaskButton, "MusicFunction", [this] { MusicFunction(); });
    attach(HandMaskButton, "HandFunction", [this] { HandFunction(); });
    attach(EasyMaskButton, "EasyFunction", [this] { EasyFunction(); });
    attach(NormalMaskButton, "NormalFunction", [this] { NormalFunction(); });
    attach(HardMaskButton, "HardFunction", [this] { HardFunction(); });
    attach(BackgroundLeftButton, "BackgroundLeftFunction", [this] { BackgroundLeftFunction(); });
    attach(BackgroundRightButton, "BackgroundRightFunction", [this] { BackgroundRightFunction(); });
    // The arrows of both sample cards lead to the same handlers, because there is one deck style
    // and not one for each card.
    attach(CardLowLeftButton, "DeckLeftFunction", [this] { DeckLeftFunction(); });
    attach(CardHighLeftButton, "DeckLeftFunction", [this] { DeckLeftFunction(); });
    attach(CardLowRightButton, "DeckRightFunction", [this] { DeckRightFunction(); });
    attach(CardHighRightButton, "DeckRightFunction", [this] { DeckRightFunction(); });
    attach(CardBackLeftButton, "CardBackLeftFunction", [this] { CardBackLeftFunction(); });
    attach(CardBackRightButton, "CardBackRightFunction", [this] { CardBackRightFunction(); });
    attach(HelpButton, "HelpFunction", [this] { HelpFunction(); });
    attach(BackButton4, "Back4Function", [this] { Back4Function(); });
    // Keyed, so a toggle that already has the switch keeps its one handler.
    for (auto* toggle : {&ShowZumbel4Button, &ShowZumbel4ButtonNew})
        attach(*toggle, "ZumbelShowing", [this] { root_.mascotSwitch().ZumbelShowing(); });
}

// The field is a reference into root_.settings, so the assignment is visible to the rest of the
// game at once. The entry must be the record position of that same field, or the record in memory
// and the fields drift apart.
void SettingsScreen::change(int& field, int value, int entry) {
    field = value;
    // Without a store the new value still applies and is still shown; only the record entry is
    // skipped.
    if (auto* store = root_.stores.SharedVorlikData.get())
        store->SetEntryInMemory(entry, value);
    showSettings();
}

// Mode 0 seats two players, modes 1 and 2 both seat four. The player count belongs to the match
// and has to be set here, since change touches only the mode field and its entry.
void SettingsScreen::setPlayersMode(int mode) {
    root_.match.NumberOfPlayers = mode == 0 ? 2 : 4;
    change(root_.settings.PlayersModeId, mode, base::SettingsState::kPlayersModeIdEntry);
}

void SettingsScreen::ScoreFunction() {
    auto& s = root_.settings;
    change(s.TotalMachPoints, NextTarget(s.TotalMachPoints), base::SettingsState::kTotalMachPointsEntry);
}

// Cycling between 1 and 2 makes this a plain switch: 2 plus 1 is 3, which wraps to 1.
void SettingsScreen::MusicFunction() {
    auto& s = root_.settings;
    change(s.ShowMusicId, Cycle(s.ShowMusicId, 1, 1, 2), base::SettingsState::kShowMusicIdEntry);
}

void SettingsScreen::HandFunction() {
    auto& s = root_.settings;
    change(s.ShowHandId, Cycle(s.ShowHandId, 1, 1, 2), base::SettingsState::kShowHandIdEntry);
}

void SettingsScreen::setDifficulty(int difficulty) {
    change(root_.settings.DifficultyId, difficulty, base::SettingsState::kDifficultyIdEntry);
}

// Passes over frame 1 in both directions, since 7 steps up to 2 and 2 steps down to 7.
void SettingsScreen::stepBackground(int delta) {
    auto& s = root_.settings;
    change(s.BackgroundId, Cycle(s.BackgroundId, delta, kFirstBackground, kLastBackground),
           base::SettingsState::kBackgroundIdEntry);
}

void SettingsScreen::stepDeck(int delta) {
    auto& s = root_.settings;
    change(s.DeckId, Cycle(s.DeckId, delta, 0, kLastDeck), base::SettingsState::kDeckIdEntry);
}

void SettingsScreen::stepCardBack(int delta) {
    auto& s = root_.settings;
    change(s.CardBackgroundId, Cycle(s.CardBackgroundId, delta, 0, kLastCardBack),
           base::SettingsState::kCardBackgroundIdEntry);
}

// Changed values stay in the fields and in the record in memory, so leaving this way does not undo
// them.
void SettingsScreen::HelpFunction() {
    Detach();
    root_.screens().GoToScreen10();
}

void SettingsScreen::Back4Function() {
    // Takes the values from the fields, not from the entries set one at a time, so the written
    // record matches what the screen last showed.
    root_.stores.SharedVorlikData->WriteWhole(root_.settings);
    Detach();
    root_.screens().GoToScreen2();
}

// The figure starts its glide at once, while the first scripted step waits, so it is on its way
// before it acts.
void SettingsScreen::startScene() {
    root_.WithPC([](Figure& f) { f.Move(-150, -120, 30); });
    playScene();
}

// Each delay counts from the step before: the first step runs at 2000, the second at 6000 and the
// tenth at 38000. loopTo keeps its default of -1, so the scene plays once, and its last glide
// returns to the position startScene began with.
void SettingsScreen::playScene() {
    // The inner functions capture by value because they run long after playScene has returned.
    // Labels are held as bare pointers, which is sound only for string literals.
    auto glideAndSay = [this](double x, double y, const char* label) {
        return [this, x, y, label] {
            root_.WithPC([x, y, label](Figure& f) {
                f.Move(x, y, 30);
                f.SpecialAnimation(label);
            });
        };
    };
    auto say = [this](const char* label) {
        return [this, label] { root_.WithPC([label](Figure& f) { f.SpecialAnimation(label); }); };
    };
    // The pose variant changes the mouth and hand separately instead of playing a labelled
    // animation; only the mouth frame differs between its uses.
    auto glideAndPose = [this](double x, double y, int mouth) {
        return [this, x, y, mouth] {
            root_.WithPC([x, y, mouth](Figure& f) {
                f.Move(x, y, 30);
                f.ChangeAnimation(kMouth, {mouth});
                f.ChangeAnimation(kHand, {126});
            });
        };
    };
    ScriptedScene scene;
    scene.steps = {
        {2000, say("Nok_nok")},
        {4000, glideAndSay(30, 0, "Select_level")},
        {4000, glideAndPose(30, -85, 374)},
        {4000, glideAndPose(30, 10, 376)},
        {4000, glideAndSay(200, -80, "Come_on")},
        {4000, say("Click_here_left_right")},
        {4000, glideAndSay(200, 70, "Click_here_right")},
        {4000, glideAndSay(40, 120, "Hej_pick_a_game")},
        {4000, say("Click_here_left")},
        {4000, glideAndSay(-150, -120, "Think_about")},
    };
    root_.scenes().Play(container(), std::move(scene));
}

} // namespace shell
