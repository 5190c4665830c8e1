/*
 * Takes a deal from its last played card to the match result as a chain of steps, where one calls
 * or delays the next: the sweep of the leftovers, their points, the most-cards bonus, the deal
 * result, then a second deal or the decision. Scores are kept by match place, pictures and card
 * rows by side, and sideOf converts between them. DeclareWinner settles a computer match at once
 * and reports a match between people to the room. WinnerInThisMatchMulti shows the result once,
 * and the state it sets stops steps that are still waiting.
 */
#include "match/MultiMatchEnd.h"

#include "base/AppContext.h"
#include "base/LayoutTables.h"
#include "base/MatchSettings.h"
#include "base/SceneSteps.h"
#include "base/SettingsState.h"
#include "match/MatchCommentary.h"
#include "match/MatchContext.h"
#include "match/MatchControls.h"
#include "match/MatchState.h"
#include "online/OnlineState.h"
#include "platform/Clip.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "table/Card.h"
#include "table/StepDelay.h"
#include "table/TableContext.h"
#include "table/TableState.h"
#include "table/rules/Card.h"
#include "table/rules/MostCardsBonus.h"

#include <array>
#include <vector>

namespace match {

namespace {
// Ten steps of 50 px carry the leftovers 500 px in all.
constexpr int kSlideSteps = 10;
constexpr double kSlideStepPx = 50;
constexpr double kSlideBase = 15;
constexpr double kOutOfSight = -300;
constexpr int kStockIdle = 360;
constexpr int kClockIdle = 10;
constexpr int kBonusFrame = 2;
constexpr int kBonusSideFrames = 36;
constexpr int kBonusNobody = 75;
constexpr int kDealResultFrame = 38;

// Showing also raises the clip, so the order of calls decides what lies on top; hiding leaves the
// stacking alone. A missing control is skipped.
void show(platform::Clip* c, bool on) {
    if (!c)
        return;
    c->setVisible(on);
    if (on)
        c->bringToFront();
}
void frame(platform::Clip* c, int f) {
    if (c)
        c->gotoAndStop(f);
}
} // namespace

MultiMatchEnd::MultiMatchEnd(MatchContext& ctx, MatchCommentary& commentary, Screen screen)
    : ctx_(ctx), commentary_(commentary), screen_(std::move(screen)) {}

platform::Clip* MultiMatchEnd::control(const std::string& name) const {
    return screen_.control ? screen_.control(name) : nullptr;
}

bool MultiMatchEnd::multi() const {
    return ctx_.MainMode == table::MainMode::Multi;
}

// Turns false as soon as a result or a resign sets MatchStatus to No, which is how the delayed
// deal steps find out that they are stale.
bool MultiMatchEnd::running() const {
    return multi() && ctx_.state.MatchStatus == MatchStatus::Yes;
}

bool MultiMatchEnd::shown() const {
    const auto* page = screen_.page ? screen_.page() : nullptr;
    return page && page->visible();
}

// A ZumbelOnlineId of -1 stands for a match against a person; other values also serve as the
// computer's id when the match is booked.
bool MultiMatchEnd::computer() const {
    return ctx_.table.match.ZumbelOnlineId != -1;
}

void MultiMatchEnd::say(const std::string& label) const {
    if (screen_.Say)
        screen_.Say(label);
}

void MultiMatchEnd::line(const std::string& text) const {
    if (screen_.ServerLine)
        screen_.ServerLine(text);
}

// Side 0 is the player's own, side 1 the opponent's. With own place 1, place 1 gives side 0 and
// place 0 gives side 1.
int MultiMatchEnd::sideOf(int place) const {
    return place == ctx_.state.OwnMatchPlace ? 0 : 1;
}

void MultiMatchEnd::showCounters(int place) {
    if (place < 0 || place > 1)
        return;
    auto& t = ctx_.table.table;
    const auto side = static_cast<std::size_t>(sideOf(place));
    const auto p = static_cast<std::size_t>(place);
    // The score is read by place but its picture is chosen by side. Frames count from 1, so 0
    // points is frame 1 and 17 points is frame 18.
    frame(t.GamePointsPicture[side], t.GamePoints[p] + 1);
    frame(t.MatchPointsPicture[side], t.MatchPoints[p] + 1);
}

// The big totals of the deal and match result: the player's and the opponent's, in front.
void MultiMatchEnd::showTotals() {
    const auto& t = ctx_.table.table;
    const auto own = static_cast<std::size_t>(ctx_.state.OwnMatchPlace == 1 ? 1 : 0);
    auto* mine = control("MatchPointsPlayer0");
    auto* theirs = control("MatchPointsPlayer1");
    frame(mine, t.MatchPoints[own] + 1);
    frame(theirs, t.MatchPoints[1 - own] + 1);
    show(mine, true);
    show(theirs, true);
}

void MultiMatchEnd::AllCardsAreDropedMulti() {
    auto& t = ctx_.table.table;
    ctx_.state.MainModeMulti = MatchMode::Mixing;
    // With nothing left on the table there is no sweep to animate, but the end of the deal must
    // still run for the target test and the bonus.
    if (t.TableCards.empty()) {
        ThisIsEndOfThisGameMulti();
        return;
    }
    // Any value other than 1 counts as place 0, so the leftovers have a receiver even if no
    // capture was recorded.
    const int receiver = t.LastPlayerHand == 1 ? 1 : 0;
    t.LastPlayerHand = receiver;
    // The bonus count goes by card mode alone, so the swept cards must get the receiver's taken
    // mode before it runs. They stay listed in TableCards, from which their points are added
    // later.
    for (const int pos : t.TableCards)
        if (pos >= 0 && pos < 52 &&
            t.CardsImage[static_cast<std::size_t>(pos)]->Mode == rules::CardMode::FreeOnTable)
            t.CardsImage[static_cast<std::size_t>(pos)]->Mode = rules::takenMode(receiver);
    // A positive step moves down to the player's row, a negative one up to the opponent's.
    slide(0, receiver == ctx_.state.OwnMatchPlace ? kSlideStepPx : -kSlideStepPx);
}

// Moves the leftovers one step and schedules the next. The result sets the mode to Menu, so a
// sweep still under way then ends here without booking anything.
void MultiMatchEnd::slide(int step, double dy) {
    if (ctx_.state.MainModeMulti == MatchMode::Menu)
        return;
    auto& t = ctx_.table.table;
    for (const int pos : t.TableCards)
        if (pos >= 0 && pos < 52) {
            auto& c = *t.CardsImage[static_cast<std::size_t>(pos)];
            c.setPosition(c.x(), c.y() + dy);
        }
    // Step 0 moves at once and step 9 is the last: ten moves with nine waits between them, after
    // which the deal end follows without a further delay.
    if (step + 1 >= kSlideSteps) {
        ThisIsEndOfThisGameMulti();
        return;
    }
    ctx_.app.Delay(table::StepDelay::ms(ctx_.app.settings, kSlideBase),
                   [this, step, dy] { slide(step + 1, dy); });
}

void MultiMatchEnd::ThisIsEndOfThisGameMulti() {
    frame(control("CardsInSpil"), kStockIdle);
    frame(control("WhoIsFirst"), 1);
    if (!multi())
        return;
    auto& t = ctx_.table.table;
    // Normalised again because the path with an empty table skips the same step in
    // AllCardsAreDropedMulti.
    const int last = t.LastPlayerHand == 1 ? 1 : 0;
    const auto p = static_cast<std::size_t>(last);
    // Points go to both the deal score and the match score; the two must grow together here and in
    // the bonus.
    for (const int pos : t.TableCards) {
        if (pos < 0 || pos >= 52)
            continue;
        const int points = rules::Card::points(t.CardsImage[static_cast<std::size_t>(pos)]->Id);
        t.GamePoints[p] += points;
        t.MatchPoints[p] += points;
    }
    showCounters(last);
    // The leftovers can decide the match before the bonus is counted: 95 points plus 6 from the
    // sweep make 101, and the chain ends with the declaration.
    if (t.MatchPoints[p] >= kTarget) {
        DeclareWinner(last);
        return;
    }
    Add3xPointsForCardsMulti();
}

// Counts both piles afresh from the card modes, lays them out, books the bonus and leaves the
// result to a delayed step. The counters are reset first, so nothing carries over from the first
// deal.
void MultiMatchEnd::Add3xPointsForCardsMulti() {
    if (!multi())
        return;
    auto& t = ctx_.table.table;
    t.EndNumberOfCards = {0, 0, 0, 0};
    for (auto* c : t.CardsImage)
        if (c && rules::takenSeatOf(c->Mode) >= 0 && rules::takenSeatOf(c->Mode) < 2)
            ++t.EndNumberOfCards[static_cast<std::size_t>(rules::takenSeatOf(c->Mode))];
    // The array has four seats, but a match here has two places, so only the first two counts are
    // compared.
    t.WhoTakesMaxCards = rules::MostCardsBonus::seatFor(std::span<const int>(t.EndNumberOfCards.data(), 2));

    // The two piles, fanned along the hand rows: the player's left to right at the bottom, the
    // opponent's right to left at the top.
    const auto& rows = ctx_.table.layout;
    std::array<int, 2> counts{};
    for (int place = 0; place < 2; ++place)
        counts[static_cast<std::size_t>(place)] = t.EndNumberOfCards[static_cast<std::size_t>(place)];
    // How many cards of each pile are already placed; it gives the next card its index in the fan.
    std::array<int, 2> laid{};
    for (auto* c : t.CardsImage) {
        if (!c)
            continue;
        c->setRotation(0);
        c->Mask->gotoAndStop(1);
        // Raising the cards in the order they are placed makes a later card overlap the earlier
        // ones.
        c->bringToFront();
        const int place = rules::takenSeatOf(c->Mode);
        if (place < 0 || place > 1)
            continue;
        const auto side = static_cast<std::size_t>(sideOf(place));
        const double x0 = rows.CardOwnPlaceX[side][0];
        const double x5 = rows.CardOwnPlaceX[side][5];
        const int n = counts[static_cast<std::size_t>(place)];
        const int k = laid[static_cast<std::size_t>(place)]++;
        // The pile is spread evenly between the first and last hand slots. If these were at 100
        // and 600, 26 cards would lie 500 / 25 = 20 apart. A single card gets step 0, which avoids
        // a division by zero.
        const double step = n > 1 ? (x5 - x0) / (n - 1) : 0;
        c->setPosition(side == 0 ? x0 + k * step : x5 - k * step, rows.CardOwnPlaceY[side][0]);
    }

    const int who = t.WhoTakesMaxCards;
    // Any value other than 0 or 1 means that nobody gets the bonus; the scores then stay as they
    // are.
    if (who == 0 || who == 1) {
        // The animation starts at frame 2 for the player's side and at 2 + 36 = 38 for the
        // opponent's.
        if (auto* plus = control("PlayerPlus3"))
            plus->gotoAndPlay(kBonusFrame + kBonusSideFrames * sideOf(who));
        t.GamePoints[static_cast<std::size_t>(who)] += rules::MostCardsBonus::kPoints;
        t.MatchPoints[static_cast<std::size_t>(who)] += rules::MostCardsBonus::kPoints;
        showCounters(who);
        say(who == ctx_.state.OwnMatchPlace ? "This_is_good_for_you" : "This_is_bad_for_you");
    } else {
        say("Draw");
        if (auto* plus = control("PlayerPlus3"))
            plus->gotoAndPlay(kBonusNobody);
    }
    ctx_.app.Delay(kResultDelayMs, [this] { ShowGameResultsMulti(); });
}

void MultiMatchEnd::ShowGameResultsMulti() {
    if (!running())
        return;
    auto& t = ctx_.table.table;
    frame(control("CardsInSpil"), kStockIdle);
    frame(control("WhoIsFirst"), 1);
    showTotals();
    auto* result = control("MultiResult");
    // NumberOfDeals is raised only in AllmostFinished, so the first deal shows frame 38 + 0 and
    // the second 38 + 1.
    frame(result, kDealResultFrame + ctx_.state.NumberOfDeals);
    show(result, true);
    if (screen_.ResultShown)
        screen_.ResultShown();
    // Showing the panel raised it above the bonus picture, so that picture is brought forward
    // again.
    if (auto* plus = control("PlayerPlus3"))
        plus->bringToFront();
    const int who = t.WhoTakesMaxCards;
    // Since the test after the sweep, only the bonus receiver's score has changed, so no other
    // score is tested here.
    if ((who == 0 || who == 1) && t.MatchPoints[static_cast<std::size_t>(who)] >= kTarget) {
        DeclareWinner(who);
        return;
    }
    say("Continue");
    ctx_.app.Delay(kNextStepMs, [this] { AllmostFinished(); });
}

void MultiMatchEnd::AllmostFinished() {
    if (!running())
        return;
    auto& s = ctx_.state;
    auto& t = ctx_.table.table;
    // The count now includes the deal just finished: 1 leads to the second deal, anything higher
    // to the decision by totals.
    ++s.NumberOfDeals;
    if (s.NumberOfDeals == 1) {
        show(control("MultiResult"), false);
        show(control("MatchPointsPlayer0"), false);
        show(control("MatchPointsPlayer1"), false);
        // The fallback to 2 keeps the remainder below from dividing by zero.
        const int players = ctx_.table.match.NumberOfPlayers > 0 ? ctx_.table.match.NumberOfPlayers : 2;
        t.FirstPlayer = (t.FirstPlayer + 1) % players;
        s.SecondPlayer = 1 - t.FirstPlayer;
        t.MoveId = 0;
        s.OwnMode = LockStepMode::Waiting;
        // Against the computer nobody answers a Command, so the next deal is prepared by a direct
        // call; against a person the Command has to go out first.
        if (computer()) {
            s.OwnMode = LockStepMode::Preparing;
            if (screen_.SetDataForNewGameMulti)
                screen_.SetDataForNewGameMulti();
        } else if (screen_.connected && screen_.connected() && screen_.SendPreparing) {
            screen_.SendPreparing();
        }
        return;
    }
    const auto own = static_cast<std::size_t>(s.OwnMatchPlace == 1 ? 1 : 0);
    const int mine = t.MatchPoints[own];
    const int theirs = t.MatchPoints[1 - own];
    // The higher total wins even below the target: 57 against 63 declares the opponent's place,
    // and equal totals declare a draw.
    DeclareWinner(mine > theirs ? s.OwnMatchPlace : mine < theirs ? s.OpponentMatchPlace : kDraw);
}

void MultiMatchEnd::DeclareWinner(int winner) {
    if (computer()) {
        WinnerWithZumbel(winner);
        return;
    }
    if (!screen_.connected || !screen_.connected())
        return;
    // The mask goes up before the report is sent. The result takes it down, or its own timer does
    // after 5000 ms, well before the 20000 ms limit for the answer.
    WaitServerAndShowMultiMask();
    if (screen_.SendWinner)
        screen_.SendWinner(winner);
    afterDeclaration();
}

// The room answers every report within its own wait; a client that hears nothing in this time shows the
// match as undecided rather than wait for ever.
void MultiMatchEnd::afterDeclaration() {
    // The id is copied now and compared when the timer fires, so a timer left from one match
    // cannot end the next one as an error.
    const std::string match = ctx_.online.MatchId;
    ctx_.app.Delay(kWinnerAnswerMs, [this, match] {
        if (multi() && !ctx_.state.IsWinnerShowed && ctx_.online.MatchId == match)
            WinnerInThisMatchMulti(kError);
    });
}

void MultiMatchEnd::WinnerWithZumbel(int winner) {
    if (!multi() || ctx_.state.IsRatingChanged)
        return;
    auto& s = ctx_.state;
    // Set before anything else, so that a second call, such as a resign after a decision, books
    // nothing more.
    s.IsRatingChanged = true;
    // The result is shown before the service answers, so the change is zero until the answer fills
    // it in.
    s.UpdateForRating = {0, 0};
    WinnerInThisMatchMulti(winner);
    const int outcome = winner == kDraw ? 0 : winner == s.OwnMatchPlace ? 1 : -1;
    auto& record = ctx_.record;
    if (!record.ReportComputerMatch)
        return;
    // The service books the change by the shared rule from its own stored rating; the record takes the
    // answer as it is, so the lobby's echo of the stored rating agrees with it.
    record.ReportComputerMatch(
        ctx_.table.match.ZumbelOnlineId, outcome,
        [this, outcome](int rating, int change) {
            auto& r = ctx_.record;
            ctx_.state.UpdateForRating[static_cast<std::size_t>(ctx_.state.OwnMatchPlace == 1 ? 1 : 0)] =
                change;
            if (r.setRating)
                r.setRating(rating);
            if (outcome > 0 && r.addWon)
                r.addWon();
            if (outcome < 0 && r.addLost)
                r.addLost();
            // The rating and the counts above are taken over even if the player has left online
            // play by now; the chat line and SendRating need the online mode.
            if (!multi())
                return;
            ratingLine(change);
            if (r.SendRating)
                r.SendRating();
        },
        {});
}

// Prints the size of the change without its sign, so -8 reads "decreased by 8 points"; a change of
// zero prints nothing.
void MultiMatchEnd::ratingLine(int change) {
    if (change > 0)
        line("Your rating has been increased by " + std::to_string(change) + " points.");
    else if (change < 0)
        line("Your rating has been decreased by " + std::to_string(-change) + " points.");
}

void MultiMatchEnd::WinnerInThisMatchMulti(int place) {
    auto& s = ctx_.state;
    if (!multi() || s.IsWinnerShowed)
        return;
    // Set first, so that the room's answer and the time limit cannot both show a result. The
    // status and mode below stop the waiting deal steps and the sweep.
    s.IsWinnerShowed = true;
    s.MatchStatus = MatchStatus::No;
    ctx_.online.ChallengeInfo = "Finished";
    ctx_.table.table.MoveId = 0;
    s.MainModeMulti = MatchMode::Menu;

    const int b = ctx_.app.settings.BackgroundId;
    auto* result = control("MultiResult");
    auto& record = ctx_.record;
    // A computer match is booked by the service; its answer brings the change and the count.
    const bool booksHere = !computer();
    std::string text = "Sorry, error!";
    int change = 0;
    // An error changes neither the rating nor the won and lost counts, and it leaves the panel on
    // the frame it has.
    if (place != kError) {
        change = s.UpdateForRating[static_cast<std::size_t>(s.OwnMatchPlace == 1 ? 1 : 0)];
        if (booksHere && record.setRating && record.Rating)
            record.setRating(record.Rating() + change);
        if (place == kDraw) {
            text = "Draw!!!";
            // Each background has three frames in the order draw, win, loss: background 2 uses 1
            // to 3 and background 3 uses 4 to 6.
            frame(result, 1 + 3 * (b - 2));
        } else if (place >= 0 && place == s.OwnMatchPlace) {
            if (booksHere && record.addWon)
                record.addWon();
            text = "The winner is: " + (record.UserId ? record.UserId() : std::string()) + "!";
        } else {
            if (booksHere && record.addLost)
                record.addLost();
            text = "The winner is: " + ctx_.online.ChallengeUserId + "!";
        }
    }
    if (booksHere && record.SendRating)
        record.SendRating();
    line(text);
    if (place != kError && booksHere)
        ratingLine(change);

    // Must come before the panel is shown: clearTable raises the totals, and the panel then goes
    // above them.
    clearTable();
    resultRemarks(place);
    if (place >= 0 && place == s.OwnMatchPlace)
        frame(result, 2 + 3 * (b - 2));
    else if (place >= 0)
        frame(result, 3 + 3 * (b - 2));
    show(result, true);
    if (screen_.ResultShown)
        screen_.ResultShown();
    if (result)
        result->addClick(kResultKey, [this] { ClickOnWinnerMultiResult(); });
    hideWaitMask();
}

void MultiMatchEnd::clearTable() {
    auto& t = ctx_.table.table;
    // The cards are moved out of view rather than hidden; their x and their modes stay as they
    // were.
    for (auto* c : t.CardsImage)
        if (c)
            c->setPosition(c->x(), kOutOfSight);
    frame(control("MainClock"), kClockIdle);
    // Nobody's turn any more: OK goes dim, also under a resign that came in the middle of one's own turn.
    frame(control("OkMultiButton"), MatchControls::kOkIdle);
    frame(control("WhoIsDealer"), 1);
    frame(control("WhoIsFirst"), 1);
    frame(control("CardsInSpil"), kStockIdle);
    if (auto* deck = control("CardDeckOnly"))
        deck->setVisible(false);
    showTotals();
}

// Three remarks follow the result at about 2, 6 and 10 seconds, each scheduled by the one before
// with the same page and token.
void MultiMatchEnd::resultRemarks(int place) {
    const auto* page = screen_.page ? screen_.page() : nullptr;
    if (!page)
        return;
    auto& scenes = ctx_.table.scenes;
    const int token = scenes.Begin();
    const bool own = place >= 0 && place == ctx_.state.OwnMatchPlace;
    scenes.Step(*page, token, kRemarkFirstMs, [this, page, token, place, own] {
        say("The_game_is_over");
        ctx_.table.scenes.Step(*page, token, kRemarkNextMs, [this, page, token, place, own] {
            if (place == kError)
                say("Sorry");
            else if (place == kDraw)
                say("Draw");
            else if (own)
                commentary_.PlayerIsWinnerMulti();
            else
                commentary_.OpponentIsWinnerMulti();
            ctx_.table.scenes.Step(*page, token, kRemarkNextMs,
                                   [this] { say(ctx_.app.rt.random.coin() ? "Try_again" : "Play_again"); });
        });
    });
}

void MultiMatchEnd::ClickOnWinnerMultiResult() {
    if (auto* result = control("MultiResult")) {
        result->setVisible(false);
        result->gotoAndStop(1);
    }
    ctx_.table.scenes.Begin();
    ctx_.state.MainModeMulti = MatchMode::Menu;
    if (screen_.BackMultiFunction)
        screen_.BackMultiFunction();
}

// The player gives a computer match up (forfeit or resign): the screen takes no more input, the mascot
// says the loser remark at once, and the loss is booked and shown.
void MultiMatchEnd::loseToComputer() {
    auto& s = ctx_.state;
    // Ends the running state first, so waiting deal steps stop. WinnerWithZumbel does not test
    // that state and still goes through.
    s.MatchStatus = MatchStatus::No;
    if (screen_.RemoveListenersScreenMulti)
        screen_.RemoveListenersScreenMulti();
    commentary_.OpponentIsWinnerMulti();
    WinnerWithZumbel(s.OpponentMatchPlace);
}

void MultiMatchEnd::Forfeit() {
    auto& s = ctx_.state;
    s.MainModeMulti = MatchMode::FinishedMove;
    if (computer()) {
        loseToComputer();
        return;
    }
    DeclareWinner(s.OpponentMatchPlace);
}

void MultiMatchEnd::WaitServerAndShowMultiMask() {
    if (!multi() || !shown())
        return;
    // The sign is shown after the mask so that it lies above it.
    show(control("RoomMask"), true);
    show(waitSign(), true);
    ctx_.app.Delay(kWaitMaskMs, [this] {
        if (multi() && shown())
            hideWaitMask();
    });
}

platform::Clip* MultiMatchEnd::waitSign() const {
    return ctx_.lobbyRoom.WaitRequest ? ctx_.lobbyRoom.WaitRequest() : nullptr;
}

void MultiMatchEnd::hideWaitMask() {
    // The sign is the lobby room's; left shown, it would still turn there after the return.
    show(control("RoomMask"), false);
    show(waitSign(), false);
}

void MultiMatchEnd::ExitFromMultiPage() {
    if (!running())
        return;
    // The mask comes first, so that both buttons lie above it and can be tapped.
    show(control("RoomMask"), true);
    show(control("NoRequestMulti"), true);
    show(control("YesRequestMulti"), true);
    if (auto* yes = control("YesRequestMulti"))
        yes->addClick(kYesKey, [this] { MatchMultiRequestResign(); });
    if (auto* no = control("NoRequestMulti"))
        no->addClick(kNoKey, [this] { MatchMultiRequestResignCancel(); });
}

void MultiMatchEnd::MatchMultiRequestResignCancel() {
    if (!running())
        return;
    show(control("RoomMask"), false);
    show(control("YesRequestMulti"), false);
    show(control("NoRequestMulti"), false);
}

void MultiMatchEnd::MatchMultiRequestResign() {
    // If the match ended while the dialog was open, Yes simply leads back and declares nothing.
    if (!running()) {
        if (screen_.BackMultiFunction)
            screen_.BackMultiFunction();
        return;
    }
    auto& s = ctx_.state;
    if (computer()) {
        loseToComputer();
        ctx_.app.Delay(kResignReturnMs, [this] {
            // The result can be tapped away within these 3000 ms; the page is then no longer shown
            // and the return is not made twice.
            if (multi() && shown() && screen_.BackMultiFunction)
                screen_.BackMultiFunction();
        });
    } else if (screen_.connected && screen_.connected()) {
        DeclareWinner(s.OpponentMatchPlace);
    } else {
        WaitServerAndShowMultiMask();
    }
    show(control("YesRequestMulti"), false);
    show(control("NoRequestMulti"), false);
}

} // namespace match
