// What a player reads follows the chosen language: every captioned control of ours shows frame 1 in
// English and frame 2 in Serbian, on the menus, the tables, their result panels and the four-player boards,
// and the store tiles' names keep a margin from the tiles' edges in both languages.
#include "MenuApp.h"

#include "platform/BitmapData.h"
#include "table/TableControls.h"
#include "table/TwoPlayerTableScreen.h"

#include <gtest/gtest.h>

using shell::ScreenId;

namespace {

// Captioned controls that only screens other than the menus show, found anywhere in the app.
const char* const kCaptioned[] = {
    "ExitButton",          "QuitButton",      "MenuButton",      "ButtonLanguage",      "BackButton3",
    "BackButton4",         "Back5Button",     "Back9Button",     "Back10Button",        "BackFromSignIn",
    "CancelSelectButton",  "AfterExitButton", "AfterSaveButton", "AfterPlayButton",     "Ok6Caption",
    "ResultTitleDeal",     "ResultTitleWon",  "ResultTitleLost", "ResultTitleTraining", "ResultPlayerName",
    "ResultTapToContinue", "PrepareData",     "Ok7Caption",      "ResultTitlePairWon",  "SeatNameYou",
    "SeatNameRight",       "SeatNameTop",     "SeatNameLeft",
};

const platform::DisplayObject* findIn(const platform::DisplayObject& obj, const std::string& name) {
    if (obj.name() == name)
        return &obj;
    if (const auto* c = dynamic_cast<const platform::Container*>(&obj))
        for (const auto& child : c->children())
            if (const auto* found = findIn(*child, name))
                return found;
    return nullptr;
}

TEST(Captions, FollowTheLanguageEverywhere) {
    MenuApp app;
    app.start();
    app.toMainMenu();
    auto& root = app.root();
    for (const int language : {2, 1}) {
        ASSERT_TRUE(app.tap("ButtonLanguage"));
        ASSERT_EQ(root.shell.LanguageId, language);
        for (const char* name : kCaptioned) {
            const platform::DisplayObject* obj = findIn(app.stage(), name);
            if (!obj)
                obj = findIn(root.storage(), name);
            const auto* clip = dynamic_cast<const platform::Clip*>(obj);
            ASSERT_NE(clip, nullptr) << name;
            EXPECT_EQ(clip->totalFrames(), 2) << name;
            EXPECT_EQ(clip->currentFrame(), language) << name;
        }
    }
}

// The near-white pixels of a tile's name band, as the leftmost and rightmost column from the tile's edge.
struct Ink {
    int left = -1, right = -1;
};
Ink nameInk(const platform::BitmapData& shot, const platform::Rect& tile) {
    Ink ink;
    const int x0 = static_cast<int>(tile.x), w = static_cast<int>(tile.w), h = static_cast<int>(tile.h);
    // The name band, above the rounded corners where the rim turns inwards.
    const int corner = static_cast<int>(std::min(w, h) * 0.1) + 1;
    const int bandTop = static_cast<int>(tile.y + h * 0.74) + 2;
    const int bandBottom = static_cast<int>(tile.y) + h - corner;
    // The rim (2 px) is white too; the scan starts inside it.
    for (int x = 3; x < w - 3; ++x)
        for (int y = bandTop; y < bandBottom; ++y) {
            const std::uint32_t p = shot.getPixel32(x0 + x, y);
            const int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            if (r > 200 && g > 200 && b > 200) {
                if (ink.left < 0)
                    ink.left = x;
                ink.right = w - 1 - x;
                break;
            }
        }
    return ink;
}

TEST(Captions, StoreTileNamesKeepTheirMargin) {
    MenuApp app(true);
    app.start();
    app.toMainMenu();
    auto& root = app.root();
    struct Tiles {
        ScreenId screen;
        double w, h; // the tiles' size on that screen
        std::vector<const char*> names;
    };
    const Tiles screens[] = {
        {ScreenId::Screen2, 100, 90, {"GoToMolvexTrendal", "GoToPelvarVorlik"}},
        {ScreenId::Screen2Plus, 100, 90, {"GoToMolvexTrendal", "GoToPelvarVorlik"}},
        {ScreenId::Screen9,
         140,
         150,
         {"Screen9_Main", "Screen9_Vorlik", "Screen9_Pelvar", "Screen9_Molvex", "Screen9_Harnoq"}},
    };
    for (const int language : {1, 2}) {
        root.shell.LanguageId = language;
        root.captions.SetLanguage(language);
        for (const auto& s : screens) {
            root.screens().Enter(s.screen);
            app.advance(2500);
            const auto shot = app.harness().capture();
            ASSERT_TRUE(shot);
            for (const char* name : s.names) {
                const auto* tile = findIn(root.screens().container(s.screen), name);
                ASSERT_NE(tile, nullptr) << name;
                const auto at = tile->localToGlobal({0, 0});
                const Ink ink = nameInk(*shot, {at.x, at.y, s.w, s.h});
                ASSERT_GE(ink.left, 0) << name << " shows its name";
                EXPECT_GE(ink.left, 6) << name;
                EXPECT_GE(ink.right, 6) << name;
            }
        }
    }
}

} // namespace
