#include "base/LayoutTables.h"
#include "harness/GameApp.h"
#include "harness/QueueRandom.h"
#include "match/MatchChat.h"
#include "match/MatchControls.h"
#include "match/MatchScreen.h"
#include "match/MatchState.h"
#include "match/MultiDealCycle.h"
#include "online/OnlineState.h"
#include "platform/Clip.h"
#include "platform/Rect.h"
#include "platform/TextField.h"
#include "shell/GameRoot.h"
#include "shell/ScreenSwitcher.h"
#include "table/Card.h"
#include "table/PanelTexts.h"
#include "table/rules/Card.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>

namespace {

// A match against the computer opponent Clown played on one app with fast play: the local decks, the
// count-down and the deal cycle as they run; the player's own moves are handed to the deal cycle the
// way the move input does it.
class LocalDeal : public ::testing::Test {
  protected:
    void SetUp() override {
        harness::GameApp::Options o;
        o.tag = "localdeal";
        app_ = std::make_unique<harness::GameApp>(std::move(o), std::make_unique<harness::QueueRandom>());
        app_->start();
        app_->advance(3200);
        root().table.MainMode = table::MainMode::Multi;
        root().settings.ShowHandId = 2;
        root().match.ZumbelOnlineId = 0;
        root().online.OkChallengeInfo = "YesChallengeLocal";
        root().online.MatchId = "Local";
        multi().OwnMatchPlace = 0;
        multi().OpponentMatchPlace = 1;
    }
    shell::GameRoot& root() { return app_->root(); }
    match::MatchScreen& screen() {
        return root().screens().pageAs<match::MatchScreen>(shell::ScreenId::ScreenMulti);
    }
    match::MatchState& multi() { return root().multi; }
    table::TableState& t() { return root().table; }
    table::Card& card(int position) { return *t().CardsImage[static_cast<std::size_t>(position)]; }
    void advanceUntil(const std::function<bool()>& pred, double limitMs = 20000) {
        for (double done = 0; done < limitMs && !pred(); done += 5)
            app_->advance(5);
    }
    // The own move with the first card left in the hand, taking nothing.
    void playOwn() {
        const auto& hand = t().OwnCards[0];
        for (int s = 0; s < 6; ++s)
            if (hand[static_cast<std::size_t>(s)] >= 0) {
                multi().MainModeMulti = match::MatchMode::FinishedMove;
                multi().CurrentMatchPlace = 0;
                t().PlayerDropId = s;
                card(hand[static_cast<std::size_t>(s)]).Mode = rules::CardMode::Chosen;
                screen().AfterServerContinue();
                return;
            }
    }

    std::unique_ptr<harness::GameApp> app_;
};

TEST_F(LocalDeal, TheFirstDealRunsThroughItsPassesToItsLastCard) {
    screen().GoToMultiPageNow();
    ASSERT_EQ(multi().MatchHtmlTextArray.size(), 1u);
    EXPECT_NE(multi().MatchHtmlTextArray[0].find("Welcome to the Match: &#39;Local&#39;!"), std::string::npos)
        << multi().MatchHtmlTextArray[0];
    advanceUntil([&] { return multi().MatchStatus == match::MatchStatus::Yes; }, 5000);
    ASSERT_TRUE(screen().isVisible());
    auto& c = screen().controls();
    // The four opening cards land in deck order; the stock then shows 48.
    advanceUntil([&] { return t().CardAnimationId >= 4; });
    EXPECT_EQ(t().TableCards, (std::vector<int>{0, 1, 2, 3}));
    advanceUntil([&] { return multi().MainModeMulti == match::MatchMode::WaitForClick; });
    ASSERT_EQ(multi().MainModeMulti, match::MatchMode::WaitForClick);
    EXPECT_EQ(t().MoveId, 4);
    EXPECT_EQ(t().OwnCards[0], (std::vector<int>{4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(t().OwnCards[1], (std::vector<int>{10, 11, 12, 13, 14, 15}));
    const auto& l = root().layout;
    for (int s = 0; s < 6; ++s) {
        auto& own = card(4 + s);
        auto& other = card(10 + s);
        EXPECT_DOUBLE_EQ(own.y(), l.CardOwnPlaceY[0][static_cast<std::size_t>(s)]);
        EXPECT_EQ(own.currentFrame(), rules::Card::faceFrame(own.Id, root().settings.DeckId));
        EXPECT_DOUBLE_EQ(other.y(), l.CardOwnPlaceY[1][static_cast<std::size_t>(s)]);
        EXPECT_EQ(other.currentFrame(), rules::Card::backFrame(root().settings.CardBackgroundId));
    }
    EXPECT_EQ(c.OkMultiButton.currentFrame(), 1);
    EXPECT_EQ(c.CardsInSpil.currentFrame(), 53 - 16 + 1 - 1);
    // Every move of the deal: the player's from the first card in hand, the computer's by its own choice.
    int moves = 0;
    while (t().MoveId < 52 && moves < 60 && multi().MatchStatus == match::MatchStatus::Yes) {
        advanceUntil(
            [&] { return multi().MainModeMulti == match::MatchMode::WaitForClick || t().MoveId >= 52; });
        if (t().MoveId >= 52)
            break;
        playOwn();
        ++moves;
    }
    advanceUntil([&] { return t().MoveId >= 52; });
    EXPECT_EQ(t().MoveId, 52);
    EXPECT_EQ(moves, 24);
    EXPECT_FALSE(c.CardDeckOnly.visible());
    EXPECT_EQ(c.CardsInSpil.currentFrame(), 1);
    // The end of the deal: the leftovers go to the last capturer and the most-cards bonus follows; with
    // the deal result shown, every card is taken and each side's deal points are those of its cards,
    // with the bonus.
    advanceUntil([&] { return c.MultiResult.currentFrame() == 38; }, 5000);
    EXPECT_EQ(c.MultiResult.currentFrame(), 38);
    std::array<int, 2> points{};
    for (int p = 0; p < 52; ++p) {
        const auto mode = card(p).Mode;
        EXPECT_TRUE(mode == rules::CardMode::FreeOnTable || rules::isTakenMode(mode)) << p;
        if (rules::isTakenMode(mode))
            points[static_cast<std::size_t>(rules::seatOf(mode))] += rules::Card::points(card(p).Id);
    }
    const auto bonus = [&](int place) { return t().WhoTakesMaxCards == place ? 3 : 0; };
    EXPECT_EQ(t().GamePoints[0], points[0] + bonus(0));
    EXPECT_EQ(t().GamePoints[1], points[1] + bonus(1));
    EXPECT_EQ(t().MatchPoints[0], t().GamePoints[0] + t().TablePoints[0]);
}

// The dealer marker of either side leaves the match's buttons, names and pictures readable and tappable.
TEST_F(LocalDeal, TheDealerMarkerLeavesTheButtonsClear) {
    screen().GoToMultiPageNow();
    advanceUntil([&] { return multi().MatchStatus == match::MatchStatus::Yes; }, 5000);
    auto& c = screen().controls();
    const auto* stage = &app_->stage();
    const auto overlap = [](const platform::Rect& a, const platform::Rect& b) {
        return !a.empty() && !b.empty() && a.x < b.right() && b.x < a.right() && a.y < b.bottom() &&
               b.y < a.bottom();
    };
    const platform::DisplayObject* clear[] = {&c.OkMultiButton,    &c.CancelMultiButton, &c.ExitMultiButton,
                                              &c.MusicMultiButton, &c.ChatInMatch,       &c.MainClock,
                                              &c.MultiPlayer0,     &c.MultiPlayer1};
    // Where the two players' pictures stand during the match.
    const platform::Rect pictures[] = {{732, 250, 57, 72}, {732, 58, 57, 72}};
    c.WhoIsDealer.setVisible(true);
    for (const int frame : {2, 3}) {
        c.WhoIsDealer.gotoAndStop(frame);
        const auto marker = c.WhoIsDealer.boundsIn(stage);
        ASSERT_FALSE(marker.empty()) << "frame " << frame;
        for (const auto* b : clear)
            EXPECT_FALSE(overlap(marker, b->boundsIn(stage))) << "frame " << frame << " over " << b->name();
        for (const auto& p : pictures)
            EXPECT_FALSE(overlap(marker, p)) << "frame " << frame << " over a picture at y " << p.y;
    }
}

// The result panel says in words what its colour shows: a win, a loss or a draw, with the tap hint.
TEST_F(LocalDeal, TheResultPanelCarriesItsWords) {
    const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {-1, 0}}; // winner place, title kind
    for (const auto& [winner, kind] : cases) {
        if (winner != 0) {
            app_.reset();
            SetUp();
        }
        screen().GoToMultiPageNow();
        advanceUntil([&] { return multi().MatchStatus == match::MatchStatus::Yes; }, 5000);
        auto& texts = *screen().controls().MultiResultTexts;
        EXPECT_EQ(texts.shownTitle(), nullptr) << "the start badge has no title";
        screen().WinnerInThisMatchMulti(winner);
        ASSERT_TRUE(screen().controls().MultiResult.visible());
        EXPECT_EQ(texts.shownTitle(), texts.titles()[static_cast<std::size_t>(kind)]) << "winner " << winner;
        for (const auto* label : texts.labels())
            EXPECT_TRUE(label->visible());
    }
}

TEST_F(LocalDeal, AHandOverOutsideTheOnlinePartChangesNothing) {
    root().table.MainMode = table::MainMode::Ready;
    multi().MatchHtmlTextArray = {"old"};
    screen().GoToMultiPageNow();
    EXPECT_EQ(multi().MatchHtmlTextArray, (std::vector<std::string>{"old"}));
    EXPECT_EQ(screen().handOvers(), 0);
    app_->advance(6000);
    EXPECT_EQ(screen().starts(), 0);
}

TEST_F(LocalDeal, ChatCountsUnreadLinesUpToTenAndKeepsFifty) {
    screen().GoToMultiPageNow();
    auto& chat = screen().chat();
    auto& c = screen().controls();
    EXPECT_EQ(c.ChatInMatchUnreaded.currentFrame(), 2);
    for (int i = 0; i < 60; ++i)
        chat.MatchAddHtmlText("Boris", "line " + std::to_string(i));
    EXPECT_EQ(c.ChatInMatchUnreaded.currentFrame(), match::MatchControls::kUnreadMax);
    ASSERT_EQ(multi().MatchHtmlTextArray.size(), 50u);
    EXPECT_NE(multi().MatchHtmlTextArray.front().find("line 10"), std::string::npos);
    chat.ShowHideChatInMatch();
    EXPECT_TRUE(c.MatchTextArea.visible());
    EXPECT_EQ(c.ChatInMatchUnreaded.currentFrame(), 1);
    chat.MatchAddHtmlText("Boris", "seen");
    EXPECT_EQ(c.ChatInMatchUnreaded.currentFrame(), 1);
    chat.ShowHideChatInMatch();
    EXPECT_FALSE(c.MatchTextArea.visible());
    // The placeholder and the empty text are never sent, and the input keeps them.
    c.InputTextInMatch.setText("Message...");
    chat.MatchButtonSendMessage();
    EXPECT_EQ(c.InputTextInMatch.text(), "Message...");
    c.InputTextInMatch.setText("hello");
    chat.MatchButtonSendMessage();
    EXPECT_EQ(c.InputTextInMatch.text(), "");
}

} // namespace
