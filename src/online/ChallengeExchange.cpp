/*
 * Runs the handshake as a state machine in the shared online state: ChallengeInfo holds the
 * exchange's id, ChallengeUserId the other party and OkChallengeInfo the progress token.
 * AskForGame opens an exchange for the challenger, Challenge for the challenged. The token starts
 * equal to the id and gains a prefix as the exchange moves on, so a handler can tell the stage by
 * comparing the two. ChallengeReset and abandon empty the id and put a fixed word in the token,
 * which leaves delayed checks of the ended exchange with nothing to match.
 */
#include "online/ChallengeExchange.h"

#include "base/AppContext.h"
#include "online/ComputerOpponents.h"
#include "online/LobbyRoomClient.h"
#include "online/MatchHandOver.h"
#include "online/MedalClass.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"
#include "online/Portrait.h"
#include "online/RoomsScreen.h"
#include "online/UserStatus.h"
#include "platform/Bitmap.h"
#include "platform/Clip.h"
#include "platform/ListControl.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/TextField.h"
#include "platform/net/RoomMessage.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace online {

namespace {
constexpr const char* kServer = "Server";
// An id with this value counts as closed, just like an empty one.
constexpr const char* kFinished = "Finished";
constexpr int kPortrait = 1;
constexpr double kPictureScale = 118.0 / 240.0;

// Profile keys count from 1 and Parts from 0: k = 0 reads "Avatar1", k = 11 reads "Avatar12".
std::string ownPartKey(std::size_t k) {
    return "Avatar" + std::to_string(k + 1);
}
} // namespace

ChallengeExchange::ChallengeExchange(RoomsScreen& screen) : screen_(screen) {}

bool ChallengeExchange::multi() const {
    return screen_.online();
}

bool ChallengeExchange::open() const {
    const auto& id = screen_.ctx().state.ChallengeInfo;
    return !id.empty() && id != kFinished;
}

int ChallengeExchange::medalFrame(int rating) {
    // The lowest class wears the panel's last frame; the others their class number plus 1.
    const int cls = medalClass(rating);
    // Class 1 therefore shows frame 2, and no class from 0 up shows frame 1.
    return cls == 0 ? 5 : cls + 1;
}

// Timers and answers are matched by this id, so two exchanges must not share one. The counter
// separates ids made within the same second on this client, and the random part makes a clash with
// another client's id unlikely.
std::string ChallengeExchange::newChallengeId() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char when[40];
    std::strftime(when, sizeof when, "%a %b %d %H:%M:%S %Y", &local);
    // Spreads a random fraction over 32 bits: 0.5 gives 2147483647, printed as 7fffffff.
    const auto salt = static_cast<unsigned>(screen_.ctx().app.rt.random.next() * 4294967295.0);
    char tail[24];
    // The longest tail is two spaces, ten counter digits and eight hex digits, 20 characters and
    // the terminator, which fits the 24 bytes.
    std::snprintf(tail, sizeof tail, " %d %08x", ++counter_, salt);
    return std::string(when) + tail;
}

// Fills one side with either a portrait drawn from parts or a ready picture. Avatar n sits on
// frame n + 1, so frame 2, the place of avatar 1, carries the drawn portrait.
void ChallengeExchange::showSide(int side, int avatar, int flag, int rating, const Parts& parts,
                                 const std::string& name) {
    auto& s = screen_;
    auto& o = s.ctx().state;
    auto& picture = side == 1 ? s.Player1Request : s.Player2Request;
    auto* bitmap = side == 1 ? o.BitMapa1 : o.BitMapa2;
    // Takes the portrait of the last showing off the picture first; otherwise it would stay on top
    // of a ready picture chosen below.
    if (bitmap && bitmap->parent() == &picture)
        s.portraitRest().addChild(*bitmap);
    // With a clip of 10 frames, avatars 1 to 9 are known; 0, 10 and negative numbers count as the
    // portrait.
    const bool known = avatar >= 1 && avatar + 1 <= std::max(1, picture.totalFrames());
    if ((avatar == kPortrait || !known) && bitmap) {
        // A picture choice the panel cannot show counts as the own figure, as the profile shows it.
        picture.gotoAndStop(2);
        auto& portrait = s.portrait();
        portrait.SetAvatar(parts);
        auto drawn = portrait.DrawPortrait();
        if (side == 1)
            o.BMD1 = drawn;
        else
            o.BMD2 = drawn;
        // The state was given the drawing above because this move leaves the local variable spent.
        bitmap->setBitmapData(std::move(drawn));
        picture.addChild(*bitmap);
        // The bitmap is a child of the picture and takes on its scale, so that scale is divided
        // out. With the picture at 0.5 the bitmap gets about 0.983, which shows at 118/240 again.
        // The floor of 0.01 prevents a division by zero.
        bitmap->setScale(kPictureScale / std::max(0.01, picture.scaleX()));
        bitmap->setPosition(0, 0);
    } else {
        picture.gotoAndStop(avatar + 1);
    }
    auto& flagClip = side == 1 ? s.Flag1Request : s.Flag2Request;
    // A flag number outside the clip's frames, which a message could carry, falls back to frame 1.
    flagClip.gotoAndStop(flag >= 1 && flag <= flagClip.totalFrames() ? flag : 1);
    (side == 1 ? s.Medal1Request : s.Medal2Request).gotoAndStop(medalFrame(rating));
    (side == 1 ? s.Name1Request : s.Name2Request).setText(name);
}

// The challenger calls this for side 1 and the challenged for side 2, so both clients show the
// challenger on the left.
void ChallengeExchange::showOwnSide(int side) {
    auto& lobby = screen_.lobby();
    Parts parts{};
    for (std::size_t k = 0; k < parts.size(); ++k)
        parts[k] = lobby.profileInt(ownPartKey(k));
    showSide(side, lobby.profileInt("Avatar", kPortrait), lobby.profileInt("Flag", 1),
             lobby.profileInt("Rating", 1000), parts, lobby.ownId());
}

// Shows only what both roles share. The buttons differ by role, so the callers switch those on
// themselves.
void ChallengeExchange::openPanel() {
    auto& s = screen_;
    platform::DisplayObject* panel[] = {&s.RequestBack,   &s.Player1Request, &s.Flag1Request,
                                        &s.Medal1Request, &s.Name1Request,   &s.Player2Request,
                                        &s.Flag2Request,  &s.Medal2Request,  &s.Name2Request};
    for (auto* item : panel)
        item->setVisible(true);
}

// Attaches all three buttons whatever the role; each handler tests challenger_ itself and ignores
// the wrong side.
void ChallengeExchange::attachPanelHandlers() {
    auto& s = screen_;
    s.CancelRequest.addClick("LobbyCancelRequest", [this] { LobbyCancelRequest(); });
    s.YesRequest.addClick("LobbyAcceptRequest", [this] { LobbyAcceptRequest(); });
    s.NoRequest.addClick("LobbyDeclineRequest", [this] { LobbyDeclineRequest(); });
}

// Opens an exchange as challenger. The refusals for an own row or a player who is not ready come
// before any change to the token, the own status or the panel.
void ChallengeExchange::AskForGame() {
    if (!multi())
        return;
    auto& s = screen_;
    auto& ctx = s.ctx();
    auto& o = ctx.state;
    auto& names = s.LobyUsersList;
    const int index = names.selectedIndex();
    if (index < 0)
        return;
    ctx.match.settle();
    // -1 stands for no computer opponent; ZumbelChallengeAnswer sets the index when the target is
    // one.
    ctx.ZumbelOnlineId = -1;
    const auto& row = names.rowAt(static_cast<std::size_t>(index));
    const auto target = row.at("UserId");
    const bool computer = ComputerOpponents::isLocal(row);
    auto& lobby = s.lobby();
    if (target == lobby.ownId()) {
        lobby.LobbyAddHtmlText(ChatKind::Server, kServer, "You can't play with yourself!");
        s.say("Try_again");
        names.clearSelection();
        s.LobyUsersListPlus.clearSelection();
        return;
    }
    // The two lists run in parallel, status row i belonging to names row i. When the status row is
    // missing, the player counts as Initializing and is refused below.
    const auto& statusList = s.LobyUsersListPlus;
    const int status = static_cast<std::size_t>(index) < statusList.length()
                           ? platform::net::RoomMessage::textToInt(
                                 statusList.rowAt(static_cast<std::size_t>(index)).at("CurrentStatus"))
                           : code(UserStatus::Initializing);
    if (status != code(UserStatus::Ready)) {
        lobby.LobbyAddHtmlText(ChatKind::Server, kServer, "Selected player is bussy!");
        s.say("Try_again");
        return;
    }
    challenger_ = true;
    s.glide(265, -50);
    lobby.setOwnStatus(UserStatus::Request);
    s.HideAllButtonsInRooms();
    lobby.LobbyAddHtmlText(ChatKind::Server, kServer, "You sent a new request... Moment...");
    s.say("Good_choice");
    showOwnSide(1);
    // The opponent's looks come only with the answer, so this side loses any old portrait and
    // shows fixed frames until then.
    if (o.BitMapa2 && o.BitMapa2->parent() == &s.Player2Request)
        s.portraitRest().addChild(*o.BitMapa2);
    s.Player2Request.gotoAndStop(3);
    s.Flag2Request.gotoAndStop(1);
    s.Medal2Request.gotoAndStop(5);
    openPanel();
    o.ChallengeUserId = target;
    s.Name2Request.setText(target);
    o.ChallengeInfo = newChallengeId();
    // A token equal to the id marks the waiting stage, which cancelling and the handling of a
    // "Yes" both require.
    o.OkChallengeInfo = o.ChallengeInfo;
    s.WaitRequest.setVisible(true);
    s.CancelRequest.setVisible(true);
    attachPanelHandlers();
    if (lobby.connected()) {
        if (computer)
            s.computers().ZumbelChallengeAnswer();
        else
            lobby.send("Challenge", o.ChallengeUserId, o.ChallengeInfo);
    }
    // Read after the branch above on purpose: a computer opponent's answer has by then changed the
    // token and set the status to Busy, and the check, which asks for Request, does nothing. For a
    // real player it is still the bare id, which a "Yes" replaces.
    const auto token = o.OkChallengeInfo;
    ctx.app.Delay(kNoAnswerMs, [this, token] { CancelRequestIfNoAnswer(token); });
}

// Opens the exchange on the challenged side. The message holds the sender's id at 0, flag at 2,
// rating at 3, avatar at 4, the twelve parts at 5 to 16 and the challenge id at 18.
void ChallengeExchange::Challenge(const platform::net::RoomMessage& m) {
    auto& s = screen_;
    auto& ctx = s.ctx();
    auto& lobby = s.lobby();
    // A client that is not ready refuses with the sender's own challenge id and leaves the state
    // of its current exchange untouched.
    if (!multi() || ctx.match.running() || lobby.ownStatus() != code(UserStatus::Ready)) {
        lobby.send("ChallengeAnswer", m.getString(0), m.getString(18), "No");
        return;
    }
    auto& o = ctx.state;
    challenger_ = false;
    ctx.ZumbelOnlineId = -1;
    s.glide(265, -50);
    s.HideAllButtonsInRooms();
    s.RequestBack.setVisible(true);
    lobby.setOwnStatus(UserStatus::Request);
    o.ChallengeUserId = m.getString(0);
    lobby.LobbyAddHtmlText(ChatKind::Server, kServer, o.ChallengeUserId + " ask you for the game!");
    s.say("This_question_is_for_you");
    Parts parts{};
    for (std::size_t k = 0; k < parts.size(); ++k)
        parts[k] = m.getInt(5 + k);
    showSide(1, m.getInt(4), m.getInt(2), m.getInt(3), parts, o.ChallengeUserId);
    showOwnSide(2);
    openPanel();
    // Takes over the challenger's id instead of making one, so both clients compare against the
    // same value.
    o.ChallengeInfo = m.getString(18);
    o.OkChallengeInfo = o.ChallengeInfo;
    s.WaitRequest.setVisible(true);
    s.NoRequest.setVisible(true);
    s.YesRequest.setVisible(true);
    attachPanelHandlers();
    const auto token = o.OkChallengeInfo;
    // This side gives up after 7 seconds, well inside the challenger's 15, and its reset sends a
    // "No", so the challenger need not wait for its own time-out.
    ctx.app.Delay(kAnswerMs, [this, token] { CancelAnswerTime(token); });
}

void ChallengeExchange::LobbyAcceptRequest() {
    auto& s = screen_;
    auto& ctx = s.ctx();
    auto& o = ctx.state;
    if (!multi() || challenger_ || !open() || o.OkChallengeInfo != o.ChallengeInfo || ctx.match.running())
        return;
    s.YesRequest.setVisible(false);
    s.NoRequest.setVisible(false);
    // The new token disarms the pending answer-time check and makes a second click on either
    // button fail the stage test.
    o.OkChallengeInfo = "OkChallenge" + o.ChallengeInfo;
    s.lobby().LobbyAddHtmlText(ChatKind::Server, kServer, "Ok. Moment...");
    s.lobby().send("ChallengeAnswer", o.ChallengeUserId, o.ChallengeInfo, "Yes");
    s.say("Let's_play");
    // The check holds on to this exchange's token, so it cannot end a later exchange early.
    const auto token = o.OkChallengeInfo;
    ctx.app.Delay(kConfirmationMs, [this, token] { ReturnIfSomeError(token); });
}

// Allowed only before an answer is given. The "No" itself is sent by ChallengeReset.
void ChallengeExchange::LobbyDeclineRequest() {
    auto& ctx = screen_.ctx();
    auto& o = ctx.state;
    if (!multi() || challenger_ || !open() || o.OkChallengeInfo != o.ChallengeInfo || ctx.match.running())
        return;
    ChallengeReset(Reset::Decline);
}

// The challenger can withdraw only while the token is the bare id; once a "Yes" has arrived the
// exchange runs on to the match.
void ChallengeExchange::LobbyCancelRequest() {
    auto& o = screen_.ctx().state;
    if (!multi() || !challenger_ || !open() || o.OkChallengeInfo != o.ChallengeInfo ||
        screen_.lobby().ownStatus() != code(UserStatus::Request))
        return;
    ChallengeReset(Reset::Cancel);
}

// Runs for each challenge sent, 15 seconds later. The captured token still matches only if no
// answer, cancel or newer challenge has replaced it.
void ChallengeExchange::CancelRequestIfNoAnswer(const std::string& token) {
    auto& ctx = screen_.ctx();
    if (!multi() || ctx.state.OkChallengeInfo != token ||
        screen_.lobby().ownStatus() != code(UserStatus::Request) || ctx.match.running())
        return;
    ChallengeReset(Reset::NoAnswer);
}

// The challenged side's counterpart: accepting, declining or a received refusal has already
// changed the token and turns this into a no-op.
void ChallengeExchange::CancelAnswerTime(const std::string& token) {
    auto& ctx = screen_.ctx();
    if (!multi() || ctx.state.OkChallengeInfo != token ||
        screen_.lobby().ownStatus() != code(UserStatus::Request) || ctx.match.running())
        return;
    ChallengeReset(Reset::AnswerTime);
}

// Ends an accepted exchange whose match never came. The token must be both the captured one and
// the accepted form of the current id, so any later stage stops the reset.
void ChallengeExchange::ReturnIfSomeError(const std::string& token) {
    auto& ctx = screen_.ctx();
    auto& o = ctx.state;
    if (!multi() || o.OkChallengeInfo != token || o.OkChallengeInfo != "OkChallenge" + o.ChallengeInfo ||
        screen_.lobby().ownStatus() != code(UserStatus::Request) || !screen_.isVisible() ||
        ctx.match.running())
        return;
    ChallengeReset(Reset::Confirmation);
}

// Handles the other party's verdict, with the sender at 0, the challenge id at 1, "Yes" or a
// refusal at 2 and a chat text at 3. A "Yes" also brings flag, rating and avatar at 5 to 7 and the
// parts from 8.
void ChallengeExchange::ChallengeAnswer(const platform::net::RoomMessage& m) {
    auto& s = screen_;
    auto& ctx = s.ctx();
    auto& o = ctx.state;
    // Only the other party of the open exchange, about this exchange, before the match runs.
    if (!multi() || ctx.match.running() || !open() || m.getString(1) != o.ChallengeInfo ||
        m.getString(0) != o.ChallengeUserId)
        return;
    const auto& id = o.ChallengeInfo;
    // Both names are references into the shared state, so token changes as soon as OkChallengeInfo
    // is assigned; the stage tests must read it before that.
    const auto& token = o.OkChallengeInfo;
    if (m.getString(2) == "Yes") {
        // A Yes answers only a challenger still waiting.
        if (!challenger_ || token != id)
            return;
        o.OkChallengeInfo = "YesChallenge" + id;
        s.say("Let's_play");
        s.CancelRequest.setVisible(false);
        s.WaitRequest.setVisible(false);
        o.ChallengeUserId = m.getString(0);
        s.Name2Request.setText(o.ChallengeUserId);
        s.lobby().LobbyAddHtmlText(ChatKind::Server, kServer, m.getString(3));
        Parts parts{};
        for (std::size_t k = 0; k < parts.size(); ++k)
            parts[k] = m.getInt(8 + k);
        showSide(2, m.getInt(7), m.getInt(5), m.getInt(6), parts, o.ChallengeUserId);
        OpenMultiGame();
        return;
    }
    // A refusal counts even after a "Yes", up to the stage where the match has been created. At a
    // later one, such as "StartMatch" plus the id, it is ignored.
    const bool beforeStart = token == id || token == "OkChallenge" + id || token == "YesChallenge" + id ||
                             token == "OpenMultiGame" + id || token == "MatchCreated" + id;
    if (beforeStart)
        ChallengeReset(Reset::RefusalReceived, m.getString(3));
}

void ChallengeExchange::StartMatch(const platform::net::RoomMessage& m) {
    screen_.handOver().StartMatch(m);
}

void ChallengeExchange::OpenMultiGame() {
    ++handOvers_;
    screen_.handOver().OpenMultiGame();
}

// Unlike ChallengeReset it sends nothing and leaves the own status, the panel and the match alone.
void ChallengeExchange::abandon() {
    auto& o = screen_.ctx().state;
    if (!open())
        return;
    o.ChallengeInfo.clear();
    o.ChallengeUserId.clear();
    o.OkChallengeInfo = "FindAgain";
}

// The common end of a failed exchange: one table row gives the words and switches for the cause,
// and the switch below does the match steps that differ.
void ChallengeExchange::ChallengeReset(Reset trigger, const std::string& text) {
    struct Row {
        bool glide;
        // Whether a "No" goes out; false for a received refusal, since the other side has already
        // ended the exchange.
        bool refusal;
        const char* token;
        const char* line; // null: the message's own text
        const char* mascot;
    };
    // Indexed by the value of Reset, so the rows must keep the order of that enum; a new cause
    // needs its row at the same place.
    static const Row rows[] = {
        {true, true, "FindAgain", "Choose your opponent!", "Ok"},
        {true, true, "FindAgain", "Sorry, no answer!", "Time_is_up"},
        {true, true, "FindAgain", "Choose your opponent!", "Ok"},
        {true, true, "FindAgain", "Sorry, the answer time has expired!", "Time_is_up"},
        {true, true, "FindAgain", "Sorry, the confirmation time has expired!", "Time_is_up"},
        {true, false, "FindAgain", nullptr, "Sorry"},
        {true, true, "FindAgain", "Error! Choose your opponent!", "Sorry"},
        {true, true, "FindAgain", "Error! Choose your opponent!", "Sorry"},
        {false, true, "WaitAgain", "Error! Choose your opponent!", "Sorry"},
    };
    const Row& row = rows[static_cast<std::size_t>(trigger)];
    auto& s = screen_;
    auto& ctx = s.ctx();
    auto& o = ctx.state;
    auto& lobby = s.lobby();
    if (row.glide)
        s.glide(300, -50);
    // Must come before the clearing below, because the message carries both the user and the id.
    if (row.refusal)
        lobby.send("ChallengeAnswer", o.ChallengeUserId, o.ChallengeInfo, "No");
    o.ChallengeInfo.clear();
    o.ChallengeUserId.clear();
    o.OkChallengeInfo = row.token;
    // From here on Challenge accepts requests again, so the old id and token have to be gone by
    // now.
    lobby.setOwnStatus(UserStatus::Ready);
    // NoAnswer and Decline leave the match side alone; the other causes end the parts named in
    // their case.
    switch (trigger) {
    case Reset::Cancel:
        ctx.match.settle();
        break;
    case Reset::AnswerTime:
        ctx.ZumbelOnlineId = -1;
        break;
    case Reset::Confirmation:
        ctx.match.closeConnection();
        break;
    case Reset::RefusalReceived:
        ctx.match.teardown();
        break;
    case Reset::MatchNotCreated:
    case Reset::MatchNotJoined:
        ctx.match.settle();
        ctx.match.teardown();
        ctx.match.closeConnection();
        break;
    case Reset::UnexpectedStart:
        ctx.match.teardown();
        ctx.match.closeConnection();
        break;
    case Reset::NoAnswer:
    case Reset::Decline:
        break;
    }
    s.LobyUsersList.clearSelection();
    s.LobyUsersListPlus.clearSelection();
    s.HideAllButtonsInRooms();
    s.ShowDefaultLobbyButtons();
    lobby.LobbyAddHtmlText(ChatKind::Server, kServer, row.line ? row.line : text);
    s.say(row.mascot);
}

} // namespace online
