/*
 * Does the work of the match room and the remote player when the opponent is a computer. It writes
 * the shuffled decks into the match state, counts down by delayed steps to the start of the match,
 * and later chooses the computer's card and its captures. A move is recorded as card modes and a
 * hand slot in the shared table state, and the screen's AfterServerContinue then carries it out.
 */
#include "match/OnlineOpponent.h"

#include "base/AppContext.h"
#include "base/MatchSettings.h"
#include "base/SettingsState.h"
#include "match/DeckString.h"
#include "match/MatchContext.h"
#include "match/MatchScreen.h"
#include "match/MatchState.h"
#include "online/OnlineState.h"
#include "platform/Clip.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "table/Card.h"
#include "table/TableContext.h"
#include "table/TableLayout.h"
#include "table/TableState.h"
#include "table/rules/CaptureLimits.h"
#include "table/rules/CaptureSearch.h"
#include "table/rules/Card.h"
#include "table/rules/Intelligence.h"
#include "table/rules/Shuffle.h"

#include <cstdint>
#include <vector>

namespace match {

namespace {
// Start frames within the one count-down clip, which holds the pictures in falling order, 30
// frames apart.
constexpr int kThree = 61;
constexpr int kTwo = 31;
constexpr int kOne = 1;
constexpr int kOverlayStart = 3;

} // namespace

void OnlineOpponent::LocalDecks() {
    auto& ctx = screen_.ctx();
    auto& m = ctx.state;
    for (std::size_t deal = 0; deal < m.deckCards.size(); ++deal) {
        const auto ordered = rules::Shuffle::orderedDeck();
        m.randomId.assign(ordered.begin(), ordered.end());
        rules::Shuffle::shuffle(m.randomId, ctx.app.rt.random);
        m.deckCards[deal] = DeckString::write(m.randomId);
        // The parts are split from the string just written, so the two forms of a deal's deck
        // agree.
        m.MultiCards[deal] = DeckString::split(m.deckCards[deal]);
    }
}

void OnlineOpponent::ZumbelMatchPrepare() {
    auto& ctx = screen_.ctx();
    ctx.table.match.NumberOfPlayers = 2;
    // The token of the hand-over this count-down belongs to: a reset or a new exchange replaces it, and
    // the rest of the count-down then falls silent.
    const std::string token = ctx.online.OkChallengeInfo;
    ctx.app.Delay(kCountDownStepMs, [this, token] { countDown(1, token); });
}

// Leaving online play or replacing the token makes this false, which ends the chain because no
// further step is scheduled.
bool OnlineOpponent::stillCounting(const std::string& token) const {
    auto& ctx = screen_.ctx();
    return ctx.MainMode == table::MainMode::Multi && ctx.online.OkChallengeInfo == token;
}

// Steps 1 to 3 run at about 1, 2 and 3 seconds and the start at 4. A missing clip costs only the
// pictures, not the timing.
void OnlineOpponent::countDown(int step, const std::string& token) {
    if (!stillCounting(token))
        return;
    auto& ctx = screen_.ctx();
    auto* go = ctx.lobbyRoom.Go321 ? ctx.lobbyRoom.Go321() : nullptr;
    switch (step) {
    case 1:
        if (auto* wait = ctx.lobbyRoom.WaitRequest ? ctx.lobbyRoom.WaitRequest() : nullptr)
            wait->setVisible(false);
        if (go)
            go->gotoAndPlay(kThree);
        break;
    case 2:
        if (go)
            go->gotoAndPlay(kTwo);
        break;
    case 3:
        if (go)
            go->gotoAndPlay(kOne);
        break;
    default:
        ctx.app.HideBanner();
        ctx.state.OwnMode = LockStepMode::Waiting;
        screen_.StartMultiMatch();
        screen_.showStartOverlay(kOverlayStart);
        // Returning here skips the Delay below and so ends the chain.
        return;
    }
    ctx.app.Delay(kCountDownStepMs, [this, step, token] { countDown(step + 1, token); });
}

void OnlineOpponent::RobotMultiMoveNow(int place) {
    auto& ctx = screen_.ctx();
    auto& t = ctx.table.table;
    if (ctx.MainMode != table::MainMode::Multi || !screen_.isVisible() ||
        ctx.state.MatchStatus != MatchStatus::Yes || !rules::isSeat(place))
        return;
    screen_.CancelBeforeServerMove();
    ctx.state.CurrentMatchPlace = place;
    table::TableLayout::FindTargetPositions(ctx.table);

    const auto& own = t.OwnCards[static_cast<std::size_t>(place)];
    const int strength = ctx.table.match.ZumbelOnlineId;
    const int slot = rules::Intelligence::pickSlotFromDeck(
        t.Cards, own, t.TableCards, ctx.table.match.CurrentTournamentLevelId, strength, ctx.app.rt.random);
    // No usable slot means no move: the method returns before it marks a card or continues the
    // match.
    if (slot < 0 || static_cast<std::size_t>(slot) >= own.size())
        return;
    // Three numbers are in play: the slot indexes the hand, the position found there indexes
    // CardsImage, and the card's Id is what the search and the face frame use.
    const int position = own[static_cast<std::size_t>(slot)];
    if (position < 0 || static_cast<std::size_t>(position) >= t.CardsImage.size() ||
        !t.CardsImage[static_cast<std::size_t>(position)])
        return;
    table::Card& played = *t.CardsImage[static_cast<std::size_t>(position)];
    played.Mode = rules::CardMode::Chosen;
    played.gotoAndStop(rules::Card::faceFrame(played.Id, ctx.app.settings.DeckId));
    played.bringToFront();

    // The search sees the table as it lies, without the played card; only free cards take part.
    std::vector<int> numbers;
    std::vector<table::Card*> cards;
    // Bit i belongs to entry i of numbers and cards, not to a deck position. With three table
    // cards of which the second is not free, the mask is binary 101, or 5.
    std::uint64_t freeMask = 0;
    for (const int pos : t.TableCards) {
        auto* c = pos >= 0 && static_cast<std::size_t>(pos) < t.CardsImage.size()
                      ? t.CardsImage[static_cast<std::size_t>(pos)]
                      : nullptr;
        // Skipping a card in both lists keeps their indexes equal, and the limit keeps them within
        // what the search accepts.
        if (!c || cards.size() >= rules::CaptureSearch::kMaxTableCards)
            continue;
        if (c->Mode == rules::CardMode::FreeOnTable)
            freeMask |= std::uint64_t{1} << cards.size();
        numbers.push_back(c->Id);
        cards.push_back(c);
    }
    const auto result = rules::CaptureSearch::TryTakeCards(
        played.Id, numbers, rules::CaptureLimits::twoPlayer(strength), freeMask);
    // The result's bits use the same indexes as the lists, so they lead straight back to the
    // cards.
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (result.marked & (std::uint64_t{1} << i))
            cards[i]->Mode = rules::CardMode::InGroup;
    // Without a capture the played card keeps the mode Chosen.
    if (result.takes())
        played.Mode = rules::CardMode::InGroup;
    // The slot must be stored before the call below, which takes no arguments and finds the move
    // in the shared state.
    t.PlayerDropId = slot;
    screen_.AfterServerContinue();
}

} // namespace match
