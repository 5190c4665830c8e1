#pragma once

#include "SignInApp.h"

#include "online/ChallengeExchange.h"
#include "online/LobbyRoomClient.h"
#include "online/OnlineState.h"
#include "online/RoomsScreen.h"
#include "platform/ListControl.h"
#include "shell/ScreenSwitcher.h"

#include <string>
#include <vector>

// Signed-in app copies that enter a lobby room as the lobby choice would send them there: the room's
// name and number set, then the room screen entered.
class LobbyRoomApps : public SignInApps {
  protected:
    online::RoomsScreen& rooms(harness::GameApp& a) {
        return a.root().screens().pageAs<online::RoomsScreen>(shell::ScreenId::ScreenRooms);
    }
    online::OnlineState& state(harness::GameApp& a) { return a.root().online; }

    void enterRoom(harness::GameApp& a, int room) {
        state(a).OwnLobbyName = "Lobby" + std::to_string(room);
        state(a).OwnLobbyId = room;
        a.root().screens().GoToScreenRooms();
        ASSERT_TRUE(apps().waitFor([&] { return state(a).LobbyMode && rooms(a).lobby().connected(); }));
    }
    // A new registered player in the room.
    harness::GameApp& player(const std::string& name, int room, bool drawn = false) {
        auto& a = drawn ? apps().add(name, true) : newApp(name);
        registered(a, name);
        apps().advance(1500);
        enterRoom(a, room);
        return a;
    }

    std::vector<std::string> column(harness::GameApp& a, bool statuses, const char* key) {
        auto& list = statuses ? rooms(a).LobyUsersListPlus : rooms(a).LobyUsersList;
        std::vector<std::string> out;
        for (const auto& row : list.rows())
            out.push_back(row.at(key));
        return out;
    }
    std::vector<std::string> labels(harness::GameApp& a) { return column(a, false, "label"); }
    std::vector<std::string> statusIcons(harness::GameApp& a) { return column(a, true, "iconSource"); }
    std::string iconOf(harness::GameApp& a, const std::string& user) {
        const int row = rooms(a).lobby().lastStatusRow(user);
        return row < 0 ? ""
                       : rooms(a).LobyUsersListPlus.rowAt(static_cast<std::size_t>(row)).at("iconSource");
    }
    const std::vector<std::string>& chat(harness::GameApp& a) { return state(a).LobbyHtmlTextArray; }
    void clearChat(harness::GameApp& a) {
        state(a).LobbyHtmlTextArray.clear();
        rooms(a).LobbyTextArea.setHtmlText("");
    }
    // In the markup of a line, or in the chat as shown.
    bool chatHas(harness::GameApp& a, const std::string& part) {
        if (a.harness().textOf("LobbyTextArea").find(part) != std::string::npos)
            return true;
        for (const auto& line : chat(a))
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
    bool waitChat(harness::GameApp& a, const std::string& part) {
        return apps().waitFor([&] { return chatHas(a, part); });
    }
    bool waitIcon(harness::GameApp& a, const std::string& user, const std::string& icon) {
        return apps().waitFor([&] { return iconOf(a, user) == icon; });
    }
    // Waits until what the copies sent to their room before this call has reached all of them; only their
    // clocks move meanwhile. Each says a marker line, and the room relays what one connection sends in
    // order, so once every copy shows every marker, the statuses, answers and echoes sent before the
    // markers have arrived everywhere. (A status read before that may still be an echo of an earlier one.)
    bool roomSettled(const std::vector<harness::GameApp*>& copies) {
        const std::string mark = "settled-" + std::to_string(++settles_) + "-";
        for (auto* x : copies)
            rooms(*x).lobby().send("ChatLobby", mark + rooms(*x).lobby().ownId());
        return apps().waitFor(
            [&] {
                for (auto* x : copies)
                    for (auto* from : copies)
                        if (!chatHas(*x, mark + rooms(*from).lobby().ownId()))
                            return false;
                return true;
            },
            copies);
    }
    // A tap on the names row of a user, as the player makes it.
    void tapUser(harness::GameApp& a, const std::string& user) {
        auto& list = rooms(a).LobyUsersList;
        const int row = rooms(a).lobby().lastStatusRow(user);
        ASSERT_GE(row, 0) << user;
        auto* cell = list.cellOf(static_cast<std::size_t>(row));
        ASSERT_NE(cell, nullptr) << user;
        ASSERT_TRUE(a.harness().tap(*cell));
    }
    int ownStatus(harness::GameApp& a) { return rooms(a).lobby().ownStatus(); }

  private:
    int settles_ = 0;
};
