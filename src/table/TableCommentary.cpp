#include "table/TableCommentary.h"

#include "platform/DisplayObject.h"
#include "platform/Random.h"
#include "shell/GameRoot.h"
#include "shell/Scenes.h"
#include "table/RemarkPicker.h"
#include "table/TableRemarks.h"
#include "table/rules/CommentScore.h"

namespace table {

namespace {
void speak(const TableCommentary::Speaker& say, const std::string& label) {
    if (say)
        say(label);
}
} // namespace

TableCommentary::TableCommentary(shell::GameRoot& root)
    : TableCommentary(root, [r = &root](const std::string& label) {
          r->WithPC([&label](shell::Figure& f) { f.SpecialAnimation(label); });
      }) {}

TableCommentary::TableCommentary(shell::GameRoot& root, Speaker speaker)
    : root_(root), speaker_(std::move(speaker)) {}

void TableCommentary::Say(const std::string& label) {
    speak(speaker_, label);
}

bool TableCommentary::fourPlayers() const {
    return root_.match.NumberOfPlayers == 4;
}

// The timed steps hold copies of what they need, not this object, so a commentary made for one call (the
// online match's opening remarks) may go before its remarks are due.
void TableCommentary::StartClickSpeak(const platform::DisplayObject& screen) {
    auto& scenes = root_.scenes();
    const int token = scenes.Begin();
    scenes.Step(screen, token, kOpeningFirstMs, [root = &root_, say = speaker_, &screen, token] {
        speak(say, TableRemarks::Opening().Pick(root->rt.random));
        root->scenes().Step(screen, token, kOpeningSecondMs, [root, say, &screen, token] {
            speak(say, "Get_ready");
            root->scenes().Step(screen, token, kOpeningThirdMs, [say] { speak(say, "Let's_play"); });
        });
    });
}

void TableCommentary::StartTapped() {
    ++root_.shell.WaitSecondId;
    Say("Start");
}

void TableCommentary::DealShuffled(const platform::DisplayObject& screen, int firstPlayer) {
    Say("Shuffling");
    const char* lead = firstPlayer == 0 ? "You_play_first" : fourPlayers() ? "Let's_play" : "I_play_first";
    std::weak_ptr<void> life = screen.lifeToken();
    const platform::DisplayObject* target = &screen;
    root_.Delay(kFirstPlayerRemarkMs, [say = speaker_, life, target, lead] {
        if (!life.expired() && target->visible())
            speak(say, lead);
    });
}

void TableCommentary::CommentPlayerMove(int score) {
    Say(TableRemarks::Player(rules::CommentScore::family(score), fourPlayers()).Pick(root_.rt.random));
}

void TableCommentary::CommentRobotMove(int score) {
    Say(TableRemarks::Robot(rules::CommentScore::family(score)).Pick(root_.rt.random));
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
    Say(TableRemarks::PlayerIsWinner().Pick(root_.rt.random));
}

void TableCommentary::RobotIsWinner() {
    Say(TableRemarks::RobotIsWinner().Pick(root_.rt.random));
}

void TableCommentary::MatchWon(const platform::DisplayObject& screen, int winner) {
    auto& scenes = root_.scenes();
    const int token = scenes.Begin();
    scenes.Step(screen, token, kMatchEndFirstMs, [root = &root_, say = speaker_, &screen, token, winner] {
        speak(say, "The_game_is_over");
        root->scenes().Step(screen, token, kMatchEndNextMs, [root, say, &screen, token, winner] {
            const auto& picker = winner == 0 ? TableRemarks::PlayerIsWinner() : TableRemarks::RobotIsWinner();
            speak(say, picker.Pick(root->rt.random));
            root->scenes().Step(screen, token, kMatchEndNextMs, [root, say] {
                speak(say, root->rt.random.coin() ? "Try_again" : "Play_again");
            });
        });
    });
}

} // namespace table
