/*
 * Plays one computer turn as a chain of delayed steps. RobotMoveNow picks and lifts a card, fly
 * carries it to the table, handBack withdraws the hand, and search decides between leaving the
 * card there and taking a group. A take goes on through handsCome and handsGo; both ways end in
 * EndMove of the deal. The steps pass their data through move_, so one move must finish before the
 * next begins, and the cards' Mode tells the later steps which cards to pick up.
 */
#include "table/ComputerMove.h"

#include "base/AppContext.h"
#include "base/MatchSettings.h"
#include "base/SettingsState.h"
#include "base/Sounds.h"
#include "platform/Clip.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "table/Card.h"
#include "table/DealCycle.h"
#include "table/MainMode.h"
#include "table/ScoreBoard.h"
#include "table/StepDelay.h"
#include "table/TableContext.h"
#include "table/TableLayout.h"
#include "table/TableScreen.h"
#include "table/TableState.h"
#include "table/TableSteps.h"
#include "table/rules/CaptureLimits.h"
#include "table/rules/CaptureSearch.h"
#include "table/rules/Card.h"
#include "table/rules/CommentScore.h"
#include "table/rules/Intelligence.h"

namespace table {

namespace {
constexpr int kSteps = 10;
// Ten steps carry a card 1000 sideways or 500 up, beyond the 800 by 480 window.
constexpr double kSideCarry = 100;
constexpr double kTopCarry = 50;
} // namespace

bool ComputerMove::hasHands() const {
    return table_.seats() == 2;
}

double ComputerMove::stepMs() const {
    return StepDelay::ms(table_.context().app.settings, kStepBase);
}

platform::Clip* ComputerMove::hand(int seat) const {
    return hasHands() && seat >= 0 && seat < 4
               ? table_.context().table.HandPlayer[static_cast<std::size_t>(seat)]
               : nullptr;
}

platform::Clip* ComputerMove::thumb(int seat) const {
    return hasHands() && seat >= 0 && seat < 4
               ? table_.context().table.HandPlayerThumb[static_cast<std::size_t>(seat)]
               : nullptr;
}

// The argument is a deck position, not a card number, and is not checked: the empty-slot mark -1
// must be sorted out before the call.
Card& ComputerMove::card(int position) const {
    return *table_.context().table.CardsImage[static_cast<std::size_t>(position)];
}

// Seat 1 gives (100, 0), seat 2 (0, -50) and seat 3 (-100, 0); seat 0 gives (0, 0).
void ComputerMove::carryStep(int seat, double& dx, double& dy) {
    dx = seat == 1 ? kSideCarry : seat == 3 ? -kSideCarry : 0;
    dy = seat == 2 ? -kTopCarry : 0;
}

// The four-player seats play by the strength level alone; the two-player computer and the online
// opponent also open the larger sets by the opponent's number.
int ComputerMove::chooseSlot(int seat) const {
    const auto& ctx = table_.context();
    const auto& t = ctx.table;
    const int level = ctx.match.CurrentTournamentLevelId;
    const int maxSet = table_.seats() == 4 ? rules::Intelligence::setLimitFourPlayer(level)
                                           : rules::Intelligence::setLimit(level, ctx.match.ZumbelOnlineId);
    // OwnCards and TableCards hold deck positions, so the whole deck goes along to turn them into
    // card numbers.
    return rules::Intelligence::chooseFromDeck(t.Cards, t.OwnCards[static_cast<std::size_t>(seat)],
                                               t.TableCards, maxSet, table_.context().app.rt.random)
        .slot;
}

void ComputerMove::RobotMoveNow(int seat) {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    if (t.MainMode != MainMode::Robot || seat < 1 || seat >= table_.seats())
        return;
    const auto& own = t.OwnCards[static_cast<std::size_t>(seat)];
    const int slot = chooseSlot(seat);
    // A played slot holds -1, which card() could not use as an index.
    if (slot < 0 || static_cast<std::size_t>(slot) >= own.size() || own[static_cast<std::size_t>(slot)] < 0)
        return;
    move_ = Move{};
    move_.seat = seat;
    move_.slot = slot;
    move_.position = own[static_cast<std::size_t>(slot)];
    Card& c = card(move_.position);
    // Chosen lasts through the flight; search turns it into InGroup or FreeOnTable.
    c.Mode = rules::CardMode::Chosen;

    auto& screen = table_.container();
    // The order hand, card, thumb lays the card between the two, as if held.
    if (auto* h = hand(seat)) {
        screen.addChild(*h);
        h->setPosition(c.x(), c.y());
        h->setRotation(0);
    }
    c.gotoAndStop(rules::Card::faceFrame(c.Id, ctx.app.settings.DeckId));
    c.bringToFront();
    if (auto* th = thumb(seat)) {
        screen.addChild(*th);
        th->setPosition(c.x(), c.y());
    }

    const double startX = c.x();
    const double startY = c.y();
    const double startRot = c.rotation();
    // The start point is saved and the target filled in before the step sizes are taken. From x
    // 100 to a target at 350, each of the ten steps adds 25.
    TableLayout::FindTargetPositions(ctx, table_.seats());
    move_.dx = (t.TargetX - startX) / kSteps;
    move_.dy = (t.TargetY - startY) / kSteps;
    // The card turns from its fan angle to the slot's.
    move_.dr = (t.TargetRot - startRot) / kSteps;
    ctx.sounds.CardSound5.play();
    fly(0);
}

void ComputerMove::fly(int step) {
    auto& t = table_.context().table;
    Card& c = card(move_.position);
    const double x = c.x() + move_.dx;
    const double y = c.y() + move_.dy;
    c.setPosition(x, y);
    c.setRotation(c.rotation() + move_.dr);
    if (auto* h = hand(move_.seat))
        h->setPosition(x, y);
    if (auto* th = thumb(move_.seat))
        th->setPosition(x, y);
    if (step + 1 < kSteps) {
        table_.steps().After(stepMs(), MainMode::Robot, [this, step] { fly(step + 1); });
        return;
    }
    // Sets the exact target, as ten added fractions can miss it by a rounding error.
    c.setPosition(t.TargetX, t.TargetY);
    c.setRotation(t.TargetRot);
    table_.steps().After(kLandPauseMs, MainMode::Robot, [this] { handBack(0); });
}

// The hand goes back up; without hands the same ten steps pass without motion.
void ComputerMove::handBack(int step) {
    // Undoes dy but not dx, so the hand leaves straight along y from the slot instead of retracing
    // its slanted path.
    if (auto* h = hand(move_.seat))
        h->setY(h->y() - move_.dy);
    if (auto* th = thumb(move_.seat))
        th->setY(th->y() - move_.dy);
    if (step + 1 < kSteps) {
        table_.steps().After(stepMs(), MainMode::Robot, [this, step] { handBack(step + 1); });
        return;
    }
    table_.steps().After(stepMs(), MainMode::Robot, [this] { search(); });
}

void ComputerMove::search() {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    std::vector<int> numbers;
    std::uint64_t freeMask = 0;
    for (std::size_t i = 0; i < t.TableCards.size(); ++i) {
        const Card& c = card(t.TableCards[i]);
        // numbers[i] belongs to TableCards[i], and bit i of freeMask and of the result to the same
        // card: free cards at 0 and 2 give mask 5.
        numbers.push_back(c.Id);
        if (c.Mode == rules::CardMode::FreeOnTable && i < 64)
            freeMask |= std::uint64_t{1} << i;
    }
    Card& played = card(move_.position);
    const int level = ctx.match.CurrentTournamentLevelId;
    const auto limits = table_.seats() == 4 ? rules::CaptureLimits::fourPlayer(level)
                                            : rules::CaptureLimits::twoPlayer(level);
    const auto result = rules::CaptureSearch::TryTakeCards(played.Id, numbers, limits, freeMask);
    for (std::size_t i = 0; i < t.TableCards.size() && i < 64; ++i)
        if (result.marked & (std::uint64_t{1} << i))
            card(t.TableCards[i]).Mode = rules::CardMode::InGroup;
    if (result.takes())
        played.Mode = rules::CardMode::InGroup;

    // The played card joins the table only after the search, so it cannot be matched with itself.
    // From here on the loops over TableCards find it too, and in a take it is marked, booked and
    // carried off with the rest.
    t.TableCards.push_back(move_.position);
    // The slot is emptied, not erased, so the other slots keep their numbers.
    t.OwnCards[static_cast<std::size_t>(move_.seat)][static_cast<std::size_t>(move_.slot)] = -1;

    if (played.Mode != rules::CardMode::InGroup) {
        played.Mode = rules::CardMode::FreeOnTable;
        table_.commentRobotMove(0);
        table_.steps().After(stepMs(), MainMode::Robot, [this] { table_.deal().EndMove(move_.seat, true); });
        return;
    }

    // Without hands the taken cards lie on top of the table; at two players the hands cover them.
    if (!hasHands())
        played.bringToFront();
    bool anyLeft = false;
    bool anyRight = false;
    for (const int pos : t.TableCards) {
        Card& c = card(pos);
        if (c.Mode != rules::CardMode::InGroup)
            continue;
        c.Mask->gotoAndStop(2);
        (c.x() < kHandsX ? anyLeft : anyRight) = true;
    }
    // From -280 to 120 in ten steps is 40 per step; handsGo uses the same figure to lift the hands
    // and cards.
    move_.handsDy = (kHandsDownY - kHandsTopY) / kSteps;
    if (auto* hands = hasHands() ? t.RobotTwoHands : nullptr) {
        table_.container().addChild(*hands);
        hands->setPosition(kHandsX, kHandsTopY);
        // Frame 2 is for cards left of 400 alone, 3 for the right side alone, 1 for both. The
        // played card is in the group and counts as well.
        hands->gotoAndStop(anyLeft && !anyRight ? 2 : anyRight && !anyLeft ? 3 : 1);
    }
    table_.steps().After(kHandsPauseMs, MainMode::Robot, [this] { handsCome(0); });
}

// The two hands come down on the marked cards (at four players the same steps pass without them), and at
// the last step the cards are taken and booked.
void ComputerMove::handsCome(int step) {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    auto* hands = hasHands() ? t.RobotTwoHands : nullptr;
    if (hands)
        hands->setY(hands->y() + move_.handsDy);
    if (step + 1 < kSteps) {
        table_.steps().After(stepMs(), MainMode::Robot, [this, step] { handsCome(step + 1); });
        return;
    }
    if (hands)
        hands->setY(kHandsDownY);
    std::vector<int> taken;
    for (const int pos : t.TableCards) {
        Card& c = card(pos);
        if (c.Mode != rules::CardMode::InGroup)
            continue;
        // Changing InGroup to the seat's own mode lets handsGo know these cards, which stay in
        // TableCards until they have been carried off.
        c.Mode = rules::takenMode(move_.seat);
        if (!hands)
            c.bringToFront();
        taken.push_back(c.Id);
    }
    table_.score().BookCards(move_.seat, taken);
    table_.commentRobotMove(rules::CommentScore::ofCapture(taken));
    if (!hands)
        card(move_.position).bringToFront();
    ctx.sounds.CardSound3.play();
    table_.steps().After(stepMs(), MainMode::Robot, [this] { handsGo(0); });
}

// The taken cards leave towards the seat: up in the two hands at two players, off the seat's edge at four.
void ComputerMove::handsGo(int step) {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    const rules::CardMode taken = rules::takenMode(move_.seat);
    double dx = 0;
    // At two players the cards rise by the same 40 as the hands; at four carryStep replaces both
    // values.
    double dy = -move_.handsDy;
    if (auto* hands = hasHands() ? t.RobotTwoHands : nullptr)
        hands->setY(hands->y() - move_.handsDy);
    else
        carryStep(move_.seat, dx, dy);
    for (const int pos : t.TableCards) {
        Card& c = card(pos);
        if (c.Mode == taken)
            c.setPosition(c.x() + dx, c.y() + dy);
    }
    if (step + 1 < kSteps) {
        table_.steps().After(stepMs(), MainMode::Robot, [this, step] { handsGo(step + 1); });
        return;
    }
    std::vector<int> kept;
    for (const int pos : t.TableCards)
        if (card(pos).Mode != taken)
            kept.push_back(pos);
    t.TableCards = kept;
    // Only a take comes this way; a move that just lays a card down leaves LastPlayerHand alone.
    t.LastPlayerHand = move_.seat;
    // The tabla is booked before EndMove, which asks reached(seat) first and may end the match
    // there.
    if (kept.empty()) {
        table_.score().BookTabla(move_.seat);
        table_.robotTabla();
    }
    table_.steps().After(stepMs(), MainMode::Robot, [this] { table_.deal().EndMove(move_.seat, true); });
}

} // namespace table
