/*
 * Checks that a clip's frames and the cells inside a frame each keep their own time. The fixture
 * puts one clip on a stage driven by a virtual-time loop, so loop.advance moves animation by exact
 * milliseconds, and a recording audio object collects the sounds that entering a frame plays.
 * Tests pick a frame with gotoAndStop or gotoAndPlay, let time pass, then read the frame, cell,
 * remark or hit area.
 */
#include "platform/Clip.h"
#include "harness/TestClipBuilder.h"
#include "platform/EventLoop.h"
#include "platform/RecordingAudio.h"
#include "platform/Stage.h"

#include <gtest/gtest.h>

using namespace platform;
using harness::TestClipBuilder;

namespace {

// Frame 1 still, frame 2 a three-cell animation with a sound, frame 3 looping with a remark, frame 4 empty.
std::shared_ptr<const ClipData> sampleData() {
    TestClipBuilder b("Sample", 40, 30, 10); // 100 ms per tick
    b.still(0xFF0000FF);
    b.frame({{{10, 10, 0x00FF00FF}, {20, 10, 0x0000FFFF, 5, 5}, {30, 10, 0xFFFFFFFF}}, false, "tick", ""});
    b.frame({{{10, 10, 0x00FF00FF}, {10, 10, 0x0000FFFF}}, true, "", "Hello there!"});
    b.frame({{}, false, "", ""});
    auto data = ClipData::parse(b.bytes());
    // ASSERT_NE would not compile here, because it returns without a value and this function
    // returns a pointer.
    EXPECT_NE(data, nullptr);
    return data;
}

class ClipTest : public ::testing::Test {
  protected:
    ClipTest() {
        stage.setAudio(&audio);
        clip = &stage.emplace<Clip>(sampleData());
    }
    // The stage is built on the loop and given a pointer to audio, so both are declared before it
    // and outlive it on teardown. The stage owns the clip; the raw pointer just borrows it.
    EventLoop loop{EventLoop::TimeMode::Virtual};
    RecordingAudio audio;
    Stage stage{loop};
    Clip* clip = nullptr;
};

} // namespace

TEST_F(ClipTest, FramesAreNumberedFromOneAndRequestsAreClamped) {
    EXPECT_EQ(clip->totalFrames(), 4);
    EXPECT_EQ(clip->currentFrame(), 1);
    for (auto [asked, shown] : std::vector<std::pair<int, int>>{{3, 3}, {0, 1}, {-7, 1}, {99, 4}, {2, 2}}) {
        clip->gotoAndStop(asked);
        EXPECT_EQ(clip->currentFrame(), shown) << asked;
    }
}

TEST_F(ClipTest, EnteringAFrameRestartsItsAnimationAndSoundButTheSameFrameDoesNot) {
    clip->gotoAndStop(2);
    EXPECT_EQ(audio.played, std::vector<std::string>{"tick"});
    EXPECT_EQ(clip->currentCellIndex(), 0);
    // At 100 ms a cell, 150 ms lies midway through the second cell, clear of the tick boundaries.
    loop.advance(150);
    EXPECT_EQ(clip->currentCellIndex(), 1);
    EXPECT_EQ(clip->currentCell()->w, 20);
    clip->gotoAndStop(2); // already shown: nothing restarts
    EXPECT_EQ(clip->currentCellIndex(), 1);
    EXPECT_EQ(audio.played.size(), 1u);
    loop.advance(1000); // a non-looping frame stops on its last cell
    EXPECT_EQ(clip->currentCellIndex(), 2);

    // Passing through frame 1 restarts it.
    clip->gotoAndStop(1);
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->currentCellIndex(), 0);
    EXPECT_EQ(audio.played.size(), 2u);
}

TEST_F(ClipTest, LoopingFrameCyclesAndCarriesItsRemark) {
    clip->gotoAndStop(3);
    EXPECT_EQ(clip->bubbleText(), "Hello there!");
    loop.advance(150);
    EXPECT_EQ(clip->currentCellIndex(), 1);
    // 250 ms in all: two cells take 200 ms, so the second pass is on its first cell.
    loop.advance(100);
    EXPECT_EQ(clip->currentCellIndex(), 0);
    clip->gotoAndStop(1);
    EXPECT_EQ(clip->bubbleText(), "");
}

TEST_F(ClipTest, PlayedClipStepsAtItsFpsAndWraps) {
    clip->gotoAndPlay(3);
    EXPECT_TRUE(clip->isPlaying());
    // Steps fall at 100, 200 and 300 ms and the checks at 120, 220 and 320, giving frames 4, 1 and
    // 2. Frame 3's looping cells do not hold the playhead back.
    loop.advance(120);
    EXPECT_EQ(clip->currentFrame(), 4);
    loop.advance(100);
    EXPECT_EQ(clip->currentFrame(), 1);
    loop.advance(100);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(audio.played, std::vector<std::string>{"tick"});
    clip->stop();
    loop.advance(500);
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(ClipTest, HitAreaFollowsTheCurrentCellAndFallsBackToTheClipBox) {
    clip->setPosition(100, 100);
    EXPECT_TRUE(clip->hitTestPoint({139, 129})); // still cell 40 x 30
    clip->gotoAndStop(2);
    // The first cell is 10 x 10 at the clip's origin, so it ends at x 110.
    EXPECT_FALSE(clip->hitTestPoint({115, 105}));
    loop.advance(150); // second cell: 20 x 10 at (5, 5)
    EXPECT_TRUE(clip->hitTestPoint({115, 105}));
    clip->gotoAndStop(4); // empty frame: the nominal box
    EXPECT_TRUE(clip->hitTestPoint({139, 129}));
    EXPECT_FALSE(clip->hitTestPoint({141, 129}));
}

TEST_F(ClipTest, ClipWithoutDataIsAnEmptyClipThatTakesAnyRequest) {
    auto& empty = stage.emplace<Clip>();
    EXPECT_FALSE(empty.hasData());
    EXPECT_EQ(empty.totalFrames(), 1);
    for (int f : {-1, 0, 1, 2, 1000000}) {
        empty.gotoAndStop(f);
        empty.gotoAndPlay(f);
        EXPECT_EQ(empty.currentFrame(), 1);
    }
    empty.nextFrame();
    loop.advance(1000);
    EXPECT_EQ(empty.currentCell(), nullptr);
    EXPECT_TRUE(empty.localBounds().empty());
    EXPECT_EQ(stage.hitTarget({1, 1}), clip); // the empty clip on top is not hit
    // Data arriving later shows frame 1.
    empty.setData(sampleData());
    EXPECT_EQ(empty.totalFrames(), 4);
    EXPECT_EQ(empty.currentFrame(), 1);
}

TEST_F(ClipTest, ChildrenOfAClipAreHitAndAdvanced) {
    auto& part = clip->emplace<Clip>(sampleData());
    part.setPosition(200, 0);
    part.gotoAndStop(3);
    loop.advance(150);
    EXPECT_EQ(part.currentCellIndex(), 1);
    // The point is far outside the parent's own 40 x 30 cell, so a child's hit does not depend on
    // the parent's area.
    EXPECT_EQ(stage.hitTarget({205, 5}), &part);
}
