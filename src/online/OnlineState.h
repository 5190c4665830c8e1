#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "online/OwnStatus.h"
#include "platform/Version.h"

namespace platform {
class TextField;
class Clip;
class Bitmap;
class BitmapData;
class DisplayObject;
class ListControl;
} // namespace platform
namespace platform::net {
class RoomConnection;
}

namespace online {

// Account, lobby choice, lobby room and challenge state of the online part. The service client and the
// connections are added by the online code itself; start-up only gives the plain fields their start values.
struct OnlineState {
    // Account.
    bool IsImportedPlugin = false;
    std::string GameID = platform::build::kGameId;
    int RegisteredUsers = 0;
    online::OwnStatus OwnStatus = online::OwnStatus::LogOut;
    bool IsBlinkingNow = false;
    platform::TextField* UserNameField = nullptr;
    platform::TextField* UserEmailField = nullptr;
    platform::TextField* UserPasswordField = nullptr;
    platform::Clip* ZumbelAvatarPicture = nullptr;
    // Portrait canvases (240 by 300) of the profile and the two challenge panels, and their bitmaps.
    std::shared_ptr<platform::BitmapData> BMD, BMD1, BMD2;
    platform::Bitmap* BitMapa = nullptr;
    platform::Bitmap* BitMapa1 = nullptr;
    platform::Bitmap* BitMapa2 = nullptr;

    // Lobby choice.
    std::string OwnLobbyName = "Lobby1";
    int OwnLobbyId = 1;
    bool IsOnLobbySelectPage = false;
    std::array<int, 12> NewRooms{};
    int AllUsersInGame = 0;
    std::uint64_t OnlyRefreshRoomsTimeId = 0;

    // Lobby room and challenges.
    bool LobbyMode = false;
    std::vector<std::string> LobbyHtmlTextArray;
    std::string ChallengeUserId;
    std::string ChallengeInfo;
    std::string OkChallengeInfo;
    std::string MatchId;
    int OwnChallengePlace = -1;
    // The match room's connection, from its creation or join until the match closes it.
    std::shared_ptr<platform::net::RoomConnection> MatchConnection;
    std::string AddNewText;
    std::string NewHtmlText;
    // The lobby room's names list and the status list beside it (rows parallel); made by the room.
    platform::ListControl* LobyUsersList = nullptr;
    platform::ListControl* LobyUsersListPlus = nullptr;

    // The ten computer opponents of lobby rooms 1 and 10.
    std::array<std::string, 10> ZumbelOnlineNames;
    std::array<int, 10> ZumbelRating{};
    std::array<std::array<int, 12>, 10> ZumbelPartsOnline{};
};

} // namespace online
