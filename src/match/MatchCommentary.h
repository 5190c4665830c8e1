#pragma once

#include "table/rules/CommentScore.h"

#include <functional>
#include <string>

namespace platform {
class Random;
}
namespace table {
class RemarkPicker;
}

namespace match {

// The mascot's remarks on the online match's moves, tablas and result. A move's remark family comes from
// its comment score, and whether the mover is the player or the opponent picks the side: the player hears
// praise of his own captures and is urged on by the opponent's misses. Each family draws one label of its
// list, "Recreation" past it.
class MatchCommentary {
  public:
    using Family = rules::CommentScore::Family;
    using Speaker = std::function<void(const std::string& label)>;

    MatchCommentary(Speaker speaker, platform::Random& random) : say_(std::move(speaker)), random_(random) {}

    // The picker of a move's family on the player's side (own) or the opponent's.
    static const table::RemarkPicker& Picker(bool own, Family family);
    static const table::RemarkPicker& Winner();
    static const table::RemarkPicker& Loser();

    // CommentPlayerMoveMulti: a move by match place `place` with comment score `score`, where `ownPlace` is
    // the player's match place.
    void CommentPlayerMoveMulti(int place, int ownPlace, int score);
    // PlayerSayTablaMulti: said right after the move's remark, which it takes over.
    void PlayerSayTablaMulti();
    void PlayerIsWinnerMulti();
    void OpponentIsWinnerMulti();

  private:
    Speaker say_;
    platform::Random& random_;
};

} // namespace match
