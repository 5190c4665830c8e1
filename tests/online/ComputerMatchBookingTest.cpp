/*
 * Sets up the end of a match against computer opponent 9 by hand on Anna's app, then reports her
 * win and checks the outcome in three places: the result lines, her profile and the lobby lists.
 * The state from runningComputerMatch() must be in place before WinnerWithZumbel() is called, and
 * the object from matchEnd() writes its lines into a vector the test owns. Boris's app shows
 * whether the new rating also reached another player.
 */
#include "LobbyRoomApp.h"

#include "match/MatchCommentary.h"
#include "match/MatchContext.h"
#include "match/MatchState.h"
#include "match/MultiMatchEnd.h"
#include "online/AccountState.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// The end of a match against a computer opponent, through the app's own record and lobby hooks, against
// the real service: the service books it, the lobby shows the stored rating, and a restart reads it back.
class ComputerMatchBooking : public LobbyRoomApps {
  protected:
    // The line callback holds a reference to the caller's vector, so that vector must outlive the
    // returned object.
    std::unique_ptr<match::MultiMatchEnd> matchEnd(harness::GameApp& a, std::vector<std::string>& lines) {
        commentary_ = std::make_unique<match::MatchCommentary>(nullptr, a.root().rt.random);
        match::MultiMatchEnd::Screen screen;
        screen.ServerLine = [&lines](const std::string& l) { lines.push_back(l); };
        return std::make_unique<match::MultiMatchEnd>(a.root().matchContext(), *commentary_,
                                                      std::move(screen));
    }
    void runningComputerMatch(harness::GameApp& a, int opponent) {
        auto& r = a.root();
        r.match.ZumbelOnlineId = opponent;
        r.multi.OwnMatchPlace = 0;
        r.multi.OpponentMatchPlace = 1;
        r.multi.MatchStatus = match::MatchStatus::Yes;
        r.multi.IsWinnerShowed = false;
        r.multi.IsRatingChanged = false;
    }
    // A missing or non-numeric key gives -1, so it can't pass for a real count of 0.
    int profileInt(harness::GameApp& a, const char* key) {
        const auto& p = a.root().account.PlayerObject.data["Profile"];
        return p.contains(key) && p[key].is_number() ? p[key].get<int>() : -1;
    }
    bool listed(harness::GameApp& viewer, const std::string& label) {
        const auto l = labels(viewer);
        return std::find(l.begin(), l.end(), label) != l.end();
    }

  private:
    std::unique_ptr<match::MatchCommentary> commentary_;
};

TEST_F(ComputerMatchBooking, AWinOverTheGeniusIsBookedOnceAndHoldsAfterARestart) {
    auto& a = player("Anna", 1);
    auto& b = player("Boris", 1);
    ASSERT_TRUE(waitIcon(b, "Anna", "Status1"));
    runningComputerMatch(a, 9);
    std::vector<std::string> lines;
    auto end = matchEnd(a, lines);
    end->WinnerWithZumbel(0);
    // The repeated report of the same win must add nothing: the rating stays at 1006 instead of
    // 1012, and Won at 1.
    end->WinnerWithZumbel(0);
    ASSERT_TRUE(apps().waitFor([&] { return lines.size() >= 2; })) << lines.size();
    EXPECT_EQ(lines, (std::vector<std::string>{"The winner is: Anna!",
                                               "Your rating has been increased by 6 points."}));
    EXPECT_EQ(profileInt(a, "Rating"), 1006);
    EXPECT_EQ(profileInt(a, "Won"), 1);
    // The lobby relays the stored rating to everyone, Anna included.
    ASSERT_TRUE(apps().waitFor([&] { return listed(b, "Anna (1006)"); }));
    ASSERT_TRUE(apps().waitFor([&] { return listed(a, "Anna (1006)"); }));
    // The extra half second gives a duplicate booking or a third line time to turn up.
    apps().advance(500);
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(profileInt(a, "Rating"), 1006);

    // A second win straight after is not booked: no change, no rating line.
    runningComputerMatch(a, 9);
    lines.clear();
    end = matchEnd(a, lines);
    end->WinnerWithZumbel(0);
    // An absent line can't be waited for, so a fixed time passes before the check.
    apps().advance(1000);
    EXPECT_EQ(lines, std::vector<std::string>{"The winner is: Anna!"});
    EXPECT_EQ(profileInt(a, "Rating"), 1006);
    EXPECT_EQ(profileInt(a, "Won"), 1);

    // The match end was built on the running app's match context, so it is released before that
    // app restarts.
    end.reset();
    a.restart();
    a.advance(3200);
    enter(a);
    ASSERT_TRUE(waitMessage(a, "Logged as: Anna")) << message(a);
    EXPECT_EQ(profileInt(a, "Rating"), 1006);
    EXPECT_EQ(profileInt(a, "Won"), 1);
}
