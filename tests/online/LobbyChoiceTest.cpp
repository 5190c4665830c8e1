#include "SignInApp.h"

#include "online/LobbyChoice.h"
#include "online/LobbyRoomClient.h"
#include "online/OnlineState.h"
#include "online/RoomsScreen.h"
#include "platform/net/RoomListing.h"
#include "shell/ScreenSwitcher.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

using shell::ScreenId;
using Listing = platform::net::RoomListing;

namespace {
Listing room(const std::string& id, nlohmann::json lobbyId, int users) {
    Listing l;
    l.id = id;
    l.type = "Lobby";
    l.roomData = {{"LobbyId", std::move(lobbyId)}};
    l.onlineUsers = users;
    return l;
}
} // namespace

// Signed-in copies on the lobby choice, against the real service.
class LobbyChoicePage : public SignInApps {
  protected:
    online::LobbyChoice& choice(harness::GameApp& a) {
        return a.root().screens().pageAs<online::LobbyChoice>(ScreenId::ScreenLobby);
    }
    online::OnlineState& state(harness::GameApp& a) { return a.root().online; }
    bool onChoice(harness::GameApp& a) { return a.root().screens().isVisible(ScreenId::ScreenLobby); }
    // A new player who has come through the sign-in to the lobby choice.
    harness::GameApp& player(const std::string& name) {
        auto& a = newApp(name);
        registered(a, name);
        apps().advance(1500);
        EXPECT_TRUE(onChoice(a));
        return a;
    }
    bool waitCounts(harness::GameApp& a) { return waitMessage(a, "Select room..."); }
    std::string count(harness::GameApp& a, int n) {
        return a.harness().textOf("InLobby" + std::to_string(n));
    }
    int look(harness::GameApp& a, int n) { return a.harness().frameOf("Tvrdjava" + std::to_string(n)); }
    // The page as each visit begins: nothing counted yet, everything behind the cover.
    void expectWaiting(harness::GameApp& a) {
        EXPECT_EQ(a.harness().textOf("OnlineUsersText"), "?");
        EXPECT_EQ(message(a), "Initialization...");
        EXPECT_TRUE(shown(a, "LobbyMask"));
        EXPECT_TRUE(shown(a, "LobbyRefreshRequest"));
        EXPECT_TRUE(state(a).IsOnLobbySelectPage);
        for (int n = 1; n <= 12; ++n) {
            EXPECT_EQ(count(a, n), "") << n;
            EXPECT_EQ(look(a, n), 2) << n;
        }
    }
    // Rooms 1 and 10 always open with the computer opponents counted; the others as given, else empty.
    void expectRooms(harness::GameApp& a, const std::map<int, int>& people, int computersRoom1 = 0,
                     int computersRoom10 = 0) {
        for (int n = 1; n <= 12; ++n) {
            const auto it = people.find(n);
            const int users = it == people.end() ? 0 : it->second;
            if (n == 1 || n == 10) {
                EXPECT_EQ(look(a, n), 1) << n;
                EXPECT_EQ(count(a, n),
                          std::to_string(10 + (n == 1 ? computersRoom1 : computersRoom10)) + " / 55")
                    << n;
            } else if (users == 0) {
                EXPECT_EQ(look(a, n), 2) << n;
                EXPECT_EQ(count(a, n), "") << n;
            } else {
                EXPECT_EQ(look(a, n), 1) << n;
                EXPECT_EQ(count(a, n), std::to_string(users) + " / 45") << n;
            }
        }
    }
};

TEST_F(LobbyChoicePage, TwoCopiesCountEachOtherAndTheRoomOneOfThemIsIn) {
    auto& a = player("Anna");
    expectWaiting(a);
    // Before the first count a tap on the rooms meets the cover.
    EXPECT_FALSE(tap(a, "Tvrdjava3"));
    EXPECT_EQ(message(a), "Refreshing... Please wait!");
    EXPECT_GE(played(a, "Wait"), 1u);
    EXPECT_TRUE(onChoice(a));
    auto& b = player("Boris");
    expectWaiting(b);
    for (auto* x : {&a, &b}) {
        ASSERT_TRUE(waitCounts(*x));
        EXPECT_EQ(x->harness().textOf("OnlineUsersText"), "20");
        expectRooms(*x, {});
        EXPECT_FALSE(shown(*x, "LobbyMask"));
        EXPECT_FALSE(shown(*x, "LobbyRefreshRequest"));
        EXPECT_EQ(x->harness().frameOf("LobbyRefreshRequest"), 1);
    }
    // Boris goes into room 3 from the page.
    ASSERT_TRUE(tap(b, "Tvrdjava3"));
    auto& rooms = b.root().screens().pageAs<online::RoomsScreen>(ScreenId::ScreenRooms);
    EXPECT_TRUE(b.root().screens().isVisible(ScreenId::ScreenRooms));
    EXPECT_FALSE(state(b).IsOnLobbySelectPage);
    EXPECT_EQ(state(b).OwnLobbyName, "Lobby3");
    EXPECT_EQ(state(b).OwnLobbyId, 3);
    ASSERT_TRUE(apps().waitFor([&] { return state(b).LobbyMode && rooms.lobby().connected(); }));
    ASSERT_TRUE(apps().waitFor([&] { return count(a, 3) == "1 / 45"; }));
    EXPECT_EQ(look(a, 3), 1);
    EXPECT_EQ(a.harness().textOf("OnlineUsersText"), "21");
    apps().shot(a, "lobby-choice-room3");
    // He leaves: back on the page it starts over, and the room goes back to the empty look for Anna.
    ASSERT_TRUE(tap(b, "BackFromRooms"));
    ASSERT_TRUE(onChoice(b));
    expectWaiting(b);
    ASSERT_TRUE(apps().waitFor([&] { return count(a, 3).empty(); }));
    EXPECT_EQ(look(a, 3), 2);
    EXPECT_EQ(a.harness().textOf("OnlineUsersText"), "20");
}

TEST_F(LobbyChoicePage, EachAnswerShowsItsCountsInFull) {
    struct Case {
        const char* name;
        std::vector<Listing> rooms;
        const char* total;
        std::map<int, int> people;
        int room1 = 0;
    };
    const Case cases[] = {
        {"no room has anyone", {}, "20", {}},
        {"three in room 5", {room("Lobby5", "5", 3)}, "23", {{5, 3}}},
        {"room 5 empties again", {}, "20", {}},
        {"room 1 full", {room("Lobby1", "1", 45), room("Lobby7", "7", 1)}, "66", {{7, 1}}, 45},
        {"a later room of the same number", {room("Lobby4", "4", 2), room("Other", "4", 5)}, "27", {{4, 5}}},
        {"numbers that name no room",
         {room("Lobby13", "13", 4), room("X", "x", 6), room("N", 3, 1), room("Z", "0", 2),
          room("Neg", "-1", 1)},
         "34",
         {}},
        {"a broken count", {room("Lobby2", "2", -5), room("Lobby6", "6", 2)}, "22", {{6, 2}}},
    };
    auto& a = player("Mira");
    ASSERT_TRUE(waitCounts(a));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        choice(a).RoomCountsArrived(c.rooms);
        EXPECT_EQ(a.harness().textOf("OnlineUsersText"), c.total);
        expectRooms(a, c.people, c.room1);
        EXPECT_EQ(message(a), "Select room...");
    }
}

TEST_F(LobbyChoicePage, AFullRoomRefusesAndOneBelowLetsIn) {
    auto& a = player("Vukan");
    ASSERT_TRUE(waitCounts(a));
    choice(a).RoomCountsArrived({room("Lobby1", "1", 45)});
    EXPECT_EQ(count(a, 1), "55 / 55");
    const auto sorries = played(a, "Sorry");
    ASSERT_TRUE(tap(a, "Tvrdjava1"));
    EXPECT_EQ(message(a), "Sorry! Full room!");
    EXPECT_EQ(played(a, "Sorry"), sorries + 1);
    EXPECT_TRUE(onChoice(a));
    EXPECT_TRUE(state(a).IsOnLobbySelectPage);
    choice(a).RoomCountsArrived({room("Lobby1", "1", 44)});
    ASSERT_TRUE(tap(a, "Tvrdjava1"));
    EXPECT_TRUE(a.root().screens().isVisible(ScreenId::ScreenRooms));
    EXPECT_EQ(state(a).OwnLobbyName, "Lobby1");
    EXPECT_EQ(state(a).OwnLobbyId, 1);
    // Room 12 as well: the last of the family.
    auto& b = player("Zora");
    ASSERT_TRUE(waitCounts(b));
    ASSERT_TRUE(tap(b, "Tvrdjava12"));
    EXPECT_EQ(state(b).OwnLobbyName, "Lobby12");
    EXPECT_EQ(state(b).OwnLobbyId, 12);
}

TEST_F(LobbyChoicePage, RoomListsAreAskedOnlyOnThePageAndOneAtATime) {
    auto& a = player("Ilija");
    auto& page = choice(a);
    ASSERT_TRUE(waitCounts(a));
    const int asked = page.roomListsAsked();
    EXPECT_GE(asked, 1);
    // A second request while one is unanswered does not go out.
    page.AskForRoomCounts();
    page.AskForRoomCounts();
    EXPECT_EQ(page.roomListsAsked(), asked + 1);
    // Leaving while it is under way: its answer changes nothing.
    choice(a).RoomCountsArrived({room("Lobby5", "5", 3)});
    ASSERT_TRUE(tap(a, "SignOut"));
    const auto before = state(a).NewRooms;
    ASSERT_TRUE(page.roomListPending());
    ASSERT_TRUE(apps().waitFor([&] { return !page.roomListPending(); }));
    apps().advance(7000);
    EXPECT_EQ(state(a).NewRooms, before);
    EXPECT_EQ(state(a).NewRooms[4], 3);
    EXPECT_EQ(page.roomListsAsked(), asked + 1);
    // The avatar button leads to the profile; that page asks nothing either.
    ASSERT_TRUE(tap(a, "GoLobbyButton"));
    apps().advance(1500);
    ASSERT_TRUE(onChoice(a));
    // The last counts stand behind the cover until the visit's first answer.
    EXPECT_EQ(state(a).NewRooms[4], 3);
    ASSERT_TRUE(waitCounts(a));
    EXPECT_EQ(state(a).NewRooms[4], 0);
    ASSERT_TRUE(tap(a, "ChallengeButton"));
    EXPECT_TRUE(onChoice(a));
    ASSERT_TRUE(tap(a, "AvatarButton"));
    EXPECT_TRUE(a.root().screens().isVisible(ScreenId::ScreenProfile));
    EXPECT_FALSE(state(a).IsOnLobbySelectPage);
    const int onProfile = page.roomListsAsked();
    apps().advance(7000);
    EXPECT_EQ(page.roomListsAsked(), onProfile);
    // Back out of the online part: nothing more is asked, and a late answer is dropped.
    a.root().screens().GoToScreenLobby();
    ASSERT_TRUE(tap(a, "BackFromLobby"));
    choice(a).RoomCountsArrived({room("Lobby5", "5", 9)});
    EXPECT_EQ(state(a).NewRooms[4], 0);
    const int out = page.roomListsAsked();
    apps().advance(7000);
    EXPECT_EQ(page.roomListsAsked(), out);
}

TEST_F(LobbyChoicePage, TheSceneStopsWhenThePageIsLeftAndStartsOverOnReturn) {
    auto& a = player("Sava");
    auto* f = testing_support::ZumbelStandIn::of(a.root().pcFigure());
    ASSERT_NE(f, nullptr);
    struct Step {
        double at;
        std::vector<std::string> said; // one of these, or nothing
        int hand;                      // the hand's frame, or 0
        double x, y;                   // where the figure stands then
    };
    const Step steps[] = {
        {2000, {"Lock_at_me", "Let_me_talk_more"}, 0, 125, 70},
        {5000, {"Create_your_avatar_2"}, 0, 210, -70},
        {7000, {}, 125, 210, -70},
        {9000, {"Click_here_down"}, 0, 100, -20},
        {13000, {}, 126, -40, -70},
        {15000, {}, 122, 20, -20},
        {17000, {"Click_here_right"}, 0, 260, -70},
        {19000, {}, 124, 260, 90},
        {21000, {}, 30, 125, -30},
        {23000, {"Ou_dear", "Come_on"}, 0, -80, -110},
    };
    // A fresh entry at a known moment.
    a.root().screens().GoToScreenLobby();
    EXPECT_EQ(f->scaleX(), 1);
    EXPECT_EQ(f->x(), 125);
    EXPECT_EQ(f->y(), 70);
    double now = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.at);
        const auto said = f->animations.size();
        a.advance(s.at - now);
        now = s.at;
        if (s.said.empty()) {
            EXPECT_EQ(f->animations.size(), said);
        } else {
            ASSERT_EQ(f->animations.size(), said + 1);
            EXPECT_NE(std::find(s.said.begin(), s.said.end(), f->animations.back()), s.said.end());
        }
        if (s.hand) {
            EXPECT_EQ(f->lastChangedPart, 11);
            EXPECT_EQ(f->lastChangeFrames, std::vector<int>{s.hand});
        }
        EXPECT_EQ(f->x(), s.x);
        EXPECT_EQ(f->y(), s.y);
    }
    // Left after step 2: no later step acts; coming back starts at step 1.
    a.root().screens().GoToScreenLobby();
    a.advance(5000);
    const auto avatars = played(a, "Create_your_avatar_2");
    // The profile plays a scene of its own; none of its remarks is "Click_here_down".
    const auto downs = played(a, "Click_here_down");
    ASSERT_TRUE(tap(a, "AvatarButton"));
    a.advance(25000);
    EXPECT_EQ(played(a, "Click_here_down"), downs);
    a.root().screens().GoToScreenLobby();
    const auto said = f->animations.size();
    a.advance(2000);
    ASSERT_EQ(f->animations.size(), said + 1);
    a.advance(3000);
    EXPECT_EQ(played(a, "Create_your_avatar_2"), avatars + 1);
}
