/*
 * Checks which object receives a click, key or typed text. Helper-made buttons are placed on a
 * stage, points are sent in through click, mouseDown and mouseUp, and handlers append names to a
 * shared log whose order shows who was reached and when. Where nothing is hit the target is the
 * stage itself, not null, which lets the tests read the target's name directly.
 */
#include "platform/Bitmap.h"
#include "platform/Container.h"
#include "platform/EventLoop.h"
#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A 100 x 100 clickable box made of a container and its shape, like a button.
Container& button(Container& parent, const std::string& name, double x, double y,
                  std::vector<std::string>* log) {
    // The container draws nothing itself; its hit area comes from the shape inside it. A null log
    // leaves the button without a handler. The handler copies the name, since the parameter is
    // gone by the time of a click.
    auto& c = parent.emplace<Container>();
    c.setName(name);
    c.setPosition(x, y);
    c.emplace<Shape>().fillRect({0, 0, 100, 100}, 0xFF808080);
    if (log)
        c.addClick("tap", [log, name] { log->push_back(name); });
    return c;
}

class HitTest : public ::testing::Test {
  protected:
    EventLoop loop{EventLoop::TimeMode::Virtual};
    Stage stage{loop};
    std::vector<std::string> log;
};

} // namespace

TEST_F(HitTest, TopmostInDrawOrderWinsAndBlocksThoseBelow) {
    button(stage, "low", 0, 0, &log);
    auto& high = button(stage, "high", 50, 50, &log);
    // The buttons overlap from 50 to 100 on both axes, so (75, 75) lies in both and (25, 25) in
    // the low one alone.
    stage.click({75, 75});
    stage.click({25, 25});
    EXPECT_EQ(log, (std::vector<std::string>{"high", "low"}));
    log.clear();
    stage.setChildIndex(high, 0);
    stage.click({75, 75});
    EXPECT_EQ(log, std::vector<std::string>{"low"});
}

TEST_F(HitTest, VisibilityAlphaAndMouseFlags) {
    button(stage, "low", 0, 0, &log);
    auto& cover = button(stage, "cover", 0, 0, nullptr); // no handler: still blocks

    struct Case {
        const char* what;
        bool visible;
        double alpha;
        bool mouseEnabled;
        bool mouseChildren;
        const char* expected; // which object is the target
    };
    // With its own mouse flag off, the cover is no target, and its shape cannot be one in its
    // place, so the click falls through. With just the children shut off, the shape still gives
    // the cover its area.
    const Case cases[] = {
        {"shown cover blocks", true, 1.0, true, true, "cover"},
        {"transparent cover still blocks", true, 0.0, true, true, "cover"},
        {"hidden cover lets through", false, 1.0, true, true, "low"},
        {"mouse-disabled cover with shape child lets through", true, 1.0, false, true, "low"},
        {"cover with children shut off still targets itself", true, 1.0, true, false, "cover"},
    };
    for (const Case& c : cases) {
        // All four properties are set for every case, so nothing carries over from the one before.
        cover.setVisible(c.visible);
        cover.setAlpha(c.alpha);
        cover.setMouseEnabled(c.mouseEnabled);
        cover.setMouseChildren(c.mouseChildren);
        DisplayObject* t = stage.hitTarget({50, 50});
        EXPECT_EQ(t->name(), c.expected) << c.what;
    }
}

TEST_F(HitTest, HiddenParentHidesChildrenAndMissesGoToTheStage) {
    auto& screen = stage.emplace<Container>();
    button(screen, "inside", 0, 0, &log);
    screen.setVisible(false);
    EXPECT_EQ(stage.hitTarget({50, 50}), &stage);
    stage.click({50, 50});
    EXPECT_TRUE(log.empty());
    screen.setVisible(true);
    stage.click({50, 50});
    EXPECT_EQ(log, std::vector<std::string>{"inside"});
    EXPECT_EQ(stage.hitTarget({500, 400}), &stage);
}

TEST_F(HitTest, ClickBubblesFromTargetThroughAncestors) {
    auto& screen = stage.emplace<Container>();
    screen.setName("screen");
    screen.addClick("s", [this] { log.push_back("screen"); });
    auto& inner = button(screen, "inner", 10, 10, &log);
    stage.addClick("st", [this] { log.push_back("stage"); });
    stage.click({50, 50});
    // Handlers run from the innermost object outwards, each holder after what it holds.
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "screen", "stage"}));

    // Shapes and bitmaps hand their hit to the container holding them.
    auto pixels = std::make_shared<BitmapData>(20, 20, 0xFFFF0000);
    auto& bmp = inner.emplace<Bitmap>(pixels);
    bmp.setPosition(60, 60);
    // The button sits at (10, 10), so the bitmap covers 70 to 90 on both axes and is what lies
    // under this point.
    EXPECT_EQ(stage.hitTarget({75, 75}), &inner);
}

TEST_F(HitTest, HandlersAreKeyedAndAttachingTwiceKeepsOne) {
    auto& b = button(stage, "b", 0, 0, nullptr);
    int count = 0;
    EXPECT_TRUE(b.addClick("k", [&] { ++count; }));
    // The refused handler would add 100, so a count of 1 proves that the first one was kept and
    // ran once.
    EXPECT_FALSE(b.addClick("k", [&] { count += 100; }));
    EXPECT_TRUE(b.hasClick("k"));
    stage.click({5, 5});
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(b.removeClick("k"));
    EXPECT_FALSE(b.removeClick("k"));
    EXPECT_FALSE(b.hasClick("k"));
    stage.click({5, 5});
    EXPECT_EQ(count, 1);
}

TEST_F(HitTest, HandlerMayDestroyItsObjectOrDetachOthers) {
    auto& b = button(stage, "b", 0, 0, nullptr);
    int second = 0;
    // The second handler is detached before the object goes, as b dangles after removeChild: its
    // returned owner is discarded. The click in progress must then neither run the detached
    // handler nor touch the destroyed object.
    b.addClick("first", [&] {
        b.removeClick("second");
        stage.removeChild(b); // destroyed here
    });
    b.addClick("second", [&] { ++second; });
    stage.click({5, 5});
    EXPECT_EQ(second, 0);
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST_F(HitTest, PressAndReleaseMustHitTheSameTarget) {
    button(stage, "a", 0, 0, &log);
    button(stage, "b", 200, 0, &log);
    stage.mouseDown({50, 50});
    stage.mouseUp({250, 50});
    EXPECT_TRUE(log.empty());
    stage.mouseDown({250, 50});
    // The pointer may move between press and release as long as both points hit the same object.
    stage.mouseUp({260, 60});
    EXPECT_EQ(log, std::vector<std::string>{"b"});
}

TEST_F(HitTest, RotatedAndScaledObjectsAreHitInTheirOwnSpace) {
    auto& b = button(stage, "b", 400, 100, &log);
    b.setRotation(90); // the box now spans x 300..400, y 100..200
    EXPECT_EQ(stage.hitTarget({350, 150}), &b);
    // This point was inside the box before the turn.
    EXPECT_EQ(stage.hitTarget({450, 150}), &stage);
    b.setRotation(0);
    b.setScale(0.5);
    // At half scale the box spans x 400 to 450 and y 100 to 150.
    EXPECT_EQ(stage.hitTarget({440, 140}), &b);
    EXPECT_EQ(stage.hitTarget({460, 160}), &stage);
}

TEST_F(HitTest, BackKeyDefaultCanBeSuppressed) {
    // True means that the key's default action should go ahead.
    EXPECT_TRUE(stage.keyDown(Key::Back));
    int backs = 0;
    stage.addKeyHandler("quit", [&](KeyEvent& e) {
        if (e.key() == Key::Back) {
            ++backs;
            e.preventDefault();
        }
    });
    EXPECT_FALSE(stage.keyDown(Key::Back));
    // The handler leaves Enter alone and the result is still false, so false does not by itself
    // mean that a handler stepped in.
    EXPECT_FALSE(stage.keyDown(Key::Enter));
    EXPECT_EQ(backs, 1);
    stage.removeKeyHandler("quit");
    EXPECT_TRUE(stage.keyDown(Key::Back));
}

TEST_F(HitTest, EditableFieldTakesFocusOnClickAndLosesItElsewhere) {
    auto& field = stage.emplace<TextField>();
    field.setPosition(300, 140);
    field.setSize(400, 40);
    field.setEditable(true);
    int enters = 0;
    field.onEnter = [&] { ++enters; };
    // Nothing has the focus yet, so this text goes nowhere.
    stage.textInput("ignored");
    stage.click({350, 150});
    EXPECT_EQ(stage.focus(), &field);
    stage.textInput("hi");
    stage.keyDown(Key::Backspace);
    stage.textInput("o!");
    stage.keyDown(Key::Enter);
    // "hi" loses its last letter and gains "o!". Enter calls onEnter and adds nothing to the text.
    EXPECT_EQ(field.text(), "ho!");
    EXPECT_EQ(enters, 1);
    stage.click({10, 400});
    EXPECT_EQ(stage.focus(), nullptr);
    stage.textInput("x");
    EXPECT_EQ(field.text(), "ho!");
    // A read-only field never takes the focus.
    field.setEditable(false);
    stage.click({350, 150});
    EXPECT_EQ(stage.focus(), nullptr);
}
