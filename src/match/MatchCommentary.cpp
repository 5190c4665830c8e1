/*
 * Picks the spoken remarks for moves and results and hands each to the say_ callback. A move's
 * remark depends on who made it and on the family of its score, while the end of a match draws
 * from a winner's or a loser's list. The pickers are built on first use and shared by all
 * instances; the randomness comes from random_. Without a callback the remark methods do nothing.
 */
#include "match/MatchCommentary.h"

#include "table/RemarkPicker.h"

#include <array>

namespace match {

const table::RemarkPicker& MatchCommentary::Picker(bool own, Family family) {
    // Families in the order of the enum: no capture, 1-9, 10-19, 20-39, 40 and more.
    static const std::array<table::RemarkPicker, 5> player{
        table::RemarkPicker(8, {"Ou_man", "Ahhha", "Ehe", "More_luck_next_time", "Ou_dear"}),
        table::RemarkPicker(10, {"Heej", "Yes_sir", "Noup", "Ok", "Mmm_ok"}),
        table::RemarkPicker(5, {"Ou_yes", "I_know", "Yes", "Good_choice", "This_is_good_for_you"}),
        table::RemarkPicker(10,
                            {"Exellent", "Nice", "Molvex", "Uau", "I_like_this", "Bingo", "You_are_good"}),
        table::RemarkPicker(5, {"You_are_lucky", "You_are_smart"}),
    };
    // One index serves both tables, so their rows must keep the same order. A score of 25 belongs
    // to the fourth row: the own move draws from "Exellent" and its neighbours, the opponent's
    // from "Sorry" and the rest.
    static const std::array<table::RemarkPicker, 5> opponent{
        table::RemarkPicker(15,
                            {"Come_on", "Come_on_play", "You_are_playing_now", "You_are_next", "Your_turn"}),
        table::RemarkPicker(7, {"Ok", "U_la_la", "He_he_hrr"}),
        table::RemarkPicker(7, {"I_like_this", "O_baby", "O_ou", "Do_you_like_this"}),
        table::RemarkPicker(5, {"Sorry", "Think_about", "This_is_bad_for_you"}),
        table::RemarkPicker(3, {"Look_at_this", "Look_at_the_scorung_sistem"}),
    };
    const auto i = static_cast<std::size_t>(family);
    const auto& side = own ? player : opponent;
    // A family outside the table falls back to the no-capture row instead of reading past the
    // array.
    return side[i < side.size() ? i : 0];
}

const table::RemarkPicker& MatchCommentary::Winner() {
    static const table::RemarkPicker p(7, {"You_are_the_best", "You_are_good", "You_are_lucky", "You_won",
                                           "Congratulations", "Bingo", "Molvex"});
    return p;
}

const table::RemarkPicker& MatchCommentary::Loser() {
    static const table::RemarkPicker p(3, {"Bad_luck", "You_lost", "More_luck_next_time"});
    return p;
}

void MatchCommentary::CommentPlayerMoveMulti(int place, int ownPlace, int score) {
    if (say_)
        say_(Picker(place == ownPlace, rules::CommentScore::family(score)).Pick(random_));
}

void MatchCommentary::PlayerSayTablaMulti() {
    // This remark is fixed, so it takes nothing from random_.
    if (say_)
        say_("Point_for_you");
}

void MatchCommentary::PlayerIsWinnerMulti() {
    if (say_)
        say_(Winner().Pick(random_));
}

// The remarks speak to this player, so the opponent's win draws from the loser's list.
void MatchCommentary::OpponentIsWinnerMulti() {
    if (say_)
        say_(Loser().Pick(random_));
}

} // namespace match
