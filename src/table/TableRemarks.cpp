/*
 * Keeps the remark lists as RemarkPicker objects, each built on the first call that needs it and
 * kept until the program ends, so the returned references stay valid. The methods that take a
 * family hold five pickers in an array, turn the enum value into an index and fall back to entry 0
 * when it is out of range. The human's lists stand in functions of their own because Player builds
 * the pickers of both tables from them.
 */
#include "table/TableRemarks.h"

#include "table/RemarkPicker.h"

#include <array>

namespace table {

namespace {
// Families in the order of the enum: no capture, 1-9, 10-19, 20-39, 40 and more.
constexpr std::size_t index(TableRemarks::Family f) {
    // The arrays below rely on the enum's values running from 0 in this order, so a reordered enum
    // needs every array reordered with it. A negative value would wrap to a huge index, which the
    // callers' range checks turn into entry 0.
    return static_cast<std::size_t>(f);
}

// Entry 0 in both of Player's arrays, and so also its answer to a family out of range.
const std::vector<std::string>& playerNoNewCards() {
    static const std::vector<std::string> l{"He_he",           "Ou_man",    "More_luck_next_time",
                                            "Ahhha",           "Ehe",       "Recreation",
                                            "I'm_playing_now", "Thank_you", "My_turn"};
    return l;
}
// Stands at index 1 in Player, so it answers a capture of 1-9, not one worth nothing.
const std::vector<std::string>& playerNoNewPoints() {
    static const std::vector<std::string> l{"Good_choice", "Heej",   "Hey_you", "Yes_sir",
                                            "Noup",        "Mmm_ok", "Ou_dear"};
    return l;
}
// Index 2 in Player, the 10-19 family.
const std::vector<std::string>& playerYesNewPoints() {
    static const std::vector<std::string> l{"Auch", "I_know", "Molvex",   "Uau",   "Recreation",
                                            "Noou", "Grrrrr", "Bad_luck", "Arrrrr"};
    return l;
}
// Index 3 in Player, the 20-39 family.
const std::vector<std::string>& playerGoodNewPoints() {
    static const std::vector<std::string> l{"You_are_good", "Exellent",           "This_is_good_for_you",
                                            "Recreation",   "This_is_bad_for_me", "O_why"};
    return l;
}
// Index 4 in Player, the family of 40 and more.
const std::vector<std::string>& playerYes10Karo() {
    static const std::vector<std::string> l{"You_are_lucky", "You_are_smart"};
    return l;
}
} // namespace

const RemarkPicker& TableRemarks::Opening() {
    static const RemarkPicker p(6, {"Ou_yes", "I_like_this", "Nice", "O_baby", "Yes", "Yes_sir"});
    return p;
}

// A capture of 25, for example, belongs to the 20-39 family, index 3, so the picker that starts
// with Number_one is returned.
const RemarkPicker& TableRemarks::Robot(Family family) {
    static const std::array<RemarkPicker, 5> pickers{
        RemarkPicker(15, {"O_ou", "O_no", "Come_on", "Mami", "Come_on_play", "You_are_playing_now",
                          "You_are_next", "Your_turn"}),
        RemarkPicker(12, {"Ok", "Yes", "Nice", "Ou_yes", "U_la_la", "Sorry", "Njami"}),
        RemarkPicker(16, {"He_he_hrr", "I_like_this", "O_baby", "Bingo", "Try_again", "Think_about",
                          "Look_at_this", "I_use_this"}),
        RemarkPicker(10, {"Number_one", "I_am_smart", "I_am_lucky", "This_is_good_for_me",
                          "This_is_bad_for_you", "Do_you_like_this"}),
        RemarkPicker(3, {"Look_at_the_scorung_sistem", "I_am_a_super_genius"}),
    };
    const std::size_t i = index(family);
    // An unknown family gets the no-capture picker instead of a read past the array.
    return pickers[i < pickers.size() ? i : 0];
}

// NoNewCardsx4, NoNewPointsx4, YesNewPointsx4, GoodNewPointsx4 and Yes10Karox4: cheers that fit any seat.
const RemarkPicker& TableRemarks::Robotx4(Family family) {
    static const std::array<RemarkPicker, 5> pickers{
        RemarkPicker(9, {"O_ou", "Ok"}),
        RemarkPicker(8, {"Yes", "Nice", "Ou_yes"}),
        RemarkPicker(7, {"I_like_this", "Look_at_this", "O_baby"}),
        RemarkPicker(5, {"Do_you_like_this", "U_la_la"}),
        RemarkPicker(3, {"Look_at_the_scorung_sistem", "Bingo"}),
    };
    const std::size_t i = index(family);
    return pickers[i < pickers.size() ? i : 0];
}

// Both arrays use the same word lists and differ only in the number given to each picker: 15, 15
// and 10 become 6, 5 and 4 for families 0, 2 and 3, while families 1 and 4 keep 12 and 3.
const RemarkPicker& TableRemarks::Player(Family family, bool fourPlayers) {
    static const std::array<RemarkPicker, 5> two{
        RemarkPicker(15, playerNoNewCards()),   RemarkPicker(12, playerNoNewPoints()),
        RemarkPicker(15, playerYesNewPoints()), RemarkPicker(10, playerGoodNewPoints()),
        RemarkPicker(3, playerYes10Karo()),
    };
    static const std::array<RemarkPicker, 5> four{
        RemarkPicker(6, playerNoNewCards()),   RemarkPicker(12, playerNoNewPoints()),
        RemarkPicker(5, playerYesNewPoints()), RemarkPicker(4, playerGoodNewPoints()),
        RemarkPicker(3, playerYes10Karo()),
    };
    const auto& pickers = fourPlayers ? four : two;
    const std::size_t i = index(family);
    return pickers[i < pickers.size() ? i : 0];
}

const RemarkPicker& TableRemarks::PlayerIsWinner() {
    static const RemarkPicker p(
        6, {"You_are_the_best", "You_are_good", "You_are_lucky", "You_won", "Congratulations", "Molvex"});
    return p;
}

// These three remarks also stand in RobotIsWinner; the ones left out here are those in which the
// computer speaks of itself as "I".
const RemarkPicker& TableRemarks::RobotIsWinnerx4() {
    static const RemarkPicker p(3, {"Bad_luck", "You_lost", "More_luck_next_time"});
    return p;
}

const RemarkPicker& TableRemarks::RobotIsWinner() {
    static const RemarkPicker p(8, {"Bad_luck", "I_am_a_super_genius", "I_am_a_winner", "I_am_lucky",
                                    "I_am_smart", "You_lost", "More_luck_next_time", "I_win"});
    return p;
}

} // namespace table
