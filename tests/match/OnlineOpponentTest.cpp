/*
 * Drives the computer opponent of an online match inside a whole harness app: how it shuffles
 * decks, counts down to the start and carries out its moves. The move tests set strength and level
 * on the root, lay cards through the fixture, call the opponent, and read the result back from
 * card modes and the screen's counters. Laying has to come before the move call, because it also
 * opens the match screen and marks the match as running. Chance comes from scripted draws and time
 * from explicit advances.
 */
#include "match/OnlineOpponent.h"
#include "harness/GameApp.h"
#include "harness/QueueRandom.h"
#include "match/MatchScreen.h"
#include "match/MatchState.h"
#include "online/OnlineState.h"
#include "platform/Clip.h"
#include "shell/GameRoot.h"
#include "shell/ScreenSwitcher.h"
#include "table/Card.h"
#include "table/rules/Card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Card numbers: rank 1 ace .. 13 king, suit 0 clubs .. 3.
constexpr int C(int rank, int suit = 1) {
    // Numbers run without gaps from 0, the ace of suit 0, to 51, the king of suit 3; a nine of the
    // default suit is (9 - 1) * 4 + 1 = 33.
    return (rank - 1) * 4 + suit;
}
constexpr int kAce = 1, kQueen = 12, kKing = 13;

// One app in the online part with a scripted random, its match screen at hand.
class OnlineOpponent : public ::testing::Test {
  protected:
    void SetUp() override {
        auto r = std::make_unique<harness::QueueRandom>();
        // The plain pointer is taken before ownership moves into the app; it stays valid as long
        // as app_ lives.
        random_ = r.get();
        harness::GameApp::Options o;
        o.tag = "opponent";
        app_ = std::make_unique<harness::GameApp>(std::move(o), std::move(r));
        app_->start();
        app_->advance(3200);
        root().table.MainMode = table::MainMode::Multi;
    }
    shell::GameRoot& root() { return app_->root(); }
    match::MatchScreen& screen() {
        return root().screens().pageAs<match::MatchScreen>(shell::ScreenId::ScreenMulti);
    }
    match::MatchState& multi() { return root().multi; }
    harness::QueueRandom& random() { return *random_; }
    harness::GameApp& app() { return *app_; }
    table::Card& card(int position) { return *root().table.CardsImage[static_cast<std::size_t>(position)]; }

    // The table cards at positions 0.., the computer's hand (match place 1) from position 20 on, every
    // other card in stock; the match runs on the match screen.
    void lay(const std::vector<int>& tableCards, const std::vector<int>& hand) {
        auto& t = root().table;
        // Everything is reset first so that one test can lay cards repeatedly: each position
        // returns to stock and the computer's six slots are emptied. Place 0's hand is left alone.
        t.Cards.assign(52, 51);
        for (int p = 0; p < 52; ++p)
            card(p).Mode = rules::CardMode::InStock;
        auto put = [&](int p, int number, rules::CardMode mode) {
            t.Cards[static_cast<std::size_t>(p)] = number;
            card(p).Id = number;
            card(p).Value = rules::Card::value(number);
            card(p).Mode = mode;
        };
        t.TableCards.clear();
        for (std::size_t i = 0; i < tableCards.size(); ++i) {
            put(static_cast<int>(i), tableCards[i], rules::CardMode::FreeOnTable);
            t.TableCards.push_back(static_cast<int>(i));
        }
        t.OwnCards[1].assign(6, -1);
        // A negative entry leaves its slot at -1; a card in slot s sits at position 20 + s.
        for (std::size_t s = 0; s < hand.size(); ++s)
            if (hand[s] >= 0) {
                put(20 + static_cast<int>(s), hand[s], rules::CardMode::InHand1);
                t.OwnCards[1][s] = 20 + static_cast<int>(s);
            }
        root().screens().GoToScreenMulti();
        multi().MatchStatus = match::MatchStatus::Yes;
        multi().OwnMatchPlace = 0;
    }
    // Table indices the computer marked; carrying the move out at once hands them to match place 1.
    std::vector<int> marked() {
        // The indices come out ascending, and taken cards can still be found because the move
        // leaves them listed in TableCards.
        std::vector<int> out;
        const auto& t = root().table;
        for (std::size_t i = 0; i < t.TableCards.size(); ++i)
            if (card(t.TableCards[i]).Mode == rules::CardMode::Taken1)
                out.push_back(static_cast<int>(i));
        return out;
    }

  private:
    harness::QueueRandom* random_ = nullptr;
    std::unique_ptr<harness::GameApp> app_;
};

// Skips the last part, the empty text behind the closing bar, on which std::stoi would throw.
std::vector<int> numbersOf(const std::vector<std::string>& parts) {
    std::vector<int> out;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i)
        out.push_back(std::stoi(parts[i]));
    return out;
}

} // namespace

TEST_F(OnlineOpponent, LocalDecksAreTwoShufflesWrittenAsTheRoomWouldSendThem) {
    root().match.ZumbelOnlineId = 3;
    // Every draw 0 moves the card of each position to the front in turn.
    for (int i = 0; i < 52; ++i)
        random().push(0.0);
    // Once the 52 queued draws are used up, this fallback feeds the second shuffle, so the two
    // decks differ.
    random().setFallback(0.5);
    screen().opponent().LocalDecks();
    // Swapping position i with position 0 turns 0, 1, 2 into 1, 0, 2 and then into 2, 0, 1; after
    // i = 51, card 51 leads and the rest follow in order.
    std::string first = "51|";
    for (int n = 0; n <= 50; ++n)
        first += std::to_string(n) + "|";
    EXPECT_EQ(multi().deckCards[0], first);
    for (std::size_t deal = 0; deal < 2; ++deal) {
        const auto& deck = multi().deckCards[deal];
        ASSERT_FALSE(deck.empty());
        EXPECT_EQ(deck.back(), '|');
        const auto& parts = multi().MultiCards[deal];
        ASSERT_EQ(parts.size(), 53u);
        EXPECT_EQ(parts.back(), "");
        auto numbers = numbersOf(parts);
        std::sort(numbers.begin(), numbers.end());
        for (int n = 0; n < 52; ++n)
            EXPECT_EQ(numbers[static_cast<std::size_t>(n)], n);
    }
    EXPECT_NE(multi().deckCards[0], multi().deckCards[1]);
}

TEST_F(OnlineOpponent, CountDownShowsThreeTwoOneAndStartsAfterFourSeconds) {
    root().match.ZumbelOnlineId = 9;
    root().match.NumberOfPlayers = 4;
    root().online.OkChallengeInfo = "StartMatchX";
    auto& go = *root().matchContext().lobbyRoom.Go321();
    // Frame 30 lies outside all three expected ranges, so the check at 999 ms shows the clip
    // untouched during the first second.
    go.gotoAndStop(30);
    screen().GoToMultiPageNow();
    EXPECT_EQ(root().match.NumberOfPlayers, 2);
    EXPECT_EQ(screen().handOvers(), 1);
    app().advance(999);
    EXPECT_EQ(go.currentFrame(), 30);
    app().advance(1);
    // The checks fall at 1000, 2000 and 3000 ms, and the last advance reaches 4000, when the start
    // is due. Up to two frames beyond each target are accepted, as the clip may have played on.
    for (const int expected : {61, 31, 1}) {
        EXPECT_GE(go.currentFrame(), expected);
        EXPECT_LT(go.currentFrame(), expected + 3);
        app().advance(1000);
    }
    EXPECT_EQ(screen().starts(), 1);
    EXPECT_EQ(multi().OwnMode, match::LockStepMode::Preparing);
    EXPECT_EQ(multi().NumberOfDeals, 0);
    auto* overlay = root().matchContext().startOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->visible());
    EXPECT_GE(overlay->currentFrame(), 3);
    app().advance(5000);
    EXPECT_EQ(screen().starts(), 1);
    // Its closing animation ends on nothing instead of looping back to the waiting picture.
    EXPECT_EQ(overlay->currentFrame(), 3);
    EXPECT_FALSE(overlay->isPlaying());
}

TEST_F(OnlineOpponent, CountDownStopsWhenTheOnlinePartIsLeftOrTheHandOverReset) {
    for (int leave = 0; leave < 2; ++leave) {
        root().table.MainMode = table::MainMode::Multi;
        root().match.ZumbelOnlineId = 0;
        root().online.OkChallengeInfo = "StartMatchY";
        const int before = screen().starts();
        screen().GoToMultiPageNow();
        // 2500 ms falls between the second and third steps, so the countdown is under way when its
        // condition is broken.
        app().advance(2500);
        if (leave == 0)
            root().table.MainMode = table::MainMode::Ready;
        else
            root().online.OkChallengeInfo = "FindAgain";
        app().advance(5000);
        EXPECT_EQ(screen().starts(), before) << leave;
    }
}

// One laid table and what the computer should take from it: strength goes into ZumbelOnlineId, and
// marked is empty where the card is merely put down.
struct MoveCase {
    const char* name;
    int strength;
    int played;
    std::vector<int> table;
    std::vector<int> marked;
};

class ComputerMoveCases : public OnlineOpponent, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ComputerMoveCases, MarksWhatItsStrengthFinds) {
    const auto& c = GetParam();
    root().match.ZumbelOnlineId = c.strength;
    root().match.CurrentTournamentLevelId = 1;
    lay(c.table, {-1, -1, c.played});
    const int before = screen().movesApplied();
    screen().opponent().RobotMultiMoveNow(1);
    EXPECT_EQ(screen().movesApplied(), before + 1);
    EXPECT_EQ(multi().CurrentMatchPlace, 1);
    EXPECT_EQ(root().table.PlayerDropId, 2);
    EXPECT_EQ(marked(), c.marked);
    auto& played = card(22);
    EXPECT_EQ(played.Mode, c.marked.empty() ? rules::CardMode::Chosen : rules::CardMode::Taken1);
    EXPECT_EQ(played.currentFrame(), rules::Card::faceFrame(c.played, root().settings.DeckId));
    EXPECT_EQ(root().table.TableCards.size(), c.table.size());
}

// The sums behind the cases: a queen counts 13, a king 14, an ace 1 or 11. A nine could take 4 + 5
// and 3 + 6, but strength 0 stops after the first pair. For the king, strength 8 finds 1 + 2 + 3 +
// 4 + 4 = 14 and takes all five, while strength 6 takes 11 + 3. With two tens beside a four, the
// ten of suit 2 is taken in either order.
INSTANTIATE_TEST_SUITE_P(
    Online, ComputerMoveCases,
    ::testing::Values(
        MoveCase{"NineOnePairOnly", 0, C(9), {C(4), C(5), C(3), C(6)}, {0, 1}},
        MoveCase{"NineEveryPair", 2, C(9), {C(4), C(5), C(3), C(6)}, {0, 1, 2, 3}},
        MoveCase{"AceOnePairOnly", 0, C(kAce), {C(5), C(6), C(4), C(7)}, {0, 1}},
        MoveCase{"TenTripleThenPair", 4, C(10), {C(2), C(3), C(5), C(4), C(6)}, {0, 1, 2, 3, 4}},
        MoveCase{"KingFive", 8, C(kKing), {C(kAce), C(2), C(3), C(4, 0), C(4, 3)}, {0, 1, 2, 3, 4}},
        MoveCase{"KingAceAsEleven", 6, C(kKing), {C(kAce), C(2), C(3), C(4, 0), C(4, 3)}, {0, 2}},
        MoveCase{"TenOfDiamondsPreferred", 5, C(kKing), {C(10, 0), C(4), C(10, 2)}, {1, 2}},
        MoveCase{"TenOfDiamondsFirst", 5, C(kKing), {C(10, 2), C(4), C(10, 0)}, {0, 1}},
        MoveCase{"NothingFits", 9, C(kQueen), {C(2), C(3)}, {}}),
    [](const ::testing::TestParamInfo<MoveCase>& p) { return std::string(p.param.name); });

TEST_F(OnlineOpponent, CowboyAfterAnOfflineHardGameChoosesWithSetsButSearchesPairs) {
    root().match.ZumbelOnlineId = 2;
    // A seven takes the pair 2 and 5; a queen only the three cards together.
    for (const int level : {1, 8}) {
        root().match.CurrentTournamentLevelId = level;
        lay({C(2), C(5), C(6)}, {C(7), C(kQueen)});
        screen().opponent().RobotMultiMoveNow(1);
        // At level 1 the seven in slot 0 takes 2 + 5. At level 8 the queen in slot 1 is chosen for
        // 2 + 5 + 6 = 13, yet the capture search tries pairs only, so nothing is marked.
        if (level == 1) {
            EXPECT_EQ(root().table.PlayerDropId, 0);
            EXPECT_EQ(marked(), (std::vector<int>{0, 1}));
        } else {
            EXPECT_EQ(root().table.PlayerDropId, 1);
            EXPECT_TRUE(marked().empty());
            EXPECT_EQ(card(21).Mode, rules::CardMode::Chosen);
        }
    }
}

TEST_F(OnlineOpponent, MoveActsOnlyOnlineOnTheMatchScreenWhileTheMatchRuns) {
    root().match.ZumbelOnlineId = 5;
    for (int gate = 0; gate < 3; ++gate) {
        // A four meets a four, so an open gate would allow a capture. Laying again also restores
        // the running status and the match screen for the next round.
        lay({C(4)}, {C(4, 2)});
        if (gate == 0)
            root().table.MainMode = table::MainMode::Ready;
        if (gate == 1)
            multi().MatchStatus = match::MatchStatus::No;
        if (gate == 2)
            screen().HideAllButtonsInMatch();
        const int before = screen().movesApplied();
        screen().opponent().RobotMultiMoveNow(1);
        EXPECT_EQ(screen().movesApplied(), before) << gate;
        EXPECT_EQ(card(20).Mode, rules::CardMode::InHand1) << gate;
        // Laying cards does not touch this mode, so gate 0 has to be undone by hand.
        root().table.MainMode = table::MainMode::Multi;
    }
}

TEST_F(OnlineOpponent, MoveClearsWhatThePlayerHadChosen) {
    root().match.ZumbelOnlineId = 5;
    // The nine takes the other nine, so card 0 can return to the table only through the clearing.
    lay({C(4), C(9)}, {C(9, 2)});
    card(0).Mode = rules::CardMode::Pending;
    card(0).Mask->gotoAndStop(2);
    card(30).Mode = rules::CardMode::Chosen;
    screen().opponent().RobotMultiMoveNow(1);
    EXPECT_EQ(card(0).Mode, rules::CardMode::FreeOnTable);
    EXPECT_EQ(card(0).Mask->currentFrame(), 1);
    EXPECT_EQ(card(30).Mode, rules::CardMode::InHand0);
    EXPECT_EQ(marked(), (std::vector<int>{1}));
}
