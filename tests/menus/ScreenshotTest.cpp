// Pictures of every menu screen in both languages, for a person to look at. They are written only when
// VORLIK_MENU_SHOTS names a folder; otherwise the test checks that the screens draw at all.
#include "MenuApp.h"

#include "shell/MascotSwitch.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(MenuScreens, DrawInBothLanguages) {
    MenuApp app(true);
    app.createOnly();
    app.root().RunStartUp();
    app.advance(10);
    const char* dir0 = std::getenv("VORLIK_MENU_SHOTS");
    if (dir0)
        app.harness().screenshot(std::string(dir0) + "/loading.png");
    app.advance(3100 + 300);
    if (dir0)
        app.harness().screenshot(std::string(dir0) + "/stars.png");
    app.advance(1000);
    const char* dir = std::getenv("VORLIK_MENU_SHOTS");
    auto shot = [&](const std::string& name) {
        auto bitmap = app.harness().capture();
        EXPECT_GT(bitmap->width(), 0) << name;
        if (dir)
            app.harness().screenshot(std::string(dir) + "/" + name + ".png");
    };
    for (const int language : {1, 2}) {
        auto& root = app.root();
        root.shell.LanguageId = language;
        root.captions.SetLanguage(language);
        const std::string tag = language == 1 ? "-en" : "-sr";
        root.screens().GoToScreen1();
        app.advance(10);
        shot("start" + tag);
        root.screens().GoToScreen2Plus();
        app.advance(100);
        shot("mode-adpause" + tag);
        app.advance(2000);
        shot("mode" + tag);
        root.screens().GoToScreen2();
        app.advance(10);
        shot("menu" + tag);
        root.screens().GoToScreen10();
        app.advance(10);
        shot("help" + tag);
        root.screens().GoToScreen9();
        app.advance(10);
        shot("more" + tag);
        root.screens().GoToScreenSignIn();
        app.advance(10);
        shot("signin" + tag);
        root.screens().GoToScreen7();
        app.advance(10);
        shot("four" + tag);
    }
    // The mascot shown (the still picture hidden), the intro's stars and the pause covers.
    app.root().mascotSwitch().ZumbelShowing();
    app.root().screens().GoToScreen1();
    shot("start-mascot-on");
    app.pressBack();
    app.advance(100);
    shot("quit-pause");
    app.advance(100);
    shot("quit-screen");
}

} // namespace
