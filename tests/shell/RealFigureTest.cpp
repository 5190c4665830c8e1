#include "ShellApp.h"

#include <gtest/gtest.h>

#include "mascot/QW_Zumbel.h"
#include "shell/FigureLoader.h"
#include "shell/StartScreen.h"

using shell::ScreenId;

namespace {

// The app as it really starts: the two mascot figures load their part clips from the generated art,
// and the start screen's buttons appear once both are ready.
TEST(RealFigures, LoadFromThePartListsAndOpenTheStartScreen) {
    ShellApp app;
    auto& root = app.start();
    root.figures().setFactory([&root](const std::string& list) {
        return std::make_unique<mascot::QW_Zumbel>(mascot::ZumbelContext::from(root.rt), list);
    });
    auto& start = root.screens().pageAs<shell::StartScreen>(ScreenId::Screen1);
    EXPECT_FALSE(start.PlayButton.visible());
    // Loading runs on the virtual clock; well within the give-up time of every part.
    for (int i = 0; i < 400 && !root.shell.IsZumbelReady; ++i)
        app.loop().advance(50);
    ASSERT_TRUE(root.shell.IsZumbelReady);
    ASSERT_NE(root.pcFigure(), nullptr);
    ASSERT_NE(root.playerFigure(), nullptr);
    EXPECT_EQ(root.pcFigure()->Mode, mascot::FigureMode::Ready);
    EXPECT_EQ(root.pcFigure()->NumberOfAnimation, 12);
    for (int part = 0; part < 12; ++part) {
        EXPECT_NE(root.pcFigure()->partClip(part), nullptr) << "computer part " << part;
        EXPECT_NE(root.playerFigure()->partClip(part), nullptr) << "player part " << part;
    }
    EXPECT_TRUE(start.PlayButton.visible());
    // The introduction and the idle behaviour run on without fault for a while.
    app.loop().advance(30000);
    EXPECT_EQ(root.pcFigure()->partFrameCount(4), 448);
}

} // namespace
