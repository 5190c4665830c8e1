/*
 * Measures how much work the SDL renderer does per frame by comparing its running counters before
 * and after a group of frames, and checks that spreading that work out never changes a finished
 * picture. The fixture's frames() moves the app's clock and then renders, so each pass is one live
 * frame that may put work off. A capture taken between live frames has to be complete at once. The
 * final test skips the fixture and drives the atlas decoder by itself, with a harness alive around
 * it.
 */
#include "harness/AppHarness.h"
#include "harness/TestClipBuilder.h"
#include "platform/Bitmap.h"
#include "platform/Clip.h"
#include "platform/Shape.h"
#include "platform/TextField.h"
#include "platform/sdl/SdlAtlasDecoder.h"
#include "platform/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

using namespace platform;
using harness::AppHarness;
using harness::TestClipBuilder;
using Counters = platform::sdl::SdlRenderer::Counters;

namespace {

// Colours here are RGBA, while Shape, BitmapData and the pixel checks use ARGB: 0xC03020FF given
// to this function is read back as 0xFFC03020.
std::shared_ptr<const ClipData> solidClip(const char* name, int w, int h, std::uint32_t rgba,
                                          const std::string& bubble = "") {
    TestClipBuilder b(name, w, h);
    b.still(rgba, "", bubble);
    return ClipData::parse(b.bytes());
}

// Everything that costs the renderer work to prepare: a rounded box, a glowing text field, a turned
// clip, a bitmap and a clip with a speech bubble.
void buildScene(Stage& stage) {
    stage.emplace<Shape>().fillRect({0, 0, 800, 480}, 0xFF106030);
    stage.emplace<Shape>().fillRect({20, 20, 160, 40}, 0xFF2A6FB0, 8);
    auto& field = stage.emplace<TextField>();
    field.setPosition(30, 80);
    field.setSize(200, 30);
    field.setText("Steady text");
    GlowFilter glow;
    glow.blurX = glow.blurY = 6;
    field.setFilters({glow});
    auto& card = stage.emplace<Clip>(solidClip("Card", 60, 90, 0xF0F0F0FF));
    card.setPosition(300, 200);
    card.setRotation(20);
    auto bmp = std::make_shared<BitmapData>(32, 32, 0xFFCC2020);
    stage.emplace<Bitmap>(bmp).setPosition(500, 40);
    auto& talker = stage.emplace<Clip>(solidClip("Talker", 80, 80, 0x3060C0FF, "Hello"));
    talker.setPosition(600, 300);
}

class RenderCacheTest : public ::testing::Test {
  protected:
    RenderCacheTest() : h(AppHarness::Options::withRenderer()) {}
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            h.advance(EventLoop::kFrameMs);
            h.renderer()->render(h.stage());
        }
    }
    // This is a reference, so a baseline has to be copied into a Counters value before more frames
    // run. A kept reference would compare the counters with themselves.
    const Counters& counters() { return h.renderer()->counters(); }
    // The frame count is left out because it has to grow; the steady picture test checks it on its
    // own.
    static void expectNoWork(const Counters& before, const Counters& after) {
        EXPECT_EQ(after.texturesMade, before.texturesMade);
        EXPECT_EQ(after.targetSwitches, before.targetSwitches);
        EXPECT_EQ(after.readbacks, before.readbacks);
        EXPECT_EQ(after.textsPainted, before.textsPainted);
        EXPECT_EQ(after.blurs, before.blurs);
        EXPECT_EQ(after.uploads, before.uploads);
    }
    AppHarness h;
};

} // namespace

TEST_F(RenderCacheTest, ASteadyPictureCostsNoTexturesTargetsReadbacksOrBlurs) {
    buildScene(h.stage());
    // The first frames may prepare textures, blurs and text. The baseline is taken after them, so
    // the ten frames that follow must live off what is already prepared.
    frames(3);
    Counters before = counters();
    frames(10);
    expectNoWork(before, counters());
    EXPECT_EQ(counters().frames, before.frames + 10);
}

TEST_F(RenderCacheTest, ACellTurningOnEveryFrameIsDrawnWithoutMakingTextures) {
    auto& card = h.stage().emplace<Clip>(solidClip("Card", 60, 90, 0xF0F0F0FF));
    card.setPosition(300, 200);
    frames(2);
    Counters before = counters();
    for (int i = 1; i <= 20; ++i) {
        // The angles run 4, 8, up to 80 degrees and never repeat, so a turned picture kept for one
        // angle would be no use in the next frame.
        card.setRotation(i * 4.0);
        frames(1);
    }
    EXPECT_EQ(counters().texturesMade, before.texturesMade);
    EXPECT_EQ(counters().targetSwitches, before.targetSwitches);
}

TEST_F(RenderCacheTest, CardsThatLandTogetherAreTurnedOnceOverAFewFrames) {
    std::vector<Clip*> cards;
    for (int i = 0; i < 12; ++i) {
        auto& card = h.stage().emplace<Clip>(solidClip("Card", 60, 90, 0xF0F0F0FF));
        card.setPosition(60.0 * i + 40, 200);
        // The angles are 10 to 21 degrees, one per card, so no two cards can share a turned
        // picture although they look alike.
        card.setRotation(10.0 + i);
        cards.push_back(&card);
    }
    frames(1); // in flight: drawn directly
    Counters last = counters();
    std::uint64_t most = 0;
    for (int i = 0; i < 6; ++i) {
        frames(1);
        // Since last moves on with each frame, this is the count for one frame and not a running
        // total.
        most = std::max(most, counters().texturesMade - last.texturesMade);
        last = counters();
    }
    EXPECT_LE(most, 4u) << "no frame turns them all";
    // Without this lower bound the test would also pass if no turned picture were ever made.
    EXPECT_GT(most, 0u);
    Counters before = counters();
    frames(3);
    expectNoWork(before, counters());
}

TEST_F(RenderCacheTest, ACaptureAfterLiveFramesShowsABigPictureWhole) {
    // Big enough that a live frame uploads it over several frames; the capture must not show a part.
    frames(1);
    auto big = solidClip("Big", 1400, 1600, 0xC03020FF);
    h.stage().emplace<Clip>(big).setPosition(-300, -400);
    frames(1);
    auto shot = h.capture();
    ASSERT_NE(shot, nullptr);

    // This harness has drawn no live frame before its capture, so its picture is the reference for
    // what a whole one looks like.
    AppHarness fresh(AppHarness::Options::withRenderer());
    fresh.stage().emplace<Clip>(big).setPosition(-300, -400);
    auto expected = fresh.capture();
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(shot->pixels(), expected->pixels());
    // The index is y * width + x, here the bottom right corner (799, 479). The clip spans x -300
    // to 1100 and y -400 to 1200, so the corner must show its colour; two equally empty pictures
    // would fail here.
    EXPECT_EQ(shot->pixels()[static_cast<std::size_t>(479 * 800 + 799)], 0xFFC03020u);
}

TEST_F(RenderCacheTest, BigAtlasesArriveOneTexturePerLiveFrameAndHiddenOnesCostNothing) {
    frames(1);
    // Each bigger than a frame's budget: making both textures in one frame would stall it.
    auto& first = h.stage().emplace<Clip>(solidClip("BigA", 1400, 1600, 0xC03020FF));
    auto& second = h.stage().emplace<Clip>(solidClip("BigB", 1500, 1500, 0x2050C0FF));
    auto& hidden = h.stage().emplace<Clip>(solidClip("BigC", 1500, 1500, 0x20C050FF));
    hidden.setVisible(false);
    // Read after the clips are added but before a frame draws them, so both textures count as new.
    const std::uint64_t start = counters().texturesMade;
    std::uint64_t most = 0, made = start;
    // Up to 10 s: the decodes run on worker threads, which a loaded machine can slow a lot.
    for (int i = 0; i < 2000 && made < start + 2; ++i) {
        // frames() moves the app's clock by a fixed step, but the worker threads need real time to
        // finish.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        frames(1);
        most = std::max(most, counters().texturesMade - made);
        made = counters().texturesMade;
    }
    EXPECT_EQ(made, start + 2);
    EXPECT_EQ(most, 1u);
    auto& atlases = h.renderer()->atlases();
    EXPECT_TRUE(atlases.resident(first.data().get(), 0));
    EXPECT_TRUE(atlases.resident(second.data().get(), 0));
    // What is not shown is neither decoded nor kept.
    frames(30);
    EXPECT_FALSE(atlases.resident(hidden.data().get(), 0));
    // No live frame runs between showing the clip and the capture, so the capture itself has to
    // get the atlas ready. The clip was added last and lies on top at the middle of the stage,
    // (400, 240).
    hidden.setVisible(true);
    auto shot = h.capture();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->pixels()[static_cast<std::size_t>(240 * 800 + 400)], 0xFF20C050u);
}

TEST(AtlasDecoderTest, AskedForPixelsArriveAndMatchADirectDecode) {
    AppHarness h(AppHarness::Options::withRenderer()); // keeps SDL and its image library up
    auto data = solidClip("Piece", 300, 200, 0x112233FF);
    // Declared after the harness, so it is destroyed first, while SDL is still up.
    platform::sdl::SdlAtlasDecoder decoder(SDL_PIXELFORMAT_ARGB8888, true);
    platform::sdl::SdlAtlasDecoder::Decoded got;
    bool arrived = false;
    // tryTake() both asks for the pixels and collects them, so it is called again until it
    // succeeds, for about a second at least before giving up.
    for (int i = 0; i < 500 && !arrived; ++i) {
        arrived = decoder.tryTake(data, 0, got);
        if (!arrived)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(arrived);
    ASSERT_NE(got.surface, nullptr);
    EXPECT_EQ(got.surface->w, 300);
    EXPECT_EQ(got.surface->h, 200);
    auto direct = decoder.take(data, 0); // nothing pending any more: decoded on the spot
    ASSERT_NE(direct.surface, nullptr);
    EXPECT_EQ(got.cores, direct.cores);
    // An opaque cell is opaque to its edges.
    ASSERT_EQ(got.cores.size(), 1u);
    EXPECT_EQ(got.cores.begin()->second, (platform::sdl::SdlAtlasDecoder::CellBox{0, 0, 300, 200}));
    // Reading a pixel as a 32-bit value fits the ARGB8888 format given to the decoder: 0x112233FF
    // in the clip becomes 0xFF112233.
    EXPECT_EQ(*static_cast<const std::uint32_t*>(got.surface->pixels), 0xFF112233u);
    // The caller owns the surfaces the decoder hands out, from tryTake() and take() alike.
    SDL_FreeSurface(got.surface);
    SDL_FreeSurface(direct.surface);
}
