/*
 * Carries the online match's talk with its room: it registers handlers for the room's messages,
 * sends commands, and turns what arrives into changes of the match state and calls to the screen.
 * The two clients run in lock step: a sent command takes effect when the room echoes it, and the
 * opponent's command waits until this client has reached the matching mode. begin must run for
 * each new match, as it clears seats and decks and attaches the handlers. A watchdog and timed
 * guards leave the match when the room or the opponent falls silent.
 */
#include "match/MatchProtocol.h"

#include "base/AppContext.h"
#include "base/MatchSettings.h"
#include "base/ScreenHost.h"
#include "match/DeckString.h"
#include "match/MatchChat.h"
#include "match/MatchContext.h"
#include "match/MatchControls.h"
#include "match/MatchScreen.h"
#include "match/MatchState.h"
#include "match/MultiDealCycle.h"
#include "match/RelayedMove.h"
#include "online/OnlineState.h"
#include "online/RoomsScreen.h"
#include "platform/Clip.h"
#include "platform/net/RoomMessage.h"
#include "table/Card.h"
#include "table/TableContext.h"
#include "table/TableState.h"

namespace match {

namespace pn = platform::net;

namespace {
constexpr const char* kServer = "Server";
// Frames where the count-down picture starts to play for the steps 3, 2 and 1, thirty frames
// apart.
constexpr int kThree = 61, kTwo = 31, kOne = 1;
constexpr int kOverlayStart = 3;
// The marker's frames during play are 28 + 20 x side, so side 1 gives 48.
constexpr int kOpponentTurnMarker = 48;

// Places come from messages and serve as array indices, so they pass this test before use.
bool isPlace(int place) {
    return place == 0 || place == 1;
}
} // namespace

// The handlers capture this object and must not stay on the connection after it is gone.
MatchProtocol::~MatchProtocol() {
    detach();
}

// Both places stay -1 until the player's own join is announced, and the emptied decks fail the
// check at "Start", so nothing of an earlier match can start this one. Without a connection it
// stops after the reset.
void MatchProtocol::begin() {
    auto& ctx = screen_.ctx();
    auto& m = ctx.state;
    m.OwnMatchPlace = -1;
    m.OpponentMatchPlace = -1;
    m.MultiCards = {};
    placeIds_ = {};
    ctx.table.match.NumberOfPlayers = 2;
    // Calling begin twice on one connection would otherwise handle each message twice.
    detach();
    auto connection = ctx.online.MatchConnection;
    if (!connection)
        return;
    // Ties a message type to a method and keeps the handler's id, which detach needs to remove it.
    auto on = [&](const char* type, void (MatchProtocol::*fn)(const pn::RoomMessage&)) {
        handlers_.push_back(connection->addMessageHandler(
            type, [this, fn](const pn::RoomMessage& msg) { (this->*fn)(msg); }));
    };
    on("RoomInfo", &MatchProtocol::MatchRoomInfo);
    on("CancelMatch", &MatchProtocol::PlayerCancelMatch);
    on("PlayerJoinedMatch", &MatchProtocol::PlayerJoinedMatch);
    on("PlayerLeftMatch", &MatchProtocol::PlayerLeftMatch);
    on("Prepare", &MatchProtocol::MatchPrepare);
    on("DeckCards", &MatchProtocol::ServerDeckCards);
    on("Command", &MatchProtocol::MatchCommand);
    on("Winner", &MatchProtocol::MatchWinner);
    handlers_.push_back(connection->addMessageHandler(
        "MatchChat", [this](const pn::RoomMessage& msg) { screen_.chat().MatchNewMessage(msg); }));
    lostHandler_ = connection->addDisconnectHandler([this] { lost(); });
}

// Can be called repeatedly: the list is emptied and lostHandler_ returns to 0, which stands for no
// handler. If the connection is already gone, the ids are simply forgotten.
void MatchProtocol::detach() {
    if (auto& connection = screen_.ctx().online.MatchConnection) {
        for (auto id : handlers_)
            connection->removeMessageHandler(id);
        if (lostHandler_)
            connection->removeDisconnectHandler(lostHandler_);
    }
    handlers_.clear();
    lostHandler_ = 0;
}

void MatchProtocol::CloseMatchConnectionNow() {
    auto& connection = screen_.ctx().online.MatchConnection;
    if (!connection)
        return;
    // Comes before the disconnect, so that closing on purpose does not run lost().
    detach();
    // The shared pointer is emptied before the disconnect, so code that runs during it already
    // finds no match connection.
    auto closing = std::move(connection);
    connection.reset();
    if (closing->connected())
        closing->disconnect();
}

// The service dropped the room: the connection can carry nothing more, so it is let go of at once; the
// server watchdog then ends the match.
void MatchProtocol::lost() {
    // Has to come before the reset, because detach reaches the handlers through the connection.
    detach();
    screen_.ctx().online.MatchConnection.reset();
}

// Sends phase, own place, two numbers, the cards and the phase's tag. The room puts the sender's
// id in front, so MatchCommand reads the phase at 1, the place at 2 and the numbers at 3 and 4.
// Without a live connection the command is dropped silently.
void MatchProtocol::sendCommand(CommandPhase phase, int a, int b, const std::string& cards) {
    auto& ctx = screen_.ctx();
    auto& connection = ctx.online.MatchConnection;
    if (connection && connection->connected())
        connection->send("Command", std::string(phaseText(phase)), ctx.state.OwnMatchPlace, a, b, cards,
                         std::string(phaseTag(phase)));
}

void MatchProtocol::sendWinner(int place) {
    auto& connection = screen_.ctx().online.MatchConnection;
    if (connection && connection->connected())
        connection->send("Winner", place);
}

void MatchProtocol::resetWatchdog() {
    screen_.controls().ServerIdentification.gotoAndStop(1);
}

// The common way out when the room is silent, the decks are unusable or a relayed move does not
// fit the table.
void MatchProtocol::abandon() {
    screen_.ctx().state.MatchStatus = MatchStatus::No;
    screen_.say("Sorry");
    screen_.BackMultiFunction();
}

// Runs the keep-alive and the watchdog of a match between two people; against a computer opponent
// there is no peer to watch, so it ends after raising the clock.
void MatchProtocol::tick() {
    auto& ctx = screen_.ctx();
    auto& m = ctx.state;
    if (!screen_.online() || !screen_.running())
        return;
    auto& c = screen_.controls();
    ctx.app.host.putOnTop(c.MainClock);
    if (screen_.computerMatch())
        return;
    // Counts first and compares after, so with a limit of N the message goes out on tick N + 1.
    // The same beat makes the chat button blink again while lines are unread, which the counter
    // shows by a frame above 1.
    if (++m.MobileId > kKeepAliveTicks) {
        m.MobileId = 0;
        if (c.ChatInMatchUnreaded.currentFrame() > 1)
            c.ChatInMatch.gotoAndPlay(2);
        // The receiver does nothing with a Confirmation; its arrival alone resets the watchdog
        // there.
        sendCommand(CommandPhase::Confirmation, 0, m.NumberOfDeals);
    }
    auto& watchdog = c.ServerIdentification;
    // The picture's frame is itself the counter: a message sets it to 1, and ten silent ticks
    // later it stands at 11. It stops at the last frame, 38, so other code must not move this
    // clip.
    watchdog.gotoAndStop(std::min(watchdog.currentFrame() + 1, MatchControls::kWatchdogFrames));
    if (watchdog.currentFrame() > kWatchdogLimit)
        abandon();
}

void MatchProtocol::MatchRoomInfo(const pn::RoomMessage& m) {
    if (!screen_.online())
        return;
    // A message from the room proves the line is alive, so the handlers here reset the watchdog
    // before they look at the content.
    resetWatchdog();
    auto& ctx = screen_.ctx();
    if (auto* rooms = ctx.lobbyRoom.screen ? ctx.lobbyRoom.screen() : nullptr)
        rooms->LobbyMatchName.setVisible(true);
    // The deal cycle is made for two; the room's count is only shown.
    ctx.table.match.NumberOfPlayers = 2;
    screen_.chat().MatchAddHtmlText(kServer, "Room: " + m.getString(0) + " ( " + std::to_string(m.getInt(1)) +
                                                 " players )");
}

void MatchProtocol::PlayerJoinedMatch(const pn::RoomMessage& msg) {
    if (!screen_.online())
        return;
    resetWatchdog();
    auto& m = screen_.ctx().state;
    const std::string id = msg.getString(0);
    const int place = msg.getInt(1);
    // A place other than 0 or 1 seats nobody, but the chat line still appears.
    if (isPlace(place)) {
        placeIds_[static_cast<std::size_t>(place)] = id;
        // The player learns his place from his own join, and the opponent gets the other one: own
        // 1 makes the opponent 0.
        if (id == screen_.ownUserId()) {
            m.OwnMatchPlace = place;
            m.OpponentMatchPlace = place == 0 ? 1 : 0;
        }
    }
    // Places count from 0 and are shown from 1. The wider type keeps the addition from overflowing
    // on an extreme number.
    screen_.chat().MatchAddHtmlText(kServer,
                                    id + " - Place: " + std::to_string(static_cast<long long>(place) + 1));
}

// Whoever leaves loses: if the own id left, the opponent's place wins, otherwise the own place
// does.
void MatchProtocol::PlayerLeftMatch(const pn::RoomMessage& msg) {
    if (!screen_.online())
        return;
    resetWatchdog();
    auto& ctx = screen_.ctx();
    const std::string id = msg.getString(0);
    screen_.chat().MatchAddHtmlText(kServer, id + " left this room.");
    if (id == screen_.ownUserId()) {
        screen_.WinnerInThisMatchMulti(ctx.state.OpponentMatchPlace);
        return;
    }
    // The request sign to hide is the other player's: with the own challenge place 0 that is
    // Player2Request.
    if (auto* rooms = ctx.lobbyRoom.screen ? ctx.lobbyRoom.screen() : nullptr)
        (ctx.online.OwnChallengePlace == 0 ? rooms->Player2Request : rooms->Player1Request).setVisible(false);
    screen_.WinnerInThisMatchMulti(ctx.state.OwnMatchPlace);
}

void MatchProtocol::PlayerCancelMatch(const pn::RoomMessage&) {
    if (!screen_.online())
        return;
    resetWatchdog();
    auto& ctx = screen_.ctx();
    // Finished makes the match's animation chains stop at their next step while the return below
    // is still waiting.
    ctx.state.MainModeMulti = MatchMode::Finished;
    ctx.state.MatchStatus = MatchStatus::No;
    ctx.state.IsWinnerShowed = true;
    screen_.chat().MatchAddHtmlText(kServer, "Second player left this room!");
    screen_.say("Sorry");
    ctx.app.Delay(kCancelReturnMs, [this] { screen_.BackMultiFunction(); });
}

// The decks of both deals come in one message, one string for each deal in order. One unusable
// deck spoils the match, since both clients must deal the same cards.
void MatchProtocol::ServerDeckCards(const pn::RoomMessage& msg) {
    if (!screen_.online())
        return;
    resetWatchdog();
    auto& m = screen_.ctx().state;
    for (std::size_t deal = 0; deal < m.MultiCards.size(); ++deal)
        m.MultiCards[deal] = DeckString::split(msg.getString(deal));
    if (!DeckString::isDeck(m.MultiCards[0]) || !DeckString::isDeck(m.MultiCards[1])) {
        // Emptied so that a later "Start" cannot use the half that was readable.
        m.MultiCards = {};
        abandon();
    }
}

void MatchProtocol::MatchPrepare(const pn::RoomMessage& msg) {
    if (!screen_.online())
        return;
    resetWatchdog();
    auto& ctx = screen_.ctx();
    auto& m = ctx.state;
    // The hook may be unset and may also return null, so both are tested.
    if (auto* wait = ctx.lobbyRoom.WaitRequest ? ctx.lobbyRoom.WaitRequest() : nullptr)
        wait->setVisible(false);
    auto* go = ctx.lobbyRoom.Go321 ? ctx.lobbyRoom.Go321() : nullptr;
    const std::string step = msg.getString(1);
    if (step == "Prepare") {
        ctx.app.HideBanner();
    } else if (step == "3" || step == "2" || step == "1") {
        if (go)
            go->gotoAndPlay(step == "3" ? kThree : step == "2" ? kTwo : kOne);
    } else if (step == "Start") {
        // The room must have seated this player and dealt both decks first; a second start is not one.
        if (m.OwnMatchPlace < 0 || screen_.running())
            return;
        // Checked again here because "Start" can arrive without any deck message before it; begin
        // left the decks empty.
        if (!DeckString::isDeck(m.MultiCards[0]) || !DeckString::isDeck(m.MultiCards[1])) {
            abandon();
            return;
        }
        ctx.app.HideBanner();
        screen_.StartMultiMatch();
        screen_.showStartOverlay(kOverlayStart);
        // The mode stays Waiting until the room echoes the Preparing command sent next; ownEcho
        // then moves it on to WaitPreparing.
        m.OwnMode = LockStepMode::Waiting;
        sendCommand(CommandPhase::Preparing, 0, m.NumberOfDeals);
    }
}

void MatchProtocol::MatchWinner(const pn::RoomMessage& msg) {
    if (!screen_.online())
        return;
    resetWatchdog();
    auto& m = screen_.ctx().state;
    // Stored before the winner is passed on, so the result finds the new numbers.
    m.UpdateForRating = {msg.getInt(2), msg.getInt(3)};
    // Values from -2 to 1 pass unchanged and anything else becomes -2: a 5 turns into -2, a 1
    // stays 1.
    int winner = msg.getInt(1);
    if (winner < -2 || winner > 1)
        winner = -2;
    screen_.WinnerInThisMatchMulti(winner);
}

// Splits commands by sender. The player's own ones come back as echoes and advance his mode, the
// opponent's go to opponents(), and moves of both sides end in applyMove.
void MatchProtocol::MatchCommand(const pn::RoomMessage& msg) {
    if (!screen_.online() || !screen_.running())
        return;
    resetWatchdog();
    const auto phase = phaseFromText(msg.getString(1));
    const int place = msg.getInt(2);
    // Heard only from the user seated at that place.
    if (!phase || !isPlace(place) || msg.getString(0) != seatedAt(place))
        return;
    const int a = msg.getInt(3), b = msg.getInt(4);
    if (place == screen_.ctx().state.OwnMatchPlace) {
        ownEcho(*phase);
        if (*phase == CommandPhase::Move) {
            // The own move has been accepted by the room, so the turn's clock rests before the
            // move is carried out.
            screen_.controls().MainClock.gotoAndStop(MatchControls::kClockIdle);
            applyMove(place, a, b, msg.getString(5));
        }
        return;
    }
    if (*phase == CommandPhase::Move)
        applyMove(place, a, b, msg.getString(5));
    else
        opponents(*phase, a, b);
}

// The place is used as an index, so callers check it with isPlace first.
std::string MatchProtocol::seatedAt(int place) const {
    auto& ctx = screen_.ctx();
    if (place == ctx.state.OwnMatchPlace)
        return screen_.ownUserId();
    // The room announces a join only to those already in it, so the first to join hears of the other
    // from the room and the second knows the other only as the challenge's partner.
    const auto& announced = placeIds_[static_cast<std::size_t>(place)];
    return announced.empty() ? ctx.online.ChallengeUserId : announced;
}

// Moves this client one step on for its own echoed command. The mode is set before a guard is
// armed, because the guard remembers the mode it finds.
void MatchProtocol::ownEcho(CommandPhase phase) {
    auto& m = screen_.ctx().state;
    auto& c = screen_.controls();
    switch (phase) {
    case CommandPhase::Preparing:
        m.OwnMode = LockStepMode::WaitPreparing;
        armPeerGuard();
        break;
    case CommandPhase::Dealing:
        m.OwnMode = LockStepMode::WaitDealing;
        armPeerGuard();
        break;
    case CommandPhase::Play:
        // The player's Play has gone through, so on this client the turn now belongs to the
        // opponent.
        m.MainModeMulti = MatchMode::Robot;
        c.WhoIsFirst.gotoAndPlay(kOpponentTurnMarker);
        c.MainClock.gotoAndStop(MatchControls::kClockIdle);
        armOwnGuard();
        break;
    // This client now waits for the opponent's Play. The guard watches MainModeMulti here, not the
    // OwnMode set above.
    case CommandPhase::Waiting:
        m.OwnMode = LockStepMode::WaitingPlay;
        c.MainClock.gotoAndStop(MatchControls::kClockIdle);
        armOwnGuard();
        break;
    // A move is carried out by MatchCommand right after this call.
    case CommandPhase::Move:
    case CommandPhase::Confirmation:
        break;
    }
}

// The numbers depend on the phase: b is the deal for Preparing and Dealing, while a is the pass
// start for Dealing and the deck pointer for Play. The opponent may be ahead of this client, so
// the actions go through once() and wait for the matching mode.
void MatchProtocol::opponents(CommandPhase phase, int a, int b) {
    auto& ctx = screen_.ctx();
    auto& m = ctx.state;
    auto& t = ctx.table.table;
    switch (phase) {
    case CommandPhase::Preparing:
        // There are two deals, 0 and 1, and the number later picks the deck.
        if (b != 0 && b != 1)
            return;
        once([&m] { return m.OwnMode == LockStepMode::WaitPreparing; },
             [this, &m, b] {
                 m.NumberOfDeals = b;
                 // Leaving WaitPreparing also disarms the peer guard, which acts only if the mode
                 // is unchanged.
                 m.OwnMode = LockStepMode::Preparing;
                 screen_.deal().SetDataForNewGameMulti();
             });
        break;
    case CommandPhase::Dealing:
        if ((b != 0 && b != 1) || !MultiDealCycle::isPassStart(a))
            return;
        // The pass is compared when the action runs, not when the message arrives, since MoveId
        // may move on during the wait.
        once([&m] { return m.OwnMode == LockStepMode::WaitDealing; },
             [this, &m, &t, a, b] {
                 // The first pass of a deal, or the pass this client has reached too.
                 if (a != 4 && a != t.MoveId)
                     return;
                 m.OwnMode = LockStepMode::Dealing;
                 m.NumberOfDeals = b;
                 t.CardAnimationId = a;
                 screen_.deal().DealingMulti(a);
             });
        break;
    case CommandPhase::Play:
        // Done at once, even if the turn itself still has to wait for WaitingPlay.
        screen_.controls().OkMultiButton.gotoAndStop(1);
        once([&m] { return m.OwnMode == LockStepMode::WaitingPlay; },
             [this, &m, &t, a] {
                 // Only for the turn this client has reached; another deck pointer would split the tables.
                 if (a != t.MoveId)
                     return;
                 m.OwnMode = LockStepMode::Play;
                 t.MoveId = a;
                 screen_.deal().MoveNowMulti();
             });
        break;
    case CommandPhase::Waiting:
    case CommandPhase::Confirmation:
    case CommandPhase::Move:
        break;
    }
}

// Runs go one time, as soon as ready holds, and ties the wait to the current challenge.
void MatchProtocol::once(std::function<bool()> ready, std::function<void()> go) {
    retest(std::move(ready), std::move(go), screen_.ctx().online.ChallengeInfo);
}

// Tests at once, so go can run before once() returns; otherwise it tries again after each
// kRetestMs. The wait ends without running go when the match stops or another challenge has taken
// its place.
void MatchProtocol::retest(std::function<bool()> ready, std::function<void()> go,
                           const std::string& challenge) {
    if (!screen_.online() || !screen_.running() || screen_.ctx().online.ChallengeInfo != challenge)
        return;
    if (ready()) {
        go();
        return;
    }
    // The lambda keeps its own copy of the challenge, because the reference passed by once()
    // follows the live value and would never differ. It is mutable so that the two functions can
    // be moved on to the next try.
    screen_.ctx().app.Delay(kRetestMs,
                            [this, ready = std::move(ready), go = std::move(go), challenge]() mutable {
                                retest(std::move(ready), std::move(go), challenge);
                            });
}

// The timer is not cancelled when play goes on. It compares on expiry instead, and leaves the
// match only if the mode, MoveId and challenge are all as they were: one step in between, such as
// MoveId going from 8 to 9, makes it do nothing.
void MatchProtocol::armGuard(double ms, std::function<bool()> stateHolds) {
    auto& ctx = screen_.ctx();
    const int moveId = ctx.table.table.MoveId;
    const std::string challenge = ctx.online.ChallengeInfo;
    ctx.app.Delay(ms, [this, moveId, challenge, stateHolds = std::move(stateHolds)] {
        auto& x = screen_.ctx();
        if (screen_.online() && stateHolds() && x.table.table.MoveId == moveId &&
            x.online.ChallengeInfo == challenge && screen_.running())
            screen_.BackMultiFunction();
    });
}

// Watches for an opponent who does not follow: after an echoed Preparing the mode is
// WaitPreparing, and the opponent's own Preparing changes it in time.
void MatchProtocol::armPeerGuard() {
    auto& m = screen_.ctx().state;
    const auto mode = m.OwnMode;
    armGuard(kPeerGuardMs, [&m, mode] { return m.OwnMode == mode; });
}

// Guards a turn by MainModeMulti, so any change of that mode before the time is up keeps the match
// open.
void MatchProtocol::armOwnGuard() {
    auto& m = screen_.ctx().state;
    const auto mode = m.MainModeMulti;
    armGuard(kOwnGuardMs, [&m, mode] { return m.MainModeMulti == mode; });
}

// Carries out a relayed move of either side: a is the new MoveId, b the hand slot played and cards
// the captured positions. The state changes only after the whole move has passed the checks.
void MatchProtocol::applyMove(int place, int a, int b, const std::string& cards) {
    auto& ctx = screen_.ctx();
    auto& m = ctx.state;
    auto& t = ctx.table.table;
    // Runs before the modes are copied below, so the check sees the table as this call leaves it.
    screen_.CancelBeforeServerMove();
    const auto taken = DeckString::positions(cards);
    // A flat picture of the table for the rule check. A position without a card object gets number
    // -1 and counts as in the stock.
    std::array<int, 52> numbers{};
    std::array<rules::CardMode, 52> modes{};
    for (std::size_t p = 0; p < t.CardsImage.size(); ++p) {
        numbers[p] = t.CardsImage[p] ? t.CardsImage[p]->Id : -1;
        modes[p] = t.CardsImage[p] ? t.CardsImage[p]->Mode : rules::CardMode::InStock;
    }
    const auto& hand = t.OwnCards[static_cast<std::size_t>(place)];
    const RelayedMove::Table table{hand, t.TableCards, numbers, modes, t.NextPlayer, t.MoveId};
    // The order matters: taken is tested before it is read, and b is used as a hand index only
    // after legal has accepted it. A move that arrives while another is still being carried out
    // also ends the match.
    if (!taken || screen_.deal().carrying() || !RelayedMove::legal({place, a, b, *taken}, table)) {
        abandon();
        return;
    }
    m.CurrentMatchPlace = place;
    t.MoveId = a;
    t.PlayerDropId = b;
    // The slot leads to a deck position and that to the card object: with b = 2 it is the position
    // in the hand's third slot.
    auto* played = t.CardsImage[static_cast<std::size_t>(hand[static_cast<std::size_t>(b)])];
    played->Mode = rules::CardMode::Chosen;
    m.SendCardsMessage = cards;
    m.NewReceivedCards = *taken;
    for (const int p : *taken)
        t.CardsImage[static_cast<std::size_t>(p)]->Mode = rules::CardMode::InGroup;
    // A capture puts the played card in the group with the taken ones, so taking two cards marks
    // three; a plain drop leaves it Chosen.
    if (!taken->empty())
        played->Mode = rules::CardMode::InGroup;
    // Comes last because the screen goes on from the modes, slot and captures set above.
    screen_.AfterServerContinue();
}

} // namespace match
