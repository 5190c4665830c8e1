/*
 * Checks how the figure's parts answer a tap: which frames show at once, which come after the
 * timed steps, and what must stay untouched. The random source is scripted so that the first draw
 * of a tap picks the reaction, and the virtual clock is moved to either side of the step times.
 * Where the figure picks among several frames, a test accepts any of the listed ones. The last
 * test sends taps through a stage instead of calling the figure directly.
 */
#include "MascotFixture.h"

#include "mascot/ClickReactions.h"
#include "platform/Stage.h"

namespace {

// r that draws reaction k: int(r * 13.99) == k.
double reactionDraw(int k) {
    // Aiming at the middle of the range keeps rounding away from its edges. For k = 7 the draw is
    // 7.5 / 13.99, about 0.536, and multiplying back gives 7.5, cut to 7. The highest, k = 13,
    // gives about 0.965 and so stays below 1.
    return (k + 0.5) / 13.99;
}

// A part that a reaction sets besides mouth and hand, and the frames it may show right after the tap.
struct PartLook {
    int part;
    std::vector<int> frames;
};

// One row of expectations for a tap that draws reaction k. An empty stored set is compared too: it
// means that the reaction must leave ClickOnZumbelArray empty.
struct ReactionCase {
    int k;
    int mouth;                  // the mouth right after the tap
    std::vector<int> hands;     // the hand is one of these
    std::vector<PartLook> face; // further parts right after the tap
    int mouthAt2000;            // 0: anything that is not checked
    std::vector<int> later;     // the mouth after the timed steps is one of these
    std::vector<int> stored;    // the joke return set left behind (none for the other reactions)
};

const std::vector<int> kJoke334Hands{6, 12, 13, 24, 27, 32, 37, 43, 50, 56, 60, 67, 68, 139, 148, 120};
const std::vector<int> kJoke333Hands{4,  9,  41, 42, 49, 51, 52,  55,  57, 61,
                                     62, 64, 66, 70, 71, 18, 139, 129, 80, 128};
const std::vector<PartLook> kJoke334Face{{kEyes, {2, 4, 17, 28, 31}}};
const std::vector<PartLook> kJoke333Face{{kEyelids, {10}}, {kEyebrows, {7, 23, 25}}};

// The 14 draws do not give 14 different looks. Rows 3 and 4 expect the same, rows 6 to 9 share the
// joke with mouth 334, and rows 10 to 13 the one with mouth 333, so the jokes take 8 of the 14
// draws.
const ReactionCase kReactions[] = {
    {0, 248, {13, 24, 27, 132, 127}, {{kEyelids, {26}}}, 248, {7, 39, 42, 78}, {}},
    {1, 398, {32}, {{kEyelids, {26}}}, 398, {7, 39, 42, 78}, {}},
    // 134: the pick of r 0.3 among 4
    {2,
     134,
     {120, 132, 7, 13, 24, 32, 141},
     {{kEyes, {31, 4, 14, 67}}, {kEyebrows, {24, 5, 6}}},
     211,
     {4, 134, 58, 26},
     {}},
    {3,
     244,
     {8, 11, 13, 148, 50, 56, 68, 138, 134},
     {{kCap, {19}}, {kGlasses, {38}}},
     244,
     {7, 39, 42, 78},
     {}},
    {4,
     244,
     {8, 11, 13, 148, 50, 56, 68, 138, 134},
     {{kCap, {19}}, {kGlasses, {38}}},
     244,
     {7, 39, 42, 78},
     {}},
    {5,
     216,
     {132, 13, 24, 142},
     {{kEyes, {31, 4, 14, 67}}, {kEyelids, {26}}, {kEyebrows, {24, 5, 6}}},
     0,
     {56, 58, 136, 61, 77},
     {}},
    {6, 334, kJoke334Hands, kJoke334Face, 0, {7, 39, 42, 78}, {7, 39, 42, 78}},
    {7, 334, kJoke334Hands, kJoke334Face, 0, {7, 39, 42, 78}, {7, 39, 42, 78}},
    {8, 334, kJoke334Hands, kJoke334Face, 0, {7, 39, 42, 78}, {7, 39, 42, 78}},
    {9, 334, kJoke334Hands, kJoke334Face, 0, {7, 39, 42, 78}, {7, 39, 42, 78}},
    {10, 333, kJoke333Hands, kJoke333Face, 0, {13, 86, 87}, {13, 86, 87}},
    {11, 333, kJoke333Hands, kJoke333Face, 0, {13, 86, 87}, {13, 86, 87}},
    {12, 333, kJoke333Hands, kJoke333Face, 0, {13, 86, 87}, {13, 86, 87}},
    {13, 333, kJoke333Hands, kJoke333Face, 0, {13, 86, 87}, {13, 86, 87}},
};

TEST(MascotClicks, EachReactionWithItsOwnTimings) {
    for (const ReactionCase& c : kReactions) {
        SCOPED_TRACE("reaction " + std::to_string(c.k));
        // A new world for each reaction, so that no pending step or stored set of one row reaches
        // the next.
        MascotWorld w;
        auto& z = w.ready();
        z.setVisible(false);
        // The head is moved off frame 2 first; otherwise the check for the neutral pose would pass
        // even if the tap did nothing to the head.
        z.ChangePart(kHead, 3);
        // Only the first draw is scripted. The reaction's further picks get 0.3, which makes them
        // the same on each run.
        w.random.queue({reactionDraw(c.k)});
        w.random.setFallback(0.3);
        z.ClickOnZumbel();
        EXPECT_EQ(z.partFrame(kHead), 2) << "neutral pose";
        EXPECT_EQ(z.partFrame(kMouth), c.mouth);
        EXPECT_TRUE(oneOf(z.partFrame(kHand), c.hands));
        for (const PartLook& look : c.face)
            EXPECT_TRUE(oneOf(z.partFrame(look.part), look.frames))
                << "part " << look.part << " shows " << z.partFrame(look.part);
        EXPECT_EQ(z.ClickOnZumbelArray, c.stored);
        if (c.k == 5) { // the sad face rests after a second
            w.loop.advance(1000);
            EXPECT_TRUE(oneOf(z.partFrame(kMouth), c.later));
            continue;
        }
        // 1999 ms and then 1 ms bracket the step at 2000 ms: the first mouth must hold until the
        // last millisecond before it.
        w.loop.advance(1999);
        EXPECT_EQ(z.partFrame(kMouth), c.mouth);
        w.loop.advance(1);
        // Reaction 2 goes from mouth 134 to 211 at 2000 ms and to one of its later mouths by 4000
        // ms. Rows 0, 1, 3 and 4 repeat their first mouth here, so they require no change at 2000
        // ms. The jokes have 0 and skip this block, so their return is checked at 2000 ms itself.
        if (c.mouthAt2000) {
            EXPECT_EQ(z.partFrame(kMouth), c.mouthAt2000);
            w.loop.advance(2000);
        }
        EXPECT_TRUE(oneOf(z.partFrame(kMouth), c.later)) << z.partFrame(kMouth);
    }
}

// The return set is one field of the figure, not one per tap. The taps come at 0 and 1000 ms and
// the check at 2000 ms, when the first tap's return is due but the second's, at 3000 ms, is not.
TEST(MascotClicks, JokeReturnUsesTheSetStoredLast) {
    MascotWorld w;
    auto& z = w.ready();
    w.random.queue({reactionDraw(7)});
    z.ClickOnZumbel();
    ASSERT_EQ(z.partFrame(kMouth), 334);
    w.loop.advance(1000);
    w.random.queue({reactionDraw(11)});
    z.ClickOnZumbel();
    ASSERT_EQ(z.partFrame(kMouth), 333);
    w.loop.advance(1000); // the first tap's return finds 333 and takes the newer set
    EXPECT_TRUE(oneOf(z.partFrame(kMouth), {13, 86, 87}));
}

TEST(MascotClicks, AMouthThatLeftTheJokeFaceIsNotReturned) {
    MascotWorld w;
    auto& z = w.ready();
    w.random.queue({reactionDraw(8)});
    z.ClickOnZumbel();
    // 300 is neither 334 nor 333, the two joke mouths, so the return due at 2000 ms must find
    // nothing to undo. The 2500 ms wait goes past it.
    z.ChangeAnimation(kMouth, {300});
    w.loop.advance(2500);
    EXPECT_EQ(z.partFrame(kMouth), 300);
}

TEST(MascotClicks, CostumeStaysOnWhileTheFigureReacts) {
    MascotWorld w;
    auto& z = w.ready();
    // The pose is in part order from head to hand: eyes 4, eyelids 5, eyebrows 6, glasses 23,
    // whiskers 8, cap 26, hand 30. The checks below look for these same numbers.
    z.ShowAll({2, 4, 5, 6, 2, 3, 3, 5, 23, 8, 26, 30});
    z.BlockCap = true;
    // Between them these reactions would change each costume part checked but the whiskers: 3 sets
    // cap and glasses, 5 the eyes, eyelids and eyebrows, 10 the eyelids and eyebrows. The clock
    // stands still between the taps, so no timed step mixes in.
    for (int k : {3, 5, 10}) {
        w.random.queue({reactionDraw(k)});
        z.ClickOnZumbel();
        EXPECT_EQ(z.partFrame(kEyes), 4);
        EXPECT_EQ(z.partFrame(kEyelids), 5);
        EXPECT_EQ(z.partFrame(kEyebrows), 6);
        EXPECT_EQ(z.partFrame(kGlasses), 23);
        EXPECT_EQ(z.partFrame(kCap), 26);
        EXPECT_EQ(z.partFrame(kWhiskers), 8);
        EXPECT_NE(z.partFrame(kHand), 30) << "the hand still reacts";
        EXPECT_NE(z.partFrame(kMouth), 2) << "the mouth still reacts";
    }
}

TEST(MascotClicks, OnlyTheShownComputerFigureReactsToTaps) {
    platform::EventLoop loop(platform::EventLoop::TimeMode::Virtual);
    harness::QueueRandom random;
    platform::AssetLibrary assets(platform::AssetLibrary::defaultAssetDir());
    platform::ClipLoader loader(loop, assets);
    // The stage is declared after the loop, random source and loader, so it and its figures are
    // destroyed before the things they were built with.
    platform::Stage stage(loop);
    auto& pc = stage.addChild(std::make_unique<mascot::QW_Zumbel>(mascot::ZumbelContext{loop, random, loader},
                                                                  mascot::QW_Zumbel::kComputerList));
    auto& player = stage.addChild(std::make_unique<mascot::QW_Zumbel>(
        mascot::ZumbelContext{loop, random, loader}, mascot::QW_Zumbel::kPlayerList));
    // The limit is in virtual time, so a figure that never becomes ready ends the loop instead of
    // hanging the test.
    while ((pc.Mode != mascot::FigureMode::Ready || player.Mode != mascot::FigureMode::Ready) &&
           loop.now() < 60000)
        loop.advance(50);
    pc.setPosition(0, 0);
    player.setPosition(0, 0);
    stage.addChild(std::make_unique<platform::Container>()); // a cover added later, without content
    const platform::Point face{255, 228};

    random.queue({reactionDraw(7)});
    // Both figures stand at the same place and the player's was added later, so it is hidden to
    // leave the computer figure as the one to hit.
    player.setVisible(false);
    stage.click(face);
    EXPECT_EQ(pc.partFrame(kMouth), 334) << "a tap on the computer figure's face";
    EXPECT_EQ(stage.getChildIndex(pc), stage.numChildren() - 1) << "it comes to the front";

    pc.setVisible(false);
    player.setVisible(true);
    stage.addChild(player);
    // This lets the timed return of the first tap, due after 2000 ms, go by before the mouths are
    // noted. Otherwise it could change a mouth later and look like a reaction.
    loop.advance(3000);
    const int playerMouth = player.partFrame(kMouth);
    const int pcMouth = pc.partFrame(kMouth);
    // The queued draw would turn a mouth to 334 if either figure reacted.
    random.queue({reactionDraw(7)});
    stage.click(face);
    EXPECT_EQ(player.partFrame(kMouth), playerMouth);
    EXPECT_EQ(pc.partFrame(kMouth), pcMouth) << "a hidden figure receives no taps";
}

} // namespace
