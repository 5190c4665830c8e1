#include "table/MatchEnd.h"

#include "platform/Clip.h"
#include "shell/AdPacing.h"
#include "shell/GameRoot.h"
#include "table/Card.h"
#include "table/DealCycle.h"
#include "table/ScoreBoard.h"
#include "table/TableCommentary.h"
#include "table/TableControls.h"
#include "table/TableMode.h"
#include "table/TableSteps.h"
#include "table/TwoPlayerTableScreen.h"
#include "table/rules/Card.h"
#include "table/rules/MostCardsBonus.h"

#include <array>

namespace table {

bool MatchEnd::left() const {
    const auto& mode = table_.root().table.MainMode;
    return mode == TableMode::Menu || mode == TableMode::Ready;
}

int MatchEnd::target() const {
    const auto& root = table_.root();
    return root.match.IsTournament ? 101 : root.settings.TotalMachPoints;
}

void MatchEnd::AllCardsAreDroped() {
    if (left())
        return;
    auto& root = table_.root();
    auto& t = root.table;
    auto& c = table_.controls();
    const int last = t.LastPlayerHand >= 0 && t.LastPlayerHand < 2 ? t.LastPlayerHand : 0;
    int points = 0;
    for (const int pos : t.TableCards) {
        Card& card = *t.CardsImage[static_cast<std::size_t>(pos)];
        if (card.Mode == 8)
            card.Mode = 90 + last;
        points += rules::Card::points(card.Id);
    }
    table_.score().AddPoints(last, points);
    c.CardsInSpil.gotoAndStop(TableControls::kStockIdleFrame);
    c.WhoIsFirst.gotoAndStop(1);
    if (t.MatchPoints[static_cast<std::size_t>(last)] >= target()) {
        WinnerInThisMatch(last);
        return;
    }

    t.EndNumberOfCards.fill(0);
    for (const auto* card : t.CardsImage)
        if (card->Mode >= 90 && card->Mode < 94)
            ++t.EndNumberOfCards[static_cast<std::size_t>(card->Mode - 90)];
    t.WhoTakesMaxCards = rules::MostCardsBonus::seatFor(std::span<const int>(t.EndNumberOfCards.data(), 2));
    if (t.WhoTakesMaxCards >= 0) {
        c.PlayerPlus3.gotoAndStop(2 + 36 * t.WhoTakesMaxCards);
        table_.score().AddPoints(t.WhoTakesMaxCards, rules::MostCardsBonus::kPoints);
    } else {
        c.PlayerPlus3.gotoAndStop(75);
    }
    c.PlayerPlus3.bringToFront();
    table_.steps().AfterInDeal(kResultPauseMs, [this] {
        if (left())
            return;
        auto& tt = table_.root().table;
        table_.controls().PlayerPlus3.gotoAndStop(1);
        const int bonus = tt.WhoTakesMaxCards;
        if (bonus >= 0 && tt.MatchPoints[static_cast<std::size_t>(bonus)] >= target()) {
            WinnerInThisMatch(bonus);
            return;
        }
        tt.FirstPlayer = tt.FirstPlayer == 0 ? 1 : 0;
        table_.deal().SetDataForNewGame();
    });
}

void MatchEnd::WinnerInThisMatch(int seat) {
    auto& root = table_.root();
    auto& t = root.table;
    auto& c = table_.controls();
    lastWinner_ = seat;
    for (auto* card : t.CardsImage)
        card->setY(-300);
    c.WhoIsDealer.gotoAndStop(1);
    c.WhoIsFirst.gotoAndStop(1);
    c.CardsInSpil.gotoAndStop(TableControls::kStockIdleFrame);
    c.ZumbelOpponents.gotoAndStop(table_.opponentFrame());
    c.ZumbelOpponents.bringToFront();
    c.MatchPointsPlayer0.gotoAndStop(t.MatchPoints[0] + 1);
    c.MatchPointsPlayer1.gotoAndStop(t.MatchPoints[1] + 1);
    for (auto* big : {&c.MatchPointsPlayer0, &c.MatchPointsPlayer1}) {
        big->setVisible(true);
        big->bringToFront();
    }
    table_.commentary().MatchWon(table_.container(), seat);
    c.Screen6Result.gotoAndStop(2 + seat + 3 * (root.settings.BackgroundId - 2));
    c.Screen6Result.setVisible(true);
    c.Screen6Result.bringToFront();
    table_.AttachHandler(c.Screen6Result, "ClickOnWinnerScreen6Result",
                         [this] { ClickOnWinnerScreen6Result(); });
    c.Exit6Button.gotoAndStop(2);
    c.Exit6Button.setVisible(true);
    c.Exit6Button.bringToFront();
    root.match.IsContinue = false;
}

void MatchEnd::leaveTable() {
    auto& root = table_.root();
    root.table.MainMode = TableMode::Menu;
    root.adPacing().ShowAdMobNew();
    if (root.match.IsTournament)
        root.screens().GoToScreen5();
    else
        root.screens().GoToScreen2();
}

void MatchEnd::Exit6Function() {
    auto& root = table_.root();
    auto& t = root.table;
    auto& c = table_.controls();
    ++root.shell.WaitSecondId;
    table_.Detach();
    for (auto* clip : {t.HandPlayer[1], t.HandPlayerThumb[1], t.RobotTwoHands})
        if (clip)
            clip->setY(-400);
    c.CardsInSpil.gotoAndStop(TableControls::kStockIdleFrame);
    for (auto* card : t.CardsImage)
        card->setY(-300);
    c.Exit6Button.gotoAndStop(1);
    root.match.IsContinue = false;
    leaveTable();
}

void MatchEnd::ClickOnWinnerScreen6Result() {
    auto& root = table_.root();
    auto& c = table_.controls();
    table_.Detach();
    ++root.shell.WaitSecondId;
    c.Screen6Result.gotoAndStop(1);
    c.Screen6Result.setVisible(false);
    c.MatchPointsPlayer0.setVisible(false);
    c.MatchPointsPlayer1.setVisible(false);
    leaveTable();
}

void MatchEnd::Music6Function() {
    auto& s = table_.root().settings;
    s.ShowMusicId = s.ShowMusicId + 1 > 2 ? 1 : s.ShowMusicId + 1;
    table_.controls().Music6Button.gotoAndStop(s.ShowMusicId);
}

} // namespace table
