#include "shell/HelpScreen.h"

#include "platform/Clip.h"
#include "platform/Container.h"
#include "platform/GlowFilter.h"
#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "shell/GameRoot.h"
#include "shell/Scenes.h"

#include <algorithm>
#include <cmath>

namespace shell {

HelpScreen::HelpScreen(GameRoot& root)
    : ShellPage(root, ScreenId::Screen10), Back10Button(own("Back10Button", 660, 424, true)),
      TextLayer(container().emplace<platform::Container>()),
      TextBacking(TextLayer.emplace<platform::Shape>()) {
    TextLayer.setName("HelpTextLayer");
    TextLayer.setMouseEnabled(false);
    TextLayer.setMouseChildren(false);
}

int HelpScreen::HelpIndex(int languageId) {
    return languageId == 2 ? 2 : 1;
}

void HelpScreen::placeControls() {
    // A language outside 1 and 2 is taken as English from here on, so the help text is never looked up
    // out of range.
    auto& language = root_.shell.LanguageId;
    language = HelpIndex(language);
    if (auto* help = root_.HelpText) {
        help->setHtmlText(root_.shell.HtmlArray[static_cast<std::size_t>(language)]);
        TextLayer.addChild(*help);
        fitBacking(*help);
        // A thin dark rim keeps the white lines readable where the mascot's light face shows through.
        if (help->filters().empty()) {
            platform::GlowFilter rim;
            rim.color = 0x0a1838;
            rim.alpha = 1;
            rim.blurX = rim.blurY = 2.5;
            rim.strength = 3;
            help->setFilters({rim});
        }
    }
    place(Back10Button);
    // Above the mascot, which brings itself to the top of the stage now and then, for as long as the
    // screen shows.
    root_.putOnTop(TextLayer);
    TextLayer.setStaysOnTop(true);
}

void HelpScreen::onHide() {
    TextLayer.setStaysOnTop(false);
    place(TextLayer);
}

// Lines that end above Back's top edge make the upper part, spanning the widest of them; the lines beside
// Back make the lower part, which stops short of Back. The two parts meet edge to edge on whole pixels, so
// the backing has one even tint.
void HelpScreen::fitBacking(platform::TextField& help) {
    using platform::TextField;
    TextBacking.clear();
    const double left = std::round(help.x() + TextField::kGutter - kBackingPad);
    const double top = help.y() + TextField::kGutter;
    const double end = help.y() + help.boxHeight();
    const double cut = Back10Button.y() - 2 * kBackingPad;
    double y = top, upperBottom = top, lowerBottom = top, upperW = 0, lowerW = 0;
    for (const auto& line : help.lines(root_.rt.stage.textMetrics())) {
        const double next = y + line.height;
        if (next > end)
            break;
        if (next <= cut) {
            upperW = std::max(upperW, line.width);
            upperBottom = next;
        } else {
            lowerW = std::max(lowerW, line.width);
            lowerBottom = next;
        }
        y = next;
    }
    const auto box = [this, left](double right, double from, double to) {
        const double x1 = std::round(right), y0 = std::round(from), y1 = std::round(to);
        if (x1 > left && y1 > y0)
            TextBacking.fillRect({left, y0, x1 - left, y1 - y0}, kBackingArgb);
    };
    const double textLeft = help.x() + TextField::kGutter;
    box(textLeft + upperW + kBackingPad, top - kBackingPad, upperBottom + kBackingPad);
    if (lowerBottom > upperBottom)
        box(std::min(textLeft + lowerW + kBackingPad, Back10Button.x() - kBackingPad),
            upperBottom + kBackingPad, lowerBottom + kBackingPad);
}

void HelpScreen::attachHandlers() {
    attach(Back10Button, "Back10Function", [this] { Back10Function(); });
}

void HelpScreen::startScene() {
    root_.WithPC([](Figure& f) {
        f.Move(-100, 50, 30);
        f.SpecialAnimation("Help_mode");
    });
    auto walk = [this](double x) {
        return [this, x] {
            root_.WithPC([x](Figure& f) {
                f.Move(x, 50, 30);
                f.SpecialAnimation("Recreation");
            });
        };
    };
    ScriptedScene scene;
    scene.steps = {{4000, walk(-100)}, {4000, walk(300)}};
    scene.loopTo = 0;
    scene.loopAfter = 4000;
    root_.scenes().Play(container(), std::move(scene));
}

void HelpScreen::Back10Function() {
    Detach();
    root_.screens().GoToScreen2();
}

} // namespace shell
