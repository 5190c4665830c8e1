/*
 * Checks which remarks the table commentary says and at what moment, with each label appended to a
 * list instead of played. Random choices are pinned through the app's fallback value, and time
 * moves when a test advances the app, so delays can be checked to the millisecond. Waiting remarks
 * are dropped in two ways: raising the shell's WaitSecondId starts a new generation, and hiding
 * the screen they belong to silences them. The tests cover both, as not every sequence heeds the
 * generation.
 */
#include "RecordsApp.h"
#include "platform/Container.h"
#include "table/TableCommentary.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Labels = std::vector<std::string>;

// The commentary of one app with its remarks recorded instead of played.
class Commentary : public ::testing::Test {
  protected:
    Commentary() : talk(app.root(), [this](const std::string& label) { said.push_back(label); }) {
        ++app.root().shell.WaitSecondId; // silence the start screen's own scene
        // Drops anything said while the app was starting, so each test begins with an empty list.
        said.clear();
    }

    // The remarks said on moves of this score when the pick lands on each k in turn.
    Labels sweep(bool player, int score, int choices) {
        // The result has one entry per pick, in order, with an empty string where nothing was
        // said. A failed comparison therefore shows which pick went wrong.
        Labels out;
        for (int k = 0; k < choices; ++k) {
            app.random().setFallback(harness::pickOf(k, choices));
            said.clear();
            if (player)
                talk.CommentPlayerMove(score);
            else
                talk.CommentRobotMove(score);
            EXPECT_EQ(said.size(), 1u);
            out.push_back(said.empty() ? "" : said.back());
        }
        return out;
    }

    // Picks past the end of a family give "Recreation". The robot's no capture family has 8 labels
    // for 15 choices, so picks 8 to 14 expect it. A list that is already full comes back
    // unchanged.
    static Labels withRecreation(Labels labels, int choices) {
        while (static_cast<int>(labels.size()) < choices)
            labels.push_back("Recreation");
        return labels;
    }

    // The order matters: members are built from top to bottom, and talk needs app for its root and
    // said for its callback.
    RecordsApp app;
    Labels said;
    table::TableCommentary talk;
    platform::Container screen;
};

struct FamilyCase {
    const char* name;
    bool player;
    bool fourPlayers;
    int score;
    // The number of equal picks the random value is split into; it may be larger than the list of
    // labels.
    int choices;
    Labels labels;
};

// A label's position is the pick that says it, so these lists must keep their order. The four
// player cases take their first entries, which leaves out the remarks meant for two players.
const Labels kPlayerNoCards{"He_he",      "Ou_man",          "More_luck_next_time", "Ahhha",  "Ehe",
                            "Recreation", "I'm_playing_now", "Thank_you",           "My_turn"};
const Labels kPlayerYes{"Auch", "I_know", "Molvex",   "Uau",   "Recreation",
                        "Noou", "Grrrrr", "Bad_luck", "Arrrrr"};
const Labels kPlayerGood{"You_are_good", "Exellent",           "This_is_good_for_you",
                         "Recreation",   "This_is_bad_for_me", "O_why"};
const Labels kPlayerFew{"Good_choice", "Heej", "Hey_you", "Yes_sir", "Noup", "Mmm_ok", "Ou_dear"};

// Scores sit inside a band or on its edge. With four players the no capture, 10 to 19 and 20 to 39
// families are cut to 6, 5 and 4 labels with as many choices, so nothing is padded there.
const FamilyCase kFamilies[] = {
    {"robot no capture",
     false,
     false,
     0,
     15,
     {"O_ou", "O_no", "Come_on", "Mami", "Come_on_play", "You_are_playing_now", "You_are_next", "Your_turn"}},
    {"robot 1 to 9", false, false, 2, 12, {"Ok", "Yes", "Nice", "Ou_yes", "U_la_la", "Sorry", "Njami"}},
    {"robot 10 to 19",
     false,
     false,
     12,
     16,
     {"He_he_hrr", "I_like_this", "O_baby", "Bingo", "Try_again", "Think_about", "Look_at_this",
      "I_use_this"}},
    {"robot 20 to 39",
     false,
     false,
     20,
     10,
     {"Number_one", "I_am_smart", "I_am_lucky", "This_is_good_for_me", "This_is_bad_for_you",
      "Do_you_like_this"}},
    {"robot 40 and more", false, false, 101, 3, {"Look_at_the_scorung_sistem", "I_am_a_super_genius"}},
    {"player no capture", true, false, 0, 15, kPlayerNoCards},
    {"player 1 to 9", true, false, 9, 12, kPlayerFew},
    {"player 10 to 19", true, false, 19, 15, kPlayerYes},
    {"player 20 to 39", true, false, 39, 10, kPlayerGood},
    {"player 40 and more", true, false, 40, 3, {"You_are_lucky", "You_are_smart"}},
    {"four players no capture", true, true, 0, 6, Labels(kPlayerNoCards.begin(), kPlayerNoCards.begin() + 6)},
    {"four players 1 to 9", true, true, 1, 12, kPlayerFew},
    {"four players 10 to 19", true, true, 10, 5, Labels(kPlayerYes.begin(), kPlayerYes.begin() + 5)},
    {"four players 20 to 39", true, true, 25, 4, Labels(kPlayerGood.begin(), kPlayerGood.begin() + 4)},
    {"four players 40 and more", true, true, 112, 3, {"You_are_lucky", "You_are_smart"}},
};

TEST_F(Commentary, EveryMoveRemarkComesFromTheFamilyOfItsScore) {
    for (const auto& c : kFamilies) {
        SCOPED_TRACE(c.name);
        // The cases share one app, so the number of players is set anew for each.
        app.root().match.NumberOfPlayers = c.fourPlayers ? 4 : 2;
        EXPECT_EQ(sweep(c.player, c.score, c.choices), withRecreation(c.labels, c.choices));
    }
}

// The band edges, told by the first remark of each family.
TEST_F(Commentary, BandEdgesPickTheirFamilies) {
    const std::pair<int, const char*> robot[] = {
        {0, "O_ou"},       {1, "Ok"},          {9, "Ok"},          {10, "He_he_hrr"},
        {19, "He_he_hrr"}, {20, "Number_one"}, {39, "Number_one"}, {40, "Look_at_the_scorung_sistem"}};
    // A fallback of 0 takes the first label, and the first labels of the five robot families
    // differ, so one remark is enough to tell the band.
    app.random().setFallback(0.0);
    for (const auto& [score, first] : robot) {
        said.clear();
        talk.CommentRobotMove(score);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0], first) << "score " << score;
    }
}

TEST_F(Commentary, FourPlayerHumanNeverSaysTheTwoPlayerOnlyRemarks) {
    app.root().match.NumberOfPlayers = 4;
    const std::set<std::string> never{
        "I'm_playing_now", "Thank_you",          "My_turn", "Noou", "Grrrrr", "Bad_luck",
        "Arrrrr",          "This_is_bad_for_me", "O_why"};
    // One score from each band. The four player families have at most 12 choices, each about 0.08
    // wide, so steps of 0.01 land on every pick.
    for (int score : {0, 5, 15, 30, 100})
        for (double r = 0.0; r < 1.0; r += 0.01) {
            app.random().setFallback(r);
            said.clear();
            talk.CommentPlayerMove(score);
            ASSERT_EQ(said.size(), 1u);
            EXPECT_EQ(never.count(said[0]), 0u) << said[0] << " at score " << score;
        }
}

TEST_F(Commentary, TablaAndDealResultRemarks) {
    // These four speak at once: no time is advanced before the check.
    talk.PlayerSayTabla();
    talk.SayTabla();
    talk.DealResultContinues();
    talk.StartTapped();
    EXPECT_EQ(said, (Labels{"Point_for_you", "Point_for_me", "Continue", "Start"}));
}

TEST_F(Commentary, OpeningRemarksAtOneFourAndEightSeconds) {
    // Pins the opening remark to the fourth of six.
    app.random().setFallback(harness::pickOf(3, 6));
    talk.StartClickSpeak(screen);
    // Stopping one millisecond short and then adding it shows that the remark comes at 1000 ms and
    // no earlier. The later ones fall at 4000 and 8000 ms from the start.
    app.advance(999);
    EXPECT_TRUE(said.empty());
    app.advance(1);
    EXPECT_EQ(said, Labels{"O_baby"});
    app.advance(3000);
    EXPECT_EQ(said, (Labels{"O_baby", "Get_ready"}));
    app.advance(3999);
    EXPECT_EQ(said.size(), 2u);
    app.advance(1);
    EXPECT_EQ(said, (Labels{"O_baby", "Get_ready", "Let's_play"}));
}

TEST_F(Commentary, StartTapCutsTheOpeningShort) {
    talk.StartClickSpeak(screen);
    app.advance(2000);
    // The first remark was said at one second; the tap drops the two still waiting and says its
    // own at once.
    talk.StartTapped();
    app.advance(10000);
    EXPECT_EQ(said, (Labels{"Ou_yes", "Start"}));
}

TEST_F(Commentary, RemarksOutliveACommentaryMadeForOneCall) {
    {
        // This object is gone at the closing brace, before any remark is due, so the waiting
        // remarks must not depend on it. Its callback captures the fixture, which lives on.
        table::TableCommentary once(app.root(), [this](const std::string& label) { said.push_back(label); });
        once.StartClickSpeak(screen);
        once.MatchWon(screen, 1);
    }
    app.advance(20000);
    // The match end started last and so took over the generation: only its remarks are said.
    EXPECT_EQ(said, (Labels{"The_game_is_over", "Bad_luck", "Play_again"}));
}

TEST_F(Commentary, OpeningOnAHiddenScreenSaysNothing) {
    talk.StartClickSpeak(screen);
    // Hidden after the start but before the first second is over, so visibility has to be checked
    // when a remark is due and not just when it is planned.
    screen.setVisible(false);
    app.advance(10000);
    EXPECT_TRUE(said.empty());
}

// Seat 0 is the human, and with two players seat 1 is the computer. The hidden flag hides the
// screen between the shuffle remark and the one that names the leader.
struct LeadCase {
    const char* name;
    int players;
    int firstPlayer;
    bool hidden;
    Labels expected;
};

const LeadCase kLeads[] = {
    {"human leads", 2, 0, false, {"Shuffling", "You_play_first"}},
    {"computer leads", 2, 1, false, {"Shuffling", "I_play_first"}},
    {"four players, another seat", 4, 2, false, {"Shuffling", "Let's_play"}},
    {"four players, human", 4, 0, false, {"Shuffling", "You_play_first"}},
    {"table left", 2, 1, true, {"Shuffling"}},
};

TEST_F(Commentary, DealStartNamesTheLeaderTwoSecondsLater) {
    for (const auto& c : kLeads) {
        SCOPED_TRACE(c.name);
        said.clear();
        // The cases share the screen and the list, so both are put back first; otherwise a hidden
        // case would silence the next one.
        screen.setVisible(true);
        app.root().match.NumberOfPlayers = c.players;
        talk.DealShuffled(screen, c.firstPlayer);
        EXPECT_EQ(said, Labels{"Shuffling"});
        // A new generation does not silence it; only the hidden screen does.
        ++app.root().shell.WaitSecondId;
        if (c.hidden)
            screen.setVisible(false);
        app.advance(1999);
        EXPECT_EQ(said.size(), 1u);
        app.advance(1);
        EXPECT_EQ(said, c.expected);
    }
}

// The one value r decides both the middle remark and the closing one. 0 takes the first of each
// and 0.999 the last, while exactly 0.5 still closes with "Play_again".
struct EndCase {
    const char* name;
    int winner;
    double r;
    Labels expected;
};

const EndCase kEnds[] = {
    {"human wins, first pick", 0, 0.0, {"The_game_is_over", "You_are_the_best", "Play_again"}},
    {"human wins, last pick", 0, 0.999, {"The_game_is_over", "Molvex", "Try_again"}},
    {"computer wins, first pick", 1, 0.0, {"The_game_is_over", "Bad_luck", "Play_again"}},
    {"computer wins, last pick", 1, 0.999, {"The_game_is_over", "I_win", "Try_again"}},
    {"half is play again", 1, 0.5, {"The_game_is_over", "I_am_lucky", "Play_again"}},
};

TEST_F(Commentary, MatchEndRemarksAtTwoSixAndTenSeconds) {
    for (const auto& c : kEnds) {
        SCOPED_TRACE(c.name);
        said.clear();
        app.random().setFallback(c.r);
        talk.MatchWon(screen, c.winner);
        // The marks are 2000, 6000 and 10000 ms after the win. Each case runs through to its last
        // remark, so nothing is left waiting to spill into the next.
        app.advance(1999);
        EXPECT_TRUE(said.empty());
        app.advance(1);
        EXPECT_EQ(said.size(), 1u);
        app.advance(4000);
        EXPECT_EQ(said.size(), 2u);
        app.advance(4000);
        EXPECT_EQ(said, c.expected);
    }
}

TEST_F(Commentary, ResultTapWithinTwoSecondsSilencesTheMatchEnd) {
    talk.MatchWon(screen, 0);
    app.advance(1500);
    // Stands for the tap on the result: the new generation arrives at 1500 ms, before the first
    // remark is due, and unlike the deal's leader remark the match end obeys it.
    ++app.root().shell.WaitSecondId;
    app.advance(20000);
    EXPECT_TRUE(said.empty());
}

TEST_F(Commentary, LeavingTheTableMidwayEndsTheMatchEnd) {
    talk.MatchWon(screen, 1);
    app.advance(2000);
    // The first remark has just been said. Hiding the screen, with no new generation, is enough to
    // drop the two due at 6 and 10 seconds.
    screen.setVisible(false);
    app.advance(20000);
    EXPECT_EQ(said, Labels{"The_game_is_over"});
}

} // namespace
