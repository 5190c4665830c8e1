#include "shell/HelpScreen.h"

#include "platform/Clip.h"
#include "platform/TextField.h"
#include "shell/GameRoot.h"
#include "shell/Scenes.h"

namespace shell {

HelpScreen::HelpScreen(GameRoot& root)
    : ShellPage(root, ScreenId::Screen10), Back10Button(own("Back10Button", 660, 424, true)) {}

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
        place(*help);
    }
    place(Back10Button);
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
