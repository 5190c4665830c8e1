/*
 * Plays a random reaction when the figure is tapped. The neutral pose is set first because the
 * joke reactions change only a few parts and rely on it for the rest, while the others set a pose
 * of their own. Jokes leave their return set on the figure, where the delayed step in react picks
 * it up; the other reactions schedule their own mouth changes.
 */
#include "mascot/ClickReactions.h"

#include "mascot/PartNumber.h"
#include "mascot/QW_Zumbel.h"

namespace mascot {

using namespace part;

namespace {

const std::vector<int> kHelpMouths{4, 134, 58, 26};

} // namespace

void ClickReactions::react() {
    z_.bringComputerToFront();
    z_.ShowAll({2, 2, 2, 2, 0, 2, 2, 2, 2, 2, 2, 2});
    // Scaling by 13.99 and cutting off the fraction gives 0 to 13: a draw of 0.5 gives 6.995, so
    // reaction 6, a joke.
    reaction(static_cast<int>(z_.random().next() * 13.99));
    QW_Zumbel* z = &z_;
    z_.after(2000, [z] {
        // Uses the return set stored last, whichever tap stored it.
        const int mouth = z->partFrame(kMouth);
        // Frames 333 and 334 are the two joke mouths; on another frame the mouth is left to the
        // reaction's own delays.
        if (mouth == 333 || mouth == 334)
            z->ChangeAnimation(kMouth, z->ClickOnZumbelArray);
    });
}

// Repeated cases act as weights: eight of the fourteen numbers are jokes, four for each joke
// mouth. A number outside 0 to 13 does nothing.
void ClickReactions::reaction(int k) {
    switch (k) {
    case 0:
        happy(248, {13, 24, 27, 132, 127});
        break;
    case 1:
        happy(398, {32});
        break;
    case 2:
        help();
        break;
    case 3:
    case 4:
        happy(244, {8, 11, 13, 148, 50, 56, 68, 138, 134});
        // Cap and glasses come after happy, whose pose would otherwise reset them to frame 2.
        z_.ChangeAnimation(kCap, {19});
        z_.ChangeAnimation(kGlasses, {38});
        break;
    case 5:
        sadRecreation(216, {132, 13, 24, 142});
        // These replace the eyes, eyelids and eyebrows that sadRecreation has just set; its mouth
        // and hand remain.
        z_.ChangeAnimation(kEyes, {31, 4, 14, 67});
        z_.ChangeAnimation(kEyelids, {26});
        z_.ChangeAnimation(kEyebrows, {24, 5, 6});
        break;
    case 6:
    case 7:
    case 8:
    case 9:
        joke(334, {6, 12, 13, 24, 27, 32, 37, 43, 50, 56, 60, 67, 68, 139, 148, 120}, {7, 39, 42, 78});
        break;
    default:
        if (k >= 10 && k <= 13)
            joke(333, {4, 9, 41, 42, 49, 51, 52, 55, 57, 61, 62, 64, 66, 70, 71, 18, 139, 129, 80, 128},
                 {13, 86, 87});
        break;
    }
}

void ClickReactions::happy(int mouth, const std::vector<int>& hand) {
    z_.ShowAll({2, 2, 26, 2, 0, 2, 2, 2, 2, 2, -1, 0});
    z_.ChangeAnimation(kMouth, {mouth});
    z_.ChangeAnimation(kHand, hand);
    QW_Zumbel* z = &z_;
    z_.after(4000, [z] { z->ChangeAnimation(kMouth, {7, 39, 42, 78}); });
}

// The mouth goes to a resting frame after 1000 ms, before the check in react runs at 2000 ms.
void ClickReactions::sadRecreation(int mouth, const std::vector<int>& hand) {
    z_.ShowAll({2, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 0});
    z_.ChangeAnimation(kMouth, {mouth});
    z_.ChangeAnimation(kHand, hand);
    z_.ChangeAnimation(kEyes, {18, 21, 25, 28, 2, 3, 5, 14, 15, 16});
    z_.ChangeAnimation(kEyelids, {27, 28, 2, 5, 11});
    z_.ChangeAnimation(kEyebrows, {23, 16, 17, 21});
    QW_Zumbel* z = &z_;
    z_.after(1000, [z] { z->ChangeAnimation(kMouth, {56, 58, 136, 61, 77, 58}); });
}

void ClickReactions::help() {
    z_.ShowAll({2, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 0});
    z_.ChangeAnimation(kMouth, kHelpMouths);
    z_.ChangeAnimation(kEyes, {31, 4, 14, 67});
    z_.ChangeAnimation(kEyebrows, {24, 5, 6});
    z_.ChangeAnimation(kHand, {120, 132, 7, 13, 24, 32, 141});
    QW_Zumbel* z = &z_;
    // The second delay starts inside the first, so the mouth shows 211 from 2000 to 4000 ms and
    // then takes a help frame again.
    z_.after(2000, [z] {
        z->ChangeAnimation(kMouth, {211});
        z->after(2000, [z] { z->ChangeAnimation(kMouth, kHelpMouths); });
    });
}

// Arms no delay itself: a joke started through reaction alone keeps its mouth until something else
// changes it.
void ClickReactions::joke(int mouth, const std::vector<int>& hand, std::vector<int> returnSet) {
    z_.ChangeAnimation(kMouth, {mouth});
    if (mouth == 334) {
        z_.ChangeAnimation(kEyes, {2, 4, 17, 28, 31});
    } else {
        z_.ChangeAnimation(kEyelids, {10});
        z_.ChangeAnimation(kEyebrows, {7, 23, 25});
    }
    z_.ChangeAnimation(kHand, hand);
    z_.ClickOnZumbelArray = std::move(returnSet);
}

} // namespace mascot
