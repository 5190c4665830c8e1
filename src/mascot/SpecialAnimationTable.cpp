/*
 * Holds the data of the figure's remarks in three tables: by label, by idle id and by bored pick.
 * Each table is built by its own function on first use and kept in a function-local static, so the
 * pointers and references handed out stay valid while the program runs. A row is written as a
 * kind, two lists of numbers and a list of part entries, each with a part number, its own numbers
 * and a flag. label() answers nullptr for an unknown name, whereas recreation() and bored() clamp
 * their number before they look up a row.
 */
#include "mascot/SpecialAnimationTable.h"

#include "mascot/PartNumber.h"

#include <algorithm>
#include <map>

namespace mascot {

namespace {

using namespace part;

// The remark of every label that the screens, tables and online part pass.
std::map<std::string, AnimationRow> buildLabels() {
    // Keys are matched exactly, so case, apostrophes and the present spelling all count;
    // respelling a key here makes label() return nullptr for callers that still pass the old one.
    // No row is named "Recreation", the label that the figure's idle tick passes, so label()
    // answers nullptr for it too.
    std::map<std::string, AnimationRow> t;
    // emplace keeps the row that is already there, so a second entry under the same name would be
    // dropped silently. This row is idle body 2 with 134 added. Where a label and an idle body
    // match, they are separate copies, and a change to one does not reach the other.
    t.emplace("Ahhha",
              AnimationRow{AnimationKind::HappyRecreation, {371}, {17, 5, 14, 21, 45, 131, 134}, {}});
    t.emplace("Bingo", AnimationRow{AnimationKind::HappyRecreation, {257}, {15, 77, 22, 131, 120}, {}});
    // The four Click_here rows share 260 in the first list and differ only in the second: 121 for
    // down, 126 for left, 30 for left and right, 124 for right. A change to 260 has to be repeated
    // in each of them.
    t.emplace("Click_here_down", AnimationRow{AnimationKind::HappyRecreation, {260}, {121}, {}});
    t.emplace("Click_here_left", AnimationRow{AnimationKind::HappyRecreation, {260}, {126}, {}});
    t.emplace("Click_here_left_right", AnimationRow{AnimationKind::HappyRecreation, {260}, {30}, {}});
    t.emplace("Click_here_right", AnimationRow{AnimationKind::HappyRecreation, {260}, {124}, {}});
    // The second list is spelled out again in Come_on_play and Nok_nok; nothing ties the three
    // together, so each has to be edited by itself.
    t.emplace("Come_on", AnimationRow{AnimationKind::HappyRecreation, {261}, {120, 134, 128, 32, 8}, {}});
    t.emplace("Come_on_play",
              AnimationRow{AnimationKind::HappyRecreation, {228}, {120, 134, 128, 32, 8}, {}});
    t.emplace("Congratulations", AnimationRow{AnimationKind::HappyRecreation, {206}, {12, 77}, {}});
    t.emplace("Continue", AnimationRow{AnimationKind::HappyRecreation, {417}, {15, 23, 134, 120}, {}});
    // Idle body 9 has the same 357 but not the same second list: it leaves out 43 and adds 165.
    t.emplace("Do_you_like_this",
              AnimationRow{AnimationKind::HappyRecreation,
                           {357},
                           {38, 40, 43, 44, 48, 50, 53, 54, 56, 65, 67, 137, 143, 144, 145, 146, 148},
                           {}});
    // Same numbers as idle body 10; Exellent has the same second list under another first number.
    t.emplace("Ehe", AnimationRow{AnimationKind::HappyRecreation, {264}, {17, 14}, {}});
    t.emplace("Exellent", AnimationRow{AnimationKind::HappyRecreation, {278}, {17, 14}, {}});
    t.emplace("Fallow_me",
              AnimationRow{AnimationKind::HappyRecreation, {375}, {36, 13, 32, 25, 12, 128, 130, 134}, {}});
    t.emplace("Get_ready",
              AnimationRow{
                  AnimationKind::HappyRecreation, {444}, {35, 13, 32, 12, 14, 73, 120, 128, 131, 134}, {}});
    t.emplace("Good_choice", AnimationRow{AnimationKind::HappyRecreation, {270}, {15, 77, 131}, {}});
    // Identical to idle body 15, just as He_he_hrr below is identical to idle body 66.
    t.emplace("He_he", AnimationRow{AnimationKind::HappyRecreation, {434}, {27}, {}});
    t.emplace("He_he_hrr", AnimationRow{AnimationKind::HappyRecreation, {312}, {12, 27}, {}});
    // The eight numbers of the second list come back in Try_again, Wait and
    // Select_a_picture_from_the_left_side. Pick_a_game shares 315 but lists only 134, so it has a
    // single choice where this row has eight.
    t.emplace("Hej_pick_a_game",
              AnimationRow{AnimationKind::HappyRecreation, {315}, {8, 12, 14, 17, 21, 35, 128, 134}, {}});
    // Identical to idle body 17, which holds its own copy.
    t.emplace("Hello", AnimationRow{AnimationKind::HappyRecreation,
                                    {225},
                                    {120, 134, 32, 148, 138, 140, 50, 73, 56, 60, 67, 47},
                                    {}});
    t.emplace("Help_mode", AnimationRow{AnimationKind::HappyRecreation, {276}, {124}, {}});
    // The first list may hold more than one number: among the labels this row, Mmm_ok and Heej
    // have two, the others one.
    t.emplace("Hey_you", AnimationRow{AnimationKind::HappyRecreation, {226, 275}, {120, 128, 12, 32}, {}});
    t.emplace("Hurry_up", AnimationRow{AnimationKind::HappyRecreation, {349}, {120, 128}, {}});
    t.emplace("I'm_playing_now",
              AnimationRow{AnimationKind::HappyRecreation, {429}, {13, 32, 25, 148, 50, 73, 120, 128}, {}});
    t.emplace(
        "I_am_a_winner",
        AnimationRow{AnimationKind::HappyRecreation, {279}, {120, 130, 131, 7, 15, 21, 25, 28, 34}, {}});
    // The kCap entry offers the 32 numbers from 45 to 76; 76 is also the highest cap frame that a
    // random pose in QW_Zumbel::ShowAll can reach. Idle body 22 has the same 280 and cap entry but
    // lacks 148 in the second list.
    t.emplace("I_am_beautiful",
              AnimationRow{AnimationKind::HappyRecreation,
                           {280},
                           {134, 130, 5, 13, 25, 56, 50, 148},
                           {{kCap,
                             {45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60,
                              61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76},
                             false}}});
    t.emplace(
        "I_am_lucky",
        AnimationRow{AnimationKind::HappyRecreation, {281}, {120, 130, 131, 7, 15, 21, 25, 28, 34}, {}});
    // The single cap number 34 leaves no choice, unlike the 32 numbers of I_am_beautiful. Idle
    // body 24 repeats this row exactly.
    t.emplace("I_am_smart",
              AnimationRow{AnimationKind::HappyRecreation, {236}, {25, 17, 130, 158}, {{kCap, {34}, false}}});
    // Differs from I_am_beautiful only in 282 against 280; idle body 25 is an exact copy.
    t.emplace("I_am_sweet", AnimationRow{AnimationKind::HappyRecreation,
                                         {282},
                                         {134, 130, 5, 13, 25, 56, 50, 148},
                                         {{kCap,
                                           {45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60,
                                            61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76},
                                           false}}});
    t.emplace("I_know", AnimationRow{AnimationKind::HappyRecreation,
                                     {378},
                                     {17, 13, 15, 5, 7, 45, 77, 83, 120, 130, 131, 134},
                                     {{kCap, {34}, false}}});
    // Idle body 30 holds these fourteen numbers plus 159 and 165.
    t.emplace("I_like_this", AnimationRow{AnimationKind::HappyRecreation,
                                          {446},
                                          {143, 144, 145, 146, 135, 137, 60, 54, 38, 43, 56, 50, 45, 67},
                                          {}});
    t.emplace("I_play_first",
              AnimationRow{AnimationKind::HappyRecreation, {350}, {14, 25, 32, 120, 128, 130, 134}, {}});
    // Idle body 27 holds these 23 numbers plus 164 and 165, so the idle version offers two that
    // this label does not.
    t.emplace("I_use_this", AnimationRow{AnimationKind::HappyRecreation,
                                         {397},
                                         {146, 148, 71, 64, 59, 56, 50, 62, 40, 49, 55, 52,
                                          45,  66,  53, 51, 38, 48, 44, 70, 47, 65, 39},
                                         {}});
    t.emplace("I_win", AnimationRow{AnimationKind::HappyRecreation, {352}, {130, 120, 22, 25, 34}, {}});
    t.emplace("It_is_so_easy", AnimationRow{AnimationKind::HappyRecreation, {353}, {15, 17}, {}});
    t.emplace(
        "Let's_play",
        AnimationRow{AnimationKind::HappyRecreation, {379}, {35, 8, 13, 32, 12, 14, 120, 128, 131, 134}, {}});
    t.emplace("Let_me_talk_more", AnimationRow{AnimationKind::HappyRecreation, {269}, {130}, {}});
    // Six part entries, the largest set among the labels. The kWhiskers entry has an empty list
    // and its flag set; every other part entry in the labels has numbers and a cleared flag. An
    // empty list by itself gives QW_Zumbel::ChangeAnimation nothing to pick from, and it returns
    // without touching the part. Idle body 31 has the same six entries under the kind Happy and
    // adds 121 to 126 to the second list.
    t.emplace("Lock_at_me",
              AnimationRow{AnimationKind::HappyRecreation,
                           {214},
                           {5, 10, 11, 16, 19, 28, 31, 32, 33, 34, 120, 127, 128, 129, 130, 131, 132, 134},
                           {{kEyes, {19, 21, 22, 28, 29, 30, 9, 10, 11, 15}, false},
                            {kEyebrows, {14, 23, 24, 2}, false},
                            {kCap,
                             {45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60,
                              61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76},
                             false},
                            {kGlasses, {7, 9, 10, 11, 12, 13, 29, 30, 31, 32, 33, 35, 36, 37}, false},
                            {kWhiskers, {}, true},
                            {kNose, {2, 3, 4, 5}, false}}});
    t.emplace("Look_at_this",
              AnimationRow{AnimationKind::HappyRecreation, {380}, {35, 8, 13, 32, 12, 14, 134, 128}, {}});
    t.emplace("Mmm_ok", AnimationRow{AnimationKind::HappyRecreation, {292, 293}, {6, 13, 27}, {}});
    t.emplace("Molvex", AnimationRow{AnimationKind::HappyRecreation, {258}, {15, 77}, {}});
    t.emplace("More_luck_next_time",
              AnimationRow{AnimationKind::HappyRecreation, {298}, {8, 12, 13, 14, 157}, {}});
    t.emplace("My_turn", AnimationRow{AnimationKind::HappyRecreation, {290}, {25, 130}, {}});
    t.emplace("Nice", AnimationRow{AnimationKind::HappyRecreation, {241}, {15, 77, 131, 134}, {}});
    // Identical to idle body 36. Nok_nok and Number_one below also have idle counterparts: 37,
    // which lacks the 8, and 40, which is the same.
    t.emplace("Njami",
              AnimationRow{AnimationKind::HappyRecreation, {242}, {54, 143, 144, 145, 135, 147}, {}});
    t.emplace("Nok_nok", AnimationRow{AnimationKind::HappyRecreation, {308}, {120, 134, 128, 32, 8}, {}});
    t.emplace("Number_one", AnimationRow{AnimationKind::HappyRecreation, {217}, {5, 15, 25, 130}, {}});
    // Both part entries offer one number, so cap 19 and glasses 38 are fixed while the second list
    // still varies. Idle body 41 is identical, and idle body 28 uses the same cap and glasses
    // entries.
    t.emplace("O_baby", AnimationRow{AnimationKind::HappyRecreation,
                                     {244},
                                     {8, 11, 13, 148, 50, 56, 68, 138, 134},
                                     {{kCap, {19}, false}, {kGlasses, {38}, false}}});
    t.emplace("Ok", AnimationRow{AnimationKind::HappyRecreation, {300}, {15, 131}, {}});
    // O_why and the second bored body carry the same three part entries, and the bored body also
    // has the same 247 and second list. The kinds differ, though: HappyRecreation here,
    // SadRecreation in O_why and Happy in the bored body.
    t.emplace("Ou_man", AnimationRow{AnimationKind::HappyRecreation,
                                     {247},
                                     {111, 132, 13, 18, 24, 27},
                                     {{kEyes, {18, 21, 25, 28, 2, 3, 5, 14, 15, 16}, false},
                                      {kEyelids, {27, 28, 2, 5, 11}, false},
                                      {kEyebrows, {23, 16, 17, 21}, false}}});
    t.emplace("Ou_yes", AnimationRow{AnimationKind::HappyRecreation, {309}, {5, 15, 131, 34, 22}, {}});
    t.emplace("Pick_a_game", AnimationRow{AnimationKind::HappyRecreation, {315}, {134}, {}});
    t.emplace("Play_again", AnimationRow{AnimationKind::HappyRecreation, {318}, {134}, {}});
    t.emplace("Play_against_me", AnimationRow{AnimationKind::HappyRecreation, {383}, {120}, {}});
    // Identical to the body that idle ids 61, 62 and 63 share.
    t.emplace("Play_with_me", AnimationRow{AnimationKind::HappyRecreation, {237}, {5}, {}});
    t.emplace("Point_for_me", AnimationRow{AnimationKind::HappyRecreation, {335}, {5, 25}, {}});
    t.emplace("Point_for_you",
              AnimationRow{AnimationKind::HappyRecreation, {336}, {12, 15, 13, 77, 131, 134}, {}});
    t.emplace("Select_a_name", AnimationRow{AnimationKind::HappyRecreation, {337}, {122}, {}});
    t.emplace("Select_level",
              AnimationRow{AnimationKind::HappyRecreation, {384}, {35, 32, 12, 128, 131, 134}, {}});
    t.emplace("Shuffling", AnimationRow{AnimationKind::HappyRecreation,
                                        {426},
                                        {13, 6, 29, 32, 16, 27, 14, 142, 75, 111, 120, 132},
                                        {}});
    t.emplace("Sorry", AnimationRow{AnimationKind::HappyRecreation, {317}, {13, 6, 24, 27, 157}, {}});
    t.emplace("Start", AnimationRow{AnimationKind::HappyRecreation, {313}, {5, 12, 14, 134}, {}});
    t.emplace("Thank_you", AnimationRow{AnimationKind::HappyRecreation, {234}, {7, 13, 134}, {}});
    t.emplace("Think_about", AnimationRow{AnimationKind::HappyRecreation, {222}, {117, 14, 17}, {}});
    t.emplace("This_is_bad_for_you",
              AnimationRow{AnimationKind::HappyRecreation, {344}, {6, 8, 12, 13, 157}, {}});
    t.emplace("This_is_good_for_me",
              AnimationRow{AnimationKind::HappyRecreation, {343}, {5, 15, 22, 25, 77, 130, 131}, {}});
    t.emplace("This_is_good_for_you",
              AnimationRow{AnimationKind::HappyRecreation, {345}, {77, 5, 12, 15}, {}});
    t.emplace("This_question_is_for_you",
              AnimationRow{AnimationKind::HappyRecreation, {442}, {12, 35, 128}, {}});
    t.emplace("Time_is_up", AnimationRow{AnimationKind::HappyRecreation, {323}, {120, 32, 14, 157}, {}});
    t.emplace("Try_again",
              AnimationRow{AnimationKind::HappyRecreation, {320}, {8, 12, 14, 17, 21, 35, 128, 134}, {}});
    // Idle body 44 adds 159 to this list. Uau relates to idle body 43 differently: that one drops
    // 5 and adds 159.
    t.emplace("U_la_la", AnimationRow{AnimationKind::HappyRecreation, {325}, {120, 134, 5, 13, 27, 32}, {}});
    t.emplace("Uau", AnimationRow{AnimationKind::HappyRecreation, {249}, {5, 13, 27, 32}, {}});
    t.emplace("Wait",
              AnimationRow{AnimationKind::HappyRecreation, {324}, {8, 12, 14, 17, 21, 35, 128, 134}, {}});
    t.emplace("Write_your_name", AnimationRow{AnimationKind::HappyRecreation, {387}, {154}, {}});
    t.emplace("Wrong", AnimationRow{AnimationKind::HappyRecreation, {331}, {117}, {}});
    t.emplace("Yes", AnimationRow{AnimationKind::HappyRecreation, {239}, {5, 15}, {}});
    // Idle body 45 has the same numbers and part entries but the kind SadRecreation, so compare
    // the kind as well as the lists before treating the two as one row.
    t.emplace("Yes_sir", AnimationRow{AnimationKind::HappyRecreation,
                                      {213},
                                      {62, 140},
                                      {{kCap, {13}, false}, {kGlasses, {5, 6}, false}}});
    // You_are_smart and You_are_the_best repeat this second list; the first number alone tells the
    // three rows apart.
    t.emplace("You_are_good", AnimationRow{AnimationKind::HappyRecreation, {251}, {12, 13, 15, 77, 131}, {}});
    t.emplace("You_are_lucky", AnimationRow{AnimationKind::HappyRecreation, {327}, {12, 22}, {}});
    t.emplace("You_are_next",
              AnimationRow{AnimationKind::HappyRecreation, {330}, {12, 35, 32, 120, 128}, {}});
    t.emplace("You_are_playing_now",
              AnimationRow{AnimationKind::HappyRecreation, {431}, {45, 12, 35, 128, 120, 128, 134}, {}});
    t.emplace("You_are_smart",
              AnimationRow{AnimationKind::HappyRecreation, {252}, {12, 13, 15, 77, 131}, {}});
    t.emplace("You_are_the_best",
              AnimationRow{AnimationKind::HappyRecreation, {250}, {12, 13, 15, 77, 131}, {}});
    t.emplace("You_lost",
              AnimationRow{AnimationKind::HappyRecreation, {329}, {13, 12, 35, 27, 22, 128, 157}, {}});
    t.emplace("You_play_first", AnimationRow{AnimationKind::HappyRecreation, {253}, {12, 35}, {}});
    t.emplace(
        "You_won",
        AnimationRow{AnimationKind::HappyRecreation, {328}, {36, 15, 32, 12, 73, 56, 77, 131, 134}, {}});
    t.emplace("Your_turn", AnimationRow{AnimationKind::HappyRecreation, {326}, {12, 35, 32, 120, 128}, {}});
    // From here on the rows carry other kinds: Happy, then SadRecreation, one Sad row and Angry.
    // The grouping only helps the reader, since the map orders rows by name.
    t.emplace("Create_your_avatar_2",
              AnimationRow{AnimationKind::Happy, {435}, {8, 12, 14, 17, 21, 35, 120, 134, 128}, {}});
    t.emplace("I_am_a_super_genius", AnimationRow{AnimationKind::Happy,
                                                  {418},
                                                  {17, 15, 32, 25, 22, 45, 120, 130, 131, 158},
                                                  {{kCap, {34}, false}}});
    t.emplace("Look_at_the_scorung_sistem", AnimationRow{AnimationKind::Happy, {259}, {126}, {}});
    t.emplace("Now_you_can_play_against_me",
              AnimationRow{AnimationKind::Happy,
                           {448},
                           {9,  15, 13, 32, 25, 12, 21, 34,  148, 50,  56,  71, 64,
                            73, 49, 55, 51, 48, 70, 77, 120, 128, 130, 131, 134},
                           {{kEyes, {18, 19, 21, 28, 31}, false}}});
    t.emplace("Select_a_picture_from_the_left_side",
              AnimationRow{AnimationKind::Happy, {220}, {8, 12, 14, 17, 21, 35, 128, 134}, {}});
    // Identical to idle body 6. The cap entry with 2 and 42 also appears in Grrrrr and in idle
    // bodies 13 and 21; 2 is the lowest frame that QW_Zumbel::ChangeAnimation accepts, since it
    // drops 0 and 1.
    t.emplace("Arrrrr", AnimationRow{AnimationKind::SadRecreation,
                                     {254},
                                     {80, 111, 129, 9, 41, 42, 48, 51, 52, 55, 57, 62, 64, 66, 71, 139},
                                     {{kCap, {2, 42}, false}}});
    t.emplace("Auch", AnimationRow{AnimationKind::SadRecreation, {256}, {6, 24, 132}, {}});
    t.emplace("Bad_luck", AnimationRow{AnimationKind::SadRecreation, {372}, {6, 8, 24, 139, 132, 157}, {}});
    // Idle body 33 adds a kHand entry with the same four numbers as the second list; the rest is
    // equal.
    t.emplace("Mami", AnimationRow{AnimationKind::SadRecreation,
                                   {216},
                                   {132, 13, 24, 142},
                                   {{kEyes, {31, 4, 14, 67}, false},
                                    {kEyelids, {26}, false},
                                    {kEyebrows, {24, 5, 6}, false}}});
    t.emplace("Noou", AnimationRow{AnimationKind::SadRecreation, {382}, {13, 27, 24, 132}, {}});
    t.emplace("Noup", AnimationRow{AnimationKind::SadRecreation, {243}, {6, 24, 142, 157}, {}});
    t.emplace("O_no", AnimationRow{AnimationKind::SadRecreation, {305}, {2}, {}});
    t.emplace("O_ou", AnimationRow{AnimationKind::SadRecreation, {306}, {111, 132, 13, 18, 24, 27}, {}});
    t.emplace("O_why", AnimationRow{AnimationKind::SadRecreation,
                                    {358},
                                    {132, 13, 24},
                                    {{kEyes, {18, 21, 25, 28, 2, 3, 5, 14, 15, 16}, false},
                                     {kEyelids, {27, 28, 2, 5, 11}, false},
                                     {kEyebrows, {23, 16, 17, 21}, false}}});
    t.emplace("Ou_dear", AnimationRow{AnimationKind::SadRecreation, {280}, {111, 132, 13, 18, 24, 27}, {}});
    t.emplace("The_game_is_over", AnimationRow{AnimationKind::SadRecreation,
                                               {208},
                                               {14, 128, 157},
                                               {{kEyes, {18, 19, 21, 28, 31}, false}}});
    // The only row of the kind Sad in the three tables.
    t.emplace("You_don't_have_the_animations",
              AnimationRow{AnimationKind::Sad, {296}, {14, 117, 128, 157}, {}});
    // Identical to idle body 13. Its second list is the sixteen numbers of Arrrrr with 128 added.
    t.emplace("Grrrrr", AnimationRow{AnimationKind::Angry,
                                     {210},
                                     {80, 111, 128, 129, 9, 41, 42, 48, 51, 52, 55, 57, 62, 64, 66, 71, 139},
                                     {{kEyes, {31, 28, 4, 15}, false},
                                      {kEyebrows, {23, 25, 7, 8, 15}, false},
                                      {kCap, {2, 42}, false}}});
    t.emplace("Heej", AnimationRow{AnimationKind::Angry,
                                   {271, 272},
                                   {17, 18, 9, 139, 71, 64, 61, 42, 62, 49, 55, 66, 52, 51, 57, 70},
                                   {}});
    t.emplace("This_is_bad_for_me",
              AnimationRow{
                  AnimationKind::Angry,
                  {342},
                  {157, 4, 24},
                  {{kEyes, {25, 5}, false}, {kEyelids, {27, 28}, false}, {kEyebrows, {16, 17, 21}, false}}});
    return t;
}

// The idle bodies by Recreation id; several ids share one body, which makes that body more likely.
std::vector<AnimationRow> buildRecreation() {
    // Every slot starts as a default row and is then overwritten. The rows below cover ids 0 to
    // 66, each once, so kRecreationIds must be at least 67; a larger value would leave default
    // rows that recreation() can return.
    std::vector<AnimationRow> t(SpecialAnimationTable::kRecreationIds);
    // Copies the body into each listed slot, so ids that share a body hold separate copies. The
    // index is not checked, so every id must be below kRecreationIds. Unlike emplace in the label
    // table, a later put for the same id replaces the earlier one.
    const auto put = [&t](std::initializer_list<int> ids, const AnimationRow& r) {
        for (int id : ids)
            t[static_cast<std::size_t>(id)] = r;
    };
    // The calls are grouped by kind, not by id, so look for an id inside the braces: id 0 comes
    // after 66.
    put({1}, AnimationRow{AnimationKind::HappyRecreation, {202}, {32, 7, 120, 136}, {{kCap, {22}, false}}});
    put({2}, AnimationRow{AnimationKind::HappyRecreation, {371}, {17, 5, 14, 21, 45, 131}, {}});
    put({4}, AnimationRow{AnimationKind::HappyRecreation,
                          {255},
                          {9, 32, 49, 51, 64, 66, 71},
                          {{kCap, {10, 13, 14, 18, 20, 29, 30, 42, 36}, false}}});
    put({8}, AnimationRow{AnimationKind::HappyRecreation, {204}, {120, 128, 134, 44, 73}, {}});
    // Four ids share this body, as with 27, 28, 30 and 31. In an even draw it comes up four times
    // as often as a body with one id. Taking an id out of the braces leaves its slot at the
    // default row unless another put fills it.
    put({9, 55, 56, 57},
        AnimationRow{AnimationKind::HappyRecreation,
                     {357},
                     {38, 40, 44, 48, 50, 53, 54, 56, 65, 67, 143, 144, 145, 146, 148, 137, 165},
                     {}});
    put({10}, AnimationRow{AnimationKind::HappyRecreation, {264}, {17, 14}, {}});
    put({11}, AnimationRow{AnimationKind::HappyRecreation,
                           {348},
                           {7, 32},
                           {{kEyes, {18, 19, 21, 28, 31}, false}, {kCap, {32}, false}}});
    put({15}, AnimationRow{AnimationKind::HappyRecreation, {434}, {27}, {}});
    put({17}, AnimationRow{AnimationKind::HappyRecreation,
                           {225},
                           {120, 134, 32, 148, 138, 140, 50, 73, 56, 60, 67, 47},
                           {}});
    put({22}, AnimationRow{AnimationKind::HappyRecreation,
                           {280},
                           {134, 130, 5, 13, 25, 56, 50},
                           {{kCap,
                             {45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60,
                              61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76},
                             false}}});
    put({24}, AnimationRow{AnimationKind::HappyRecreation, {236}, {25, 17, 130, 158}, {{kCap, {34}, false}}});
    put({25}, AnimationRow{AnimationKind::HappyRecreation,
                           {282},
                           {134, 130, 5, 13, 25, 56, 50, 148},
                           {{kCap,
                             {45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60,
                              61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76},
                             false}}});
    put({26}, AnimationRow{AnimationKind::HappyRecreation, {367}, {75}, {{kCap, {41}, false}}});
    put({27, 46, 47, 48}, AnimationRow{AnimationKind::HappyRecreation,
                                       {397},
                                       {146, 148, 71,  64,  59, 56, 50, 62, 40, 49, 55, 52, 45,
                                        66,  53,  165, 164, 51, 38, 48, 44, 70, 47, 65, 39},
                                       {}});
    put({28, 58, 59, 60}, AnimationRow{AnimationKind::HappyRecreation,
                                       {235},
                                       {6, 13, 32, 12, 27, 138, 148, 134, 68, 56, 50, 60},
                                       {{kEyes, {2, 19, 21, 28, 27, 17}, false},
                                        {kEyebrows, {23, 24}, false},
                                        {kGlasses, {38}, false},
                                        {kCap, {19}, false}}});
    put({29}, AnimationRow{AnimationKind::HappyRecreation,
                           {238},
                           {6, 11, 5, 25, 138, 135, 68, 147, 160, 162, 161, 163},
                           {}});
    put({30, 49, 50, 51},
        AnimationRow{AnimationKind::HappyRecreation,
                     {446},
                     {143, 144, 145, 146, 135, 137, 60, 54, 38, 43, 56, 50, 45, 67, 159, 165},
                     {}});
    put({34}, AnimationRow{AnimationKind::HappyRecreation, {398}, {32}, {}});
    put({35}, AnimationRow{AnimationKind::HappyRecreation, {241}, {77, 131, 2, 12, 15}, {}});
    put({36}, AnimationRow{AnimationKind::HappyRecreation, {242}, {54, 143, 144, 145, 135, 147}, {}});
    put({37}, AnimationRow{AnimationKind::HappyRecreation, {308}, {120, 134, 128, 32}, {}});
    put({38}, AnimationRow{AnimationKind::HappyRecreation, {243}, {117}, {}});
    put({40}, AnimationRow{AnimationKind::HappyRecreation, {217}, {5, 15, 25, 130}, {}});
    put({41}, AnimationRow{AnimationKind::HappyRecreation,
                           {244},
                           {8, 11, 13, 148, 50, 56, 68, 138, 134},
                           {{kCap, {19}, false}, {kGlasses, {38}, false}}});
    put({42}, AnimationRow{AnimationKind::HappyRecreation, {248}, {13, 24, 27, 132, 127}, {}});
    put({43}, AnimationRow{AnimationKind::HappyRecreation, {249}, {13, 27, 32, 159}, {}});
    put({44}, AnimationRow{AnimationKind::HappyRecreation, {325}, {120, 134, 5, 13, 27, 32, 159}, {}});
    put({61, 62, 63}, AnimationRow{AnimationKind::HappyRecreation, {237}, {5}, {}});
    put({64}, AnimationRow{AnimationKind::HappyRecreation, {231}, {27}, {}});
    put({65}, AnimationRow{AnimationKind::HappyRecreation, {232}, {27}, {}});
    put({66}, AnimationRow{AnimationKind::HappyRecreation, {312}, {12, 27}, {}});
    put({0}, AnimationRow{AnimationKind::Happy,
                          {201},
                          {127, 66},
                          {{kEyes, {19, 21, 22, 28, 29, 30, 9, 10, 11, 15}, false}, {kCap, {12}, false}}});
    put({7}, AnimationRow{AnimationKind::Happy, {203}, {19}, {{kCap, {44}, false}}});
    put({16},
        AnimationRow{
            AnimationKind::Happy,
            {230},
            {32, 47, 60, 67, 148, 128, 120},
            {{kEyebrows, {24, 2}, false}, {kCap, {8}, false}, {kGlasses, {21, 22, 30, 31, 32, 33}, false}}});
    // The second list runs without a gap from 120 to 132 and then jumps to 134. The kWhiskers
    // entry again pairs an empty list with a set flag, the one such entry in the idle table.
    put({31, 52, 53, 54},
        AnimationRow{AnimationKind::Happy,
                     {214},
                     {5,   10,  11,  16,  19,  28,  31,  32,  33,  34,  120, 121,
                      122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 134},
                     {{kEyes, {19, 21, 22, 28, 29, 30, 9, 10, 11, 15}, false},
                      {kEyebrows, {14, 23, 24, 2}, false},
                      {kCap,
                       {45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60,
                        61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76},
                       false},
                      {kGlasses, {7, 9, 10, 11, 12, 13, 29, 30, 31, 32, 33, 35, 36, 37}, false},
                      {kWhiskers, {}, true},
                      {kNose, {2, 3, 4, 5}, false}}});
    put({3}, AnimationRow{AnimationKind::SadRecreation, {340}, {13, 27}, {}});
    put({5}, AnimationRow{AnimationKind::SadRecreation, {256}, {6, 24, 132}, {}});
    put({6}, AnimationRow{AnimationKind::SadRecreation,
                          {254},
                          {80, 111, 129, 9, 41, 42, 48, 51, 52, 55, 57, 62, 64, 66, 71, 139},
                          {{kCap, {2, 42}, false}}});
    put({14}, AnimationRow{AnimationKind::SadRecreation,
                           {288},
                           {80, 111, 129, 9, 41, 42, 48, 51, 52, 55, 57, 62, 64, 66, 71, 139},
                           {}});
    put({23}, AnimationRow{AnimationKind::SadRecreation, {286}, {6, 24, 139}, {}});
    put({32}, AnimationRow{AnimationKind::SadRecreation, {368}, {120}, {}});
    // The kHand entry repeats the second list number for number, so a change has to be made in
    // both to keep them equal.
    put({33}, AnimationRow{AnimationKind::SadRecreation,
                           {216},
                           {132, 13, 24, 142},
                           {{kEyes, {31, 4, 14, 67}, false},
                            {kEyelids, {26}, false},
                            {kEyebrows, {24, 5, 6}, false},
                            {kHand, {132, 13, 24, 142}, false}}});
    put({39}, AnimationRow{AnimationKind::SadRecreation, {382}, {13, 27, 24, 132}, {}});
    put({45}, AnimationRow{AnimationKind::SadRecreation,
                           {213},
                           {62, 140},
                           {{kCap, {13}, false}, {kGlasses, {5, 6}, false}}});
    put({13}, AnimationRow{AnimationKind::Angry,
                           {210},
                           {80, 111, 128, 129, 9, 41, 42, 48, 51, 52, 55, 57, 62, 64, 66, 71, 139},
                           {{kEyes, {31, 28, 4, 15}, false},
                            {kEyebrows, {23, 25, 7, 8, 15}, false},
                            {kCap, {2, 42}, false}}});
    // Same part entries as idle body 13; the second list lacks 128 and the first number is 283.
    put({21}, AnimationRow{AnimationKind::Angry,
                           {283},
                           {80, 111, 129, 9, 41, 42, 48, 51, 52, 55, 57, 62, 64, 66, 71, 139},
                           {{kEyes, {31, 28, 4, 15}, false},
                            {kEyebrows, {23, 25, 7, 8, 15}, false},
                            {kCap, {2, 42}, false}}});
    // The last four bodies carry little data: ids 12 and 18 leave all their lists empty, and ids
    // 19 and 20 have a first number alone. Code that picks from a row's lists must therefore allow
    // for an empty one.
    put({12}, AnimationRow{AnimationKind::GiveMeTheMoney, {}, {}, {}});
    put({18}, AnimationRow{AnimationKind::Help, {}, {}, {}});
    put({19}, AnimationRow{AnimationKind::Hik, {277}, {}, {}});
    put({20}, AnimationRow{AnimationKind::Hrrrrrr, {233}, {}, {}});
    return t;
}

// The position in this list is the pick that bored() takes, 0 to 3, so reordering the rows changes
// what a pick means.
std::vector<AnimationRow> buildBored() {
    const std::vector<int> fidget{111, 132, 13, 18, 24, 27};
    // The first and last rows equal idle bodies 20 and 19. The third shares 340 with idle body 3
    // but offers the six fidget numbers where that one has 13 and 27.
    return {
        AnimationRow{AnimationKind::Hrrrrrr, {233}, {}, {}},
        AnimationRow{AnimationKind::Happy,
                     {247},
                     fidget,
                     {{kEyes, {18, 21, 25, 28, 2, 3, 5, 14, 15, 16}, false},
                      {kEyelids, {27, 28, 2, 5, 11}, false},
                      {kEyebrows, {23, 16, 17, 21}, false}}},
        AnimationRow{AnimationKind::SadRecreation, {340}, fidget, {}},
        AnimationRow{AnimationKind::Hik, {277}, {}, {}},
    };
}

const std::map<std::string, AnimationRow>& labelTable() {
    // C++ runs this initialisation once, even if several threads arrive together. The map is const
    // after that, so the addresses of its rows do not change.
    static const std::map<std::string, AnimationRow> t = buildLabels();
    return t;
}

} // namespace

// The pointer refers into the table and is not the caller's to free; test it before use, because a
// name with no row gives nullptr.
const AnimationRow* SpecialAnimationTable::label(const std::string& name) {
    const auto& t = labelTable();
    auto it = t.find(name);
    return it == t.end() ? nullptr : &it->second;
}

const AnimationRow& SpecialAnimationTable::recreation(int id) {
    static const std::vector<AnimationRow> t = buildRecreation();
    // An id below 0 gives row 0 and one past the end gives the last row, which holds because the
    // vector was sized with the same constant. std::clamp returns a reference that may point at
    // the temporary kRecreationIds - 1, so its result is used within this expression and not kept.
    return t[static_cast<std::size_t>(std::clamp(id, 0, kRecreationIds - 1))];
}

const AnimationRow& SpecialAnimationTable::bored(int pick) {
    static const std::vector<AnimationRow> t = buildBored();
    // Here the table's size comes from the four rows written in buildBored and not from
    // kBoredBodies, so the constant must not exceed four; raising it calls for a new row first.
    return t[static_cast<std::size_t>(std::clamp(pick, 0, kBoredBodies - 1))];
}

// Gives the caller its own copy of the names in the map's byte order, not in the order of the code
// above: "Let's_play" comes before "Let_me_talk_more" because the apostrophe sorts ahead of the
// underscore.
std::vector<std::string> SpecialAnimationTable::labels() {
    std::vector<std::string> names;
    for (const auto& [name, row] : labelTable())
        names.push_back(name);
    return names;
}

} // namespace mascot
