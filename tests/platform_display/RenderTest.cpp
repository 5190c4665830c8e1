/*
 * Draws small scenes with the real renderer and checks chosen pixels of the outcome, read from a
 * capture, from a bitmap an object was drawn into, or from a bitmap shown on the stage again. The
 * fixture first covers the 800 x 480 stage in green, so a green pixel means that nothing later was
 * drawn there. Objects added afterwards lie above it. Sample points sit where a wrong transform,
 * clip or filter would give another colour, and ranges are used where blending or smoothing makes
 * exact values unsure.
 */
#include "harness/AppHarness.h"
#include "harness/TestClipBuilder.h"
#include "platform/Bitmap.h"
#include "platform/Clip.h"
#include "platform/Shape.h"
#include "platform/TextField.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

using namespace platform;
using harness::AppHarness;
using harness::TestClipBuilder;

namespace {

constexpr std::uint32_t kGreen = 0xFF106030; // table background

// Drops the alpha byte so that two pixels are compared by colour alone.
std::uint32_t rgb(std::uint32_t argb) {
    return argb & 0xFFFFFF;
}

// A card clip: the real art when the build made it, else a stand-in with white faces and blue backs.
std::shared_ptr<const ClipData> cardData(AssetLibrary& assets) {
    if (auto real = assets.clipData("Card"); real && real->totalFrames() >= 166)
        return real;
    TestClipBuilder b("Card", 62, 86);
    // Frames count from 1, so the faces fill 1 to 165 and the backs 166 to 175. The screenshot
    // test asks for faces 1, 14, 27 and 40 and backs 170 and 171.
    for (int i = 0; i < 165; ++i)
        b.still(0xF8F8F8FF);
    for (int i = 0; i < 10; ++i)
        b.still(0x2040C0FF);
    return ClipData::parse(b.bytes());
}

class RenderTest : public ::testing::Test {
  protected:
    RenderTest() : h(AppHarness::Options::withRenderer()) {
        auto& table = h.stage().emplace<Shape>();
        table.fillRect({0, 0, 800, 480}, kGreen);
    }
    // The stage owns the clip; the reference is for changing it before a capture.
    Clip& addClip(std::shared_ptr<const ClipData> d, double x, double y) {
        auto& c = h.stage().emplace<Clip>(std::move(d));
        c.setPosition(x, y);
        return c;
    }
    AppHarness h;
};

} // namespace

TEST_F(RenderTest, ScreenshotShowsTheCardsOverTheTable) {
    auto cards = cardData(h.assets());
    ASSERT_NE(cards, nullptr);
    std::vector<Rect> boxes;
    for (int i = 0; i < 6; ++i) {
        Clip& c = addClip(cards, 100.0 + i * 120.0, 300.0);
        c.gotoAndStop(i < 4 ? i * 13 + 1 : 166 + i); // four faces, two backs
        boxes.push_back(c.boundsIn(nullptr));
    }
    std::string path = (std::filesystem::temp_directory_path() / "vorlik-cards.png").string();
    ASSERT_TRUE(h.screenshot(path));
    // The saved file is read back for its size alone; the colours are checked on a capture of the
    // same scene below.
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 800);
    EXPECT_EQ(png->h, 480);
    SDL_FreeSurface(png);
    std::filesystem::remove(path);

    auto shot = h.capture();
    EXPECT_EQ(rgb(shot->getPixel32(20, 20)), rgb(kGreen));
    for (const Rect& r : boxes)
        EXPECT_NE(rgb(shot->getPixel32(static_cast<int>(r.x + r.w / 2), static_cast<int>(r.y + r.h / 2))),
                  rgb(kGreen))
            << r.x;
    // Between two cards the table shows.
    ASSERT_LT(boxes[0].right() + 4, boxes[1].x);
    EXPECT_EQ(rgb(shot->getPixel32(static_cast<int>(boxes[0].right() + boxes[1].x) / 2,
                                   static_cast<int>(boxes[0].y + 40))),
              rgb(kGreen));
}

TEST_F(RenderTest, TransformsAlphaAndVisibilityReachThePixels) {
    TestClipBuilder b("Box", 40, 20);
    b.still(0xFF0000FF);
    auto data = ClipData::parse(b.bytes());
    Clip& rotated = addClip(data, 200, 100);
    rotated.setRotation(90); // covers x 180..200, y 100..140
    Clip& scaled = addClip(data, 400, 100);
    scaled.setScale(2); // 80 x 40
    Clip& hidden = addClip(data, 600, 100);
    hidden.setVisible(false);
    Clip& faint = addClip(data, 600, 300);
    faint.setAlpha(0.5);

    auto shot = h.capture();
    EXPECT_EQ(rgb(shot->getPixel32(190, 130)), 0xFF0000u);
    // An unturned box would cover x 200 to 240 and y 100 to 120, so green here shows that the turn
    // moved it away.
    EXPECT_EQ(rgb(shot->getPixel32(230, 110)), rgb(kGreen));
    // This point is outside the unscaled 40 x 20 box and inside the doubled one.
    EXPECT_EQ(rgb(shot->getPixel32(470, 135)), 0xFF0000u);
    EXPECT_EQ(rgb(shot->getPixel32(610, 110)), rgb(kGreen));
    std::uint32_t mixed = shot->getPixel32(610, 310);
    // Half of red 0xFF over the table's red 0x10 gives about 0x88; the range leaves room for
    // rounding.
    EXPECT_GT((mixed >> 16) & 0xFF, 0x70u);
    EXPECT_LT((mixed >> 16) & 0xFF, 0x90u);
}

TEST_F(RenderTest, TextFieldsDrawTheirTextMaskedOrNot) {
    auto& field = h.stage().emplace<TextField>();
    field.setPosition(100, 100);
    field.setSize(300, 40);
    field.setFontSize(24);
    field.setColor(0xFFFFFF);
    field.setText("WWWW");
    auto& bg = h.stage().emplace<TextField>();
    bg.setPosition(100, 200);
    bg.setSize(300, 40);
    bg.setBackground(true);
    bg.setBackgroundColor(0x4FAAEE);

    // Counts bright pixels inside the first field's box. The second field starts at y 200, so its
    // background cannot add to the count. The threshold lets in partly smoothed letter edges but
    // not the table, whose red is 0x10.
    auto countWhite = [&](const BitmapData& shot) {
        int n = 0;
        for (int y = 100; y < 140; ++y)
            for (int x = 100; x < 400; ++x)
                n += ((shot.getPixel32(x, y) >> 16) & 0xFF) > 0xB0;
        return n;
    };
    int plain = countWhite(*h.capture());
    EXPECT_GT(plain, 50);
    field.setMasked(true);
    int masked = countWhite(*h.capture());
    // The mask must still draw something, yet not the same shapes as the letters; the differing
    // count tells them apart.
    EXPECT_GT(masked, 10);
    EXPECT_NE(masked, plain);
    field.setText("");
    EXPECT_EQ(countWhite(*h.capture()), 0);
    // This field has no text at all, so its background must be painted without any.
    EXPECT_EQ(rgb(h.capture()->getPixel32(390, 230)), 0x4FAAEEu);
}

TEST_F(RenderTest, RemarkFramesShowASpeechBubble) {
    TestClipBuilder b("Mouth", 30, 20);
    b.still(0x000000FF);
    b.still(0x000000FF, "", "Well played, my friend!");
    Clip& mouth = addClip(ClipData::parse(b.bytes()), 200, 300);
    // Counts pure white in the area above and to the right of the clip, whose top is at y 300.
    // Both frames of the clip are black, so any white there comes from the bubble.
    auto whiteAbove = [&] {
        auto shot = h.capture();
        int n = 0;
        for (int y = 150; y < 300; ++y)
            for (int x = 150; x < 500; ++x)
                n += rgb(shot->getPixel32(x, y)) == 0xFFFFFF;
        return n;
    };
    EXPECT_EQ(whiteAbove(), 0);
    // Frames count from 1, and the second is the one built with a remark.
    mouth.gotoAndStop(2);
    EXPECT_GT(whiteAbove(), 500);
}

TEST_F(RenderTest, DrawToBitmapUsesTheObjectsOwnSpaceThenTheMatrix) {
    TestClipBuilder b("Box", 10, 10);
    b.still(0x00FF00FF);
    Clip& box = addClip(ClipData::parse(b.bytes()), 700, 400); // its place on the stage plays no part
    // The right-hand matrix applies first: the 10 x 10 box is doubled, then moved by 5, and covers
    // 5 to 25 both ways. In the other order it would cover 10 to 30, and the background check at
    // (26, 20) would fail.
    auto bmp =
        h.stage().drawToBitmap(box, 40, 30, Matrix::translation(5, 5) * Matrix::scaling(2, 2), 0xFFDDDDDD);
    ASSERT_EQ(bmp->width(), 40);
    ASSERT_EQ(bmp->height(), 30);
    EXPECT_EQ(bmp->getPixel32(1, 1), 0xFFDDDDDDu);
    EXPECT_EQ(rgb(bmp->getPixel32(20, 20)), 0x00FF00u);
    EXPECT_EQ(bmp->getPixel32(26, 20), 0xFFDDDDDDu);

    // The bitmap can be shown like any object.
    auto& shown = h.stage().emplace<Bitmap>(bmp);
    shown.setPosition(10, 10);
    // With the bitmap at (10, 10), this stage point shows its pixel (20, 20), which was checked
    // above.
    EXPECT_EQ(rgb(h.capture()->getPixel32(30, 30)), 0x00FF00u);
}

TEST_F(RenderTest, DropShadowAndGlowDarkenAndTintAroundTheObject) {
    TestClipBuilder b("Box", 60, 60);
    b.still(0xFFFFFFFF);
    auto data = ClipData::parse(b.bytes());
    Clip& shadowed = addClip(data, 100, 100);
    DropShadowFilter shadow;
    shadow.distance = 20;
    // A distance of 20 at 45 degrees moves the shadow about 14 right and 14 down, to roughly 114
    // to 174. The box ends at 160, so (170, 170) sees the shadow alone.
    shadow.angle = 45;
    shadow.alpha = 1.0;
    shadow.blurX = shadow.blurY = 4;
    shadowed.setFilters({shadow});
    Clip& glowing = addClip(data, 400, 100);
    GlowFilter glow;
    glow.color = 0xFF0000;
    glow.blurX = glow.blurY = 10;
    glow.strength = 3;
    glowing.setFilters({glow});

    auto shot = h.capture();
    EXPECT_EQ(rgb(shot->getPixel32(130, 130)), 0xFFFFFFu); // the object stays on top
    std::uint32_t under = shot->getPixel32(170, 170);      // lower right, inside the shadow only
    EXPECT_LT((under >> 8) & 0xFF, (kGreen >> 8) & 0xFF);
    EXPECT_EQ(rgb(shot->getPixel32(90, 90)), rgb(kGreen)); // nothing up-left
    // Three pixels left of the box's edge at 400, where red above the table's 0x10 can only come
    // from the glow.
    std::uint32_t halo = shot->getPixel32(397, 130);
    EXPECT_GT((halo >> 16) & 0xFF, (kGreen >> 16) & 0xFF);
    // Cached output follows the object when it moves.
    glowing.setPosition(400, 300);
    auto moved = h.capture();
    EXPECT_GT((moved->getPixel32(397, 330) >> 16) & 0xFF, (kGreen >> 16) & 0xFF);
}

TEST_F(RenderTest, ScaledTextIsDrawnAtItsOutputSize) {
    auto& field = h.stage().emplace<TextField>();
    field.setSize(200, 40);
    field.setFontSize(20);
    field.setColor(0xFFFFFF);
    field.setText("Hello Vorlik");
    auto bright = [&](double scale) {
        auto bmp = h.stage().drawToBitmap(field, 400, 80, Matrix::scaling(scale, scale), 0xFF000000u);
        int n = 0;
        for (std::uint32_t p : bmp->pixels())
            n += ((p >> 8) & 0xFF) > 0x80;
        return n;
    };
    // Twice the scale gives four times the area, so about four times the bright pixels. The bounds
    // of three and five allow for smoothing, and the 400 x 80 bitmap just holds the doubled 200 x
    // 40 field.
    int one = bright(1), two = bright(2);
    EXPECT_GT(one, 100);
    EXPECT_GT(two, one * 3);
    EXPECT_LT(two, one * 5);
}

TEST(RenderHarness, TwoRenderingHarnessesLiveInOneProcess) {
    // Held by pointer so that it can be destroyed while the other harness is still alive.
    auto a = std::make_unique<AppHarness>(AppHarness::Options::withRenderer());
    AppHarness b(AppHarness::Options::withRenderer());
    for (AppHarness* h : {a.get(), &b}) {
        auto& s = h->stage().emplace<Shape>();
        s.fillRect({0, 0, 10, 10}, 0xFFFF0000);
    }
    // Shutting one harness down must not take away what the other needs to render.
    a.reset();
    EXPECT_EQ(rgb(b.capture()->getPixel32(5, 5)), 0xFF0000u);
}
