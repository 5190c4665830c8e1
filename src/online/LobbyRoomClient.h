#pragma once

#include "online/ChatKind.h"
#include "online/UserStatus.h"
#include "platform/net/RoomConnection.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace online {

class RoomsScreen;

// The lobby room's connection and what arrives on it: the join, the two parallel user lists (names
// with avatar icons and ratings, and statuses), the chat log and the own status. The challenge exchange
// runs over the same connection through `send`.
class LobbyRoomClient {
  public:
    static constexpr std::size_t kChatLines = 50;
    static constexpr int kMaxChatChars = 500;
    // The names row key that marks a computer opponent's row.
    static constexpr const char* kLocalKey = "Local";
    // ChatStyle: the openings of server, own and other users' lines, and the closing of every line.
    static const std::array<std::string, 4> ChatStyle;

    explicit LobbyRoomClient(RoomsScreen& screen);
    ~LobbyRoomClient();

    void CreateOrJoinToLobby();
    void LobbyError();
    // A row at the top of both lists; `local` marks a computer opponent, which only this client lists.
    void LobbyAddUser(const std::string& userId, const std::string& rating, int avatar, int status,
                      bool local = false);
    void LobbyRemoveUser(const std::string& userId);
    // The markup of one chat line, for the lobby's and the match's logs alike: the opening of its kind,
    // the sender in bold with ": ", the text, the closing; sender and text escaped.
    static std::string chatLine(ChatKind kind, const std::string& sender, const std::string& text);
    // Appends a line to a chat log, dropping the oldest beyond kChatLines.
    static void appendLine(std::vector<std::string>& log, std::string line);
    // One chat line: the opening of its kind, the escaped sender and text, the closing.
    void LobbyAddHtmlText(ChatKind kind, const std::string& sender, const std::string& text);
    void LobbySendMessage(const std::string& text);
    // Sends status -1, takes the handlers off and leaves the room, when connected; else nothing.
    void CloseLobbyConnectionNow();
    // Empties the chat log and both lists.
    void clear();
    // Attaches the chat input's and Send button's handlers where absent.
    void attachChatHandlers();

    // Sends only while the connection exists and is connected.
    template <class... Values> void send(const std::string& type, Values&&... values) {
        if (LobbyConnection && LobbyConnection->connected())
            LobbyConnection->send(type, std::forward<Values>(values)...);
    }
    bool connected() const { return LobbyConnection && LobbyConnection->connected(); }
    // The own status: set locally and sent at once.
    void setOwnStatus(UserStatus status);
    int ownStatus() const;
    std::string ownId() const;
    int profileInt(const std::string& key, int fallback = 0) const;
    // The room join data: the own user id as `name`, flag, rating and look, and one more profile value
    // (the lobby's `CurrentStatus`, the match room's `RegisterId`), each as decimal text.
    std::map<std::string, std::string> joinData(const std::string& lastKey) const;

    // Index of the last (oldest) row of the user in the status list, or -1.
    int lastStatusRow(const std::string& userId) const;
    // Whether the connection was lost while a match ran; the return from the match then leaves the room.
    bool lostDuringMatch() const { return lostDuringMatch_; }

    std::shared_ptr<platform::net::RoomConnection> LobbyConnection;

  private:
    void LobbyJoin(std::shared_ptr<platform::net::RoomConnection> connection, int visit);
    void attachHandlers();
    void detachHandlers();
    void lost();
    void LobbyUserJoinChat(const platform::net::RoomMessage& m);
    void LobbyUserLeftChat(const platform::net::RoomMessage& m);
    void CurrentStatusMessage(const platform::net::RoomMessage& m);
    void NewRating(const platform::net::RoomMessage& m);
    void LobbyNewMessage(const platform::net::RoomMessage& m);
    void showChat();
    bool online() const;

    RoomsScreen& screen_;
    std::vector<platform::net::RoomConnection::HandlerId> handlers_;
    platform::net::RoomConnection::HandlerId lostHandler_ = 0;
    // Raised at every entry and every leaving, so a join answer knows whether its visit is still on.
    int visit_ = 0;
    bool lostDuringMatch_ = false;
};

} // namespace online
