/*
 * Writes points into the table state and moves the number clips to match. Captures, tablas and
 * leftovers go through tally_ first, which returns their points, then into the table's arrays, and
 * show refreshes that seat. Tabla points reach the match total but not GamePoints. The bonus is
 * counted from the card modes instead, so it needs the leftovers to be marked as taken already.
 */
#include "table/ScoreBoard.h"

#include "platform/Clip.h"
#include "table/Card.h"
#include "table/TableContext.h"
#include "table/TableScreen.h"
#include "table/TableState.h"
#include "table/rules/MatchTarget.h"
#include "table/rules/MostCardsBonus.h"

namespace table {

namespace {}

ScoreBoard::ScoreBoard(TableScreen& table) : table_(table), tally_(table.seats()) {}

int ScoreBoard::BookCards(int seat, std::span<const int> cards) {
    auto& t = table_.context().table;
    if (!tally_.validSeat(seat))
        return 0;
    const int points = tally_.recordCapture(seat, cards, false);
    const auto s = static_cast<std::size_t>(seat);
    t.GamePoints[s] += points;
    t.MatchPoints[s] += points;
    show(seat);
    return points;
}

void ScoreBoard::BookTabla(int seat) {
    auto& t = table_.context().table;
    if (!tally_.validSeat(seat))
        return;
    t.MatchPoints[static_cast<std::size_t>(seat)] += tally_.recordCapture(seat, {}, true);
    const int tablas = tally_.tablas(seat);
    // The tally is set from the score sheet's count, not added to, so the two stay in step.
    t.TablePoints[static_cast<std::size_t>(seat)] = tablas;
    if (auto* tally = t.TablePointsPicture[static_cast<std::size_t>(seat)]) {
        if (tablas > 5)
            tally->setScaleY(kSqueezedHeight);
        // From the eleventh tabla the width shrinks too; the sign is kept because a mirrored tally
        // has a negative scale.
        if (tablas > 10)
            tally->setScaleX((tally->scaleX() < 0 ? -1 : 1) * table_.seating().squeezedTallyWidth);
    }
    show(seat);
}

int ScoreBoard::BookLeftovers(int lastCapturer, std::span<const int> cards) {
    auto& t = table_.context().table;
    const int seat = tally_.leftoverReceiver(lastCapturer);
    const int points = tally_.sweepLeftover(lastCapturer, cards);
    t.GamePoints[static_cast<std::size_t>(seat)] += points;
    t.MatchPoints[static_cast<std::size_t>(seat)] += points;
    show(seat);
    return seat;
}

int ScoreBoard::AwardBonus() {
    auto& t = table_.context().table;
    // The cards as they lie: every one of the 52 belongs to a seat by now.
    t.EndNumberOfCards.fill(0);
    for (const auto* card : t.CardsImage) {
        const int seat = rules::isTakenMode(card->Mode) ? rules::seatOf(card->Mode) : -1;
        if (tally_.validSeat(seat))
            ++t.EndNumberOfCards[static_cast<std::size_t>(seat)];
    }
    // Only the seats in play are passed on, so at two players the unused entries take no part in
    // the comparison.
    const std::span<const int> counts(t.EndNumberOfCards.data(), static_cast<std::size_t>(tally_.seats()));
    const int holder = table_.pairsMode() ? rules::MostCardsBonus::seatForPairs(counts)
                                          : rules::MostCardsBonus::seatFor(counts);
    // Stored even when it is -1, which replaces the holder of the deal before.
    t.WhoTakesMaxCards = holder;
    if (holder >= 0) {
        const auto s = static_cast<std::size_t>(holder);
        t.GamePoints[s] += rules::MostCardsBonus::kPoints;
        t.MatchPoints[s] += rules::MostCardsBonus::kPoints;
        show(holder);
    }
    return holder;
}

void ScoreBoard::ResetDeal() {
    auto& t = table_.context().table;
    // A fresh sheet drops the old deal's tablas; otherwise BookTabla would go on counting from
    // them.
    tally_ = rules::DealTally(table_.seats());
    t.GamePoints.fill(0);
    t.TablePoints.fill(0);
    const auto& seating = table_.seating();
    for (std::size_t s = 0; s < t.TablePointsPicture.size(); ++s)
        if (auto* tally = t.TablePointsPicture[s]) {
            // At four players the tallies of seats 0 and 1 are mirrored.
            const bool mirrored = seating.seats == 4 && s < 2;
            // Setting the full size also undoes the squeeze from BookTabla.
            tally->setScaleX(mirrored ? -seating.tallyWidth : seating.tallyWidth);
            tally->setScaleY(seating.tallyHeight);
        }
    ShowAll();
}

void ScoreBoard::ResetMatch() {
    table_.context().table.MatchPoints.fill(0);
    ShowAll();
}

void ScoreBoard::ShowAll() {
    // Goes over four seats at any table; show skips the clips that are null.
    for (int seat = 0; seat < 4; ++seat)
        show(seat);
}

void ScoreBoard::show(int seat) {
    const auto s = static_cast<std::size_t>(seat);
    auto& t = table_.context().table;
    const bool four = table_.seats() == 4;
    if (auto* c = t.MatchPointsPicture[s])
        c->gotoAndStop(t.MatchPoints[s] + 1);
    if (auto* c = four ? t.GamePointsPicturex4[s] : t.GamePointsPicture[s])
        c->gotoAndStop(t.GamePoints[s] + 1);
    if (auto* c = t.TablePointsPicture[s])
        c->gotoAndStop(t.TablePoints[s] + 1);
    // Seats 0 and 2 share pair picture 0, seats 1 and 3 share picture 1, so a booking for either
    // partner refreshes their common total.
    if (four)
        if (auto* pair = t.PairPointsPicture[s % 2])
            pair->gotoAndStop(rules::MatchTarget::pairTotal(t.MatchPoints, seat) + 1);
}

} // namespace table
