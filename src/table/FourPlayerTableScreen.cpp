/*
 * Adapts the shared table screen to four seats: it hands over its controls through play(), answers
 * which seat has reached the target, and passes deal and match results on to the match end object.
 * On entry the clips get their starting frames and stacking order, the first buttons start to
 * answer, and a match is set up only when a new one was asked for. Cancel follows once the opening
 * deal has landed. Individual or pairs play is read from the settings at each use, so no copy of
 * the mode can go stale.
 */
#include "table/FourPlayerTableScreen.h"

#include "base/AppContext.h"
#include "base/MatchSettings.h"
#include "base/ScreenHost.h"
#include "base/SettingsState.h"
#include "platform/Clip.h"
#include "table/DealCycle.h"
#include "table/FourPlayerControls.h"
#include "table/FourPlayerMatchEnd.h"
#include "table/HumanMove.h"
#include "table/TableCommentary.h"
#include "table/TableContext.h"
#include "table/TableControls.h"
#include "table/TableState.h"
#include "table/rules/MatchTarget.h"

#include <algorithm>

namespace table {

namespace {
constexpr double kMatchCounterX = 20;
// Their boxes are 32 high: the last one ends just above the screen's bottom edge.
constexpr double kMatchCounterY[4] = {362, 390, 418, 446};
struct Tally {
    double x, y, rotation, scaleX;
};
// Seats 0 and 1 mirrored; the scale is the deal start's.
constexpr Tally kTallies[4] = {
    {440, 324, 90, -0.5}, {712, 220, 0, -0.5}, {440, 55, 90, 0.5}, {87, 220, 0, 0.5}};
constexpr int kPairsMode = 2;
} // namespace

// The match end object only stores the reference to this screen, so it can be given *this while
// construction is still going on. Its constructor must not begin to call the table.
FourPlayerTableScreen::FourPlayerTableScreen(TableContext& ctx, const std::string& name,
                                             platform::Clip& startOverlay, PanelTexts& startTexts)
    : TableScreen(ctx, name, TableSeating::fourPlayer(), "ClickOnCardx4"),
      controls_(std::make_unique<FourPlayerControls>(ctx, container(), startOverlay, startTexts)),
      matchEnd_(std::make_unique<FourPlayerMatchEnd>(*this)) {}

// Defined here because the header only forward-declares the classes behind the two unique_ptr
// members, and deleting them needs the full types.
FourPlayerTableScreen::~FourPlayerTableScreen() = default;

int FourPlayerTableScreen::backdropFrame() const {
    return ctx_.app.settings.BackgroundId;
}

// Frames come in two blocks of seven, individual play before pairs. Background 3 gives 3 - 1 + 0 =
// 2 in individual play and 2 + 7 = 9 in pairs; background 1 in individual play would give 0, so
// the result is held at 1.
int FourPlayerTableScreen::pictureFrame() const {
    const auto& s = ctx_.app.settings;
    return std::max(1, s.BackgroundId - 1 + 7 * (s.PlayersModeId - 1));
}

bool FourPlayerTableScreen::pairsMode() const {
    return ctx_.app.settings.PlayersModeId == kPairsMode;
}

// The values are matched by position, so their order must follow the declaration of PlayControls.
TableScreen::PlayControls FourPlayerTableScreen::play() {
    auto& c = *controls_;
    return {c.Ok7Button,
            c.CancelSelectButton7,
            c.Exit7Button,
            c.ClickToTheCard,
            c.CardsInSpilx4,
            c.WhoIsFirstx4,
            c.WhoIsDealerx4,
            c.StartAnimation,
            c.TotalMaskPicture,
            c.Player7x4Plus3,
            FourPlayerMatchEnd::kMaskHandler,
            &c.StartAnimationTexts,
            &c.Music7Button};
}

bool FourPlayerTableScreen::reached(int seat) const {
    return rules::MatchTarget::reached(ctx_.table.MatchPoints, seat, ctx_.app.settings.TotalMachPoints,
                                       pairsMode());
}

void FourPlayerTableScreen::WinnerInThisMatch(int seat) {
    matchEnd_->WinnerInThisMatchx4(seat);
}

void FourPlayerTableScreen::showDealResult() {
    matchEnd_->ShowGameResultsx4();
}

// Settles which totals are on show: the four seat counters in individual play, the pair counters
// in pairs. placeControls turns the seat counters on and the pair counters off whatever the mode.
// Counters that are null are skipped.
void FourPlayerTableScreen::placeMatchCounters() {
    auto& t = ctx_.table;
    const bool pairs = pairsMode();
    for (std::size_t s = 0; s < 4; ++s) {
        if (auto* total = t.MatchPointsPicture[s]) {
            total->setPosition(kMatchCounterX, kMatchCounterY[s]);
            total->setVisible(!pairs);
        }
        if (auto* tally = t.TablePointsPicture[s]) {
            tally->setPosition(kTallies[s].x, kTallies[s].y);
            tally->setRotation(kTallies[s].rotation);
        }
    }
    for (auto* pair : t.PairPointsPicture)
        if (pair) {
            place(*pair);
            pair->gotoAndStop(1);
            pair->setVisible(pairs);
        }
    matchEnd_->hideResults();
}

void FourPlayerTableScreen::openingLanded() {
    // The deal brought every card to the front; the right seat's hand, dealt next, lies partly under
    // the mascot switch, which must stay visible and take its taps.
    controls_->ShowZumbel7Button.bringToFront();
    // Cancel gets its handler from this call; attachHandlers leaves it out.
    AttachPlayHandlers();
}

void FourPlayerTableScreen::commentRobotMove(int score) {
    commentary().CommentRobotMovex4(score);
}

void FourPlayerTableScreen::placeControls() {
    auto& c = *controls_;
    auto& s = ctx_.app.settings;
    auto& t = ctx_.table;
    c.Screen7Picture.gotoAndStop(pictureFrame());
    // Child index 0 is the very back, so the table picture lies under everything else in the
    // container.
    container().setChildIndex(c.Screen7Picture, 0);
    for (auto* name : {&c.PairNameOurs, &c.PairNameTheirs})
        name->setVisible(pairsMode());
    c.WhoIsDealerx4.gotoAndStop(1);
    c.WhoIsFirstx4.gotoAndStop(1);
    c.CardsInSpilx4.gotoAndStop(TableControls::kStockIdleFrame);
    c.ClickToTheCard.gotoAndStop(1);
    c.ClickToTheCard.bringToFront();
    for (std::size_t seat = 0; seat < 4; ++seat)
        for (auto* counter :
             {t.MatchPointsPicture[seat], t.GamePointsPicturex4[seat], t.TablePointsPicture[seat]})
            if (counter) {
                place(*counter);
                counter->gotoAndStop(1);
                counter->setVisible(true);
            }
    // The order of the bringToFront calls is the stacking order: these buttons cover the card sign
    // raised above, and the mascot toggle, raised later, covers them.
    for (auto* button : {&c.Ok7Button, &c.CancelSelectButton7, &c.Music7Button}) {
        button->setVisible(true);
        button->bringToFront();
    }
    for (auto* pair : t.PairPointsPicture)
        if (pair)
            pair->setVisible(false);
    matchEnd_->hideResults();
    // Exit starts hidden, but attachHandlers gives it its handler all the same, so showing it is
    // enough to make it answer.
    c.Exit7Button.gotoAndStop(1);
    c.Exit7Button.setVisible(false);
    // The mascot and sound switches take their frames from kept state, so entering the table again
    // does not reset them.
    c.ShowZumbel7Button.gotoAndStop(ctx_.mascotToggle.frame());
    c.ShowZumbel7Button.bringToFront();
    ctx_.app.host.putOnTop(c.StartAnimation);
    c.Ok7Button.gotoAndStop(TableControls::kOkIdleFrame);
    c.Music7Button.gotoAndStop(s.ShowMusicId);
}

// OK, the sound switch and Exit answer from the entry on (OK does nothing before the first turn).
void FourPlayerTableScreen::attachHandlers() {
    auto& c = *controls_;
    attach(c.Ok7Button, "Ok7Function", [this] { human().Ok(); });
    attach(c.Music7Button, "Music7Function", [this] { matchEnd_->Music7Function(); });
    attach(c.Exit7Button, "Exit7Function", [this] { matchEnd_->Exit7Function(); });
    AttachMascotToggle();
}

// Without a new match, or without cards to deal, the screen stays as placeControls left it.
void FourPlayerTableScreen::startScene() {
    if (!ctx_.match.IsNewMatch || !hasCards())
        return;
    ctx_.match.ZumbelOnlineId = -1;
    deal().SetDataForNewMatch();
}

void FourPlayerTableScreen::onDetach() {
    dropStartOverlay();
}

void FourPlayerTableScreen::AttachMascotToggle() {
    attach(controls_->ShowZumbel7Button, "ZumbelShowing", [this] { ctx_.mascotToggle.ZumbelShowing(); });
}

// Attaching is keyed, so a handler already attached stays one.
void FourPlayerTableScreen::AttachPlayHandlers() {
    // The handler names must match those in attachHandlers, since they are the keys that stop a
    // second handler from being added to the same button.
    auto& c = *controls_;
    attach(c.Ok7Button, "Ok7Function", [this] { human().Ok(); });
    attach(c.Music7Button, "Music7Function", [this] { matchEnd_->Music7Function(); });
    attach(c.CancelSelectButton7, "CancelSelect7Function", [this] { human().CancelSelect(true); });
    attach(c.Exit7Button, "Exit7Function", [this] { matchEnd_->Exit7Function(); });
}

} // namespace table
