// A small start-up for the window and display: the table backdrop with a fan of cards. The game's own
// start-up replaces it.

#include "platform/AssetLibrary.h"
#include "platform/Clip.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/sdl/SdlApp.h"

#include <cstring>
#include <string>

namespace {

void buildTable(platform::Stage& stage, platform::AssetLibrary& assets) {
    auto& background = stage.addChild(assets.makeClip("Background"));
    background.gotoAndStop(3);

    // Seven cards in a fan, each turned about a point below the hand.
    auto& fan = stage.emplace<platform::Container>();
    fan.setName("Fan");
    fan.setPosition(400, 520);
    for (int i = 0; i < 7; ++i) {
        auto& holder = fan.emplace<platform::Container>();
        holder.setRotation(-30.0 + i * 10.0);
        auto& card = holder.addChild(assets.makeClip("Card"));
        card.setPosition(0, -230);
        card.gotoAndStop(i * 8 + 1);
        card.addClick("lift", [&card] { card.setY(card.y() < -230 ? -230 : -250); });
    }

    auto& title = stage.emplace<platform::TextField>();
    title.setPosition(200, 30);
    title.setSize(400, 60);
    platform::TextStyle style;
    style.size = 40;
    style.bold = true;
    style.color = 0xFFFFFF;
    style.align = platform::TextAlign::Center;
    title.setDefaultStyle(style);
    title.setText("Vorlik");
    platform::GlowFilter glow;
    glow.color = 0x333333;
    glow.alpha = 0.8;
    glow.blurX = glow.blurY = 10;
    title.setFilters({glow});
}

} // namespace

int main(int argc, char** argv) {
    // --screenshot <file>: draw one frame, save it and quit (for headless checks).
    const char* shot = nullptr;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--screenshot") == 0)
            shot = argv[i + 1];

    platform::sdl::SdlApp app("Vorlik", 800, 480);
    if (!app.ok())
        return 1;
    buildTable(app.stage(), app.assets());
    if (shot) {
        app.step();
        return app.stage().renderer()->saveScreenshot(app.stage(), shot) ? 0 : 1;
    }
    return app.run();
}
