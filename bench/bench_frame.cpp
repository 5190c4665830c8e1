// One drawn frame of a busy table: backdrop, 52 cards (some turned), 30 controls (buttons with
// captions and text fields), offscreen with the software renderer.

#include "platform/AssetLibrary.h"
#include "platform/BitmapData.h"
#include "platform/Clip.h"
#include "platform/EventLoop.h"
#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/sdl/SdlRenderer.h"

#include <benchmark/benchmark.h>

namespace {

// Later children are drawn over earlier ones, so the backdrop has to be added first and the
// controls last.
void buildTable(platform::Stage& stage, platform::AssetLibrary& assets) {
    auto& back = stage.addChild(assets.makeClip("Background"));
    back.gotoAndStop(3);
    // Without data for the clip, an opaque rectangle of 800 x 480 still gives the frame a full
    // backdrop to fill.
    if (!back.hasData())
        stage.emplace<platform::Shape>().fillRect({0, 0, 800, 480}, 0xFF104070);
    for (int i = 0; i < 52; ++i) {
        auto& card = stage.addChild(assets.makeClip("Card"));
        card.gotoAndStop(i + 1);
        // Four rows of 13: card 14 is in column 1, row 1, at (115, 170).
        card.setPosition(60 + (i % 13) * 55, 70 + (i / 13) * 100);
        // Every fourth card gets an angle from -15 to 15 degrees in steps of 5: card 4 gets 5,
        // card 8 gets -10, and card 24 gets 0 and stays straight.
        if (i % 4 == 0)
            card.setRotation(-15 + (i % 7) * 5);
        // The last card of each row, four in all, is drawn at half size.
        if (i % 13 == 12)
            card.setScale(0.5);
    }
    for (int i = 0; i < 15; ++i) {
        auto& button = stage.emplace<platform::Container>();
        // Three rows of five: button 7 is in column 2, row 1, at (310, 425).
        button.setPosition(10 + (i % 5) * 150, 400 + (i / 5) * 25);
        button.emplace<platform::Shape>().fillRect({0, 0, 120, 22}, 0xFF2A6FB0, i % 2 ? 6 : 0);
        auto& caption = button.emplace<platform::TextField>();
        caption.setSize(120, 22);
        caption.setFontSize(14);
        caption.setColor(0xFFFFFF);
        caption.setAlign(platform::TextAlign::Center);
        caption.setText("Button " + std::to_string(i));
    }
    for (int i = 0; i < 15; ++i) {
        auto& field = stage.emplace<platform::TextField>();
        field.setPosition(620, 10 + i * 25);
        field.setSize(170, 24);
        field.setWordWrap(true);
        field.setHtmlText("<b>Player " + std::to_string(i) + "</b>: <font color=\"#990000\">" +
                          std::to_string(1200 + i * 17) + "</font>");
        // A single field carries a glow, so the frame also includes the cost of a filter.
        if (i == 0) {
            platform::GlowFilter glow;
            glow.color = 0x333333;
            glow.blurX = glow.blurY = 5;
            field.setFilters({glow});
        }
    }
}

void BM_RenderTableFrame(benchmark::State& state) {
    platform::EventLoop loop(platform::EventLoop::TimeMode::Virtual);
    platform::AssetLibrary assets(platform::AssetLibrary::defaultAssetDir());
    platform::Stage stage(loop);
    auto renderer = platform::sdl::SdlRenderer::createOffscreen(assets);
    stage.setRenderer(renderer.get());
    buildTable(stage, assets);
    renderer->render(stage); // decode atlases and render texts once, as the app does on its first frame
    for (auto _ : state) {
        // The clock is virtual, so each pass moves the scene on by exactly one frame however long
        // the drawing takes.
        loop.advance(platform::EventLoop::kFrameMs);
        renderer->render(stage);
    }
    // The renderer is declared last and so destroyed first; the stage must let go of it before
    // that.
    stage.setRenderer(nullptr);
    stage.removeChildren();
}
BENCHMARK(BM_RenderTableFrame)->Unit(benchmark::kMillisecond);

// One portrait as the profile draws it: the 240 x 300 background, then a figure-sized picture laid over
// it through the portrait's scale and shift.
void BM_DrawPortrait(benchmark::State& state) {
    platform::EventLoop loop(platform::EventLoop::TimeMode::Virtual);
    platform::AssetLibrary assets(platform::AssetLibrary::defaultAssetDir());
    platform::Stage stage(loop);
    auto renderer = platform::sdl::SdlRenderer::createOffscreen(assets);
    stage.setRenderer(renderer.get());
    auto& back = stage.addChild(assets.makeClip("AvatarBack"));
    auto& figure = stage.addChild(assets.makeClip("FirstZumbel"));
    // Scales by 1.2, then shifts: the figure's point (300, 200) lands at (155, 140).
    const platform::Matrix through{1.2, 0, 0, 1.2, -205, -100};
    for (auto _ : state) {
        // Each pass draws into a new bitmap, so its creation is part of the measured time.
        auto bitmap = stage.drawToBitmap(back, 240, 300, {}, 0xFFDDDDDD);
        stage.drawOnto(*bitmap, figure, through);
        benchmark::DoNotOptimize(bitmap->pixels().data());
    }
    stage.setRenderer(nullptr);
    stage.removeChildren();
}
BENCHMARK(BM_DrawPortrait)->Unit(benchmark::kMillisecond);

// The blend alone: a half-covered layer laid over an opaque portrait.
void BM_LayOver(benchmark::State& state) {
    // The layer starts fully transparent and only even columns are set. Two thirds of those pixels
    // are opaque and one third has alpha 0x80: (0, 0) is translucent, (2, 0) opaque, (1, 0) empty.
    platform::BitmapData picture(240, 300, 0xFFDDDDDD), layer(240, 300, 0);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 240; x += 2)
            layer.setPixel32(x, y, (x + y) % 3 ? 0xFF336699u : 0x80203040u);
    for (auto _ : state) {
        // The picture is not reset, so each pass blends over the result of the one before.
        picture.layOver(layer);
        benchmark::DoNotOptimize(picture.pixels().data());
    }
}
BENCHMARK(BM_LayOver)->Unit(benchmark::kMicrosecond);

} // namespace
