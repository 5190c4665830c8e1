/*
 * Checks what direct commands do to a figure: which frame a part shows, whether its clip was
 * entered again, whether IsChanged is set, and where the figure stands. Single operations are rows
 * of a table, run by one loop in a world of their own; the later tests need several calls in a
 * row, scripted draws or long idle time. Random numbers are set before the call that draws them,
 * and time moves when the virtual clock is advanced, so results repeat exactly. A figure has to be
 * ready before a test touches it.
 */
#include "MascotFixture.h"

namespace {

// One operation on a ready figure, with the flags set first, and what the touched part shows after it.
struct OpCase {
    const char* name;
    // When false, the mouth keeps its frame and the hand refuses frame 128, yet IsChanged is still
    // set. ChangePart gets past this gate.
    bool speaking;
    // When true, the cap and glasses hold their frames while the hand and mouth still move.
    bool blockCap;
    int part;
    int startFrame; // set with ChangePart before the operation (0: leave on 2)
    std::function<void(mascot::QW_Zumbel&)> op;
    std::vector<int> expected; // the part's frame must be one of these
    // Kept apart from the frame because the two can differ: the hand on 120 told to play {120}
    // starts again on the same frame, while ShowAll with 7 on eyes already at 7 leaves the clip
    // running.
    bool restarted;            // whether the part was entered anew
    // The mark does not mean that a frame moved. ChangePart by 0 or past the last frame sets it,
    // while a bad part number, a candidate list with nothing left or a Move of zero steps leaves
    // it clear.
    bool changed;              // IsChanged afterwards
    // A glide covers an equal share per tick: Move(100, -50, 30) stands at 50, -25 after 15 ticks.
    // It arrives on tick 30 still Moving and turns Ready on tick 31, so rows that expect Ready run
    // at least one tick more than the glide has steps.
    int ticks = 0;             // motion ticks (25 ms) run after the operation
    double x = 0, y = 0;       // where the figure stands then (it starts at 0, 0)
    mascot::FigureMode mode = mascot::FigureMode::Ready;
};

constexpr int kNoseTop = 7; // the nose clip's last frame

std::vector<OpCase> opCases() {
    using Z = mascot::QW_Zumbel;
    // Rows that stop after the IsChanged value run no ticks and expect a Ready figure still at 0,
    // 0. The eyes show frames 2 to 67, so a step back from 2 lands on 67, a step on from 67 lands
    // on 2, and 68 is out of range.
    return {
        {"ShowAll 0 keeps",
         true,
         false,
         kEyes,
         5,
         [](Z& z) {
             // The list is indexed by part number, so the eyes take the second entry. A 0 there
             // leaves the part alone, but the call still counts as a change.
             z.ShowAll({0, 0});
         },
         {5},
         false,
         true},
        {"ShowAll 1 is frame 2",
         true,
         false,
         kEyes,
         5,
         [](Z& z) {
             z.ShowAll({0, 1});
         },
         {2},
         true,
         true},
        {"ShowAll frame",
         true,
         false,
         kEyes,
         0,
         [](Z& z) {
             z.ShowAll({0, 40});
         },
         {40},
         true,
         true},
        {"ShowAll same frame does not restart",
         true,
         false,
         kEyes,
         7,
         [](Z& z) {
             // Asking for the frame already shown must not enter the clip again, unlike
             // ChangeAnimation, which restarts it.
             z.ShowAll({0, 7});
         },
         {7},
         false,
         true},
        {"ShowAll -1 random look",
         true,
         false,
         kEyes,
         0,
         [](Z& z) {
             // The fallback of 0.9999 turns the random look into the top eye frame, 67.
             z.ShowAll({0, -1});
         },
         {67},
         true,
         true},
        {"ShowAll above count random look",
         true,
         false,
         mascot::part::kNose,
         0,
         [](Z& z) {
             // The nose is the sixth entry. 999 is past its last frame, so it is treated like -1
             // and drawn at random instead of being clamped or ignored.
             z.ShowAll({0, 0, 0, 0, 0, 999});
         },
         {kNoseTop},
         true,
         true},
        {"ShowAll empty list", true, false, kEyes, 3, [](Z& z) { z.ShowAll({}); }, {3}, false, true},
        {"ShowAll mouth silent",
         false,
         false,
         kMouth,
         7,
         [](Z& z) {
             // 39 would be a valid mouth frame; it is refused because the figure is silent, and
             // the mouth stays on 7.
             z.ShowAll({0, 0, 0, 0, 39});
         },
         {7},
         false,
         true},
        {"ShowAll BlockCap keeps cap",
         true,
         true,
         kCap,
         25,
         [](Z& z) { z.ShowAll(std::vector<int>(12, 2)); },
         {25},
         false,
         true},
        {"ShowAll BlockCap moves hand",
         true,
         true,
         kHand,
         30,
         [](Z& z) { z.ShowAll(std::vector<int>(12, 2)); },
         {2},
         true,
         true},
        {"ShowAll BlockCap moves mouth",
         true,
         true,
         kMouth,
         30,
         [](Z& z) { z.ShowAll(std::vector<int>(12, 2)); },
         {2},
         true,
         true},
        {"ChangeAnimation current frame restarts",
         true,
         false,
         kHand,
         120,
         [](Z& z) { z.ChangeAnimation(kHand, {120}); },
         {120},
         true,
         true},
        {"ChangeAnimation drops outside frames",
         true,
         false,
         kEyes,
         0,
         [](Z& z) {
             // 0, 1 and 68 lie outside 2 to 67 and are dropped before the draw, so 9 is the sole
             // candidate whatever number comes up.
             z.ChangeAnimation(kEyes, {0, 1, 68, 9});
         },
         {9},
         true,
         true},
        {"ChangeAnimation nothing left",
         true,
         false,
         kEyes,
         0,
         [](Z& z) {
             // Both candidates are dropped, and the call ends without touching the part or
             // IsChanged.
             z.ChangeAnimation(kEyes, {1, 900});
         },
         {2},
         false,
         false},
        {"ChangeAnimation bad part",
         true,
         false,
         kEyes,
         0,
         [](Z& z) { z.ChangeAnimation(12, {2}); },
         {2},
         false,
         false},
        {"ChangeAnimation hand 128 silent",
         false,
         false,
         kHand,
         0,
         [](Z& z) { z.ChangeAnimation(kHand, {128}); },
         {2},
         false,
         true},
        {"ChangeAnimation hand 128 speaking",
         true,
         false,
         kHand,
         0,
         [](Z& z) { z.ChangeAnimation(kHand, {128}); },
         {128},
         true,
         true},
        {"ChangeAnimation mouth silent",
         false,
         false,
         kMouth,
         0,
         [](Z& z) { z.ChangeAnimation(kMouth, {225}); },
         {2},
         false,
         true},
        {"ChangeAnimation BlockCap keeps glasses",
         true,
         true,
         kGlasses,
         0,
         [](Z& z) { z.ChangeAnimation(kGlasses, {38}); },
         {2},
         false,
         true},
        {"ChangeAnimation BlockCap moves mouth",
         true,
         true,
         kMouth,
         0,
         [](Z& z) { z.ChangeAnimation(kMouth, {300}); },
         {300},
         true,
         true},
        {"ChangePart -1 from 2 wraps",
         true,
         false,
         kEyes,
         0,
         [](Z& z) { z.ChangePart(kEyes, -1); },
         {67},
         true,
         true},
        {"ChangePart -1 steps back",
         true,
         false,
         kEyes,
         10,
         [](Z& z) { z.ChangePart(kEyes, -1); },
         {9},
         true,
         true},
        {"ChangePart 1 from last wraps",
         true,
         false,
         kEyes,
         67,
         [](Z& z) { z.ChangePart(kEyes, 1); },
         {2},
         true,
         true},
        {"ChangePart 1 steps on",
         true,
         false,
         kEyes,
         10,
         [](Z& z) { z.ChangePart(kEyes, 1); },
         {11},
         true,
         true},
        {"ChangePart 0 nothing",
         true,
         false,
         kEyes,
         10,
         [](Z& z) { z.ChangePart(kEyes, 0); },
         {10},
         false,
         true},
        {"ChangePart above count nothing",
         true,
         false,
         kEyes,
         10,
         [](Z& z) { z.ChangePart(kEyes, 68); },
         {10},
         false,
         true},
        {"ChangePart ignores gates",
         false,
         true,
         kMouth,
         0,
         [](Z& z) { z.ChangePart(kMouth, 300); },
         {300},
         true,
         true},
        {"ChangePart bad part", true, false, kEyes, 0, [](Z& z) { z.ChangePart(-1, 3); }, {2}, false, false},
        {"Move halfway",
         true,
         false,
         kHead,
         0,
         [](Z& z) { z.Move(100, -50, 30); },
         {2},
         false,
         true,
         15,
         50,
         -25,
         mascot::FigureMode::Moving},
        {"Move at target on its last step",
         true,
         false,
         kHead,
         0,
         [](Z& z) { z.Move(100, -50, 30); },
         {2},
         false,
         true,
         30,
         100,
         -50,
         mascot::FigureMode::Moving},
        {"Move ready the tick after",
         true,
         false,
         kHead,
         0,
         [](Z& z) { z.Move(100, -50, 30); },
         {2},
         false,
         true,
         31,
         100,
         -50,
         mascot::FigureMode::Ready},
        {"Move short glide",
         true,
         false,
         kHead,
         0,
         [](Z& z) { z.Move(100, -50, 10); },
         {2},
         false,
         true,
         11,
         100,
         -50,
         mascot::FigureMode::Ready},
        {"Move zero steps stays",
         true,
         false,
         kHead,
         0,
         [](Z& z) { z.Move(100, -50, 0); },
         {2},
         false,
         false,
         3,
         0,
         0,
         mascot::FigureMode::Ready},
        {"Move to where it stands still moves",
         true,
         false,
         kHead,
         0,
         [](Z& z) { z.Move(0, 0, 4); },
         {2},
         false,
         true,
         2,
         0,
         0,
         mascot::FigureMode::Moving},
        {"Move ignores the gates",
         false,
         true,
         kHead,
         0,
         [](Z& z) { z.Move(-20, 40, 2); },
         {2},
         false,
         true,
         3,
         -20,
         40,
         mascot::FigureMode::Ready},
    };
}

TEST(MascotOperations, PosesPartChangesAndGlides) {
    for (const OpCase& c : opCases()) {
        SCOPED_TRACE(c.name);
        // A new world for each row keeps frames, flags and pending timers of one case out of the
        // next.
        MascotWorld w;
        w.random.setFallback(0.9999); // random looks land on the top frame, picks on the last candidate
        auto& z = w.ready();
        if (c.startFrame)
            z.ChangePart(c.part, c.startFrame);
        z.Speaking = c.speaking;
        z.BlockCap = c.blockCap;
        z.setPosition(0, 0);
        // Setting the start frame marks the figure as changed, so the mark is cleared to show the
        // operation's own effect.
        z.IsChanged = false;
        // Counted after the start frame is set; otherwise that setup would pass for a restart.
        const auto entries = z.partClip(c.part)->frameEntries();
        c.op(z);
        // The figure became ready on a motion tick, so n ticks run in n x 25 ms.
        w.loop.advance(25.0 * c.ticks);
        EXPECT_TRUE(oneOf(z.partFrame(c.part), c.expected)) << "frame " << z.partFrame(c.part);
        EXPECT_EQ(z.partClip(c.part)->frameEntries() != entries, c.restarted);
        EXPECT_EQ(z.IsChanged, c.changed);
        EXPECT_NEAR(z.x(), c.x, 1e-6);
        EXPECT_NEAR(z.y(), c.y, 1e-6);
        EXPECT_EQ(z.Mode, c.mode);
    }
}

TEST(MascotOperations, RandomCapLookIsDrawnFromTwoTo76WhateverTheClip) {
    MascotWorld w;
    auto& pc = w.ready();
    auto& player = w.ready(mascot::QW_Zumbel::kPlayerList);
    w.random.queue({0.0});
    pc.ShowAll(std::vector<int>(12, 0));
    pc.ChangePart(kCap, 40);
    w.random.queue({0.0});
    // The cap is the eleventh entry. It was moved to 40 first, so that the lowest draw, frame 2,
    // is a visible change.
    pc.ShowAll({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1});
    EXPECT_EQ(pc.partFrame(kCap), 2);
    w.random.queue({0.9999});
    pc.ShowAll({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1});
    EXPECT_EQ(pc.partFrame(kCap), 76);
    // The player's cap clip has 52 frames; a draw above it shows its last frame.
    w.random.queue({0.9});
    // With the draw 0.9 the look is 0.9 x 74.99 + 2, cut to 69, which is beyond the 52 frames of
    // this clip.
    player.ShowAll({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1});
    EXPECT_EQ(player.partFrame(kCap), player.partFrameCount(kCap));
}

TEST(MascotOperations, ChangeAnimationPicksByPositionWithRepeatsWeighted) {
    MascotWorld w;
    auto& z = w.ready();
    const std::vector<int> list{5, 6, 6, 7};
    const std::vector<std::pair<double, int>> picks{{0.0, 5}, {0.26, 6}, {0.74, 6}, {0.9999, 7}};
    for (const auto& [r, frame] : picks) {
        // The draw times the list length gives the position: 0.26 x 4 = 1.04 and 0.74 x 4 = 2.96
        // fall on the two entries of 6, which therefore gets half the range.
        w.random.queue({r});
        z.ChangeAnimation(kEyebrows, list);
        EXPECT_EQ(z.partFrame(kEyebrows), frame) << r;
    }
    // Two candidates, 128 and 30, on a silent figure: only the pick of 30 changes the hand.
    z.Speaking = false;
    // The gate acts after the pick. Drawing 128 uses up the call and the hand stays on 2; there is
    // no second draw among the allowed frames.
    w.random.queue({0.0});
    z.ChangeAnimation(kHand, {128, 30});
    EXPECT_EQ(z.partFrame(kHand), 2);
    w.random.queue({0.9});
    z.ChangeAnimation(kHand, {128, 30});
    EXPECT_EQ(z.partFrame(kHand), 30);
}

TEST(MascotOperations, ANewGlideTurnsFromWhereTheFigureStandsAndZeroStepsStop) {
    MascotWorld w;
    auto& z = w.ready();
    z.setPosition(0, 0);
    z.Move(300, 0, 30);
    w.loop.advance(25 * 10); // a third of the way: x 100
    ASSERT_NEAR(z.x(), 100, 1e-6);
    // The new glide starts at 100, 0 and its target has the same x, so x holds at 100 while y
    // covers the full 200 in 30 ticks.
    z.Move(100, 200, 30);
    w.loop.advance(25 * 30);
    EXPECT_NEAR(z.x(), 100, 1e-6);
    EXPECT_NEAR(z.y(), 200, 1e-6);
    z.Move(0, 0, 30);
    w.loop.advance(25 * 5);
    // Zero steps end the running glide after 5 of its 30 ticks; the target 999, 999 is not used.
    z.Move(999, 999, 0);
    const double sx = z.x(), sy = z.y();
    // Twenty ticks go by, enough to show any leftover motion of the stopped glide.
    w.loop.advance(500);
    EXPECT_EQ(z.x(), sx);
    EXPECT_EQ(z.y(), sy);
    EXPECT_EQ(z.Mode, mascot::FigureMode::Ready);
}

TEST(MascotOperations, IdleTickPlaysRecreationOnAShownUntouchedComputerFigureOnly) {
    MascotWorld w;
    auto& pc = w.ready();
    auto& player = w.ready(mascot::QW_Zumbel::kPlayerList);
    // A cover added after the figure: the idle tick lifts the figure above it.
    w.root.addChild(std::make_unique<platform::Container>());
    // Both figures draw from this one source, so the player would say the same remark if it idled
    // too.
    w.random.setFallback(pickOf(17, 67)); // Recreation id 17 says "Hello" (mouth 225)
    const double start = w.loop.now();
    int plays = 0;
    int last = pc.partFrame(kMouth);
    for (double t = 0; t < 120000; t += 250) {
        w.loop.advance(250);
        // Counts the moment the mouth turns to 225, not each sample that finds it there, since a
        // remark stays up for many 250 ms samples.
        if (pc.partFrame(kMouth) == 225 && last != 225)
            ++plays;
        last = pc.partFrame(kMouth);
    }
    EXPECT_EQ(plays, 3) << "every 40 s over two minutes, from " << start;
    EXPECT_EQ(w.root.getChildIndex(pc), w.root.numChildren() - 1);
    EXPECT_NE(player.partFrame(kMouth), 225);

    w.loop.advance(5000); // let the last remark return
    pc.setVisible(false);
    // Taken once the mouth is back at rest, because the return itself enters the mouth clip and
    // would look like another play.
    const auto entries = pc.partClip(kMouth)->frameEntries();
    w.loop.advance(120000);
    EXPECT_EQ(pc.partClip(kMouth)->frameEntries(), entries) << "a hidden figure never plays Recreation";
}

} // namespace
