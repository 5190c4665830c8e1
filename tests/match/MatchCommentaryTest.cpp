/*
 * Checks which remark is spoken for a move or a match result. The first test goes through each
 * picker's labels by draw number. The others run the commentary with scripted random numbers and
 * collect what it says through its callback, so a changed label, band edge or number of draws
 * shows up as a different text.
 */
#include "match/MatchCommentary.h"
#include "MatchPieces.h"
#include "table/RemarkPicker.h"

#include <string>
#include <vector>

namespace {

using Family = match::MatchCommentary::Family;

struct PickerCase {
    const char* name;
    // A function rather than a reference, so the picker is fetched when the test runs and not
    // while the static table is being built.
    const table::RemarkPicker& (*picker)();
    int choices;
    // Needs one entry per choice, the Recreation ones written out too, because the test indexes it
    // up to choices - 1.
    std::vector<std::string> labels; // by draw; past them "Recreation"
};

// Turns a side and a family into a function without arguments, the form the table's picker field
// takes; Winner and Loser already have it.
template <bool Own, Family F> const table::RemarkPicker& side() {
    return match::MatchCommentary::Picker(Own, F);
}

const PickerCase kPickers[] = {
    {"PlayerNoNewCards",
     side<true, Family::NoNewCards>,
     8,
     {"Ou_man", "Ahhha", "Ehe", "More_luck_next_time", "Ou_dear", "Recreation", "Recreation", "Recreation"}},
    {"PlayerNoNewPoints",
     side<true, Family::NoNewPoints>,
     10,
     {"Heej", "Yes_sir", "Noup", "Ok", "Mmm_ok", "Recreation", "Recreation", "Recreation", "Recreation",
      "Recreation"}},
    {"PlayerYesNewPoints",
     side<true, Family::YesNewPoints>,
     5,
     {"Ou_yes", "I_know", "Yes", "Good_choice", "This_is_good_for_you"}},
    {"PlayerGoodNewPoints",
     side<true, Family::GoodNewPoints>,
     10,
     {"Exellent", "Nice", "Molvex", "Uau", "I_like_this", "Bingo", "You_are_good", "Recreation", "Recreation",
      "Recreation"}},
    {"PlayerYes10Karo",
     side<true, Family::Yes10Karo>,
     5,
     {"You_are_lucky", "You_are_smart", "Recreation", "Recreation", "Recreation"}},
    {"OpponentNoNewCards",
     side<false, Family::NoNewCards>,
     15,
     {"Come_on", "Come_on_play", "You_are_playing_now", "You_are_next", "Your_turn", "Recreation",
      "Recreation", "Recreation", "Recreation", "Recreation", "Recreation", "Recreation", "Recreation",
      "Recreation", "Recreation"}},
    {"OpponentNoNewPoints",
     side<false, Family::NoNewPoints>,
     7,
     {"Ok", "U_la_la", "He_he_hrr", "Recreation", "Recreation", "Recreation", "Recreation"}},
    {"OpponentYesNewPoints",
     side<false, Family::YesNewPoints>,
     7,
     {"I_like_this", "O_baby", "O_ou", "Do_you_like_this", "Recreation", "Recreation", "Recreation"}},
    {"OpponentGoodNewPoints",
     side<false, Family::GoodNewPoints>,
     5,
     {"Sorry", "Think_about", "This_is_bad_for_you", "Recreation", "Recreation"}},
    {"OpponentYes10Karo",
     side<false, Family::Yes10Karo>,
     3,
     {"Look_at_this", "Look_at_the_scorung_sistem", "Recreation"}},
    {"PlayerIsWinner",
     match::MatchCommentary::Winner,
     7,
     {"You_are_the_best", "You_are_good", "You_are_lucky", "You_won", "Congratulations", "Bingo", "Molvex"}},
    {"OpponentIsWinner", match::MatchCommentary::Loser, 3, {"Bad_luck", "You_lost", "More_luck_next_time"}},
};

class MatchPicker : public ::testing::TestWithParam<PickerCase> {};

TEST_P(MatchPicker, DrawsItsLabelsAndRecreationPastThem) {
    const auto& c = GetParam();
    const auto& p = c.picker();
    EXPECT_EQ(p.choices(), c.choices);
    for (int k = 0; k < c.choices; ++k)
        EXPECT_EQ(p.labelAt(k), c.labels[static_cast<std::size_t>(k)]) << k;
    // The top of the range still lands on the last choice.
    platform::ScriptedRandom top({0.9999});
    // With 8 choices, 0.9999 * 8 is just under 8 and lands on index 7, the last label.
    EXPECT_EQ(p.Pick(top), c.labels.back());
}

INSTANTIATE_TEST_SUITE_P(Pickers, MatchPicker, ::testing::ValuesIn(kPickers),
                         [](const auto& p) { return std::string(p.param.name); });

struct BandCase {
    int score;
    int place;
    const char* label; // what a first draw (0) says
};

// The rows sit at the band edges: 0 is no cards, 3 and 9 no points, 10 and 19 some points, 20 and
// 39 good points, and 40 upwards the top family. A place equal to the own seat picks the player's
// side, the other place the opponent's.
TEST(MatchCommentary, TheScoreBandPicksTheFamilyAndTheMoverTheSide) {
    const BandCase cases[] = {
        {0, 0, "Ou_man"},         {0, 1, "Come_on"},        {3, 0, "Heej"},      {9, 1, "Ok"},
        {10, 0, "Ou_yes"},        {19, 1, "I_like_this"},   {20, 0, "Exellent"}, {39, 1, "Sorry"},
        {40, 0, "You_are_lucky"}, {110, 1, "Look_at_this"},
    };
    for (const int own : {0, 1})
        for (const auto& c : cases) {
            std::vector<std::string> said;
            platform::ScriptedRandom first({0.0});
            match::MatchCommentary commentary([&](const std::string& l) { said.push_back(l); }, first);
            // Seen from the other seat, the same move is the other side's.
            const int place = own == 0 ? c.place : 1 - c.place;
            // The row for score 3 and place 0 runs as place 0 seen from seat 0, then as place 1
            // seen from seat 1, and says "Heej" both times.
            commentary.CommentPlayerMoveMulti(place, own, c.score);
            EXPECT_EQ(said, std::vector<std::string>{c.label}) << c.score << " " << place << " " << own;
        }
}

TEST(MatchCommentary, ATablaRemarkFollowsTheMovesRemarkAndResultRemarksSpeak) {
    std::vector<std::string> said;
    // Three numbers serve four remarks, since the tabla remark takes no draw. 0.0 gives the move's
    // first label, 0.99 * 7 gives index 6 of the winner's, "Molvex", and 0.5 * 3 gives index 1 of
    // the loser's, "You_lost". Had the tabla remark used up 0.99, the winner would draw 0.5 and
    // say "You_won".
    platform::ScriptedRandom r({0.0, 0.99, 0.5});
    match::MatchCommentary commentary([&](const std::string& l) { said.push_back(l); }, r);
    commentary.CommentPlayerMoveMulti(1, 0, 12);
    commentary.PlayerSayTablaMulti();
    commentary.PlayerIsWinnerMulti();
    commentary.OpponentIsWinnerMulti();
    EXPECT_EQ(said, (std::vector<std::string>{"I_like_this", "Point_for_you", "Molvex", "You_lost"}));
}

} // namespace
