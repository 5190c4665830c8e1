#include "shell/HelpScreen.h"

#include "platform/Clip.h"
#include "platform/TextField.h"
#include "shell/GameRoot.h"

namespace shell {

HelpScreen::HelpScreen(GameRoot& root)
    : ScreenPage(root, ScreenId::Screen10), Back10Button(own("Back10Button", 20, 410)) {}

void HelpScreen::placeControls() {
    auto* help = root_.HelpText;
    if (!help)
        return;
    place(*help);
    // A language that is not Serbian reads as English.
    const int language = root_.shell.LanguageId == 2 ? 2 : 1;
    help->setHtmlText(root_.shell.HtmlArray[static_cast<std::size_t>(language)]);
}

void HelpScreen::attachHandlers() {
    attach(Back10Button, "Back10Function", [this] { Back10Function(); });
}

void HelpScreen::Back10Function() {
    Detach();
    root_.screens().GoToScreen2();
}

} // namespace shell
