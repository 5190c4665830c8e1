#include "LobbyRoomApp.h"

#include "platform/RecordingAudio.h"
#include "platform/net/RoomMessage.h"

using online::ChatKind;
using shell::ScreenId;

namespace {
const std::string kServerColour = "COLOR=\"#000000\"";
const std::string kOwnColour = "COLOR=\"#003871\"";
const std::string kOtherColour = "COLOR=\"#990000\"";
} // namespace

class LobbyRoom : public LobbyRoomApps {};

TEST_F(LobbyRoom, ThreePlayersSeeEachOtherWithRatingsAndStatusesOwnRowOnTop) {
    auto& a = player("Anna", 3);
    auto& b = player("Boris", 3);
    // The newest joiner's row lies on top; Anna's own row shows 0 until her "1" came back.
    auto& c = newApp("Cora");
    registered(c, "Cora");
    apps().advance(1500);
    state(c).OwnLobbyName = "Lobby3";
    state(c).OwnLobbyId = 3;
    c.root().screens().GoToScreenRooms();
    // Until the join answer only Back shows.
    EXPECT_TRUE(c.harness().isShown("BackFromRooms"));
    EXPECT_FALSE(c.harness().isShown("LobyUsersList"));
    ASSERT_TRUE(apps().waitFor([&] { return labels(c).size() == 3 && iconOf(c, "Cora") == "Status1"; }));
    EXPECT_EQ(labels(c), (std::vector<std::string>{"Cora (1000)", "Boris (1000)", "Anna (1000)"}));
    EXPECT_EQ(statusIcons(c), (std::vector<std::string>{"Status1", "Status1", "Status1"}));
    for (auto* app : {&a, &b})
        ASSERT_TRUE(waitIcon(*app, "Cora", "Status1"));
    EXPECT_EQ(labels(a).front(), "Cora (1000)");
    EXPECT_EQ(ownStatus(c), 1);
    EXPECT_TRUE(c.harness().isShown("LobyUsersList"));
    EXPECT_TRUE(c.harness().isShown("LobbySendButton"));
    EXPECT_FALSE(c.harness().isShown("RequestBack"));
    EXPECT_EQ(c.harness().frameOf("LobbyNameField"), 3);
    EXPECT_TRUE(chatHas(c, "Welcome to room: 3!"));
    EXPECT_TRUE(chatHas(c, "User: Cora joined to room."));
    EXPECT_TRUE(chatHas(a, "User: Cora joined to room."));
    EXPECT_GE(played(c, "Select_a_name"), 1u);
    apps().shot(c, "lobby-three");
}

TEST_F(LobbyRoom, ComputerOpponentsStandBelowThePeopleInRoomsOneAndTen) {
    for (const int room : {1, 10}) {
        auto& a = player("Solo" + std::to_string(room), room);
        ASSERT_TRUE(waitIcon(a, "Solo" + std::to_string(room), "Status1"));
        const auto rows = labels(a);
        ASSERT_EQ(rows.size(), 11u);
        EXPECT_EQ(rows[0], "Solo" + std::to_string(room) + " (1000)");
        EXPECT_EQ(rows[1], "Zumbel Genius (1400)");
        EXPECT_EQ(rows[10], "Zumbel Clown (900)");
        EXPECT_EQ(rooms(a).LobyUsersList.rowAt(1).at("iconSource"), "ListIcon20Symbol");
        EXPECT_EQ(rooms(a).LobyUsersListPlus.rowAt(10).at("iconSource"), "Status1");
    }
    auto& other = player("Other", 4);
    EXPECT_TRUE(apps().waitFor([&] { return labels(other).size() == 1; }));
}

TEST_F(LobbyRoom, ChatShowsThreeColoursMarkupAsTypedAndSoundsForOthersOnly) {
    auto& a = player("Anna", 5);
    auto& b = player("Boris", 5);
    ASSERT_TRUE(waitIcon(a, "Boris", "Status1"));
    // The first tap empties the placeholder; the typed text goes out on Send.
    ASSERT_TRUE(a.harness().tap("LobbyInputText"));
    EXPECT_EQ(a.harness().textOf("LobbyInputText"), "");
    a.harness().typeText("<b>x</b> & y");
    const auto soundsBefore = b.harness().audio().played.size();
    ASSERT_TRUE(a.harness().tap("LobbySendButton"));
    EXPECT_EQ(a.harness().textOf("LobbyInputText"), "");
    // Nothing shows before the room relays it.
    EXPECT_FALSE(chatHas(a, "&lt;b&gt;x"));
    ASSERT_TRUE(waitChat(a, "&lt;b&gt;x&lt;/b&gt; &amp; y"));
    ASSERT_TRUE(waitChat(b, "&lt;b&gt;x&lt;/b&gt; &amp; y"));
    EXPECT_NE(chat(a).back().find(kOwnColour), std::string::npos);
    EXPECT_NE(chat(b).back().find(kOtherColour), std::string::npos);
    EXPECT_EQ(chat(b).back(), online::LobbyRoomClient::ChatStyle[2] +
                                  "<b>Anna: </b>&lt;b&gt;x&lt;/b&gt; &amp; y" +
                                  online::LobbyRoomClient::ChatStyle[3]);
    EXPECT_NE(chat(b).front().find(kServerColour), std::string::npos);
    EXPECT_NE(b.harness().textOf("LobbyTextArea").find("Anna: <b>x</b> & y"), std::string::npos);
    EXPECT_GT(b.harness().audio().played.size(), soundsBefore);
    // Enter sends too; an empty input and the placeholder send nothing.
    ASSERT_TRUE(a.harness().tap("LobbyInputText"));
    a.harness().typeText("second");
    a.harness().pressEnter();
    ASSERT_TRUE(waitChat(b, "second"));
    const auto lines = chat(b).size();
    rooms(a).lobby().LobbySendMessage("");
    rooms(a).lobby().LobbySendMessage("Message...");
    apps().advance(300);
    EXPECT_EQ(chat(b).size(), lines);
    // A user named like the server still shows as another user, never as a server line.
    rooms(b).lobby().LobbyAddHtmlText(ChatKind::Other, "Server", "hello");
    EXPECT_NE(chat(b).back().find(kOtherColour), std::string::npos);
    EXPECT_EQ(a.root().online.LobbyHtmlTextArray.size() <= online::LobbyRoomClient::kChatLines, true);
    EXPECT_EQ(rooms(a).LobbyInputText.maxChars(), 500);
}

TEST_F(LobbyRoom, TheFiftyFirstLineDropsTheFirst) {
    auto& a = player("Anna", 6);
    auto& lobby = rooms(a).lobby();
    state(a).LobbyHtmlTextArray.clear();
    for (int i = 1; i <= 51; ++i)
        lobby.LobbyAddHtmlText(ChatKind::Server, "Server", "line " + std::to_string(i) + ".");
    ASSERT_EQ(chat(a).size(), 50u);
    EXPECT_NE(chat(a).front().find("line 2."), std::string::npos);
    EXPECT_NE(chat(a).back().find("line 51."), std::string::npos);
    EXPECT_EQ(a.harness().textOf("LobbyTextArea").find("line 1."), std::string::npos);
}

TEST_F(LobbyRoom, LeavingAndRejoiningWriteTheirLinesAndKeepOneRowPair) {
    auto& a = player("Anna", 7);
    auto& b = player("Boris", 7);
    ASSERT_TRUE(waitIcon(a, "Boris", "Status1"));
    // Boris enters the room again: his old connection says -1 and closes, his new one joins. The two
    // connections reach the service in either order, so Anna sees his old row go once, by the -1 ("left
    // this room!") or by the new announcement ("left the room..."), and one row pair stays.
    clearChat(a);
    rooms(b).Enter();
    ASSERT_TRUE(waitChat(a, "User: Boris joined to room.")) << ::testing::PrintToString(chat(a));
    ASSERT_TRUE(apps().waitFor([&] { return iconOf(a, "Boris") == "Status1" && labels(a).size() == 2; }));
    EXPECT_EQ(labels(a).front(), "Boris (1000)");
    const auto oldRowGone = std::count_if(chat(a).begin(), chat(a).end(), [](const std::string& l) {
        return l.find("User: Boris left this room!") != std::string::npos ||
               l.find("User: Boris (1000) left the room...") != std::string::npos;
    });
    EXPECT_EQ(oldRowGone, 1) << ::testing::PrintToString(chat(a));
    // Back leaves for the lobby choice: the -1 goes out on the one connection before it closes, so the
    // others see him go by it.
    ASSERT_TRUE(b.harness().tap("BackFromRooms"));
    EXPECT_TRUE(b.root().screens().isVisible(ScreenId::ScreenLobby));
    EXPECT_FALSE(state(b).LobbyMode);
    ASSERT_TRUE(waitChat(a, "User: Boris left this room!")) << ::testing::PrintToString(chat(a));
    ASSERT_TRUE(apps().waitFor([&] { return labels(a).size() == 1; }));
    EXPECT_EQ(labels(a), std::vector<std::string>{"Anna (1000)"});
}

TEST_F(LobbyRoom, DuplicateRowsLeaveOneByOneAndStatusesOutOfRangeShowAsZero) {
    auto& a = player("Anna", 8);
    ASSERT_TRUE(waitIcon(a, "Anna", "Status1"));
    auto& lobby = rooms(a).lobby();
    lobby.LobbyAddUser("Ghost", "1200", 3, 1);
    lobby.LobbyAddUser("Eve", "1100", 99, 1);
    lobby.LobbyAddUser("Ghost", "1210.5", 5, 1);
    // Own statuses come back through the room and show by their code; 4 and unknown codes show as 0.
    const struct {
        const char* status;
        const char* icon;
    } cases[] = {{"2", "Status2"}, {"3", "Status3"},   {"4", "Status0"},
                 {"x", "Status0"}, {"1.9", "Status1"}, {"0", "Status0"}};
    for (const auto& k : cases) {
        rooms(a).lobby().send("CurrentStatus", std::string(k.status));
        ASSERT_TRUE(waitIcon(a, "Anna", k.icon)) << k.status;
    }
    EXPECT_EQ(
        rooms(a).LobyUsersList.rowAt(static_cast<std::size_t>(lobby.lastStatusRow("Eve"))).at("iconSource"),
        "ListIcon2");
    lobby.LobbyRemoveUser("Ghost");
    EXPECT_EQ(
        std::count_if(chat(a).begin(), chat(a).end(),
                      [](const std::string& l) { return l.find("User: Ghost (") != std::string::npos; }),
        2);
    EXPECT_EQ(lobby.lastStatusRow("Ghost"), -1);
}

TEST_F(LobbyRoom, AStoppedServiceSendsThePlayerBackToTheLobbyChoiceWithSorry) {
    auto& a = player("Anna", 9);
    ASSERT_TRUE(waitIcon(a, "Anna", "Status1"));
    const auto sorries = played(a, "Sorry");
    apps().service().restart();
    ASSERT_TRUE(apps().waitFor([&] { return a.root().screens().isVisible(ScreenId::ScreenLobby); }));
    EXPECT_EQ(played(a, "Sorry"), sorries + 1);
    EXPECT_FALSE(rooms(a).lobby().LobbyConnection);
    EXPECT_FALSE(state(a).LobbyMode);
}

TEST_F(LobbyRoom, AJoinAnswerAfterLeavingIsDisconnectedAtOnce) {
    auto& a = newApp("Anna");
    registered(a, "Anna");
    apps().advance(1500);
    state(a).OwnLobbyName = "Lobby11";
    state(a).OwnLobbyId = 11;
    a.root().screens().GoToScreenRooms();
    // Back before the answer: the answer that follows leaves the room again.
    ASSERT_TRUE(a.harness().tap("BackFromRooms"));
    apps().advance(1000);
    EXPECT_FALSE(rooms(a).lobby().LobbyConnection);
    auto& b = player("Boris", 11);
    // Boris's own row comes after the rows of those present; his marker line after everything before it.
    ASSERT_TRUE(waitIcon(b, "Boris", "Status1"));
    ASSERT_TRUE(roomSettled({&b}));
    EXPECT_EQ(labels(b), std::vector<std::string>{"Boris (1000)"});
}

TEST_F(LobbyRoom, TheRoomAndTheChallengePanelAsDrawn) {
    auto& a = player("Anna", 3, true);
    auto& b = player("Boris", 3, true);
    auto& c = player("Cora", 3, true);
    ASSERT_TRUE(waitIcon(a, "Cora", "Status1"));
    rooms(b).lobby().send("ChatLobby", std::string("Hello <all> & welcome"));
    ASSERT_TRUE(waitChat(a, "welcome"));
    apps().advance(500);
    apps().shot(a, "room3-anna");
    tapUser(a, "Boris");
    ASSERT_TRUE(waitChat(b, "Anna ask you for the game!"));
    apps().advance(500);
    apps().shot(a, "room3-asking");
    apps().shot(b, "room3-asked");
    EXPECT_TRUE(b.harness().isShown("YesRequest"));
    auto& d = player("Dora", 1, true);
    ASSERT_TRUE(waitIcon(d, "Dora", "Status1"));
    apps().advance(500);
    apps().shot(d, "room1-dora");
    EXPECT_EQ(labels(d).size(), 11u);
    (void)c;
}

TEST_F(LobbyRoom, ASecondConnectionOfOneUserReplacesHisRowPair) {
    auto& a = player("Anna", 12);
    auto& b = player("Boris", 12);
    ASSERT_TRUE(waitIcon(a, "Boris", "Status1"));
    // Boris signs in once more on another device and enters the same room.
    auto& again = newApp("Boris2");
    enter(again);
    sendLogin(again, "Boris", "pass-Boris");
    ASSERT_TRUE(waitMessage(again, "Logged as: Boris")) << message(again);
    apps().advance(1500);
    enterRoom(again, 12);
    ASSERT_TRUE(waitChat(a, "User: Boris (1000) left the room..."));
    ASSERT_TRUE(apps().waitFor([&] { return labels(a).size() == 2 && iconOf(a, "Boris") == "Status1"; }));
    EXPECT_EQ(labels(a), (std::vector<std::string>{"Boris (1000)", "Anna (1000)"}));
    (void)b;
}

TEST_F(LobbyRoom, TheReturnFromAMatchSendsReadyAndALostRoomLeavesAfterIt) {
    auto& a = player("Anna", 4);
    ASSERT_TRUE(waitIcon(a, "Anna", "Status1"));
    rooms(a).lobby().setOwnStatus(online::UserStatus::Busy);
    rooms(a).HideAllButtonsInRooms();
    ASSERT_TRUE(waitIcon(a, "Anna", "Status3"));
    rooms(a).RoomsAgainFromMulti();
    EXPECT_TRUE(a.harness().isShown("LobyUsersList"));
    EXPECT_FALSE(a.harness().isShown("Player1Request"));
    ASSERT_TRUE(waitIcon(a, "Anna", "Status1"));
    EXPECT_EQ(ownStatus(a), 1);
    // The service goes away during a match: the room stays until the match is left.
    a.root().multi.MatchStatus = match::MatchStatus::Yes;
    apps().service().restart();
    ASSERT_TRUE(apps().waitFor([&] { return !rooms(a).lobby().LobbyConnection; }));
    EXPECT_TRUE(a.root().screens().isVisible(ScreenId::ScreenRooms));
    a.root().multi.MatchStatus = match::MatchStatus::No;
    const auto sorries = played(a, "Sorry");
    rooms(a).RoomsAgainFromMulti();
    EXPECT_TRUE(a.root().screens().isVisible(ScreenId::ScreenLobby));
    EXPECT_EQ(played(a, "Sorry"), sorries + 1);
}
