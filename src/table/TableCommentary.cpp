#include "table/TableCommentary.h"

#include "platform/DisplayObject.h"
#include "platform/Random.h"
#include "shell/GameRoot.h"
#include "shell/Scenes.h"
#include "table/RemarkPicker.h"
#include "table/TableRemarks.h"
#include "table/rules/CommentScore.h"

namespace table {

TableCommentary::TableCommentary(shell::GameRoot& root)
    : TableCommentary(root, [r = &root](const std::string& label) {
          r->WithPC([&label](shell::Figure& f) { f.SpecialAnimation(label); });
      }) {}

TableCommentary::TableCommentary(shell::GameRoot& root, Speaker speaker)
    : root_(root), speaker_(std::move(speaker)) {}

void TableCommentary::Say(const std::string& label) {
    if (speaker_)
        speaker_(label);
}

bool TableCommentary::fourPlayers() const {
    return root_.match.NumberOfPlayers == 4;
}

void TableCommentary::StartClickSpeak(const platform::DisplayObject& screen) {
    auto& scenes = root_.scenes();
    const int token = scenes.Begin();
    scenes.Step(screen, token, kOpeningFirstMs, [this, &screen, token] {
        Say(TableRemarks::Opening().Pick(root_.rt.random));
        root_.scenes().Step(screen, token, kOpeningSecondMs, [this, &screen, token] {
            Say("Get_ready");
            root_.scenes().Step(screen, token, kOpeningThirdMs, [this] { Say("Let's_play"); });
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
    root_.Delay(kFirstPlayerRemarkMs, [this, life, target, lead] {
        if (!life.expired() && target->visible())
            Say(lead);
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
    scenes.Step(screen, token, kMatchEndFirstMs, [this, &screen, token, winner] {
        Say("The_game_is_over");
        root_.scenes().Step(screen, token, kMatchEndNextMs, [this, &screen, token, winner] {
            if (winner == 0)
                PlayerIsWinner();
            else
                RobotIsWinner();
            root_.scenes().Step(screen, token, kMatchEndNextMs,
                                [this] { Say(root_.rt.random.coin() ? "Try_again" : "Play_again"); });
        });
    });
}

} // namespace table
