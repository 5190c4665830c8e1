#include "table/TableCommentary.h"

#include "platform/DisplayObject.h"
#include "shell/GameRoot.h"
#include "shell/Scenes.h"
#include "table/rules/CommentScore.h"

namespace table {

namespace {
using Family = rules::CommentScore::Family;

const char* robotRemark(Family f) {
    switch (f) {
    case Family::NoNewCards: return "Your_turn";
    case Family::NoNewPoints: return "Ok";
    case Family::YesNewPoints: return "I_like_this";
    case Family::GoodNewPoints: return "I_am_smart";
    case Family::Yes10Karo: return "I_am_a_super_genius";
    }
    return "Ok";
}

const char* playerRemark(Family f) {
    switch (f) {
    case Family::NoNewCards: return "My_turn";
    case Family::NoNewPoints: return "Good_choice";
    case Family::YesNewPoints: return "I_know";
    case Family::GoodNewPoints: return "You_are_good";
    case Family::Yes10Karo: return "You_are_lucky";
    }
    return "Good_choice";
}
} // namespace

void TableCommentary::Say(const std::string& label) {
    root_.WithPC([&label](shell::Figure& f) { f.SpecialAnimation(label); });
}

void TableCommentary::StartClickSpeak(const platform::DisplayObject& screen) {
    auto& scenes = root_.scenes();
    const int token = scenes.Begin();
    scenes.Step(screen, token, 1000, [this, &screen, token] {
        Say("Ou_yes");
        root_.scenes().Step(screen, token, 3000, [this, &screen, token] {
            Say("Get_ready");
            root_.scenes().Step(screen, token, 4000, [this] { Say("Let's_play"); });
        });
    });
}

void TableCommentary::StartTapped() {
    ++root_.shell.WaitSecondId;
    Say("Start");
}

void TableCommentary::DealShuffled(const platform::DisplayObject& screen, int firstPlayer) {
    Say("Shuffling");
    std::weak_ptr<void> life = screen.lifeToken();
    const platform::DisplayObject* target = &screen;
    root_.Delay(2000, [this, life, target, firstPlayer] {
        if (!life.expired() && target->visible())
            Say(firstPlayer == 0 ? "You_play_first" : "I_play_first");
    });
}

void TableCommentary::CommentPlayerMove(int score) { Say(playerRemark(rules::CommentScore::family(score))); }

void TableCommentary::CommentRobotMove(int score) { Say(robotRemark(rules::CommentScore::family(score))); }

void TableCommentary::PlayerSayTabla() { Say("Point_for_you"); }

void TableCommentary::SayTabla() { Say("Point_for_me"); }

void TableCommentary::MatchWon(const platform::DisplayObject& screen, int winner) {
    auto& scenes = root_.scenes();
    const int token = scenes.Begin();
    scenes.Step(screen, token, 2000, [this, winner] { Say(winner == 0 ? "Exellent" : "Number_one"); });
}

} // namespace table
