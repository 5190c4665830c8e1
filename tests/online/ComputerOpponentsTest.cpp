/*
 * Follows a challenge to a computer opponent from the tap on its row to the start of the match,
 * all on the challenger's own app. The answer comes with the tap, the hand-over to the match
 * screen about 2000 ms later and the start after a further count-down; handOvers() and starts()
 * tell how far it got. Boris's app watches from outside and records the statuses the room sends
 * him. The other cases cover when this local path is not taken, or is broken off: no lobby
 * connection, a person's row, the back key.
 */
#include "LobbyRoomApp.h"

#include "match/MatchScreen.h"
#include "match/MatchState.h"
#include "platform/net/RoomMessage.h"

#include <tuple>
#include <utility>
#include <vector>

// A player in lobby room 1, where the ten computer opponents are listed, and a second player watching.
class ComputerOpponents : public LobbyRoomApps {
  protected:
    void SetUp() override {
        LobbyRoomApps::SetUp();
        a_ = &player("Anna", 1);
        b_ = &player("Boris", 1);
        // Anna's first status has to reach Boris before his recorder is added below, or the
        // recorded list could begin with a 1 and no longer equal {2, 3}.
        ASSERT_TRUE(waitIcon(b(), "Anna", "Status1"));
        ASSERT_TRUE(waitIcon(a(), "Boris", "Status1"));
        // Boris records every status he is told.
        rooms(b()).lobby().LobbyConnection->addMessageHandler(
            "CurrentStatus", [this](const platform::net::RoomMessage& m) {
                statuses_.emplace_back(m.getString(0), m.getInt(1));
            });
    }
    harness::GameApp& a() { return *a_; }
    harness::GameApp& b() { return *b_; }
    match::MatchScreen& matchScreen(harness::GameApp& x) {
        return x.root().screens().pageAs<match::MatchScreen>(shell::ScreenId::ScreenMulti);
    }
    // Keeps the order of arrival and any repeats, so a test can compare the whole sequence.
    std::vector<int> annaStatuses() const {
        std::vector<int> out;
        for (const auto& [user, status] : statuses_)
            if (user == "Anna")
                out.push_back(status);
        return out;
    }

  private:
    harness::GameApp* a_ = nullptr;
    harness::GameApp* b_ = nullptr;
    std::vector<std::pair<std::string, int>> statuses_;
};

TEST_F(ComputerOpponents, TappingGeniusAnswersAtOnceAndHandsALocalMatchOverTwoSecondsLater) {
    tapUser(a(), "Zumbel Genius");
    const auto id = state(a()).ChallengeInfo;
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(a().root().match.ZumbelOnlineId, 9);
    EXPECT_EQ(state(a()).OkChallengeInfo, "YesChallenge" + id);
    EXPECT_EQ(ownStatus(a()), 3);
    EXPECT_EQ(a().root().multi.OwnMatchPlace, 0);
    EXPECT_FALSE(a().harness().isShown("CancelRequest"));
    EXPECT_TRUE(a().harness().isShown("WaitRequest"));
    EXPECT_EQ(a().harness().textOf("Name2Request"), "Zumbel Genius");
    EXPECT_EQ(a().harness().frameOf("Player2Request"), 2);
    EXPECT_EQ(a().harness().frameOf("Flag2Request"), 64);
    EXPECT_EQ(a().harness().frameOf("Medal2Request"), 3);
    EXPECT_GE(played(a(), "Let's_play"), 1u);

    // The two advances bracket the two-second mark: at 1990 ms the token still reads YesChallenge,
    // at 2010 ms it has become StartMatch.
    apps().advance(1990, 10);
    EXPECT_EQ(state(a()).OkChallengeInfo, "YesChallenge" + id);
    EXPECT_EQ(matchScreen(a()).handOvers(), 0);
    apps().advance(20, 10);
    EXPECT_EQ(state(a()).OkChallengeInfo, "StartMatch" + id);
    EXPECT_EQ(state(a()).OwnChallengePlace, 0);
    EXPECT_EQ(a().root().multi.OpponentMatchPlace, 1);
    EXPECT_EQ(state(a()).MatchId, "Anna VS Zumbel Genius");
    EXPECT_EQ(matchScreen(a()).handOvers(), 1);
    EXPECT_TRUE(a().harness().isShown("Go321"));
    EXPECT_EQ(a().harness().frameOf("Go321"), 30);
    EXPECT_EQ(a().root().multi.MultiCards[0].size(), 53u);

    // The count-down runs on the lobby room's screen and starts the match 4000 ms after the hand-over.
    apps().advance(1000, 10);
    EXPECT_FALSE(a().harness().isShown("WaitRequest"));
    EXPECT_GE(a().harness().frameOf("Go321"), 61);
    // The advances add up to 1990 + 20 + 1000 + 3000 = 6010 ms, just past the 2000 ms wait plus
    // the 4000 ms count-down.
    apps().advance(3000, 10);
    EXPECT_EQ(matchScreen(a()).starts(), 1);

    // Nothing about it went to the room: Boris saw Anna busy, never challenged.
    ASSERT_TRUE(waitIcon(b(), "Anna", "Status3"));
    // The tap alone sets both statuses, 2 for the request and 3 for the immediate answer, and the
    // room passes on both in that order.
    EXPECT_EQ(annaStatuses(), (std::vector<int>{2, 3}));
    EXPECT_EQ(state(b()).ChallengeInfo, "");
    EXPECT_FALSE(b().harness().isShown("RequestBack"));
}

TEST_F(ComputerOpponents, MedalFollowsTheOpponentsIndex) {
    // Each tap by a new player, as an answered challenge runs on into its match.
    const std::tuple<const char*, const char*, int> cases[] = {{"Cara", "Zumbel King", 2},
                                                               {"Daniel", "Zumbel Handyman", 5}};
    for (const auto& [who, name, medal] : cases) {
        SCOPED_TRACE(name);
        auto& x = player(who, 1);
        // The player scrolls the list down to the opponent's row.
        auto& names = rooms(x).LobyUsersList;
        const int row = rooms(x).lobby().lastStatusRow(name);
        // A negative row would become a huge index in the cast below, so the test stops here.
        ASSERT_GE(row, 0);
        // The limit of 20 scrolls ends the loop even if the row never gets a cell.
        for (int i = 0; i < 20 && !names.cellOf(static_cast<std::size_t>(row)); ++i) {
            names.scrollRows(1);
            // The second list is scrolled by the same amount to keep its rows level with the
            // names.
            rooms(x).LobyUsersListPlus.scrollRows(1);
        }
        tapUser(x, name);
        EXPECT_EQ(x.harness().frameOf("Medal2Request"), medal);
        EXPECT_EQ(x.harness().frameOf("Flag2Request"), 64);
        EXPECT_EQ(x.harness().textOf("Name2Request"), name);
    }
}

TEST_F(ComputerOpponents, WithTheLobbyConnectionDownNoAnswerComes) {
    rooms(a()).lobby().LobbyConnection->disconnect();
    tapUser(a(), "Zumbel Genius");
    EXPECT_TRUE(a().harness().isShown("RequestBack"));
    EXPECT_TRUE(a().harness().isShown("CancelRequest"));
    // The index stays at -1 because no computer opponent took the challenge; the request stays
    // open and can still be cancelled.
    EXPECT_EQ(a().root().match.ZumbelOnlineId, -1);
    apps().advance(14000);
    EXPECT_FALSE(chatHas(a(), "Sorry, no answer!"));
    EXPECT_EQ(matchScreen(a()).handOvers(), 0);
    // Brackets the no-answer time-out: nothing is said at 14000 ms, and the line is there by 15100
    // ms.
    apps().advance(1100);
    EXPECT_TRUE(chatHas(a(), "Sorry, no answer!"));
    EXPECT_EQ(matchScreen(a()).handOvers(), 0);
}

TEST_F(ComputerOpponents, TheBackKeyDuringTheCountDownStopsIt) {
    tapUser(a(), "Zumbel Sailor");
    // At 3500 ms the hand-over (about 2000 ms) is done and the start (about 6000 ms) is still
    // ahead, so the key lands inside the count-down.
    apps().advance(3500, 10);
    ASSERT_EQ(matchScreen(a()).handOvers(), 1);
    a().harness().pressBack();
    // This runs to 8500 ms, well past the time at which a surviving count-down would have started
    // the match.
    apps().advance(5000, 10);
    EXPECT_EQ(matchScreen(a()).starts(), 0);
}

TEST_F(ComputerOpponents, APersonsRowIsNeverAnsweredLocally) {
    tapUser(a(), "Boris");
    EXPECT_EQ(a().root().match.ZumbelOnlineId, -1);
    // A token equal to the bare id means the request is still unanswered; a local answer would
    // have put YesChallenge in front of it.
    EXPECT_EQ(state(a()).OkChallengeInfo, state(a()).ChallengeInfo);
    ASSERT_TRUE(waitChat(b(), "Anna ask you for the game!"));
    // Goes past the 2000 ms after which a computer opponent's match would have been handed over.
    apps().advance(2100, 10);
    EXPECT_EQ(matchScreen(a()).handOvers(), 0);
}
