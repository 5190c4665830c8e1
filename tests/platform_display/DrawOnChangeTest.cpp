// The renderer draws a frame only when the picture changes, holds only the art it shows, and the stage's
// tick visits only the clips whose time matters.

#include "harness/AppHarness.h"
#include "harness/TestClipBuilder.h"
#include "platform/Bitmap.h"
#include "platform/Clip.h"
#include "platform/Shape.h"
#include "platform/TextField.h"
#include "platform/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

using namespace platform;
using harness::AppHarness;
using harness::TestClipBuilder;

namespace {

// Builds a clip with one still frame per colour, so that changing frame always changes the picture
// when neighbouring colours differ. Colours are written as RGBA, while captured pixels read as
// ARGB: 0x30A030FF here comes back as 0xFF30A030.
std::shared_ptr<const ClipData> framesClip(const char* name, int w, int h,
                                           std::initializer_list<std::uint32_t> colours, double fps = 24) {
    TestClipBuilder b(name, w, h, fps);
    for (std::uint32_t c : colours)
        b.still(c);
    return ClipData::parse(b.bytes());
}

// A scene with a button that changes its frame when tapped, a text and a stopped clip.
class DrawOnChange : public ::testing::Test {
  public:
    DrawOnChange() : h(AppHarness::Options::withRenderer()) {
        h.stage().emplace<Shape>().fillRect({0, 0, 800, 480}, 0xFF204060);
        button = &h.stage().emplace<Clip>(framesClip("Button", 100, 40, {0x20A020FF, 0xA02020FF}));
        button->setPosition(50, 50);
        button->setName("Button");
        // The button stays on frame 2 after the first tap, so a second tap would leave the picture
        // as it is.
        button->addClick("flip", [this] { button->gotoAndStop(2); });
        label = &h.stage().emplace<TextField>();
        label->setPosition(300, 50);
        label->setSize(200, 30);
        label->setText("Still");
        still = &h.stage().emplace<Clip>(framesClip("Still", 60, 60, {0xFFFFFFFF, 0x000000FF}));
        still->setPosition(500, 200);
    }
    // Frames drawn over ms of virtual time, one loop step per frame.
    int drawnOver(double ms) {
        // Time advances before each render, so a change made just before the call is picked up by
        // the first step. The span is rounded up to whole steps: passing kFrameMs runs the body
        // once, since t then equals ms and the loop ends.
        int drawn = 0;
        for (double t = 0; t < ms; t += EventLoop::kFrameMs) {
            h.advance(EventLoop::kFrameMs);
            drawn += h.renderer()->renderIfChanged(h.stage()) ? 1 : 0;
        }
        return drawn;
    }
    AppHarness h;
    Clip* button = nullptr;
    TextField* label = nullptr;
    Clip* still = nullptr;
};

TEST_F(DrawOnChange, AStillScreenDrawsNothingUntilTheNextChange) {
    struct Case {
        const char* what;
        std::function<void(DrawOnChange&)> change;
    };
    // The cases run in order on one scene and build on each other. The last one hides the still
    // clip, which the check after the loop relies on.
    const Case cases[] = {
        {"a tap", [](DrawOnChange& t) { ASSERT_TRUE(t.h.tap("Button")); }},
        {"a clip frame", [](DrawOnChange& t) { t.still->gotoAndStop(2); }},
        {"a text", [](DrawOnChange& t) { t.label->setText("Changed"); }},
        {"an expose", [](DrawOnChange& t) { t.h.renderer()->invalidate(); }},
        {"a move", [](DrawOnChange& t) { t.still->setX(t.still->x() + 1); }},
        {"a new child",
         [](DrawOnChange& t) {
             t.h.stage().emplace<Shape>().fillRect({0, 0, 5, 5}, 0xFFFFFFFF);
         }},
        {"a shown object", [](DrawOnChange& t) { t.still->setVisible(false); }},
    };
    // This takes the first picture out of the way, so that the zero counts below measure an
    // unchanged scene.
    EXPECT_GE(drawnOver(100), 1); // the first frame
    const auto hashes = [&] { return h.renderer()->counters().treeHashes; };
    for (const Case& c : cases) {
        const std::uint64_t before = hashes();
        EXPECT_EQ(drawnOver(1000), 0) << "before " << c.what;
        EXPECT_EQ(hashes(), before) << "a still tree is not even looked at, before " << c.what;
        c.change(*this);
        // A single step must be enough: the change has to appear in the very next frame, and as
        // one draw.
        EXPECT_EQ(drawnOver(EventLoop::kFrameMs), 1) << c.what;
    }
    // A change to something hidden shows nothing, so it draws nothing.
    still->gotoAndStop(1);
    EXPECT_EQ(drawnOver(1000), 0);
}

TEST_F(DrawOnChange, SettingWhatIsAlreadySetCostsNoLookAtTheTree) {
    drawnOver(100);
    // Two counters are watched: the stage's count of tree changes, and the renderer's count of how
    // often it hashed the tree. A setter given the current value must move neither, or an idle
    // screen would cost work on every frame.
    const std::uint64_t hashes = h.renderer()->counters().treeHashes;
    const std::uint64_t changes = h.stage().treeChanges();
    still->setPosition(still->x(), still->y());
    still->setAlpha(1.0);
    still->setVisible(true);
    still->gotoAndStop(still->currentFrame());
    label->setBackground(label->background());
    h.stage().setChildIndex(*still, h.stage().getChildIndex(*still));
    EXPECT_EQ(h.stage().treeChanges(), changes);
    EXPECT_EQ(drawnOver(500), 0);
    EXPECT_EQ(h.renderer()->counters().treeHashes, hashes);
    // A change that comes back to the same picture is looked at once but not drawn.
    still->setX(still->x() + 1);
    // Both moves count as changes, but they come before the next step, so the renderer hashes the
    // tree once, finds the same picture and skips the draw. Later steps see no new change and do
    // not hash again.
    still->setX(still->x() - 1);
    EXPECT_EQ(drawnOver(500), 0);
    EXPECT_EQ(h.renderer()->counters().treeHashes, hashes + 1);
}

// Every kind of change that alters the picture counts in the stage's tree changes, wherever in the
// tree it happens; without that the renderer would keep a stale picture.
TEST(TreeChanges, EveryChangeThatShowsIsCounted) {
    // No renderer is asked for, because the change count belongs to the stage.
    AppHarness h;
    auto& holder = h.stage().emplace<Container>();
    auto& clip = holder.emplace<Clip>(framesClip("Deep", 20, 20, {0xFF0000FF, 0x00FF00FF}));
    auto& text = holder.emplace<TextField>();
    auto& shape = holder.emplace<Shape>();
    auto& bitmap = holder.emplace<Bitmap>();
    TestClipBuilder cells("Cells", 10, 10, 10);
    TestClipBuilder::Frame anim;
    anim.cells = {{10, 10, 0xFF0000FF}, {10, 10, 0x00FF00FF}};
    cells.frame(anim);
    auto& animated = holder.emplace<Clip>(ClipData::parse(cells.bytes()));
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The order of the cases matters. The clip is hidden early, yet its later changes must still
    // count. The clip's data is dropped after its frame has been changed, and focus is dropped
    // before the text field is removed, so the removal has to count by itself. That removal comes
    // last because the returned owner is discarded, which destroys the field and leaves the
    // reference dangling.
    const Case cases[] = {
        {"x", [&] { clip.setX(3); }},
        {"y", [&] { clip.setY(4); }},
        {"scale", [&] { clip.setScale(2); }},
        {"rotation", [&] { clip.setRotation(10); }},
        {"alpha", [&] { clip.setAlpha(0.5); }},
        {"visible", [&] { clip.setVisible(false); }},
        {"filters", [&] { clip.setFilters({}); }},
        {"frame", [&] { clip.gotoAndStop(2); }},
        {"data", [&] { clip.setData(nullptr); }},
        {"a cell of the frame's animation", [&] { h.advance(110); }},
        {"text", [&] { text.setText("new"); }},
        {"text background", [&] { text.setBackgroundColor(0x123456); }},
        {"text scroll", [&] { text.setScrollV(2); }},
        {"a box",
         [&] {
             shape.fillRect({0, 0, 4, 4}, 0xFFFFFFFF);
         }},
        {"boxes cleared", [&] { shape.clear(); }},
        {"bitmap", [&] { bitmap.setBitmapData(std::make_shared<BitmapData>(4, 4)); }},
        {"order", [&] { clip.bringToFront(); }},
        {"a child added", [&] { holder.emplace<Shape>(); }},
        {"focus", [&] { h.stage().setFocus(&text); }},
        {"focus dropped", [&] { h.stage().setFocus(nullptr); }},
        {"a child removed", [&] { holder.removeChild(text); }},
    };
    for (const Case& c : cases) {
        const std::uint64_t before = h.stage().treeChanges();
        // The check is for an increase rather than for exactly one, so a call may count more than
        // once.
        c.change();
        EXPECT_GT(h.stage().treeChanges(), before) << c.what;
    }
    // The animation has two cells of 100 ms each, so the 110 ms step moved it to the last one,
    // where it stays.
    EXPECT_EQ(animated.currentCellIndex(), 1);
    const std::uint64_t still = h.stage().treeChanges();
    h.advance(1000);
    EXPECT_EQ(h.stage().treeChanges(), still) << "a finished animation changes nothing more";
}

TEST_F(DrawOnChange, APlayingClipRedrawsEveryFrameItChanges) {
    drawnOver(100);
    // 12 frames a second over a 60 Hz loop: a new picture every fifth step.
    auto& player = h.stage().emplace<Clip>(
        framesClip("Player", 40, 40, {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFF00FF}, 12));
    h.capture(); // its art is ready before it plays
    player.gotoAndPlay(1);
    // This step absorbs the redraw caused by starting to play, so the two counts below begin from
    // the same point.
    drawnOver(EventLoop::kFrameMs);
    const std::uint64_t entries = player.frameEntries();
    const int drawn = drawnOver(1000);
    // Neighbouring frames differ in colour, also across the wrap from the fourth to the first, so
    // each frame entered must give exactly one draw. A second holds about 12 entries at this rate;
    // the bound of 11 leaves room for one falling just outside the span.
    EXPECT_EQ(static_cast<std::uint64_t>(drawn), player.frameEntries() - entries);
    EXPECT_GE(drawn, 11);
    player.stop();
    drawnOver(EventLoop::kFrameMs);
    EXPECT_EQ(drawnOver(1000), 0);
}

TEST(AtlasBudget, AFreedAtlasDecodesAgainAndLooksTheSame) {
    AppHarness h(AppHarness::Options::withRenderer());
    auto& atlases = h.renderer()->atlases();
    // One is below the size of any atlas, so art that is no longer drawn has to give way.
    atlases.setBudget(1); // keep only what the frame draws
    auto& first = h.stage().emplace<Clip>(framesClip("First", 300, 200, {0xC03020FF}));
    first.setPosition(100, 100);
    auto& second = h.stage().emplace<Clip>(framesClip("Second", 300, 200, {0x2050C0C0}));
    second.setPosition(150, 150);
    second.setVisible(false);
    auto before = h.capture();
    EXPECT_TRUE(atlases.resident(first.data().get(), 0));
    first.setVisible(false);
    second.setVisible(true);
    // The first clip's art can be dropped once frames are drawn without it. Its later return must
    // therefore decode the art again, and the pixel comparison shows that nothing was lost on the
    // way.
    h.renderer()->render(h.stage());
    h.capture();
    EXPECT_FALSE(atlases.resident(first.data().get(), 0));
    EXPECT_TRUE(atlases.resident(second.data().get(), 0));
    second.setVisible(false);
    first.setVisible(true);
    auto after = h.capture();
    EXPECT_TRUE(atlases.resident(first.data().get(), 0));
    ASSERT_EQ(before->pixels().size(), after->pixels().size());
    EXPECT_EQ(before->pixels(), after->pixels());
}

TEST(AtlasBudget, APrefetchedScreenChangeDrawsAtOnceWithinTheFrameBudget) {
    AppHarness h(AppHarness::Options::withRenderer());
    auto& shown = h.stage().emplace<Container>();
    shown.emplace<Clip>(framesClip("Menu", 800, 480, {0x203040FF}));
    auto& next = h.stage().emplace<Container>();
    next.setVisible(false);
    // The four clips tile the 800 x 480 screen two by two: i = 3 lands at (400, 240). Adding
    // 0x1000 raises the blue part by 0x10 each time, so no two have the same art.
    for (int i = 0; i < 4; ++i)
        next.emplace<Clip>(framesClip(("Table" + std::to_string(i)).c_str(), 400, 240,
                                      {0x30A030FF + 0x1000u * static_cast<unsigned>(i)}))
            .setPosition(400.0 * (i % 2), 240.0 * (i / 2));
    ASSERT_TRUE(h.renderer()->renderIfChanged(h.stage()));
    // The next screen is still hidden, so drawing the current one does not call for its art; the
    // prefetch does.
    h.stage().prefetch(next);
    // The wait is in real time because virtual time does not give the background decodes a chance
    // to run.
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // the decodes run meanwhile
    shown.setVisible(false);
    next.setVisible(true);
    const auto t0 = std::chrono::steady_clock::now();
    const bool drawn = h.renderer()->renderIfChanged(h.stage());
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_TRUE(drawn) << "the new screen's art was ready";
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // Sanitizers slow the code down, so the time limit is left out of those builds while the
    // picture is still checked.
    EXPECT_LT(ms, 8.0);
#endif
    auto shot = h.capture();
    // Rows are 800 pixels wide, so index 80100 is the point (100, 100), inside the first tile.
    EXPECT_EQ(shot->pixels()[static_cast<std::size_t>(100 * 800 + 100)], 0xFF30A030u);
}

// A container that counts the ticks that reach it.
class TickCounter : public Container {
  public:
    // The call to the base class passes the tick on to the children; without it a clip inside this
    // container would stand still.
    void advance(double ms) override {
        ++visits;
        Container::advance(ms);
    }
    int visits = 0;
};

// A container has no animation of its own, so its visit count shows whether the stage descends
// into it for the sake of a live clip below. Stopping a clip or taking its subtree off the stage
// must lower the live count, and adding the subtree back must restore it without a new
// gotoAndPlay, since the clip was never stopped.
TEST(LiveTicks, OnlySubtreesWithAnimatingClipsAreVisited) {
    AppHarness h;
    auto& holder = h.stage().emplace<TickCounter>();
    auto& clip = holder.emplace<Clip>(framesClip("Anim", 10, 10, {0xFF0000FF, 0x00FF00FF, 0x0000FFFF}));
    h.advance(1000);
    EXPECT_EQ(holder.visits, 0) << "a stopped clip costs no visit";
    clip.gotoAndPlay(1);
    h.advance(1000);
    // About 60 steps run in a second; the lower bound leaves some slack.
    EXPECT_GT(holder.visits, 50);
    // Hidden clips play on: visibility is not the stage's business.
    holder.setVisible(false);
    const std::uint64_t entries = clip.frameEntries();
    h.advance(500);
    EXPECT_GT(clip.frameEntries(), entries);
    // Taken off the stage, it is not visited; back on it, it goes on from where it was.
    auto owned = h.stage().removeChild(holder);
    const int visits = holder.visits;
    const int offFrame = clip.currentFrame();
    EXPECT_EQ(h.stage().liveCount(), 0);
    h.advance(1000);
    EXPECT_EQ(holder.visits, visits);
    EXPECT_EQ(clip.currentFrame(), offFrame);
    h.stage().addChild(std::move(owned));
    EXPECT_EQ(h.stage().liveCount(), 1);
    h.advance(1000);
    EXPECT_GT(holder.visits, visits);
    clip.stop();
    EXPECT_EQ(h.stage().liveCount(), 0);
}

TEST(LiveTicks, AFramesOwnAnimationIsLiveUntilItEnds) {
    AppHarness h;
    TestClipBuilder b("Cells", 10, 10, 10);
    TestClipBuilder::Frame once, looping;
    once.cells = {{10, 10, 0xFF0000FF}, {10, 10, 0x00FF00FF}, {10, 10, 0x0000FFFF}};
    looping.cells = {{10, 10, 0xFF0000FF}, {10, 10, 0x00FF00FF}};
    looping.loop = true;
    b.frame(once);
    b.frame(looping);
    auto& clip = h.stage().emplace<Clip>(ClipData::parse(b.bytes()));
    // The clip is live from the start although it was never told to play, because its first frame
    // has cells to run through.
    EXPECT_EQ(h.stage().liveCount(), 1);
    h.advance(150);
    EXPECT_EQ(clip.currentCellIndex(), 1);
    h.advance(400);
    // At 550 ms the three 100 ms cells are over, and the clip rests on the last one.
    EXPECT_EQ(clip.currentCellIndex(), 2);
    EXPECT_EQ(h.stage().liveCount(), 0) << "a finished animation needs no more time";
    clip.gotoAndStop(2);
    EXPECT_EQ(h.stage().liveCount(), 1) << "a looping one always does";
    h.advance(100);
    EXPECT_EQ(clip.currentCellIndex(), 1);
}

} // namespace
