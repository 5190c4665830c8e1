/*
 * Runs named remarks on a ready figure and follows them over the virtual clock: a call is
 * dispatched after a short delay, the phrase and poses appear, some kinds act again in a later
 * stage, and many then return the mouth to a resting frame. The first tests walk the whole table
 * through one shared check, and a sampled list repeats expected frames by hand so that an error in
 * the table shows up. The remaining tests overlap remarks, close the gates or use unknown text.
 * Scripted draws have to be queued in the order the figure takes them, before the clock moves on.
 */
#include "MascotFixture.h"

#include "mascot/SpecialAnimationTable.h"

namespace {

using mascot::AnimationKind;
using mascot::SpecialAnimationTable;

// When the return step of each kind runs, and the resting mouths it picks from (empty: no return step).
struct KindTiming {
    // Counted from the dispatch, not from the call; staged kinds include the time before their
    // second stage.
    double returnMs;
    std::vector<int> resting;
};

KindTiming timing(AnimationKind k) {
    switch (k) {
    case AnimationKind::Happy:
        return {4000, {7, 39, 42, 78}};
    case AnimationKind::HappyRecreation:
        return {2000, {7, 39, 42, 78}};
    case AnimationKind::Sad:
        return {4000, {56, 58, 136, 61, 77}};
    case AnimationKind::SadRecreation:
        return {2000, {56, 58, 136, 61, 77}};
    case AnimationKind::Angry:
        return {2000, {13, 34, 35, 47, 48, 87, 102}};
    case AnimationKind::Hik:
        return {2000, {36, 58, 63, 77}};
    case AnimationKind::GiveMeTheMoney:
        return {4000, {7, 39, 42, 78}};
    case AnimationKind::Help:
        return {4000, {4, 134, 58, 26}};
    case AnimationKind::Hrrrrrr:
        return {0, {}};
    }
    // Reached for a kind that has no case above. The empty resting list then makes checkRow expect
    // a phrase that stays.
    return {};
}

// Every row's phrase shows 10 ms after the call (staged kinds later) and comes back to a resting mouth
// at its own time; every frame it names exists in the computer figure's clips.
void checkRow(MascotWorld& w, mascot::QW_Zumbel& z, const mascot::AnimationRow& row,
              const std::function<void()>& call) {
    // Puts each part on frame 2, so that poses left by the row before cannot satisfy this one's
    // checks.
    z.ShowAll(std::vector<int>(12, 2));
    w.random.setFallback(0.0); // first candidate everywhere
    call();
    w.loop.advance(mascot::QW_Zumbel::kDispatchMs);
    // The front entry is the one shown, because the fallback of 0.0 picks the first candidate.
    int phrase = row.mouth.empty() ? 0 : row.mouth.front();
    // These two kinds change the mouth again 2000 ms after the dispatch, to a frame that does not
    // come from the row's mouth list.
    if (row.kind == AnimationKind::GiveMeTheMoney || row.kind == AnimationKind::Help) {
        w.loop.advance(2000);
        phrase = row.kind == AnimationKind::Help ? 211 : 209;
    }
    // This kind gets 4000 ms more before its phrase is looked for, and it has no return step.
    if (row.kind == AnimationKind::Hrrrrrr)
        w.loop.advance(4000);
    EXPECT_EQ(z.partFrame(kMouth), phrase);
    EXPECT_FALSE(z.partClip(kMouth)->bubbleText().empty()) << "phrase " << phrase << " has its remark";
    if (!row.hand.empty()) {
        // The second money stage also moves the hand to 57, so the row's own hand frame is gone by
        // now; Help keeps its hand.
        EXPECT_EQ(z.partFrame(kHand), row.kind == AnimationKind::GiveMeTheMoney ? 57 : row.hand.front());
    }
    for (int f : row.hand)
        EXPECT_LE(f, z.partFrameCount(kHand));
    for (const auto& c : row.further)
        for (int f : c.frames)
            EXPECT_LE(f, z.partFrameCount(c.part)) << "part " << c.part;
    const KindTiming t = timing(row.kind);
    if (t.resting.empty()) {
        // Ten seconds is well past the longest return time, 4000 ms, so a return that should not
        // exist would show.
        w.loop.advance(10000);
        EXPECT_EQ(z.partFrame(kMouth), phrase) << "stays on its phrase";
        return;
    }
    // Staged kinds have already used 2000 of their 4000 ms in the wait above, which leaves 2000
    // here.
    const double shownFor =
        (row.kind == AnimationKind::GiveMeTheMoney || row.kind == AnimationKind::Help) ? 2000 : t.returnMs;
    // Stops 1 ms before the return, then steps onto it, so a return that is early or late by a
    // single millisecond fails.
    w.loop.advance(shownFor - 1);
    EXPECT_EQ(z.partFrame(kMouth), phrase) << "still talking";
    w.loop.advance(1);
    EXPECT_TRUE(oneOf(z.partFrame(kMouth), t.resting)) << "back to rest: " << z.partFrame(kMouth);
    EXPECT_TRUE(z.partClip(kMouth)->bubbleText().empty());
}

TEST(MascotSpecialAnimations, EveryLabelRunsToItsEnd) {
    MascotWorld w;
    auto& z = w.ready();
    z.setVisible(false); // a hidden figure runs every step alike, and never idles into a Recreation
    for (const std::string& label : SpecialAnimationTable::labels()) {
        SCOPED_TRACE(label);
        checkRow(w, z, *SpecialAnimationTable::label(label), [&] { z.SpecialAnimation(label); });
    }
}

TEST(MascotSpecialAnimations, EveryRecreationIdAndBoredBodyRunsToItsEnd) {
    MascotWorld w;
    auto& z = w.ready();
    z.setVisible(false);
    for (int id = 0; id < SpecialAnimationTable::kRecreationIds; ++id) {
        SCOPED_TRACE("Recreation " + std::to_string(id));
        checkRow(w, z, SpecialAnimationTable::recreation(id), [&] {
            // Queued inside the callback, after checkRow has posed the figure, so that the number
            // goes to the draw of the id. Later draws find the queue empty and take the first
            // candidate.
            w.random.queue({pickOf(id, SpecialAnimationTable::kRecreationIds)});
            z.SpecialAnimation("Recreation");
        });
    }
    for (int body = 0; body < SpecialAnimationTable::kBoredBodies; ++body) {
        SCOPED_TRACE("Bored " + std::to_string(body));
        checkRow(w, z, SpecialAnimationTable::bored(body), [&] {
            // Bored takes two numbers: the first goes to a Recreation id drawn at the call, the
            // second chooses the body. Leaving out the 0.0 would shift the body's number to the
            // wrong draw.
            w.random.queue({0.0, pickOf(body, SpecialAnimationTable::kBoredBodies)});
            z.SpecialAnimation("Bored");
        });
    }
}

TEST(MascotSpecialAnimations, RecreationIdsShareBodies) {
    // Shared bodies make their ids' remark more likely; spot-check a few groups.
    const std::vector<std::pair<std::vector<int>, int>> groups{
        {{9, 55, 56, 57}, 357},  {{27, 46, 47, 48}, 397}, {{28, 58, 59, 60}, 235},
        {{30, 49, 50, 51}, 446}, {{31, 52, 53, 54}, 214}, {{61, 62, 63}, 237}};
    for (const auto& [ids, mouth] : groups)
        for (int id : ids)
            EXPECT_EQ(SpecialAnimationTable::recreation(id).mouth.front(), mouth) << id;
    // Other tests queue id 12 to reach the staged money remark, so they depend on this place in
    // the table.
    EXPECT_EQ(SpecialAnimationTable::recreation(12).kind, AnimationKind::GiveMeTheMoney);
    EXPECT_EQ(SpecialAnimationTable::recreation(18).kind, AnimationKind::Help);
}

// A remark as the figure must play it with every random pick on its first candidate: the phrase and hand
// at the dispatch, the further parts, and when and to which resting mouths the phrase returns.
struct RemarkCase {
    std::string label;
    int recreationId; // -1: not a Recreation
    int mouth;
    int hand;
    std::vector<std::pair<int, int>> parts; // part, frame right after the dispatch
    // Counted from the dispatch, as in KindTiming.
    double returnMs;
    std::vector<int> resting;
};

const std::vector<int> kHappyRest{7, 39, 42, 78};
// Serves sad remarks of both lengths, 2000 and 4000 ms, as the resting mouths do not depend on the
// time.
const std::vector<int> kSadRecRest{56, 58, 136, 61, 77};
const std::vector<int> kAngryRest{13, 34, 35, 47, 48, 87, 102};

// Written out by hand instead of read from the table, so a wrong table entry cannot confirm
// itself. A part listed with frame 2 is one the remark has to reset, such as the cap in "Arrrrr".
const RemarkCase kRemarks[] = {
    {"Ahhha", -1, 371, 17, {{kEyelids, 26}}, 2000, kHappyRest},
    {"Click_here_down", -1, 260, 121, {}, 2000, kHappyRest},
    {"Click_here_left", -1, 260, 126, {}, 2000, kHappyRest},
    {"Click_here_right", -1, 260, 124, {}, 2000, kHappyRest},
    {"Click_here_left_right", -1, 260, 30, {}, 2000, kHappyRest},
    {"Fallow_me", -1, 375, 36, {}, 2000, kHappyRest},
    {"Hey_you", -1, 226, 120, {}, 2000, kHappyRest},
    {"I_am_beautiful", -1, 280, 134, {{kCap, 45}}, 2000, kHappyRest},
    {"I_know", -1, 378, 17, {{kCap, 34}}, 2000, kHappyRest},
    {"Lock_at_me",
     -1,
     214,
     5,
     {{kEyes, 19}, {kEyebrows, 14}, {kCap, 45}, {kGlasses, 7}, {kWhiskers, 2}, {mascot::part::kNose, 2}},
     2000,
     kHappyRest},
    {"Mmm_ok", -1, 292, 6, {}, 2000, kHappyRest},
    {"O_baby", -1, 244, 8, {{kCap, 19}, {kGlasses, 38}}, 2000, kHappyRest},
    {"Ou_man", -1, 247, 111, {{kEyes, 18}, {kEyelids, 27}, {kEyebrows, 23}}, 2000, kHappyRest},
    {"Shuffling", -1, 426, 13, {}, 2000, kHappyRest},
    {"Yes_sir", -1, 213, 62, {{kCap, 13}, {kGlasses, 5}}, 2000, kHappyRest},
    {"You_are_playing_now", -1, 431, 45, {}, 2000, kHappyRest},
    {"Your_turn", -1, 326, 12, {}, 2000, kHappyRest},
    {"Create_your_avatar_2", -1, 435, 8, {{kEyelids, 26}}, 4000, kHappyRest},
    {"I_am_a_super_genius", -1, 418, 17, {{kCap, 34}}, 4000, kHappyRest},
    {"Look_at_the_scorung_sistem", -1, 259, 126, {}, 4000, kHappyRest},
    {"Now_you_can_play_against_me", -1, 448, 9, {{kEyes, 18}}, 4000, kHappyRest},
    {"Arrrrr", -1, 254, 80, {{kCap, 2}, {kEyes, 18}, {kEyelids, 27}, {kEyebrows, 23}}, 2000, kSadRecRest},
    {"Mami", -1, 216, 132, {{kEyes, 31}, {kEyelids, 26}, {kEyebrows, 24}}, 2000, kSadRecRest},
    {"O_no", -1, 305, 2, {}, 2000, kSadRecRest},
    {"The_game_is_over", -1, 208, 14, {{kEyes, 18}}, 2000, kSadRecRest},
    {"You_don't_have_the_animations", -1, 296, 14, {{kEyelids, 27}}, 4000, kSadRecRest},
    {"Grrrrr", -1, 210, 80, {{kEyes, 31}, {kEyelids, 2}, {kEyebrows, 23}, {kCap, 2}}, 2000, kAngryRest},
    {"Heej", -1, 271, 17, {{kEyebrows, 22}}, 2000, kAngryRest},
    {"This_is_bad_for_me", -1, 342, 157, {{kEyes, 25}, {kEyelids, 27}, {kEyebrows, 16}}, 2000, kAngryRest},
    {"Recreation", 0, 201, 127, {{kEyes, 19}, {kCap, 12}}, 4000, kHappyRest},
    {"Recreation", 13, 210, 80, {{kEyebrows, 23}, {kCap, 2}}, 2000, kAngryRest},
    {"Recreation", 19, 277, 75, {{kEyes, 22}, {kEyelids, 27}, {kEyebrows, 23}}, 2000, {36, 58, 63, 77}},
    {"Recreation", 33, 216, 132, {{kEyes, 31}, {kEyelids, 26}, {kEyebrows, 24}}, 2000, kSadRecRest},
    {"Recreation", 66, 312, 12, {}, 2000, kHappyRest},
};

TEST(MascotSpecialAnimations, SampledRemarksPlayTheirOwnFramesAndTimings) {
    MascotWorld w;
    auto& z = w.ready();
    // A row takes 7 to 9 seconds, so the list soon outlasts the 40 s idle interval; a hidden
    // figure does not slip in a Recreation of its own.
    z.setVisible(false);
    for (const RemarkCase& c : kRemarks) {
        SCOPED_TRACE(c.label + " " + std::to_string(c.recreationId));
        // Starts from frame 3 because several rows expect frame 2, which would pass untouched if
        // the parts already stood there.
        z.ShowAll(std::vector<int>(12, 3));
        w.random.setFallback(0.0);
        // Queued for Recreation rows alone; with a plain label the number could be taken by
        // another draw and upset the first-candidate picks.
        if (c.recreationId >= 0)
            w.random.queue({pickOf(c.recreationId, SpecialAnimationTable::kRecreationIds)});
        z.SpecialAnimation(c.label);
        w.loop.advance(mascot::QW_Zumbel::kDispatchMs);
        EXPECT_EQ(z.partFrame(kMouth), c.mouth);
        EXPECT_EQ(z.partFrame(kHand), c.hand);
        for (const auto& [part, frame] : c.parts)
            EXPECT_EQ(z.partFrame(part), frame) << "part " << part;
        w.loop.advance(c.returnMs - 1);
        EXPECT_EQ(z.partFrame(kMouth), c.mouth) << "still talking";
        w.loop.advance(1);
        EXPECT_TRUE(oneOf(z.partFrame(kMouth), c.resting)) << z.partFrame(kMouth);
        w.loop.advance(5000); // nothing of this remark is left pending
    }
}

TEST(MascotSpecialAnimations, HelloStepByStep) {
    MascotWorld w;
    auto& z = w.ready();
    // Moves the eyelids off their starting frame, so that the remark has to replace a pose set by
    // hand.
    z.ChangePart(kEyelids, 5);
    w.random.setFallback(0.5);
    z.SpecialAnimation("Hello");
    w.loop.advance(9);
    EXPECT_EQ(z.partFrame(kMouth), 2) << "nothing before the dispatch";
    w.loop.advance(1);
    // The numbers left out, 2, 4, 10 and 11, are the eyelids, mouth, cap and hand, which the
    // remark poses itself and which are checked below.
    for (int p : {0, 1, 3, 5, 6, 7, 8, 9})
        EXPECT_EQ(z.partFrame(p), 2) << p;
    EXPECT_EQ(z.partFrame(kEyelids), 26);
    // Hello gives the cap a random look: 0.5 x 74.99 + 2 is 39.495, cut to frame 39.
    EXPECT_EQ(z.partFrame(kCap), static_cast<int>(0.5 * 74.99 + 2));
    EXPECT_EQ(z.partFrame(kMouth), 225);
    EXPECT_TRUE(oneOf(z.partFrame(kHand), {120, 134, 32, 148, 138, 140, 50, 73, 56, 60, 67, 47}));
    EXPECT_EQ(z.partClip(kMouth)->bubbleText(), "Hello!");
    w.loop.advance(1999);
    EXPECT_EQ(z.partFrame(kMouth), 225);
    w.loop.advance(1);
    EXPECT_TRUE(oneOf(z.partFrame(kMouth), {7, 39, 42, 78}));
}

TEST(MascotSpecialAnimations, ALaterRemarkIsNotCutShortByAnEarlierReturnStep) {
    MascotWorld w;
    auto& z = w.ready();
    z.SpecialAnimation("Sorry");
    // Shorter than the 10 ms dispatch delay, so the second call comes while the first is still
    // waiting.
    w.loop.advance(5);
    z.SpecialAnimation("Ok");
    w.loop.advance(10);
    EXPECT_EQ(z.partFrame(kMouth), 300);
    w.loop.advance(1990); // the return step of "Sorry" finds 300 and does nothing
    EXPECT_EQ(z.partFrame(kMouth), 300);
    // "Ok" was called at 5 ms and dispatched at 15 ms, so its return is due at 2015 ms, which is
    // where this step lands.
    w.loop.advance(10);
    EXPECT_TRUE(oneOf(z.partFrame(kMouth), {7, 39, 42, 78}));

    // "Ok" twice, 1500 ms apart: back to rest 2000 ms after the first; the second return does nothing.
    z.SpecialAnimation("Ok");
    w.loop.advance(1500);
    z.SpecialAnimation("Ok");
    // 1500 + 510 is 2010 ms, the first call's dispatch plus 2000. Its return acts although a
    // second "Ok" was played since, because the mouth shows the same frame, 300.
    w.loop.advance(510);
    EXPECT_TRUE(oneOf(z.partFrame(kMouth), {7, 39, 42, 78}));
    const auto entries = z.partClip(kMouth)->frameEntries();
    // Covers the second return, due 3510 ms after the first call. The mouth is at rest by then and
    // must not be entered again.
    w.loop.advance(3000);
    EXPECT_EQ(z.partClip(kMouth)->frameEntries(), entries);
}

TEST(MascotSpecialAnimations, SecondPhraseOfATwoPhraseLabelStays) {
    MascotWorld w;
    auto& z = w.ready();
    // Picks the last candidate, phrase 275. The first one, 226, goes back to rest after 2000 ms in
    // the sampled list; this one is left showing.
    w.random.setFallback(0.9999);
    z.SpecialAnimation("Hey_you");
    w.loop.advance(10);
    ASSERT_EQ(z.partFrame(kMouth), 275);
    w.loop.advance(6000);
    EXPECT_EQ(z.partFrame(kMouth), 275);
}

TEST(MascotSpecialAnimations, BoredSnoozeTimeline) {
    MascotWorld w;
    auto& z = w.ready();
    // Gives the hand a pose to lose, so frame 2 at the dispatch proves that the remark reset it.
    z.ChangePart(kHand, 30);
    w.random.queue({0.0, 0.0}); // Recreation id at the call, then Bored body 0
    w.random.setFallback(0.3);
    z.SpecialAnimation("Bored");
    w.loop.advance(10);
    EXPECT_EQ(z.partFrame(kHand), 2);
    EXPECT_EQ(z.partFrame(kEyelids), 31);
    w.loop.advance(2000);
    // The hand moves 2000 ms after the dispatch while the mouth is still on 2; the phrase follows
    // another 2000 ms later.
    EXPECT_TRUE(oneOf(z.partFrame(kHand), {135, 159, 160, 161, 162, 163}));
    EXPECT_EQ(z.partFrame(kMouth), 2);
    w.loop.advance(2000);
    EXPECT_EQ(z.partFrame(kEyelids), 9);
    EXPECT_EQ(z.partFrame(kMouth), 233);
    // 4010 ms have passed, so this ends 1 ms short of 20 seconds after the call with the phrase
    // still showing.
    w.loop.advance(20000 - 4010 - 1);
    EXPECT_EQ(z.partFrame(kMouth), 233);
}

TEST(MascotSpecialAnimations, StagedMoneyStepActsOverANewerRemark) {
    MascotWorld w;
    auto& z = w.ready();
    w.random.queue({pickOf(12, 67)});
    z.SpecialAnimation("Recreation");
    w.loop.advance(1000);
    // Called at 1000 ms and dispatched at 1010 ms, in the middle of the money remark, whose second
    // stage is due at 2010 ms and is not cancelled.
    z.SpecialAnimation("Nice");
    w.loop.advance(10);
    EXPECT_EQ(z.partFrame(kMouth), 241);
    w.loop.advance(1000); // 2000 ms after the first dispatch
    EXPECT_EQ(z.partFrame(kMouth), 209);
    EXPECT_EQ(z.partFrame(kHand), 57);
    w.loop.advance(1000); // the return of "Nice" finds 209 and does nothing
    EXPECT_EQ(z.partFrame(kMouth), 209);
    // Reaches 4010 ms, the money remark's own return, 4000 ms after its dispatch. It finds its
    // phrase 209 and puts the mouth to rest.
    w.loop.advance(1000);
    EXPECT_TRUE(oneOf(z.partFrame(kMouth), {7, 39, 42, 78}));
}

TEST(MascotSpecialAnimations, GatesHoldThroughRemarks) {
    MascotWorld w;
    auto& z = w.ready();
    z.Speaking = false;
    z.SpecialAnimation("You_won");
    z.SpecialAnimation("Grrrrr");
    w.loop.advance(5000);
    EXPECT_EQ(z.partFrame(kMouth), 2);
    EXPECT_NE(z.partFrame(kHand), 128);

    z.Speaking = true;
    // The costume goes on before BlockCap is set, since ShowAll would leave the cap alone
    // afterwards.
    z.ShowAll({2, 2, 2, 2, 2, 3, 3, 5, 2, 2, 25, 2});
    z.BlockCap = true;
    // Parts 4 and 11, the mouth and hand, are left out because remarks may still move them under
    // BlockCap.
    const std::vector<int> costume{z.partFrame(0), z.partFrame(1), z.partFrame(2), z.partFrame(3),
                                   z.partFrame(5), z.partFrame(6), z.partFrame(7), z.partFrame(8),
                                   z.partFrame(9), z.partFrame(10)};
    // In the sampled list these labels pose the eyes, eyelids, eyebrows, cap, glasses, whiskers or
    // nose, so an ignored gate would change the costume.
    for (const char* label : {"Lock_at_me", "Grrrrr", "Mami", "O_baby"}) {
        z.SpecialAnimation(label);
        w.loop.advance(10);
        EXPECT_TRUE(z.partClip(kMouth)->bubbleText().size() > 0) << label;
    }
    w.random.queue({pickOf(12, 67)});
    z.SpecialAnimation("Recreation");
    // Long enough for the second money stage and the pending returns to run before the costume is
    // compared.
    w.loop.advance(5000);
    const std::vector<int> after{z.partFrame(0), z.partFrame(1), z.partFrame(2), z.partFrame(3),
                                 z.partFrame(5), z.partFrame(6), z.partFrame(7), z.partFrame(8),
                                 z.partFrame(9), z.partFrame(10)};
    EXPECT_EQ(after, costume);
}

TEST(MascotSpecialAnimations, UnknownTextOnlyBringsTheFigureToTheFront) {
    MascotWorld w;
    auto& z = w.ready();
    w.root.addChild(std::make_unique<platform::Container>());
    z.IsChanged = false;
    const auto entries = z.partClip(kMouth)->frameEntries();
    z.SpecialAnimation("Draw");
    // Checked before the clock moves: the figure is lifted during the call, not at the dispatch.
    EXPECT_EQ(w.root.getChildIndex(z), w.root.numChildren() - 1);
    // Goes past the dispatch and the longest return time, so a step scheduled for the unknown text
    // would have run by now.
    w.loop.advance(5000);
    EXPECT_FALSE(z.IsChanged);
    EXPECT_EQ(z.partClip(kMouth)->frameEntries(), entries);

    // The player figure plays remarks too but never changes its place.
    auto& player = w.ready(mascot::QW_Zumbel::kPlayerList);
    // A container added behind the player in the child order gives it a place it could be lifted
    // from.
    w.root.addChild(std::make_unique<platform::Container>());
    const int index = w.root.getChildIndex(player);
    player.SpecialAnimation("Hello");
    w.loop.advance(10);
    EXPECT_EQ(w.root.getChildIndex(player), index);
}

} // namespace
