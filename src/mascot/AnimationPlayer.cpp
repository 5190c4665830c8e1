/*
 * Turns a remark's label into a table row and plays that row on the figure in layers. A whole pose
 * comes first, then changes to single parts over it, then delayed steps that swap parts again. The
 * order matters because a later change to a part replaces the earlier one. Most kinds end by
 * arming a return that takes the mouth from its phrase frame back to a resting one.
 */
#include "mascot/AnimationPlayer.h"

#include "mascot/PartNumber.h"
#include "mascot/QW_Zumbel.h"
#include "mascot/SpecialAnimationTable.h"

namespace mascot {

using namespace part;

namespace {

const std::vector<int> kHappyResting{7, 39, 42, 78};
const std::vector<int> kSadEyes{18, 21, 25, 28, 2, 3, 5, 14, 15, 16};
const std::vector<int> kSadEyelids{27, 28, 2, 5, 11};
const std::vector<int> kSadEyebrows{23, 16, 17, 21};
const std::vector<int> kHelpMouths{4, 134, 58, 26};

// Poses in part order: Head, Eyes, Eyelids, Eyebrows, Mouth, Nose, Sideburns, Decoration, Glasses,
// Whiskers, Cap, Hand (0 keeps a part, -1 is a random look).
const std::vector<int> kHappyPose{2, 2, 26, 2, 0, 2, 2, 2, 2, 2, -1, 0};
// The zeros leave eyes, eyelids, eyebrows, mouth and hand untouched, for the kind that uses this
// pose to set afterwards.
const std::vector<int> kSadPose{2, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 0};
const std::vector<int> kAngryPose{2, 0, 2, 0, 0, 2, 2, 2, 2, 2, 2, 0};
const std::vector<int> kPlainPose{2, 2, 2, 2, 0, 2, 2, 2, 2, 2, 2, 0};
const std::vector<int> kRestPose{2, 2, 2, 2, 0, 2, 2, 2, 2, 2, 2, 2};

} // namespace

// The id matters only for "Recreation"; "Bored" draws its own body at random. A label the table
// does not know plays nothing.
void AnimationPlayer::dispatch(const std::string& actionName, int recreationId) {
    if (actionName == "Bored") {
        play(SpecialAnimationTable::bored(z_.random().pick(SpecialAnimationTable::kBoredBodies)));
    } else if (actionName == "Recreation") {
        play(SpecialAnimationTable::recreation(recreationId));
    } else if (const AnimationRow* row = SpecialAnimationTable::label(actionName)) {
        play(*row);
    }
}

void AnimationPlayer::play(const AnimationRow& row) {
    switch (row.kind) {
    case AnimationKind::Happy:
        happy(row, 4000);
        break;
    case AnimationKind::HappyRecreation:
        happy(row, 2000);
        break;
    case AnimationKind::Sad:
        sad(row, 4000, {56, 58, 136, 61, 77, 58});
        break;
    case AnimationKind::SadRecreation:
        sad(row, 2000, {56, 58, 136, 61, 77});
        break;
    case AnimationKind::Angry:
        angry(row);
        break;
    case AnimationKind::Hik:
        hik(row);
        break;
    case AnimationKind::GiveMeTheMoney:
        giveMeTheMoney();
        break;
    case AnimationKind::Help:
        help();
        break;
    case AnimationKind::Hrrrrrr:
        hrrrrrr(row);
        break;
    }
    // These run right after the start steps, so they override the pose, but a delayed step of the
    // kind can still replace them later.
    for (const FurtherChange& c : row.further) {
        if (c.randomWhiskers)
            z_.ChangeAnimation(c.part, {static_cast<int>(z_.random().next() * 82) + 2});
        else
            z_.ChangeAnimation(c.part, c.frames);
    }
}

// The delay captures the figure and not this player, because the player may be a temporary that is
// gone when the delay runs.
void AnimationPlayer::armReturn(double ms, int shown, std::vector<int> resting) {
    QW_Zumbel* z = &z_;
    z_.after(ms, [z, shown, resting = std::move(resting)] {
        // A newer remark on another phrase frame is never cut short.
        if (z->partClip(kMouth) && z->partFrame(kMouth) == shown)
            z->ChangeAnimation(kMouth, resting);
    });
}

void AnimationPlayer::happy(const AnimationRow& row, double returnMs) {
    z_.ShowAll(kHappyPose);
    z_.ChangeAnimation(kMouth, row.mouth);
    z_.ChangeAnimation(kHand, row.hand);
    // An empty phrase list has no first frame to compare with, so no return is armed and front()
    // is not called on it.
    if (!row.mouth.empty())
        armReturn(returnMs, row.mouth.front(), kHappyResting);
}

void AnimationPlayer::sad(const AnimationRow& row, double returnMs, const std::vector<int>& resting) {
    z_.ShowAll(kSadPose);
    z_.ChangeAnimation(kMouth, row.mouth);
    z_.ChangeAnimation(kHand, row.hand);
    z_.ChangeAnimation(kEyes, kSadEyes);
    z_.ChangeAnimation(kEyelids, kSadEyelids);
    z_.ChangeAnimation(kEyebrows, kSadEyebrows);
    if (!row.mouth.empty())
        armReturn(returnMs, row.mouth.front(), resting);
}

void AnimationPlayer::angry(const AnimationRow& row) {
    z_.ShowAll(kAngryPose);
    z_.ChangeAnimation(kMouth, row.mouth);
    z_.ChangeAnimation(kHand, row.hand);
    z_.ChangeAnimation(kEyes, {31, 28, 4, 15});
    z_.ChangeAnimation(kEyebrows, {22, 25, 7, 8, 15});
    if (!row.mouth.empty())
        armReturn(2000, row.mouth.front(), {13, 34, 35, 47, 48, 87, 102});
}

// The hand gestures are fixed here; the row's own hand list is not used.
void AnimationPlayer::hik(const AnimationRow& row) {
    z_.ShowAll(kSadPose);
    z_.ChangeAnimation(kMouth, row.mouth);
    z_.ChangeAnimation(kEyes, {22, 21, 28, 29, 30, 3, 10, 11, 15});
    z_.ChangeAnimation(kEyelids, {27, 28, 2, 11});
    z_.ChangeAnimation(kEyebrows, {23, 24, 26, 9, 10});
    z_.ChangeAnimation(kHand, {75, 5, 6, 9, 27, 30, 33});
    if (!row.mouth.empty())
        armReturn(2000, row.mouth.front(), {36, 58, 63, 77});
}

// Plays in three stages: hand and cap at once, the phrase on mouth frame 209 at 2000 ms, and the
// return at 4000 ms if 209 is still showing. The pose keeps the mouth as it was during the first
// stage.
void AnimationPlayer::giveMeTheMoney() {
    z_.ShowAll(kPlainPose);
    z_.ChangeAnimation(kHand, {55, 12});
    z_.ChangeAnimation(kCap, {26, 28, 33, 42});
    QW_Zumbel* z = &z_;
    z_.after(2000, [z] {
        z->ChangeAnimation(kMouth, {209});
        z->ChangeAnimation(kEyelids, {26});
        z->ChangeAnimation(kHand, {57});
        AnimationPlayer(*z).armReturn(2000, 209, kHappyResting);
    });
}

// The pose keeps the eyelids and no step here sets them, so they stay as they were. The mouth
// starts on a help frame, changes to 211 at 2000 ms and can go back to a help frame at 4000 ms.
void AnimationPlayer::help() {
    z_.ShowAll(kSadPose);
    z_.ChangeAnimation(kMouth, kHelpMouths);
    z_.ChangeAnimation(kEyes, {31, 4, 14, 67});
    z_.ChangeAnimation(kEyebrows, {24, 5, 6});
    z_.ChangeAnimation(kHand, {120, 132, 7, 13, 24, 32, 141});
    QW_Zumbel* z = &z_;
    z_.after(2000, [z] {
        z->ChangeAnimation(kMouth, {211});
        AnimationPlayer(*z).armReturn(2000, 211, kHelpMouths);
    });
}

// Both delays count from the start, so the hand moves at 2000 ms and the phrase follows at 4000
// ms. No return is armed, so the mouth stays on the phrase.
void AnimationPlayer::hrrrrrr(const AnimationRow& row) {
    z_.ShowAll(kRestPose);
    z_.ChangeAnimation(kEyelids, {31});
    QW_Zumbel* z = &z_;
    z_.after(2000, [z] { z->ChangeAnimation(kHand, {135, 159, 160, 161, 162, 163}); });
    // The mouth list is copied into the delay because the row need not outlive this call.
    z_.after(4000, [z, mouth = row.mouth] {
        z->ChangeAnimation(kEyelids, {9});
        z->ChangeAnimation(kMouth, mouth);
    });
}

} // namespace mascot
