/*
 * Carries an agreed challenge to an open match connection. The challenger passes through
 * OpenMultiGame and MatchCreated, the challenged player through StartMatch, JoinMultiGame and
 * MatchJoined, and both finish in handOver. OkChallengeInfo is the marker they share: a step name
 * followed by the challenge id, written before each request and compared again when the answer
 * arrives.
 */
#include "online/MatchHandOver.h"

#include "online/AccountState.h"
#include "online/ChallengeExchange.h"
#include "online/LobbyRoomClient.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"
#include "online/RoomsScreen.h"
#include "online/ServiceAccess.h"
#include "online/UserStatus.h"
#include "platform/Clip.h"
#include "platform/net/RoomMessage.h"
#include "platform/net/ServiceClient.h"

namespace online {

namespace pn = platform::net;

namespace {
// Sent both in the lobby message and in the joiner's message inside the room; StartMatch resets
// the challenge when the lobby message carries another word.
constexpr const char* kStart = "Start";
}

bool MatchHandOver::acting() const {
    auto& s = screen_;
    return s.online() && !s.ctx().match.running();
}

// With ChallengeInfo "A7", the step "OpenMultiGame" matches only the marker "OpenMultiGameA7". An
// empty id matches nothing, so a bare step name never counts as a live challenge.
bool MatchHandOver::atStep(const char* step) const {
    const auto& o = screen_.ctx().state;
    return !o.ChallengeInfo.empty() && o.OkChallengeInfo == step + o.ChallengeInfo;
}

void MatchHandOver::OpenMultiGame() {
    if (!acting())
        return;
    auto& s = screen_;
    auto& ctx = s.ctx();
    auto& o = ctx.state;
    auto& record = ctx.account.PlayerObject;
    // The number is used up before the room exists, so a failed creation never reuses it.
    const int room = s.lobby().profileInt("CreatedRoom") + 1;
    record.data["Profile"]["CreatedRoom"] = room;
    ctx.service.PlayerClient().save(record);
    // The marker must be in place before the request, because both callbacks test it with atStep.
    o.OkChallengeInfo = "OpenMultiGame" + o.ChallengeInfo;
    // The player's id and the room number form the room id: a stored CreatedRoom of 4 gives room 5
    // and, for the id "anna", "anna-5".
    o.MatchId = s.lobby().ownId() + "-" + std::to_string(room);
    ctx.service.PlayerClient().createJoinRoom(
        o.MatchId, "Match", true, {{"RoomMode", "Inicialization"}}, s.lobby().joinData("RegisterId"),
        [this](std::shared_ptr<pn::RoomConnection> c) { MatchCreated(std::move(c)); },
        [this](const pn::ServiceError&) { MatchCreatedError(); });
}

// Side 0 is the challenger, who created the room, and side 1 the player who joined it.
void MatchHandOver::handOver(std::shared_ptr<pn::RoomConnection> connection, int side) {
    auto& s = screen_;
    auto& ctx = s.ctx();
    s.lobby().setOwnStatus(UserStatus::Busy);
    ctx.state.MatchConnection = std::move(connection);
    ctx.state.OwnChallengePlace = side;
    // GoToMultiPageNow takes no arguments, so the connection and the side have to be in the state
    // before it runs.
    if (ctx.match.GoToMultiPageNow)
        ctx.match.GoToMultiPageNow();
    s.Go321.gotoAndStop(RoomsScreen::kGo321Rest);
    s.Go321.setVisible(true);
}

void MatchHandOver::MatchCreated(std::shared_ptr<pn::RoomConnection> connection) {
    if (!acting() || !atStep("OpenMultiGame") || !screen_.isVisible()) {
        connection->disconnect();
        return;
    }
    auto& o = screen_.ctx().state;
    // Once the marker has moved on, a repeated creation answer fails atStep and is disconnected,
    // and a late error no longer resets the challenge.
    o.OkChallengeInfo = "MatchCreated" + o.ChallengeInfo;
    handOver(std::move(connection), 0);
    // Sent only now that the room exists, so the id can be joined at once. The first field names
    // the opponent on the way out; the receiver finds the sender's id in its place.
    screen_.lobby().send("StartMatch", o.ChallengeUserId, o.ChallengeInfo, o.MatchId, std::string(kStart));
}

void MatchHandOver::MatchCreatedError() {
    if (screen_.online() && atStep("OpenMultiGame"))
        screen_.challenge().ChallengeReset(ChallengeExchange::Reset::MatchNotCreated);
}

void MatchHandOver::StartMatch(const pn::RoomMessage& m) {
    if (!acting())
        return;
    auto& s = screen_;
    auto& o = s.ctx().state;
    // The service names the sender; only the challenger of the open exchange, after this side said
    // Yes, is heard. Anyone else's "StartMatch" cannot end the exchange.
    if (s.challenge().challenger() || o.ChallengeUserId.empty() || m.getString(0) != o.ChallengeUserId ||
        !atStep("OkChallenge"))
        return;
    // The right person at the right step sent something that does not fit this challenge, so the
    // exchange is reset instead of the message being ignored.
    if (!o.LobbyMode || m.getString(1) != o.ChallengeInfo || m.getString(3) != kStart) {
        s.challenge().ChallengeReset(ChallengeExchange::Reset::UnexpectedStart);
        return;
    }
    o.MatchId = m.getString(2);
    // MatchJoined and MatchJoinedError look for this marker, so it is set before the join starts.
    o.OkChallengeInfo = "StartMatch" + o.ChallengeInfo;
    JoinMultiGame();
}

void MatchHandOver::JoinMultiGame() {
    if (!acting())
        return;
    auto& s = screen_;
    auto& ctx = s.ctx();
    ctx.service.PlayerClient().joinRoom(
        ctx.state.MatchId, s.lobby().joinData("RegisterId"),
        [this](std::shared_ptr<pn::RoomConnection> c) { MatchJoined(std::move(c)); },
        [this](const pn::ServiceError&) { MatchJoinedError(); });
}

void MatchHandOver::MatchJoined(std::shared_ptr<pn::RoomConnection> connection) {
    if (!acting() || !atStep("StartMatch") || !screen_.isVisible()) {
        connection->disconnect();
        return;
    }
    // The pointer is copied here, not moved as in MatchCreated, because the connection is still
    // needed for the announcement below.
    handOver(connection, 1);
    if (connection->connected())
        connection->send("StartMatch", std::string(kStart));
}

void MatchHandOver::MatchJoinedError() {
    if (screen_.online() && atStep("StartMatch"))
        screen_.challenge().ChallengeReset(ChallengeExchange::Reset::MatchNotJoined);
}

} // namespace online
