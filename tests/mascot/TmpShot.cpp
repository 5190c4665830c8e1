/*
 * Renders two mascots offscreen under virtual time and saves two pictures to look at; the one
 * assertion is that the renderer could be created.
 */
#include "MascotFixture.h"
#include "platform/Stage.h"
#include "platform/sdl/SdlRenderer.h"
TEST(TmpShot, Shot) {
    platform::EventLoop loop(platform::EventLoop::TimeMode::Virtual);
    QueueRandom random; random.fallback = 0.3;
    platform::AssetLibrary assets(platform::AssetLibrary::defaultAssetDir());
    platform::ClipLoader loader(loop, assets);
    platform::Stage stage(loop);
    auto r = platform::sdl::SdlRenderer::createOffscreen(assets);
    ASSERT_TRUE(r);
    stage.setRenderer(r.get());
    auto& pc = stage.addChild(std::make_unique<mascot::QW_Zumbel>(mascot::ZumbelContext{loop, random, loader}, mascot::QW_Zumbel::kComputerList));
    auto& pc2 = stage.addChild(std::make_unique<mascot::QW_Zumbel>(mascot::ZumbelContext{loop, random, loader}, mascot::QW_Zumbel::kComputerList));
    while ((pc.Mode != "Ready" || pc2.Mode != "Ready") && loop.now() < 60000) loop.advance(50);
    // The wait above ends with both mascots Ready or with the virtual clock at 60000, and the
    // poses below follow either way.
    pc.setPosition(428, -107);
    pc2.setPosition(-130, -100);
    pc.SpecialAnimation("Hello");
    pc2.ShowAll({2, 2, 2, 2, 295, 2, 2, 2, 34, 2, 51, 124});
    loop.advance(700);
    r->saveScreenshot(stage, "/tmp/mprev/shot1.png");
    // The second picture shows the first mascot alone, enlarged.
    pc.setScale(2.45); pc.setPosition(-280, -220); pc2.setVisible(false);
    pc.SpecialAnimation("Ok");
    loop.advance(300);
    r->saveScreenshot(stage, "/tmp/mprev/shot2.png");
}
