/*
 * Turns a mouth frame number into the remark spoken on it and the mood it is said in. Both lookups
 * start from a table of named remarks keyed by frame. A phrase frame missing from that table takes
 * its text from a second list by its rank among the unnamed frames, and its mood falls back to
 * Happy. Everything is constant data with no state between calls, so a frame gives the same answer
 * whatever the order of calls. The two tables are coupled, though: naming or unnaming one frame
 * moves the spare remarks of the unnamed frames after it.
 */
#include "MascotPhrases.h"

#include <array>
#include <cstddef>

namespace artgen {

namespace {

using Mood = MascotPhrases::Mood;

// One row of the named table. The frame is the key, so a row's position carries no meaning for the
// lookup, and the text and mood of a frame stay together in one place.
struct Phrase {
    // Should be a number that isPhrase accepts: text() tests that first, so a row for 333 or 334
    // would never have its remark returned, though mood() would still use its mood.
    int frame;
    // Points at a string literal, which lives as long as the program, so nothing here owns or
    // frees it.
    const char* text;
    Mood mood;
};

// The remarks that the mascot's comments ask for by name.
constexpr Phrase kNamed[] = {
    {201, "Woo-hoo! I feel great!", Mood::Happy},
    {202, "Ahoy there, matey!", Mood::Happy},
    {203, "Party time!", Mood::Happy},
    {204, "Hey, anybody there?", Mood::Happy},
    {206, "Congratulations!", Mood::Happy},
    {208, "The game is over.", Mood::Sad},
    {209, "Give me the money!", Mood::Happy},
    {210, "Grrrrr!", Mood::Angry},
    {211, "Help! Help!", Mood::Sad},
    {213, "Yes, sir!", Mood::Calm},
    {214, "Look at me!", Mood::Happy},
    {216, "Mommy!", Mood::Sad},
    {217, "I'm number one!", Mood::Happy},
    {220, "Pick a picture on the left!", Mood::Calm},
    {222, "Think about it...", Mood::Calm},
    {225, "Hello!", Mood::Happy},
    {226, "Hey, you!", Mood::Happy},
    {228, "Come on, let's play!", Mood::Happy},
    {230, "How do I look?", Mood::Happy},
    {231, "Tee-hee!", Mood::Happy},
    {232, "Hi-hi-hi!", Mood::Happy},
    {233, "Hrrrrr... zzz...", Mood::Calm},
    {234, "Thank you!", Mood::Happy},
    {235, "I'm so cool!", Mood::Happy},
    {236, "I am smart!", Mood::Happy},
    {237, "Play with me!", Mood::Happy},
    {238, "What a lovely day!", Mood::Happy},
    {239, "Yes!", Mood::Happy},
    {241, "Nice!", Mood::Happy},
    {242, "Yummy!", Mood::Happy},
    {243, "Nope!", Mood::Sad},
    {244, "Oh, baby!", Mood::Happy},
    {247, "Oh, man!", Mood::Sad},
    {248, "Hee-hee, stop it!", Mood::Happy},
    {249, "Wow!", Mood::Happy},
    {250, "You are the best!", Mood::Happy},
    {251, "You are good!", Mood::Happy},
    {252, "You are smart!", Mood::Happy},
    {253, "You play first.", Mood::Calm},
    {254, "Arrrrr!", Mood::Angry},
    {255, "Which hat should I wear?", Mood::Happy},
    {256, "Ouch!", Mood::Sad},
    {257, "Bingo!", Mood::Happy},
    {258, "Try Molvex too!", Mood::Happy},
    {259, "Look at the scoring system!", Mood::Calm},
    {260, "Click here!", Mood::Calm},
    {261, "Come on!", Mood::Happy},
    {264, "Ehe!", Mood::Happy},
    {269, "Let me talk some more!", Mood::Happy},
    {270, "Good choice!", Mood::Happy},
    {271, "Heeey!", Mood::Angry},
    {272, "Hey! Stop that!", Mood::Angry},
    {273, "Bye bye! See you soon!", Mood::Happy},
    {275, "Yes, you over there!", Mood::Happy},
    {276, "This is the help.", Mood::Calm},
    {277, "Hic!", Mood::Calm},
    {278, "Excellent!", Mood::Happy},
    {279, "I am a winner!", Mood::Happy},
    {280, "Oh dear, I am beautiful!", Mood::Happy},
    {281, "I am lucky!", Mood::Happy},
    {282, "I am sweet!", Mood::Happy},
    {283, "That makes me mad!", Mood::Angry},
    {284, "Or play online!", Mood::Happy},
    {286, "Oh, poor me!", Mood::Sad},
    {288, "Not fair!", Mood::Angry},
    {289, "Try my other games!", Mood::Happy},
    {290, "My turn!", Mood::Happy},
    {292, "Mmm... okay.", Mood::Calm},
    {293, "Well, all right.", Mood::Calm},
    {295, "Play against me here!", Mood::Happy},
    {296, "You don't have the animations.", Mood::Sad},
    {298, "More luck next time!", Mood::Calm},
    {300, "Okay!", Mood::Happy},
    {305, "Oh no!", Mood::Sad},
    {306, "Uh-oh!", Mood::Sad},
    {308, "Knock, knock!", Mood::Happy},
    {309, "Oh, yes!", Mood::Happy},
    {312, "He-he-he!", Mood::Happy},
    {313, "Start!", Mood::Happy},
    {315, "Pick a game!", Mood::Happy},
    {317, "Sorry!", Mood::Sad},
    {318, "Play again!", Mood::Happy},
    {320, "Try again!", Mood::Calm},
    {323, "Time is up!", Mood::Calm},
    {324, "Wait!", Mood::Calm},
    {325, "Ooh la la!", Mood::Happy},
    {326, "Your turn!", Mood::Calm},
    {327, "You are lucky!", Mood::Calm},
    {328, "You won!", Mood::Happy},
    {329, "You lost!", Mood::Sad},
    {330, "You are next!", Mood::Calm},
    {331, "Wrong!", Mood::Sad},
    {335, "A point for me!", Mood::Happy},
    {336, "A point for you!", Mood::Happy},
    {337, "Select a name!", Mood::Calm},
    {340, "Oh, I'm so bored...", Mood::Sad},
    {342, "This is bad for me.", Mood::Angry},
    {343, "This is good for me!", Mood::Happy},
    {344, "This is bad for you!", Mood::Calm},
    {345, "This is good for you!", Mood::Happy},
    {348, "Look at my new hat!", Mood::Happy},
    {349, "Hurry up!", Mood::Calm},
    {350, "I play first!", Mood::Happy},
    {352, "I win!", Mood::Happy},
    {353, "It is so easy!", Mood::Happy},
    {357, "Do you like this?", Mood::Happy},
    {358, "Oh, why?", Mood::Sad},
    {367, "Time for a nap.", Mood::Calm},
    {368, "Is anybody there?", Mood::Sad},
    {371, "Aha!", Mood::Happy},
    {372, "Bad luck!", Mood::Sad},
    {374, "Choose your cards here!", Mood::Happy},
    {375, "Follow me!", Mood::Happy},
    {376, "And the card back here!", Mood::Happy},
    {378, "I know!", Mood::Happy},
    {379, "Let's play!", Mood::Happy},
    {380, "Look at this!", Mood::Happy},
    {382, "Nooo!", Mood::Sad},
    {383, "Play against me!", Mood::Happy},
    {384, "Select the level!", Mood::Calm},
    {387, "Write your name!", Mood::Calm},
    {397, "I use this!", Mood::Happy},
    {398, "Hey, I'm ticklish!", Mood::Happy},
    {417, "Continue!", Mood::Happy},
    {418, "I am a super genius!", Mood::Happy},
    {426, "Shuffling the cards...", Mood::Calm},
    {429, "I'm playing now!", Mood::Happy},
    {431, "You are playing now!", Mood::Calm},
    {434, "He-he!", Mood::Happy},
    {435, "Create your avatar!", Mood::Happy},
    {442, "This question is for you!", Mood::Calm},
    {444, "Get ready!", Mood::Happy},
    {446, "I like this!", Mood::Happy},
    {448, "Now you can play against me!", Mood::Happy},
};

// Further remarks for the phrase frames that no comment names, handed out in frame order.
constexpr const char* kSpare[] = {
    "Shall we play a game?", "Cards, cards, cards!", "I love this game!", "What a nice table!",
    "Your move, my friend.", "Let me see...", "Hmm, interesting!", "Not bad at all!",
    "I have a plan.", "Watch and learn!", "That was close!", "Lucky you!",
    "Keep going!", "Well played!", "One more time!", "I'm ready!",
    "Are you ready?", "Here we go!", "Take your time.", "No rush.",
    "Good morning!", "Good evening!", "Nice to see you!", "Welcome back!",
    "I missed you!", "Don't give up!", "You can do it!", "Almost there!",
    "Great move!", "Clever!", "Oops!", "Whoops!",
    "Hooray!", "Yippee!", "Yay!", "Ta-da!",
    "Abracadabra!", "Magic!", "Surprise!", "Peekaboo!",
    "Boo!", "Ha-ha-ha!", "So funny!", "Just kidding!",
    "Trust me.", "Believe me!", "I'm thinking...", "Let me think.",
    "Eeny, meeny...", "Decisions, decisions...", "Easy peasy!", "Piece of cake!",
    "I'm hungry.", "I'm sleepy.", "I'm so happy!", "Life is good!",
    "What a day!", "Beautiful!", "Amazing!", "Fantastic!",
    "Super!", "Perfect!", "Brilliant!", "Marvellous!",
    "Ten points!", "Big points!", "All the cards!", "A clean table!",
    "The ten of diamonds!", "The two of clubs!", "Aces are great!", "Kings rule!",
    "Count your cards.", "Count your points.", "Read the rules.", "Check the settings.",
    "Music, please!", "La-la-la!", "Dum-di-dum...", "Tra-la-la!",
    "Cheers!", "High five!", "Thumbs up!", "Bravo!",
    "See you later!", "Bye for now!", "Come back soon!", "Have fun!",
    "Good luck!", "Stay cool!", "Keep smiling!", "Be nice!",
    "Oh, really?", "Is that so?", "No way!", "For real?",
    "Well, well, well...", "Look out!", "Careful now!", "Steady...",
    "Ready, steady, go!", "And the winner is...", "What's next?", "Guess what!",
    "My cards are hot!", "Shhh, it's a secret.", "I saw that!", "Tricky, tricky!",
    "Bring it on!", "One for you, one for me.", "Deal me in!", "Tabla!",
    "What a catch!", "Sweep the table!", "Such a lucky card!", "Look, a king!",
};

// Scans the table from the top and returns the first row with this frame, so a second row for the
// same frame would be ignored. The pointer refers to constant static data and stays valid; callers
// must not free it.
const Phrase* findNamed(int frame) {
    for (const Phrase& p : kNamed)
        if (p.frame == frame)
            return &p;
    // Null is an ordinary result, not an error: text() then picks a spare remark, and mood() uses
    // its default.
    return nullptr;
}

} // namespace

// Both ends of the range count: 201 and 448 are phrase frames, 200 and 449 are not. The joke faces
// 333 and 334 lie inside the range and have to be excluded by number.
bool MascotPhrases::isPhrase(int frame) { return frame >= kFirst && frame <= kLast && frame != 333 && frame != 334; }

// Returns a fresh string for the caller to keep. The named table wins; otherwise the frame's rank
// among the unnamed phrase frames chooses the spare remark, recounted on each call rather than
// stored.
std::string MascotPhrases::text(int frame) {
    // This has to come before the lookups, because the spare list would otherwise give a remark to
    // the joke faces and to frames outside the range.
    if (!isPhrase(frame))
        return {};
    if (const Phrase* p = findNamed(frame))
        return p->text;
    // Spare remarks go to the unnamed frames in order.
    std::size_t n = 0;
    // Counts the unnamed phrase frames before this one. For 205 there are none, so it gets spare
    // 0, "Shall we play a game?"; for 207 only 205 counts, so it gets spare 1, "Cards, cards,
    // cards!". The isPhrase test keeps the joke faces from using up remarks: 332 takes spare 39,
    // and 338, the next unnamed phrase frame, takes spare 40.
    for (int f = kFirst; f < frame; ++f)
        if (isPhrase(f) && findNamed(f) == nullptr)
            ++n;
    // Taken from the array itself, so adding or removing spare remarks needs no change here.
    constexpr std::size_t kSpares = sizeof(kSpare) / sizeof(kSpare[0]);
    // The tables leave 112 unnamed phrase frames for 116 spares, so the index runs from 0 to 111
    // and does not wrap. The remainder keeps it inside the array should the list become shorter
    // than the number of unnamed frames, at the price of repeated remarks.
    return kSpare[n % kSpares];
}

// Unlike text(), this does not check isPhrase, so it answers for every number.
MascotPhrases::Mood MascotPhrases::mood(int frame) {
    if (const Phrase* p = findNamed(frame))
        return p->mood;
    // Covers the spare remarks, which carry no mood of their own, and also non-phrase frames: 333
    // gives Happy here while its text is empty.
    return Mood::Happy;
}

} // namespace artgen
