#include "table/DealCycle.h"

#include "table/HumanMove.h"

#include "base/AppContext.h"
#include "base/LayoutTables.h"
#include "base/MatchSettings.h"
#include "base/SceneSteps.h"
#include "base/ScreenHost.h"
#include "base/SettingsState.h"
#include "base/Sounds.h"
#include "mascot/QW_Zumbel.h"
#include "platform/Clip.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "table/Card.h"
#include "table/ComputerMove.h"
#include "table/MainMode.h"
#include "table/MatchEnd.h"
#include "table/ScoreBoard.h"
#include "table/StepDelay.h"
#include "table/TableCommentary.h"
#include "table/TableContext.h"
#include "table/TableControls.h"
#include "table/TableLayout.h"
#include "table/TableState.h"
#include "table/TableSteps.h"
#include "table/TwoPlayerTableScreen.h"
#include "table/rules/Card.h"
#include "table/rules/DealingAdvantage.h"
#include "table/rules/Shuffle.h"

namespace table {

namespace {
constexpr int kDeck = 52;
constexpr int kSteps = 10;
constexpr double kHumanDealY = 530;
constexpr double kRobotDealY = -100;
constexpr int kWhoIsFirstTurnFrame = 28;
constexpr int kWhoIsFirstSeatFrames = 20;

struct Spot {
    double x, y, rot;
};
constexpr Spot kMatchTotals[4] = {{15, 370, 0}, {10, 15, 0}, {-200, 380, 0}, {-200, 440, 0}};
constexpr Spot kTallies[4] = {{10, 270, 0}, {10, 100, 0}, {-200, 270, 0}, {-200, 270, 0}};
} // namespace

Card& DealCycle::card(int position) {
    return *table_.context().table.CardsImage[static_cast<std::size_t>(position)];
}

void DealCycle::showStockCount(int count) {
    table_.controls().CardsInSpil.gotoAndStop(count + 1);
}

void DealCycle::SetDataForNewMatch() {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    auto& m = ctx.match;
    auto& c = table_.controls();
    ctx.app.HideBanner();
    table_.steps().NewGeneration();
    t.MainMode = MainMode::Prepare;
    // A seat left over from a four-player match must not receive a two-player deal's leftovers.
    if (t.LastPlayerHand < 0 || t.LastPlayerHand >= m.NumberOfPlayers)
        t.LastPlayerHand = 0;

    for (std::size_t s = 0; s < 4; ++s) {
        if (auto* total = t.MatchPointsPicture[s])
            total->setPosition(kMatchTotals[s].x, kMatchTotals[s].y);
        if (auto* tally = t.TablePointsPicture[s]) {
            tally->setPosition(kTallies[s].x, kTallies[s].y);
            if (s % 2 == 0)
                tally->setRotation(0);
            tally->setScaleX(1);
            tally->setScaleY(0.7);
        }
    }
    const bool continuing = m.IsContinue && !m.IsTraining;
    if (!continuing) {
        table_.score().ResetMatch();
    } else {
        c.MatchPointsPlayer0.gotoAndStop(t.MatchPoints[0] + 1);
        c.MatchPointsPlayer1.gotoAndStop(t.MatchPoints[1] + 1);
    }
    table_.score().ResetDeal();

    for (auto* card : t.CardsImage) {
        table_.container().addChild(*card);
        card->setX(-300);
        card->Mask->gotoAndStop(1);
    }
    c.Screen6Result.gotoAndStop(1);
    c.Screen6Result.setVisible(false);
    c.MatchPointsPlayer0.setVisible(false);
    c.MatchPointsPlayer1.setVisible(false);
    c.TotalMaskPicture.setVisible(false);

    if (!continuing)
        t.FirstPlayer = ctx.app.rt.random.pick(m.NumberOfPlayers);
    t.CurrentPlayer = t.FirstPlayer;
    c.WhoIsFirst.gotoAndStop(2);
    c.CardsInSpil.gotoAndStop(TableControls::kStockIdleFrame);
    c.ZumbelOpponents.gotoAndStop(table_.opponentFrame());
    c.ZumbelOpponents.bringToFront();

    c.StartAnimation.gotoAndStop(2);
    c.StartAnimationTexts->Follow();
    c.StartAnimation.setVisible(true);
    c.StartAnimation.setMouseEnabled(true);
    ctx.app.host.putOnTop(c.StartAnimation);
    c.StartAnimation.addClick("StartAfterClick", [this] { StartAfterClick(); });

    ctx.app.WithPC([](mascot::QW_Zumbel& f) {
        f.Move(263, -45, 30);
        f.setScale(0.5);
    });
    table_.commentary().StartClickSpeak(table_.container());
}

void DealCycle::StartAfterClick() {
    auto& c = table_.controls();
    c.StartAnimation.removeClick("StartAfterClick");
    c.StartAnimation.setMouseEnabled(false);
    c.StartAnimation.gotoAndStop(3);
    c.StartAnimationTexts->Follow();
    table_.commentary().StartTapped();
    table_.steps().After(kStartTapMs, MainMode::Prepare, [this] { SetDataForNewGame(); });
}

void DealCycle::SetDataForNewGame() {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    auto& c = table_.controls();
    ctx.scenes.Begin();
    ctx.app.HideBanner();
    table_.steps().NewGeneration();

    t.TakeCards = 0;
    table_.score().ResetDeal();
    c.ZumbelOpponents.gotoAndStop(1);
    c.WhoIsDealer.gotoAndStop(t.FirstPlayer + 2);
    c.WhoIsFirst.gotoAndStop(kWhoIsFirstTurnFrame + kWhoIsFirstSeatFrames * t.FirstPlayer);

    t.Cards.assign(kDeck, 0);
    const int back = rules::Card::backFrame(ctx.app.settings.CardBackgroundId);
    for (int i = 0; i < kDeck; ++i) {
        t.Cards[static_cast<std::size_t>(i)] = i;
        Card& obj = card(i);
        obj.setPosition(kStockX, kStockY);
        obj.setRotation(0);
        obj.gotoAndStop(back);
        obj.Mask->gotoAndStop(1);
        obj.bringToFront();
        obj.Mode = rules::CardMode::InStock;
        obj.Id = i;
        obj.Value = rules::Card::value(i);
    }
    for (auto& hand : t.OwnCards)
        hand.assign(6, -1);
    showStockCount(kDeck);
    c.CardsInSpil.bringToFront();
    c.WhoIsDealer.bringToFront();

    // The objects keep their deck positions; only the card numbers move.
    rules::Shuffle::shuffle(t.Cards, ctx.app.rt.random);
    for (int i = 0; i < kDeck; ++i) {
        Card& obj = card(i);
        obj.Id = t.Cards[static_cast<std::size_t>(i)];
        obj.Value = rules::Card::value(obj.Id);
    }

    t.TableCards.clear();
    t.CardAnimationId = 0;
    t.MainMode = MainMode::Mixing;
    table_.commentary().DealShuffled(table_.container(), t.FirstPlayer);

    const int deck = ctx.app.settings.DeckId;
    for (int k = 0; k < 4; ++k) {
        t.TableCards.push_back(k);
        Card& obj = card(k);
        obj.gotoAndStop(rules::Card::faceFrame(obj.Id, deck));
        obj.Mode = rules::CardMode::FreeOnTable;
        DropTalonCard(0, k);
    }

    auto& steps = table_.steps();
    const double wait = StepDelay::ms(ctx.app.settings, kSetUpWaitBase);
    steps.After(wait, MainMode::Mixing, [this, wait] {
        auto& s = table_.steps();
        s.WaitUntil(
            MainMode::Mixing, wait, [this] { return table_.context().table.CardAnimationId == 4; },
            [this] {
                auto& r = table_.context();
                for (auto* obj : r.table.CardsImage)
                    if (obj->Mode == rules::CardMode::InStock)
                        obj->setX(kStockX);
                table_.AttachCardHandlers();
                table_.AttachPlayHandlers();
                auto& exit = table_.controls().Exit6Button;
                exit.gotoAndStop(1);
                exit.setVisible(true);
                exit.bringToFront();
                Dealling(r.table.CardAnimationId);
            });
    });
}

void DealCycle::DropTalonCard(int /*seat*/, int position) {
    auto& ctx = table_.context();
    table_.steps().WaitUntil(
        MainMode::Mixing, StepDelay::ms(ctx.app.settings, kOpeningWaitBase),
        [this, position] { return table_.context().table.CardAnimationId == position; },
        [this, position] {
            auto& r = table_.context();
            r.sounds.CardSound7.play();
            Card& obj = card(position);
            obj.bringToFront();
            const auto slot = static_cast<std::size_t>(position);
            const double dx = (r.layout.TablePosX[0][slot] - obj.x()) / kSteps;
            const double dy = (r.layout.TablePosY[0][slot] - obj.y()) / kSteps;
            const double dr = r.layout.TableRot[0][slot] / kSteps;
            flyOpeningCard(position, 0, dx, dy, dr);
        },
        [this] { table_.context().table.CardAnimationId = kDeck; });
}

void DealCycle::flyOpeningCard(int position, int step, double dx, double dy, double dr) {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    if (t.MainMode != MainMode::Mixing) {
        t.CardAnimationId = kDeck;
        return;
    }
    showStockCount(51 - t.CardAnimationId);
    Card& obj = card(position);
    obj.setPosition(obj.x() + dx, obj.y() + dy);
    obj.setRotation(obj.rotation() + dr);
    if (step + 1 < kSteps) {
        table_.steps().AfterInDeal(
            StepDelay::ms(ctx.app.settings, kOpeningFlightBase),
            [this, position, step, dx, dy, dr] { flyOpeningCard(position, step + 1, dx, dy, dr); });
        return;
    }
    const auto slot = static_cast<std::size_t>(position);
    obj.setPosition(ctx.layout.TablePosX[0][slot], ctx.layout.TablePosY[0][slot]);
    obj.setRotation(ctx.layout.TableRot[0][slot]);
    table_.steps().AfterInDeal(StepDelay::ms(ctx.app.settings, kOpeningLandBase), [this] {
        auto& tt = table_.context().table;
        if (tt.MainMode != MainMode::Mixing) {
            tt.CardAnimationId = kDeck;
            return;
        }
        ++tt.CardAnimationId;
        showStockCount(kDeck - tt.CardAnimationId);
    });
}

void DealCycle::Dealling(int passStart) {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    if (t.MainMode != MainMode::Mixing || passStart < 4 || passStart + 12 > kDeck)
        return;
    ctx.app.host.putOnTop(table_.controls().StartAnimation);
    dealingAdvantage(passStart);

    constexpr int players = 2;
    const int first = t.FirstPlayer == 1 ? 1 : 0;
    const int next = first + 1 == players ? 0 : first + 1;
    t.NextPlayer = next;
    const int seats[2] = {first, next};
    for (int half = 0; half < 2; ++half) {
        const int seat = seats[half];
        auto& hand = t.OwnCards[static_cast<std::size_t>(seat)];
        hand.resize(6, -1);
        for (int k = 0; k < 6; ++k) {
            const int pos = passStart + 6 * half + k;
            hand[static_cast<std::size_t>(k)] = pos;
            Card& obj = card(pos);
            obj.Mode = rules::handMode(seat);
            obj.DropId = k;
            DealCard(seat, pos, k);
        }
    }

    const double wait = StepDelay::ms(ctx.app.settings, kPassWaitBase);
    table_.steps().WaitUntil(
        MainMode::Mixing, wait,
        [this, passStart] { return table_.context().table.CardAnimationId == passStart + 12; },
        [this] {
            auto& r = table_.context();
            r.app.host.putOnTop(table_.controls().StartAnimation);
            r.table.MoveId = r.table.CardAnimationId - 6 * players;
            table_.steps().After(StepDelay::ms(r.app.settings, kFirstTurnBase), MainMode::Mixing,
                                 [this] { MoveNow(); });
        });
}

void DealCycle::dealingAdvantage(int passStart) {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    bool used = t.TakeCards != 0;
    const auto exchange = rules::DealingAdvantage::beforePass(
        t.Cards, passStart, t.FirstPlayer, ctx.match.CurrentTournamentLevelId, used, ctx.app.rt.random);
    t.TakeCards = used ? 1 : 0;
    if (!exchange.swapped())
        return;
    for (const int pos : {exchange.computerPosition, exchange.humanPosition}) {
        Card& obj = card(pos);
        obj.Id = t.Cards[static_cast<std::size_t>(pos)];
        obj.Value = rules::Card::value(obj.Id);
    }
}

void DealCycle::DealCard(int seat, int position, int slot) {
    auto& ctx = table_.context();
    auto& c = table_.controls();
    c.WhoIsFirst.gotoAndStop(1);
    c.LineUp6Button.gotoAndStop(1);
    c.LineDown6Button.gotoAndStop(1);
    table_.steps().WaitUntil(
        MainMode::Mixing, StepDelay::ms(ctx.app.settings, kDealtWaitBase),
        [this, position] { return table_.context().table.CardAnimationId == position; },
        [this, seat, position, slot] {
            auto& r = table_.context();
            if (seat == 0)
                r.sounds.CardSound7.play();
            Card& obj = card(position);
            const auto row = static_cast<std::size_t>(seat);
            obj.setPosition(r.layout.CardOwnPlaceX[row][static_cast<std::size_t>(slot)],
                            seat == 0 ? kHumanDealY : kRobotDealY);
            obj.setRotation(0);
            obj.gotoAndStop(seat == 0 ? rules::Card::faceFrame(obj.Id, r.app.settings.DeckId)
                                      : rules::Card::backFrame(r.app.settings.CardBackgroundId));
            showStockCount(51 - position);
            table_.controls().CardsInSpil.bringToFront();
            if (seat == 0) {
                riseDealtCard(position, 0);
            } else {
                obj.setY(r.layout.CardOwnPlaceY[row][static_cast<std::size_t>(slot)]);
                ++r.table.CardAnimationId;
            }
        },
        [this] { table_.context().table.CardAnimationId = kDeck; });
}

void DealCycle::riseDealtCard(int position, int step) {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    if (t.MainMode != MainMode::Mixing) {
        t.CardAnimationId = kDeck;
        return;
    }
    Card& obj = card(position);
    const double targetY = ctx.layout.CardOwnPlaceY[0][0];
    obj.setY(obj.y() + (targetY - kHumanDealY) / kSteps);
    if (step + 1 < kSteps) {
        table_.steps().AfterInDeal(StepDelay::ms(ctx.app.settings, kDealtRiseBase),
                                   [this, position, step] { riseDealtCard(position, step + 1); });
        return;
    }
    obj.setY(targetY);
    table_.steps().AfterInDeal(StepDelay::ms(ctx.app.settings, kDealtLandBase), [this] { landDealtCard(); });
}

void DealCycle::landDealtCard() {
    auto& t = table_.context().table;
    if (t.MainMode != MainMode::Mixing) {
        t.CardAnimationId = kDeck;
        return;
    }
    ++t.CardAnimationId;
}

void DealCycle::MoveNow() {
    auto& t = table_.context().table;
    for (auto* obj : t.CardsImage)
        obj->Mask->gotoAndStop(1);
    table_.controls().WhoIsFirst.gotoAndStop(kWhoIsFirstTurnFrame + kWhoIsFirstSeatFrames * t.CurrentPlayer);
    if (t.CurrentPlayer == 0) {
        t.MainMode = MainMode::Player;
        PlayerMove(0);
    } else {
        t.MainMode = MainMode::Robot;
        RobotMove(t.CurrentPlayer);
    }
}

void DealCycle::PlayerMove(int /*seat*/) {
    auto& ctx = table_.context();
    if (ctx.table.MainMode != MainMode::Player)
        return;
    TableLayout::FindTargetPositions(ctx);
    table_.controls().Ok6Button.gotoAndStop(1);
    table_.human().BeginTurn();
    ctx.table.MainMode = MainMode::WaitForClick;
}

void DealCycle::RobotMove(int seat) {
    TableLayout::FindTargetPositions(table_.context());
    table_.steps().After(kRobotPauseMs, MainMode::Robot,
                         [this, seat] { table_.computer().RobotMoveNow(seat); });
}

void DealCycle::EndMove(int seat, bool freeTable) {
    auto& ctx = table_.context();
    auto& t = ctx.table;
    if (table_.matchEnd().reached(seat)) {
        table_.matchEnd().WinnerInThisMatch(seat);
        return;
    }
    if (freeTable)
        for (const int pos : t.TableCards) {
            Card& obj = card(pos);
            obj.Mask->gotoAndStop(1);
            obj.Mode = rules::CardMode::FreeOnTable;
        }
    ++t.MoveId;
    constexpr int players = 2;
    if (t.MoveId == t.CardAnimationId) {
        if (t.CardAnimationId < kDeck) {
            t.CurrentPlayer = (t.CurrentPlayer + 1) % players;
            t.MainMode = MainMode::Mixing;
            Dealling(t.CardAnimationId);
        } else {
            table_.matchEnd().AllCardsAreDroped();
        }
        return;
    }
    t.CurrentPlayer = (t.CurrentPlayer + 1) % players;
    MoveNow();
}

} // namespace table
