/*
 * Takes the player into a lobby room, turns the room's messages into user list rows and chat
 * lines, and leaves again. CreateOrJoinToLobby asks for the room, LobbyJoin fills the page and
 * stores the connection, and the attached handlers then change the page until lost or
 * CloseLobbyConnectionNow drops the connection. Row n of the names list and row n of the status
 * list belong to the same user, so both lists must gain and lose rows at the same index. The
 * message handlers of this class do nothing while online() is false.
 */
#include "online/LobbyRoomClient.h"

#include "base/AppContext.h"
#include "base/Sounds.h"
#include "online/AccountState.h"
#include "online/ChallengeExchange.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"
#include "online/ProfileValues.h"
#include "online/RoomsScreen.h"
#include "online/ServiceAccess.h"
#include "platform/Clip.h"
#include "platform/HtmlText.h"
#include "platform/ListControl.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/net/ServiceClient.h"

namespace online {

namespace pn = platform::net;

namespace {
constexpr const char* kPlaceholder = "Message...";
constexpr const char* kServer = "Server";
constexpr const char* kJoinKeys[] = {"Flag",    "Rating",  "Avatar",   "Avatar1",  "Avatar2",
                                     "Avatar3", "Avatar4", "Avatar5",  "Avatar6",  "Avatar7",
                                     "Avatar8", "Avatar9", "Avatar10", "Avatar11", "Avatar12"};

// The avatar icon of a names row: when a row is added the computer opponents' values (11 to 20) show
// their own symbols; a rating change draws every value outside 1 to 10 with the default icon.
std::string avatarIcon(int avatar, bool added) {
    if (avatar >= 1 && avatar <= 10)
        return "ListIcon" + std::to_string(avatar);
    // Value 14 gives ListIcon14Symbol for an added row but ListIcon2 after a rating change. A 0,
    // which joinData sends for a missing avatar, also ends at ListIcon2.
    if (added && avatar >= 11 && avatar <= 20)
        return "ListIcon" + std::to_string(avatar) + "Symbol";
    return "ListIcon2";
}

// User Ana with rating 1200 gets the label "Ana (1200)". The bare id is stored apart under UserId,
// because row lookups compare that and not the label.
platform::ListControl::Row namesRow(const std::string& userId, const std::string& rating, int avatar,
                                    bool added, bool local) {
    platform::ListControl::Row row{{"iconSource", avatarIcon(avatar, added)},
                                   {"label", userId + " (" + rating + ")"},
                                   {"UserId", userId}};
    if (local)
        row[LobbyRoomClient::kLocalKey] = "1";
    return row;
}

platform::ListControl::Row statusRow(const std::string& userId, int status) {
    return {{"iconSource", statusIcon(status)},
            {"label", ""},
            {"UserId", userId},
            {"CurrentStatus", std::to_string(status)}};
}

// The last row whose key UserId is the user, or -1.
int lastRowOf(const platform::ListControl& list, const std::string& userId) {
    // The test comes before the decrement, so the unsigned index never wraps: three rows are
    // visited as 2, 1, 0, and an empty list goes straight to -1.
    for (std::size_t i = list.length(); i-- > 0;) {
        const auto& row = list.rowAt(i);
        if (auto it = row.find("UserId"); it != row.end() && it->second == userId)
            return static_cast<int>(i);
    }
    return -1;
}

std::string opening(std::uint32_t color) {
    // Six digits and the terminator fit for colours up to FFFFFF; the zero padding keeps 0x003871
    // at the full six digits.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%06X", color);
    return std::string(R"(<P ALIGN="LEFT"><FONT FACE="Arial" SIZE="18" COLOR="#)") + hex + "\">";
}
} // namespace

// LobbyAddHtmlText uses the ChatKind value as the index here, so the order of the openings must
// match the enum and the closing must stay at 3.
const std::array<std::string, 4> LobbyRoomClient::ChatStyle = {opening(0x000000), opening(0x003871),
                                                               opening(0x990000), "</FONT></P>"};

LobbyRoomClient::LobbyRoomClient(RoomsScreen& screen) : screen_(screen) {}

// The handlers capture this object, and the connection is shared and may outlive it, so they are
// taken off here.
LobbyRoomClient::~LobbyRoomClient() {
    detachHandlers();
}

bool LobbyRoomClient::online() const {
    return screen_.online();
}

std::string LobbyRoomClient::ownId() const {
    return ProfileValues::textOf(screen_.ctx().account.PlayerObject, "UserId");
}

int LobbyRoomClient::profileInt(const std::string& key, int fallback) const {
    return ProfileValues::intOf(screen_.ctx().account.PlayerObject, key, fallback);
}

int LobbyRoomClient::ownStatus() const {
    return profileInt("CurrentStatus", 0);
}

void LobbyRoomClient::setOwnStatus(UserStatus status) {
    screen_.ctx().account.PlayerObject.data["Profile"]["CurrentStatus"] = code(status);
    send("CurrentStatus", std::to_string(code(status)));
}

void LobbyRoomClient::clear() {
    screen_.ctx().state.LobbyHtmlTextArray.clear();
    screen_.LobbyTextArea.setHtmlText("");
    screen_.LobyUsersList.removeAll();
    screen_.LobyUsersListPlus.removeAll();
}

// Profile values that are missing go out as "0", through profileInt's default. The caller must
// have set the value behind lastKey beforehand, since it is read from the profile here.
pn::ServiceClient::TextMap LobbyRoomClient::joinData(const std::string& lastKey) const {
    pn::ServiceClient::TextMap join{{"name", ownId()}};
    for (const char* key : kJoinKeys)
        join[key] = std::to_string(profileInt(key));
    join[lastKey] = std::to_string(profileInt(lastKey));
    return join;
}

void LobbyRoomClient::CreateOrJoinToLobby() {
    // Raised even when offline, so that an answer to an earlier request no longer matches. Both
    // callbacks carry their own number to compare.
    const int visit = ++visit_;
    if (!online())
        return;
    auto& ctx = screen_.ctx();
    // Must come before joinData, which copies this status into the data the room receives.
    ctx.account.PlayerObject.data["Profile"]["CurrentStatus"] = code(UserStatus::Initializing);
    auto join = joinData("CurrentStatus");
    const pn::ServiceClient::TextMap room{{"LobbyId", std::to_string(ctx.state.OwnLobbyId)}};
    ctx.service.PlayerClient().createJoinRoom(
        ctx.state.OwnLobbyName, "Lobby", true, room, join,
        [this, visit](std::shared_ptr<pn::RoomConnection> c) { LobbyJoin(std::move(c), visit); },
        [this, visit](const pn::ServiceError&) {
            // A failure that belongs to an earlier visit must not send the player out of the room
            // he has entered since.
            if (visit == visit_)
                LobbyError();
        });
}

void LobbyRoomClient::LobbyJoin(std::shared_ptr<pn::RoomConnection> connection, int visit) {
    if (!online())
        return;
    // An answer for a visit that has ended (the player left the room meanwhile) leaves at once, so no
    // stale connection keeps the player listed in a room he no longer sees.
    if (visit != visit_ || !screen_.isVisible()) {
        connection->disconnect();
        return;
    }
    auto& ctx = screen_.ctx();
    ctx.state.LobbyMode = true;
    lostDuringMatch_ = false;
    ctx.state.LobbyHtmlTextArray.clear();
    LobbyAddHtmlText(ChatKind::Server, kServer,
                     "Welcome to room: " + std::to_string(ctx.state.OwnLobbyId) + "!");
    screen_.LobyUsersList.removeAll();
    screen_.LobyUsersListPlus.removeAll();
    // Each opponent goes in at the top, so the last name ends up first and users who join later
    // stand above them all. The ratings are read by the same index as the names, so that list must
    // be at least as long. Avatars count from 11: the third name gets 13.
    if (ctx.state.OwnLobbyId == 1 || ctx.state.OwnLobbyId == 10)
        for (std::size_t i = 0; i < ctx.state.ZumbelOnlineNames.size(); ++i)
            LobbyAddUser(ctx.state.ZumbelOnlineNames[i], std::to_string(ctx.state.ZumbelRating[i]),
                         11 + static_cast<int>(i), code(UserStatus::Ready), true);
    // Stored before the next steps, because attachHandlers dereferences it and send does nothing
    // without it.
    LobbyConnection = std::move(connection);
    attachHandlers();
    screen_.ShowDefaultLobbyButtons();
    // Only the room is told here. The profile still holds Initializing until a CurrentStatus
    // message with the own id comes in, or setOwnStatus is called.
    send("CurrentStatus", std::to_string(code(UserStatus::Ready)));
    screen_.say("Select_a_name");
    attachChatHandlers();
}

// Every id is kept so that detachHandlers can take off exactly these handlers. It needs
// LobbyConnection to be set.
void LobbyRoomClient::attachHandlers() {
    auto& c = *LobbyConnection;
    auto on = [&](const char* type, void (LobbyRoomClient::*fn)(const pn::RoomMessage&)) {
        handlers_.push_back(
            c.addMessageHandler(type, [this, fn](const pn::RoomMessage& m) { (this->*fn)(m); }));
    };
    on("PlayerJoinedLobby", &LobbyRoomClient::LobbyUserJoinChat);
    on("PlayerLeftLobby", &LobbyRoomClient::LobbyUserLeftChat);
    on("CurrentStatus", &LobbyRoomClient::CurrentStatusMessage);
    on("ChatLobby", &LobbyRoomClient::LobbyNewMessage);
    on("Rating", &LobbyRoomClient::NewRating);
    handlers_.push_back(c.addMessageHandler("LobbyJoinedError", [this](const pn::RoomMessage&) {
        if (online())
            LobbyError();
    }));
    // These three messages bypass this class. The lambdas hold a reference to the exchange, so it
    // has to live as long as they stay attached.
    auto& challenge = screen_.challenge();
    handlers_.push_back(
        c.addMessageHandler("Challenge", [&challenge](const pn::RoomMessage& m) { challenge.Challenge(m); }));
    handlers_.push_back(c.addMessageHandler(
        "ChallengeAnswer", [&challenge](const pn::RoomMessage& m) { challenge.ChallengeAnswer(m); }));
    handlers_.push_back(c.addMessageHandler(
        "StartMatch", [&challenge](const pn::RoomMessage& m) { challenge.StartMatch(m); }));
    lostHandler_ = c.addDisconnectHandler([this] { lost(); });
}

// Can be called repeatedly: after the first call the id list is empty and lostHandler_ is 0, which
// stands for no handler. It has to run before LobbyConnection is reset, or the ids are forgotten
// without being removed from the connection.
void LobbyRoomClient::detachHandlers() {
    if (LobbyConnection) {
        for (auto id : handlers_)
            LobbyConnection->removeMessageHandler(id);
        if (lostHandler_)
            LobbyConnection->removeDisconnectHandler(lostHandler_);
    }
    handlers_.clear();
    lostHandler_ = 0;
}

void LobbyRoomClient::attachChatHandlers() {
    auto& input = screen_.LobbyInputText;
    // The first click empties the field and takes this handler off, so later clicks leave typed
    // text alone. The removal is the closure's last step, after which it uses nothing it captured.
    if (!input.hasClick("LobbyClearInputText"))
        input.addClick("LobbyClearInputText", [&input] {
            input.setText("");
            input.removeClick("LobbyClearInputText");
        });
    // Stays set after the room is left, hence the check for online and visible at each press.
    if (!input.onEnter)
        input.onEnter = [this] {
            if (online() && screen_.isVisible())
                LobbySendMessage(screen_.LobbyInputText.text());
        };
    screen_.LobbySendButton.addClick("LobbyButtonSendMessage",
                                     [this] { LobbySendMessage(screen_.LobbyInputText.text()); });
}

void LobbyRoomClient::LobbyError() {
    if (!online())
        return;
    screen_.say("Sorry");
    screen_.BackRoomsFunction();
}

// The service dropped the connection. The room cannot be used any more, so an open exchange ends and
// the player goes back to the lobby choice; during a match that waits for the return from it.
void LobbyRoomClient::lost() {
    detachHandlers();
    LobbyConnection.reset();
    if (!online())
        return;
    screen_.challenge().abandon();
    if (screen_.ctx().match.running()) {
        lostDuringMatch_ = true;
        return;
    }
    screen_.say("Sorry");
    screen_.BackRoomsFunction();
}

void LobbyRoomClient::CloseLobbyConnectionNow() {
    // Comes before the connection test, so a join still under way also counts as ended; LobbyJoin
    // then disconnects its late connection.
    ++visit_;
    if (!connected())
        return;
    // The order matters: the status needs a live connection, and with the handlers off before the
    // disconnect, a departure by choice does not run lost() with its message and page change.
    send("CurrentStatus", std::to_string(code(UserStatus::Leaving)));
    detachHandlers();
    LobbyConnection->disconnect();
    LobbyConnection.reset();
}

void LobbyRoomClient::LobbyAddUser(const std::string& userId, const std::string& rating, int avatar,
                                   int status, bool local) {
    if (!online())
        return;
    // Both inserts use index 0, which keeps the lists aligned and makes the last row of a user the
    // oldest.
    screen_.LobyUsersList.insertAt(0, namesRow(userId, rating, avatar, true, local));
    screen_.LobyUsersListPlus.insertAt(0, statusRow(userId, status));
}

void LobbyRoomClient::LobbyRemoveUser(const std::string& userId) {
    if (!online())
        return;
    auto& names = screen_.LobyUsersList;
    // Searches afresh after each removal, because the indices shift, and so clears duplicates too.
    // The chat line reads the label while the row still exists, giving for example "User: Ana
    // (1200) left the room...".
    for (int i = lastRowOf(names, userId); i >= 0; i = lastRowOf(names, userId)) {
        const auto index = static_cast<std::size_t>(i);
        LobbyAddHtmlText(ChatKind::Server, kServer,
                         "User: " + names.rowAt(index).at("label") + " left the room...");
        names.removeAt(index);
        screen_.LobyUsersListPlus.removeAt(index);
    }
}

int LobbyRoomClient::lastStatusRow(const std::string& userId) const {
    return lastRowOf(screen_.LobyUsersListPlus, userId);
}

void LobbyRoomClient::LobbyUserJoinChat(const pn::RoomMessage& m) {
    if (!online())
        return;
    const auto userId = m.getString(0);
    // Clears any older row first, so a user who joins again is listed once; in that case the chat
    // shows a leaving line before the joining one.
    LobbyRemoveUser(userId);
    LobbyAddHtmlText(ChatKind::Server, kServer, "User: " + userId + " joined to room.");
    // Rating, avatar and status are read at positions 3, 4 and 17.
    LobbyAddUser(userId, m.getString(3), m.getInt(4), m.getInt(17));
}

void LobbyRoomClient::LobbyUserLeftChat(const pn::RoomMessage& m) {
    if (online())
        LobbyRemoveUser(m.getString(0));
}

void LobbyRoomClient::CurrentStatusMessage(const pn::RoomMessage& m) {
    if (!online())
        return;
    const auto userId = m.getString(0);
    const int status = m.getInt(1);
    // The profile is updated before the row lookup, so the own status is kept even when the user
    // has no row.
    if (userId == ownId())
        screen_.ctx().account.PlayerObject.data["Profile"]["CurrentStatus"] = status;
    const int row = lastStatusRow(userId);
    if (row < 0)
        return;
    const auto index = static_cast<std::size_t>(row);
    // The index found in the status list serves for both lists. A PlayerLeftLobby that follows
    // finds this row gone and adds no second line for it.
    if (status == code(UserStatus::Leaving)) {
        screen_.LobyUsersList.removeAt(index);
        screen_.LobyUsersListPlus.removeAt(index);
        LobbyAddHtmlText(ChatKind::Server, kServer, "User: " + userId + " left this room!");
        return;
    }
    screen_.LobyUsersListPlus.replaceAt(index, statusRow(userId, status));
}

// The own rating is written to the profile and saved even when no row is found. The row index
// comes from the status list and is applied to the names list.
void LobbyRoomClient::NewRating(const pn::RoomMessage& m) {
    if (!online())
        return;
    const auto userId = m.getString(0);
    const auto rating = m.getString(1);
    auto& ctx = screen_.ctx();
    if (userId == ownId()) {
        ctx.account.PlayerObject.data["Profile"]["Rating"] = pn::RoomMessage::textToInt(rating);
        ctx.service.PlayerClient().save(ctx.account.PlayerObject);
    }
    // A computer opponent's row keeps its rating and its mark whatever arrives under its name.
    const int row = lastStatusRow(userId);
    if (row >= 0 && !screen_.LobyUsersList.rowAt(static_cast<std::size_t>(row)).contains(kLocalKey))
        screen_.LobyUsersList.replaceAt(static_cast<std::size_t>(row),
                                        namesRow(userId, rating, m.getInt(2), false, false));
}

void LobbyRoomClient::LobbyNewMessage(const pn::RoomMessage& m) {
    if (!online())
        return;
    const auto sender = m.getString(0);
    // LobbySendMessage adds nothing to the log itself; a line of the own user appears when the
    // room sends it back and is recognised here by its sender.
    LobbyAddHtmlText(sender == ownId() ? ChatKind::Own : ChatKind::Other, sender, m.getString(1));
}

void LobbyRoomClient::LobbySendMessage(const std::string& text) {
    // A refused text stays in the input, since the field is emptied only after sending. The
    // placeholder is refused so that pressing Send on an untouched field posts nothing.
    if (!online() || !connected() || text.empty() || text == kPlaceholder)
        return;
    // The service drops longer lines; the input already stops there.
    send("ChatLobby", text.substr(0, kMaxChatChars));
    screen_.LobbyInputText.setText("");
}

void LobbyRoomClient::LobbyAddHtmlText(ChatKind kind, const std::string& sender, const std::string& text) {
    if (!online())
        return;
    auto& ctx = screen_.ctx();
    // While the match screen is shown the line is still logged, only without sound. Own lines make
    // no sound in either case.
    const bool quiet = ctx.match.screenShown();
    if (kind == ChatKind::Server && !quiet)
        ctx.sounds.Message1Sound.play();
    else if (kind == ChatKind::Other && !quiet)
        ctx.sounds.Message2Sound.play();
    auto& lines = ctx.state.LobbyHtmlTextArray;
    // Sender and text are escaped separately from the surrounding tags, so a "<" in a name or
    // message is not taken as markup.
    lines.push_back(ChatStyle[static_cast<std::size_t>(kind)] + "<b>" + platform::HtmlText::escape(sender) +
                    ": </b>" + platform::HtmlText::escape(text) + ChatStyle[3]);
    // With 50 lines in the log, a new one makes 51 and the oldest is dropped.
    while (lines.size() > kChatLines)
        lines.erase(lines.begin());
    showChat();
}

// Rebuilds the whole text from the log each time, which also makes dropped lines disappear.
// Scrolling follows the new text, so that the end it reaches is that of the latest line.
void LobbyRoomClient::showChat() {
    std::string all;
    for (const auto& line : screen_.ctx().state.LobbyHtmlTextArray)
        all += line;
    auto& area = screen_.LobbyTextArea;
    area.setHtmlText(all);
    area.scrollToEnd(screen_.ctx().app.rt.stage.textMetrics());
}

} // namespace online
