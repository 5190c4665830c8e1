/*
 * Picks labels and hands them to speaker_, at once or after a delay. Move, tabla and single result
 * remarks are spoken within the call. The opening and closing remarks are chains in which each
 * step starts the next, tied together by a token from scenes.Begin, so a later Begin ends a chain
 * that is still waiting. The leader remark in DealShuffled takes no token: it runs on its own
 * delay and depends only on the screen.
 */
#include "table/TableCommentary.h"

#include "base/AppContext.h"
#include "base/MatchSettings.h"
#include "base/SceneSteps.h"
#include "mascot/QW_Zumbel.h"
#include "platform/DisplayObject.h"
#include "platform/ObjectRef.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "table/RemarkPicker.h"
#include "table/TableContext.h"
#include "table/TableRemarks.h"
#include "table/TableState.h"
#include "table/rules/CommentScore.h"

namespace table {

namespace {
void speak(const TableCommentary::Speaker& say, const std::string& label) {
    // Calling an empty std::function throws, so a commentary without a speaker stays silent
    // instead.
    if (say)
        say(label);
}
} // namespace

// The lambda keeps the context's address and not this object, so the speaker copies held by
// waiting steps need only the context to live on.
TableCommentary::TableCommentary(TableContext& ctx)
    : TableCommentary(ctx, [r = &ctx](const std::string& label) {
          r->app.WithPC([&label](mascot::QW_Zumbel& f) { f.SpecialAnimation(label); });
      }) {}

TableCommentary::TableCommentary(TableContext& ctx, Speaker speaker)
    : ctx_(ctx), speaker_(std::move(speaker)) {}

void TableCommentary::Say(const std::string& label) {
    speak(speaker_, label);
}

bool TableCommentary::fourPlayers() const {
    return ctx_.match.NumberOfPlayers == 4;
}

// The timed steps hold copies of what they need, not this object, so a commentary made for one call (the
// online match's opening remarks) may go before its remarks are due.
void TableCommentary::StartClickSpeak(const platform::DisplayObject& screen) {
    auto& scenes = ctx_.scenes;
    const int token = scenes.Begin();
    // Each delay counts from the step before: 1000, then 1000 + 3000 = 4000, then 4000 + 4000 =
    // 8000 ms.
    scenes.Step(screen, token, kOpeningFirstMs, [ctx = &ctx_, say = speaker_, &screen, token] {
        speak(say, TableRemarks::Opening().Pick(ctx->app.rt.random));
        ctx->scenes.Step(screen, token, kOpeningSecondMs, [ctx, say, &screen, token] {
            speak(say, "Get_ready");
            ctx->scenes.Step(screen, token, kOpeningThirdMs, [say] { speak(say, "Let's_play"); });
        });
    });
}

void TableCommentary::StartTapped() {
    // The new token is dropped; the call is there only to outdate the one the opening remarks
    // hold.
    ctx_.scenes.Begin();
    Say("Start");
}

void TableCommentary::DealShuffled(const platform::DisplayObject& screen, int firstPlayer) {
    Say("Shuffling");
    // Chosen now and not when the remark is due, so a later change of leader or player count does
    // not alter it.
    const char* lead = firstPlayer == 0 ? "You_play_first" : fourPlayers() ? "Let's_play" : "I_play_first";
    const platform::ObjectRef<const platform::DisplayObject> target(screen);
    ctx_.app.Delay(kFirstPlayerRemarkMs, [say = speaker_, target, lead] {
        // The reference is tested before it is used, because the screen may be gone after the
        // delay.
        if (target && target->visible())
            speak(say, lead);
    });
}

void TableCommentary::CommentPlayerMove(int score) {
    Say(TableRemarks::Player(rules::CommentScore::family(score), fourPlayers()).Pick(ctx_.app.rt.random));
}

void TableCommentary::CommentRobotMove(int score) {
    Say(TableRemarks::Robot(rules::CommentScore::family(score)).Pick(ctx_.app.rt.random));
}

void TableCommentary::CommentRobotMovex4(int score) {
    Say(TableRemarks::Robotx4(rules::CommentScore::family(score)).Pick(ctx_.app.rt.random));
}

void TableCommentary::PlayerSayTabla() {
    Say("Point_for_you");
}

void TableCommentary::SayTabla() {
    Say("Point_for_me");
}

void TableCommentary::DealResultContinues() {
    Say("Continue");
}

void TableCommentary::PlayerIsWinner() {
    Say(TableRemarks::PlayerIsWinner().Pick(ctx_.app.rt.random));
}

void TableCommentary::RobotIsWinner() {
    Say(TableRemarks::RobotIsWinner().Pick(ctx_.app.rt.random));
}

void TableCommentary::RobotIsWinnerx4() {
    Say(TableRemarks::RobotIsWinnerx4().Pick(ctx_.app.rt.random));
}

void TableCommentary::MatchWon(const platform::DisplayObject& screen, int winner) {
    closingScene(screen, winner == 0, TableRemarks::RobotIsWinner());
}

void TableCommentary::MatchWonx4(const platform::DisplayObject& screen, int winner, bool pairs) {
    closingScene(screen, winner == 0 || (pairs && winner == 2), TableRemarks::RobotIsWinnerx4());
}

void TableCommentary::closingScene(const platform::DisplayObject& screen, bool humanWon,
                                   const RemarkPicker& loser) {
    auto& scenes = ctx_.scenes;
    const int token = scenes.Begin();
    // The picker is read 2000 + 4000 = 6000 ms after this call, so `loser` must refer to an object
    // that lives that long, never to a temporary.
    const RemarkPicker* lost = &loser;
    scenes.Step(
        screen, token, kMatchEndFirstMs, [ctx = &ctx_, say = speaker_, &screen, token, humanWon, lost] {
            speak(say, "The_game_is_over");
            ctx->scenes.Step(screen, token, kMatchEndNextMs, [ctx, say, &screen, token, humanWon, lost] {
                const auto& picker = humanWon ? TableRemarks::PlayerIsWinner() : *lost;
                speak(say, picker.Pick(ctx->app.rt.random));
                ctx->scenes.Step(screen, token, kMatchEndNextMs, [ctx, say] {
                    // Due 10000 ms after the call; the coin alone decides, whoever won.
                    speak(say, ctx->app.rt.random.coin() ? "Try_again" : "Play_again");
                });
            });
        });
}

} // namespace table
