/*
 * Keeps the map of rooms by id and routes room requests to them. A join resolves the session
 * token, finds or creates the room, asks it to admit the user, and only then ties session and room
 * together. Later messages reach the room through the session, and after each message or closed
 * connection the desk checks whether the room can be dropped. rooms_ and roomsBy_ must change
 * together, since the count per creator limits how many rooms a user may have. Nothing here locks,
 * so all calls belong on the logic thread.
 */
#include "service/RoomDesk.h"

#include "platform/net/Packet.h"
#include "platform/net/Protocol.h"
#include "platform/net/RoomMessage.h"
#include "service/AccountDesk.h"
#include "service/LobbyRoom.h"
#include "service/MatchRoom.h"
#include "service/ServiceContext.h"
#include "service/Session.h"
#include "service/TextRules.h"

namespace service {

namespace proto = platform::net::protocol;
namespace err = platform::net::protocol::error;

namespace {

constexpr std::size_t kMaxRoomIdLength = 64;
constexpr std::size_t kMaxRoomDataKeys = 16;
constexpr std::size_t kMaxRoomDataText = 64;

// A missing key, a value that is not a string and a text over the limit all give an empty string,
// so callers treat them alike. The length is in bytes.
std::string text(const nlohmann::json& b, const char* key, std::size_t maxLength) {
    const auto it = b.find(key);
    if (it == b.end() || !it->is_string() || it->get_ref<const std::string&>().size() > maxLength)
        return {};
    return it->get<std::string>();
}

bool roomDataValid(const nlohmann::json& j, std::size_t maxBytes) {
    if (!j.is_object() || j.size() > kMaxRoomDataKeys)
        return false;
    for (const auto& [k, v] : j.items())
        if (k.size() > kMaxRoomDataText || !v.is_string() ||
            v.get_ref<const std::string&>().size() > kMaxRoomDataText || !TextRules::clean(k) ||
            !TextRules::clean(v.get_ref<const std::string&>()))
            return false;
    // The limit is on the serialized form, so quotes, separators and escapes count as well as the
    // texts themselves.
    return j.dump().size() <= maxBytes;
}

} // namespace

RoomDesk::RoomDesk(ServiceContext& context, AccountDesk& accounts)
    : context_(context), accounts_(accounts), challenges_(context.settings.maxChallengesPerUser) {
    // The lobby rooms are the service's: they always exist, with the room data the app looks for.
    for (int n = 1; n <= kLobbyCount; ++n) {
        const std::string id = "Lobby" + std::to_string(n);
        // These rooms get no creator and are not counted in roomsBy_.
        rooms_[id] = std::make_shared<LobbyRoom>(context_, challenges_, id, true,
                                                 nlohmann::json{{"LobbyId", std::to_string(n)}});
    }
}

RoomDesk::~RoomDesk() = default;

// Compares whole names, so "Lobby12" gives 12, while "Lobby13" and "Lobby01" give 0.
int RoomDesk::lobbyNumber(const std::string& roomId) {
    for (int n = 1; n <= kLobbyCount; ++n)
        if (roomId == "Lobby" + std::to_string(n))
            return n;
    return 0;
}

void RoomDesk::prune() {
    challenges_.prune(context_.settings.now(), context_.settings.challengeTtlSeconds);
}

void RoomDesk::list(const std::shared_ptr<Session>& s, const platform::net::Packet& p) {
    const std::string type = text(p.body, "type", 32);
    nlohmann::json criteria = p.body.value("criteria", nlohmann::json::object());
    // Criteria that are not an object are treated as none, which matches every room.
    if (!criteria.is_object())
        criteria = nlohmann::json::object();
    std::size_t limit = kMaxListLimit;
    std::size_t offset = 0;
    // A negative, fractional or non-numeric limit or offset is ignored and the default stays. A
    // limit of 500 is cut to 100.
    if (const auto l = p.body.find("limit"); l != p.body.end() && l->is_number_unsigned())
        limit = std::min<std::size_t>(kMaxListLimit, l->get<std::size_t>());
    if (const auto o = p.body.find("offset"); o != p.body.end() && o->is_number_unsigned())
        offset = o->get<std::size_t>();
    nlohmann::json out = nlohmann::json::array();
    std::size_t skipped = 0;
    std::size_t bytes = 0;
    // The map is ordered by id, so pages follow one fixed order as long as the rooms stay the
    // same. It is text order: "Lobby10" comes before "Lobby2".
    for (const auto& [id, room] : rooms_) {
        if (out.size() >= limit)
            break;
        // Rooms without users are left out, the service's lobbies included.
        if (!room->visible() || room->type() != type || room->userCount() == 0)
            continue;
        bool fits = true;
        for (const auto& [k, v] : criteria.items())
            if (!room->roomData().contains(k) || room->roomData()[k] != v)
                fits = false;
        // Only rooms that match are counted as skipped, because the increment is not reached for
        // others. With offset 2 the first two matches are passed over and the third is listed.
        if (!fits || skipped++ < offset)
            continue;
        nlohmann::json entry = {{"id", id},
                                {"type", room->type()},
                                {"roomData", room->roomData()},
                                {"onlineUsers", room->userCount()}};
        // The answer stays small whatever the rooms hold; the rest is on the next page.
        bytes += entry.dump().size() + 1;
        // The entry that goes over the limit is not added, so a next request whose offset grows by
        // the number of rooms received begins with it.
        if (bytes > context_.settings.maxListBytes)
            break;
        out.push_back(std::move(entry));
    }
    s->answer(p.id, {{"rooms", std::move(out)}});
}

// Returns null once it has already sent the refusal, so the caller must not answer again. The new
// room is not yet in rooms_; join stores it after admission.
std::shared_ptr<Room> RoomDesk::create(const std::shared_ptr<Session>& s, std::uint32_t id,
                                       const std::string& roomId, const std::string& type, bool visible,
                                       const nlohmann::json& roomData) {
    if (type == "Lobby") {
        // Only the service's own lobby rooms exist; they are never made on request.
        s->refuseAndClose(id, err::kJoinRefused, "lobby rooms are the service's own");
        return nullptr;
    }
    if (type == "Match") {
        if (lobbyNumber(roomId) > 0) {
            s->refuseAndClose(id, err::kJoinRefused, "this room name is the service's");
            return nullptr;
        }
        // A user without live rooms has no entry. With a limit of 3, the request is refused when
        // the count has reached 3.
        if (const auto it = roomsBy_.find(s->user());
            it != roomsBy_.end() && it->second >= context_.settings.maxRoomsPerUser) {
            s->refuseAndClose(id, err::kJoinRefused, "you have too many rooms open");
            return nullptr;
        }
        // A match room exists only for an accepted challenge, and only its challenger makes it.
        auto* c = challenges_.acceptedWithoutRoom(s->user());
        if (!c) {
            s->refuseAndClose(id, err::kJoinRefused, "no accepted challenge to play");
            return nullptr;
        }
        auto room = std::make_shared<MatchRoom>(context_, challenges_, roomId, visible, roomData,
                                                std::array<std::string, 2>{c->challenger, c->target});
        // Ties the challenge to this room id, so the next search for an accepted challenge without
        // a room passes it over.
        challenges_.setRoom(c, roomId);
        // Must be set before join stores the room, because the count in roomsBy_ goes by the
        // creator.
        room->setCreator(s->user());
        room->open();
        return room;
    }
    s->refuseAndClose(id, err::kJoinRefused, "unknown room type");
    return nullptr;
}

// Everything that can refuse comes before setRoom, so a refused connection is never tied to a
// room.
void RoomDesk::join(const std::shared_ptr<Session>& s, const platform::net::Packet& p) {
    if (s->room())
        return s->refuse(p.id, err::kProtocol, "this connection is already in a room");
    const auto stored = accounts_.sessionOfToken(text(p.body, "token", 128));
    if (!stored)
        return s->refuseAndClose(p.id, err::kSessionExpired, "the session has expired; sign in again");
    // Has to come before create, which reads the user from the session for the room limit and the
    // challenge.
    s->signIn(stored->name, stored->expires);
    const std::optional<std::string> user = stored->name;
    const std::string roomId = text(p.body, "id", kMaxRoomIdLength);
    // An id over 64 bytes also arrives here as empty, since text refuses it.
    if (roomId.empty() || !TextRules::clean(roomId))
        return s->refuseAndClose(p.id, err::kProtocol, "a room id has 1 to 64 characters");
    const nlohmann::json joinData = p.body.value("joinData", nlohmann::json::object());

    std::shared_ptr<Room> room;
    if (const auto it = rooms_.find(roomId); it != rooms_.end())
        room = it->second;
    if (p.kind == proto::kCreateJoinRoom) {
        const std::string type = text(p.body, "type", 32);
        // Create-or-join enters an existing room only if the requested type matches; its roomData
        // and visible fields are then ignored.
        if (room && room->type() != type)
            return s->refuseAndClose(p.id, err::kJoinRefused, "a room with this id has another type");
        if (!room) {
            const nlohmann::json roomData = p.body.value("roomData", nlohmann::json::object());
            if (!roomDataValid(roomData, context_.settings.maxRoomDataBytes))
                return s->refuseAndClose(p.id, err::kProtocol, "room data is a small map of texts");
            // A room is visible when the field is absent; a value that is not a boolean makes it
            // hidden.
            const auto visible = p.body.find("visible");
            room =
                create(s, p.id, roomId, type,
                       visible == p.body.end() || (visible->is_boolean() && visible->get<bool>()), roomData);
            if (!room)
                return;
            JoinData parsed;
            if (auto refusal = room->admit(*user, joinData, parsed))
                return s->refuseAndClose(p.id, refusal->code, refusal->message); // the new room is not kept
            // Stored only after admission, so a refused creator leaves neither a map entry nor a
            // count behind.
            rooms_[roomId] = room;
            // forgetIfDone takes this count back when the room goes; the two must stay paired, or
            // a creator would stay at the limit.
            if (!room->creator().empty())
                ++roomsBy_[room->creator()];
            // The session knows its room before the answer goes out, so a message or a close that
            // follows finds it.
            s->setRoom(room);
            s->answer(p.id, {{"roomId", roomId}});
            room->join(s, parsed);
            return;
        }
    } else if (!room) {
        return s->refuseAndClose(p.id, err::kNotFound, "no such room");
    }
    // Reached for a room that already exists, by either kind of request.
    JoinData parsed;
    if (auto refusal = room->admit(*user, joinData, parsed))
        return s->refuseAndClose(p.id, refusal->code, refusal->message);
    s->setRoom(room);
    s->answer(p.id, {{"roomId", roomId}});
    room->join(s, parsed);
}

void RoomDesk::send(const std::shared_ptr<Session>& s, const platform::net::Packet& p) {
    // This copy keeps the room alive through the call, even if handling the message detaches the
    // session from it.
    auto room = s->room();
    if (!room)
        return s->refuse(p.id, err::kProtocol, "not in a room");
    auto m = platform::net::RoomMessage::fromJson(p.body);
    if (!m)
        return s->refuse(p.id, err::kProtocol, "malformed room message");
    room->message(s, *m);
    // A message can be what makes a room disposable, so this is checked here as well as on close.
    forgetIfDone(room);
}

void RoomDesk::closed(const std::shared_ptr<Session>& s) {
    auto room = s->room();
    if (!room)
        return;
    // Cleared first, so a second call for the same session returns early and the room sees one
    // leave.
    s->setRoom(nullptr);
    room->leave(s);
    forgetIfDone(room);
}

void RoomDesk::forgetIfDone(const std::shared_ptr<Room>& room) {
    if (!room->disposable())
        return;
    const auto it = rooms_.find(room->id());
    // Compares the room itself and not just its id: another room may have taken the id since, and
    // it must not be erased in place of this one.
    if (it == rooms_.end() || it->second != room)
        return;
    // Rooms without a creator were never counted and find no entry. A count of 2 drops to 1 and
    // stays; a count of 1 drops to 0 and its entry is removed, so the map holds only users with
    // live rooms.
    if (const auto by = roomsBy_.find(room->creator()); by != roomsBy_.end() && --by->second == 0)
        roomsBy_.erase(by);
    rooms_.erase(it);
}

} // namespace service
