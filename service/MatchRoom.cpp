/*
 * Runs one match between two fixed users, from the wait for both through the count-down and play
 * to a stored result or a cancellation. state_ decides which messages count: it goes Waiting,
 * Countdown, Running, Finished, with Cancelled reachable from the first two. The owner calls open
 * once, then admit comes before each join. "Winner" reports go through the referee to decide,
 * which is also where a departure during play ends, so ratings are changed in one place.
 */
#include "service/MatchRoom.h"

#include <numeric>

#include "platform/net/Protocol.h"
#include "service/ChallengeBook.h"
#include "service/Secrets.h"
#include "service/ServiceContext.h"
#include "service/Session.h"
#include "service/Storage.h"
#include "service/TextRules.h"
#include "table/rules/RatingRules.h"

namespace service {

using platform::net::RoomMessage;
using platform::net::ServiceError;
namespace err = platform::net::protocol::error;

namespace {
// Step 0 is sent at once and each later one after countdownStepMs, so with 1000 ms "Start" follows
// four seconds after "Prepare".
constexpr std::array<const char*, 5> kCountdown = {"Prepare", "3", "2", "1", "Start"};
} // namespace

MatchRoom::MatchRoom(ServiceContext& context, ChallengeBook& challenges, std::string id, bool visible,
                     nlohmann::json roomData, std::array<std::string, 2> players)
    : Room(std::move(id), "Match", visible, std::move(roomData)), context_(context), challenges_(challenges),
      stageTimer_(context.io), winnerTimer_(context.io) {
    // The index is the place used throughout: seat, referee report, verdict and rating change all
    // share it.
    seats_[0].user = std::move(players[0]);
    seats_[1].user = std::move(players[1]);
}

// Tells the challenge book that the room is gone, which it records by room id.
MatchRoom::~MatchRoom() {
    challenges_.closeRoom(id());
}

// Runs f on the room once the time is up. The callback holds only a weak pointer, so a pending
// timer does not keep the room alive. Setting a new expiry cancels the earlier wait, which then
// arrives with an error and is ignored. A wait that had already expired can still be delivered, so
// the callbacks check state_ again. It needs a room already owned by a shared_ptr; in the
// constructor the weak pointer would be empty and f would never run.
template <class F> void MatchRoom::after(asio::steady_timer& timer, int ms, F&& f) {
    timer.expires_after(std::chrono::milliseconds(std::max(0, ms)));
    std::weak_ptr<Room> weak = weak_from_this();
    timer.async_wait([weak, f = std::forward<F>(f)](std::error_code ec) mutable {
        if (ec)
            return;
        if (auto room = weak.lock())
            f(static_cast<MatchRoom&>(*room));
    });
}

void MatchRoom::open() {
    // The wait ends when the count-down reuses this timer, not when the second player joins, so
    // two seated players who never start are called off as well.
    after(stageTimer_, context_.settings.matchJoinTimeoutMs, [](MatchRoom& r) {
        if (r.state_ == State::Waiting)
            r.cancel();
    });
}

std::size_t MatchRoom::userCount() const {
    return static_cast<std::size_t>(seats_[0].session != nullptr) +
           static_cast<std::size_t>(seats_[1].session != nullptr);
}

std::string MatchRoom::shuffledDeck() {
    std::array<int, 52> cards{};
    std::iota(cards.begin(), cards.end(), 0);
    // Fisher-Yates from the top: position i swaps with one of 0..i, itself included. Drawing from
    // all 52 positions at each step would make some orders likelier than others.
    for (std::uint32_t i = 51; i > 0; --i)
        std::swap(cards[i], cards[Secrets::uniform(i + 1)]);
    std::string out;
    for (const int c : cards)
        out += std::to_string(c) + "|";
    return out;
}

int MatchRoom::placeOf(const std::shared_ptr<Session>& session) const {
    for (int p = 0; p < 2; ++p)
        if (seats_[static_cast<std::size_t>(p)].session == session)
            return p;
    return -1;
}

std::optional<ServiceError> MatchRoom::admit(const std::string& user, const nlohmann::json& joinData,
                                             JoinData& parsed) {
    std::string why;
    auto data = JoinData::parse(joinData, JoinData::Kind::Match, why);
    if (!data)
        return ServiceError{err::kInvalidJoinData, why};
    if (data->name != user)
        return ServiceError{err::kInvalidJoinData, "the join data's name must be your user id"};
    const bool invited = user == seats_[0].user || user == seats_[1].user;
    if (!invited)
        return ServiceError{err::kJoinRefused, "this match is for two other players"};
    // A departure while waiting cancels the room, so a seat that was given up is not filled again.
    if (state_ != State::Waiting)
        return ServiceError{err::kJoinRefused, "this match is no longer open"};
    const auto& seat = seats_[user == seats_[0].user ? 0 : 1];
    if (seat.session)
        return ServiceError{err::kJoinRefused, "you are already in this match"};
    parsed = std::move(*data);
    return std::nullopt;
}

void MatchRoom::broadcast(const RoomMessage& m) {
    const auto frame = frameOf(m);
    for (auto& s : seats_)
        if (s.session)
            s.session->push(frame);
}

void MatchRoom::join(const std::shared_ptr<Session>& session, const JoinData& data) {
    // Any name but the first counts as place 1, which is right only because admit has turned away
    // everyone else.
    const int place = data.name == seats_[0].user ? 0 : 1;
    seats_[static_cast<std::size_t>(place)].session = session;
    broadcast(RoomMessage("PlayerJoinedMatch", {data.name, std::int32_t{place}}));
    // infoSent_ keeps the decks from being dealt twice and also tells message that a start may be
    // accepted.
    if (userCount() == 2 && !infoSent_) {
        infoSent_ = true;
        broadcast(RoomMessage("RoomInfo", {id(), std::int32_t{2}}));
        const auto decks = context_.settings.deckSource
                               ? context_.settings.deckSource()
                               : std::array<std::string, 2>{shuffledDeck(), shuffledDeck()};
        broadcast(RoomMessage("DeckCards", {decks[0], decks[1]}));
    }
}

void MatchRoom::countdownStep(std::size_t step) {
    broadcast(RoomMessage("Prepare", {std::string(), std::string(kCountdown[step])}));
    // The last step arms no timer; commands are accepted from here on.
    if (step + 1 == kCountdown.size()) {
        state_ = State::Running;
        return;
    }
    after(stageTimer_, context_.settings.countdownStepMs, [step](MatchRoom& r) {
        if (r.state_ == State::Countdown)
            r.countdownStep(step + 1);
    });
}

void MatchRoom::message(const std::shared_ptr<Session>& session, const RoomMessage& m) {
    const int place = placeOf(session);
    if (place < 0)
        return;
    const std::string& user = seats_[static_cast<std::size_t>(place)].user;
    const std::string& type = m.type();
    if (type == "StartMatch") {
        // Leaving Waiting here makes a second "Start" have no effect, so the count-down cannot run
        // twice.
        if (place == 1 && state_ == State::Waiting && infoSent_ && userCount() == 2 &&
            m.getString(0) == "Start") {
            state_ = State::Countdown;
            countdownStep(0);
        }
    } else if (type == "Command") {
        // Phase, cards and tag are texts; the place and the two numbers are integers, as the other
        // client reads them.
        if (state_ != State::Running || m.size() != 6 || !m.isString(0) || !m.isInt(1) || !m.isInt(2) ||
            !m.isInt(3) || !m.isString(4) || !m.isString(5) || m.getInt(1) != place ||
            m.getString(0).size() > RoomMessage::kMaxTypeLength || m.getString(4).size() > kMaxCardsLength ||
            m.getString(5).size() > RoomMessage::kMaxTypeLength || !TextRules::clean(m.getString(0)) ||
            !TextRules::clean(m.getString(4)) || !TextRules::clean(m.getString(5)))
            return;
        RoomMessage out = m;
        // The six checked fields go out as seven, with the sender's user id in front taken from
        // the seat. The sender receives the echo too.
        out.prepend(user);
        broadcast(out);
    } else if (type == "MatchChat") {
        const std::string text = TextRules::strip(m.getString(0));
        if (!text.empty() && text.size() <= kMaxChatLength)
            broadcast(RoomMessage(type, {user, text}));
    } else if (type == "Winner") {
        onWinner(place, m);
    }
}

RoomMessage MatchRoom::verdictMessage() const {
    return RoomMessage("Winner", {std::string(), std::int32_t{winner_}, std::int32_t{changes_[0]},
                                  std::int32_t{changes_[1]}});
}

void MatchRoom::onWinner(int place, const RoomMessage& m) {
    auto& seat = seats_[static_cast<std::size_t>(place)];
    if (state_ == State::Finished) {
        seat.session->push(frameOf(verdictMessage())); // every report is answered
        return;
    }
    // Before play and after a cancellation the sender alone hears "undecided", and the referee
    // does not see the claim.
    if (state_ != State::Running || m.size() < 1) {
        seat.session->push(
            frameOf(RoomMessage("Winner", {std::string(), std::int32_t{MatchReferee::kUndecided},
                                           std::int32_t{0}, std::int32_t{0}})));
        return;
    }
    const auto verdict = referee_.report(place, m.getInt(0));
    if (verdict) {
        decide(*verdict);
        return;
    }
    if (!referee_.awaitingSecond()) {
        seat.session->push(
            frameOf(RoomMessage("Winner", {std::string(), std::int32_t{MatchReferee::kUndecided},
                                           std::int32_t{0}, std::int32_t{0}})));
        return;
    }
    // The sender gets no reply yet. The answer is the broadcast from decide, which comes with a
    // verdict or, when the wait runs out, as undecided.
    after(winnerTimer_, context_.settings.winnerWaitMs, [](MatchRoom& r) {
        if (r.state_ == State::Running)
            r.decide(r.referee_.timedOut());
    });
}

// Ends the match: books a win or a draw, then tells whoever is still seated. An undecided match
// skips storage and leaves both ratings alone.
void MatchRoom::decide(int winner) {
    winnerTimer_.cancel();
    state_ = State::Finished;
    winner_ = winner;
    changes_ = {0, 0};
    if (winner != MatchReferee::kUndecided) {
        try {
            // Both ratings are read before anything is written, so each change is worked out from
            // the values before the match.
            const int r0 = context_.storage.standing(seats_[0].user).rating;
            const int r1 = context_.storage.standing(seats_[1].user).rating;
            // Seen from place 0: winner 0 gives 1, winner 1 gives -1 and a draw gives 0. Place 1
            // gets the negated value.
            const int outcome0 = winner == 0 ? 1 : winner == 1 ? -1 : 0;
            changes_[0] = rules::RatingRules::change(r0, r1, outcome0);
            changes_[1] = rules::RatingRules::change(r1, r0, -outcome0);
            context_.storage.applyMatchResult(seats_[0].user, seats_[1].user, changes_[0], changes_[1],
                                              winner);
        } catch (const std::exception& e) {
            // The result could not be booked: both players hear that the room cannot decide, with no
            // rating change, rather than a verdict that was never stored.
            context_.log(std::string("a match result could not be stored: ") + e.what());
            // state_ stays Finished, so later "Winner" reports get this undecided verdict and the
            // booking is not tried again.
            winner_ = MatchReferee::kUndecided;
            changes_ = {0, 0};
        }
    }
    broadcast(verdictMessage());
}

void MatchRoom::cancel() {
    // The same timer serves the join wait and the count-down, so this stops whichever is pending.
    stageTimer_.cancel();
    state_ = State::Cancelled;
    broadcast(RoomMessage("CancelMatch", {}));
}

void MatchRoom::leave(const std::shared_ptr<Session>& session) {
    const int place = placeOf(session);
    if (place < 0)
        return;
    const std::string user = seats_[static_cast<std::size_t>(place)].user;
    // The seat is emptied first, so the broadcasts below reach only the player who stayed. After
    // Finished or Cancelled nothing more is sent.
    seats_[static_cast<std::size_t>(place)].session.reset();
    if (state_ == State::Running) {
        decide(1 - place); // the player who stays wins
        broadcast(RoomMessage("PlayerLeftMatch", {user}));
    } else if (state_ == State::Waiting || state_ == State::Countdown) {
        cancel();
    }
}

} // namespace service
