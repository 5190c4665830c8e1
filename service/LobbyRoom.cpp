/*
 * Keeps the list of users present in the lobby and turns each incoming message into frames for
 * everyone or for one other member. A user passes admit, then join, which replaces an older
 * connection of the same name, shows the newcomer who is present and announces them. message looks
 * the sender up by session, so the name it relays comes from the member list, and hands challenges
 * to three handlers that share their state through the ChallengeBook. members_ serves lookups and
 * audience_ serves broadcasts, so both must change together.
 */
#include "service/LobbyRoom.h"

#include <algorithm>

#include "platform/net/Protocol.h"
#include "service/AccountRules.h"
#include "service/ChallengeBook.h"
#include "service/ServiceContext.h"
#include "service/Session.h"
#include "service/Storage.h"
#include "service/TextRules.h"

namespace service {

using platform::net::RoomMessage;
using platform::net::ServiceError;
namespace err = platform::net::protocol::error;

namespace {
// Both limits are inclusive: a challenge id of 80 bytes passes and one of 81 is dropped.
constexpr std::size_t kMaxChallengeIdLength = 80;
constexpr std::size_t kMaxRoomIdLength = 64;
} // namespace

LobbyRoom::LobbyRoom(ServiceContext& context, ChallengeBook& challenges, std::string id, bool visible,
                     nlohmann::json roomData)
    : Room(std::move(id), "Lobby", visible, std::move(roomData)), context_(context), challenges_(challenges) {
}

std::optional<ServiceError> LobbyRoom::admit(const std::string& user, const nlohmann::json& joinData,
                                             JoinData& parsed) {
    std::string why;
    auto data = JoinData::parse(joinData, JoinData::Kind::Lobby, why);
    if (!data)
        return ServiceError{err::kInvalidJoinData, why};
    // Members are found by data.name from here on, so a name other than the user id would let one
    // user stand in the list as another.
    if (data->name != user)
        return ServiceError{err::kInvalidJoinData, "the join data's name must be your user id"};
    if (AccountRules::isReserved(user))
        return ServiceError{err::kJoinRefused, "this name is reserved"};
    // A user who is already present gets in even when the room is full, because join swaps the
    // entry instead of adding one.
    if (!find(user) && members_.size() >= context_.settings.lobbyCapacity)
        return ServiceError{err::kRoomFull, "the room is full"};
    parsed = std::move(*data);
    return std::nullopt;
}

LobbyRoom::Member* LobbyRoom::find(const std::string& user) {
    for (auto& m : members_)
        if (m.data.name == user)
            return &m;
    return nullptr;
}

LobbyRoom::Member* LobbyRoom::memberOf(const std::shared_ptr<Session>& session) {
    for (auto& m : members_)
        if (m.session == session)
            return &m;
    return nullptr;
}

void LobbyRoom::broadcast(const RoomMessage& m) {
    audience_.send(frameOf(m));
}

void LobbyRoom::sendTo(Member& to, const RoomMessage& m) {
    to.session->push(frameOf(m));
}

// The order of the fields is what receivers rely on. onChallenge reuses this list and appends the
// challenge id, so a field added here shifts the "Challenge" message too.
RoomMessage LobbyRoom::announcement(const Member& m) const {
    RoomMessage a("PlayerJoinedLobby", {});
    a.add(m.data.name);
    a.add(std::string());
    a.add(std::to_string(m.data.flag));
    a.add(std::to_string(m.rating));
    a.add(std::to_string(m.data.avatar));
    for (const int p : m.data.parts)
        a.add(std::to_string(p));
    a.add(std::to_string(m.data.status));
    return a;
}

void LobbyRoom::join(const std::shared_ptr<Session>& session, const JoinData& data) {
    if (Member* old = find(data.name)) {
        // A second connection of the same user takes the place of the first, without a leave notice.
        auto previous = old->session;
        // The session was copied out first because erase destroys the entry, after which old no
        // longer points to this member.
        members_.erase(members_.begin() + (old - members_.data()));
        audience_.remove(*previous);
        previous->setRoom(nullptr);
        // The entry is already gone, so a leave for this session finds no member and sends no
        // notice.
        previous->close("replaced by a newer connection");
    }
    Member m{session, data, context_.storage.standing(data.name).rating};
    // The newcomer is not in the list yet and so meets itself only in the broadcast below. With A
    // and B present, C receives A, B, C, while A and B receive just C.
    for (const auto& present : members_)
        session->push(frameOf(announcement(present)));
    members_.push_back(std::move(m));
    audience_.add(*session);
    broadcast(announcement(members_.back()));
}

void LobbyRoom::leave(const std::shared_ptr<Session>& session) {
    Member* m = memberOf(session);
    if (!m)
        return;
    // Copied because erase invalidates m, and the notice still needs the name.
    const std::string user = m->data.name;
    members_.erase(members_.begin() + (m - members_.data()));
    audience_.remove(*session);
    broadcast(RoomMessage("PlayerLeftLobby", {user}));
}

void LobbyRoom::message(const std::shared_ptr<Session>& session, const RoomMessage& m) {
    // A session without an entry, such as one that was replaced, is ignored.
    Member* from = memberOf(session);
    if (!from)
        return;
    const std::string& type = m.type();
    if (type == "CurrentStatus") {
        if (m.size() < 1)
            return;
        from->data.status = m.getInt(0);
        broadcast(RoomMessage(type, {from->data.name, std::to_string(from->data.status)}));
    } else if (type == "ChatLobby") {
        // The length limit applies to the stripped text, and a line with nothing left after
        // stripping is dropped.
        const std::string text = TextRules::strip(m.getString(0));
        if (m.size() < 1 || text.empty() || text.size() > kMaxChatLength)
            return;
        broadcast(RoomMessage(type, {from->data.name, text}));
    } else if (type == "Rating") {
        // The rating shown is the service's own, whatever the sender claims.
        from->rating = context_.storage.standing(from->data.name).rating;
        broadcast(RoomMessage(
            type, {from->data.name, std::to_string(from->rating), std::to_string(from->data.avatar)}));
    } else if (type == "Challenge") {
        onChallenge(*from, m);
    } else if (type == "ChallengeAnswer") {
        onChallengeAnswer(*from, m);
    } else if (type == "StartMatch") {
        onStartMatch(*from, m);
    }
}

void LobbyRoom::onChallenge(Member& from, const RoomMessage& m) {
    const std::string target = m.getString(0);
    const std::string id = m.getString(1);
    Member* to = find(target);
    // The target must be present and must not be the sender; a bad challenge is dropped without an
    // answer.
    if (!to || to == &from || id.empty() || id.size() > kMaxChallengeIdLength)
        return;
    if (!TextRules::clean(id))
        return;
    challenges_.open(from.data.name, target, id, context_.settings.now());
    // 0 challenger, 1 -, 2 flag, 3 rating, 4 avatar, 5..16 parts, 17 status, 18 challenge id.
    RoomMessage c("Challenge", announcement(from).values());
    c.add(id);
    sendTo(*to, c);
}

void LobbyRoom::onChallengeAnswer(Member& from, const RoomMessage& m) {
    const std::string target = m.getString(0);
    const std::string id = m.getString(1);
    const std::string answer = m.getString(2);
    Member* to = find(target);
    // The lookup can return a challenge that either of the two opened, so the direction is checked
    // separately below.
    auto* c = challenges_.between(from.data.name, target, id);
    if (!to || !c)
        return;
    // Any answer other than "Yes" counts as a refusal. It may come from either side and also after
    // acceptance, which is how a challenger withdraws.
    const bool yes = answer == "Yes";
    if (yes && (c->target != from.data.name || c->accepted))
        return; // only the challenged user accepts, once
    RoomMessage out("ChallengeAnswer", {from.data.name, id, answer});
    out.add(yes ? from.data.name + " accepted the challenge." : from.data.name + " called the game off.");
    out.add(std::string());
    out.add(std::to_string(from.data.flag));
    out.add(std::to_string(from.rating));
    out.add(std::to_string(from.data.avatar));
    for (const int p : from.data.parts)
        out.add(std::to_string(p));
    // The record is updated before the answer goes out. After drop, c must not be used again.
    if (yes)
        c->accepted = true;
    else
        challenges_.drop(c);
    sendTo(*to, out);
}

void LobbyRoom::onStartMatch(Member& from, const RoomMessage& m) {
    const std::string target = m.getString(0);
    const std::string id = m.getString(1);
    std::string roomId = m.getString(2);
    Member* to = find(target);
    auto* c = challenges_.between(from.data.name, target, id);
    // Only the challenger may start, and only between acceptance and the closing of the match
    // room.
    if (!to || !c || c->challenger != from.data.name || !c->accepted || c->roomClosed ||
        roomId.size() > kMaxRoomIdLength)
        return;
    if (!c->matchRoom.empty())
        roomId = c->matchRoom; // the room the service made for this challenge, whatever the sender wrote
    sendTo(*to, RoomMessage("StartMatch", {from.data.name, id, roomId, m.getString(3)}));
}

} // namespace service
