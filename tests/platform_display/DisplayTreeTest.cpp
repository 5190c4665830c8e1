#include "platform/Bitmap.h"
#include "platform/Clip.h"
#include "platform/Container.h"
#include "platform/EventLoop.h"
#include "platform/Shape.h"
#include "platform/Stage.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

Container& named(Container& parent, const std::string& name) {
    auto& c = parent.emplace<Container>();
    c.setName(name);
    return c;
}

std::string order(const Container& c) {
    std::string out;
    for (const auto& child : c.children())
        out += child->name();
    return out;
}

} // namespace

TEST(DisplayTree, ChildrenKeepInsertionOrderAndIndexMovesThem) {
    Container root;
    named(root, "a");
    auto& b = named(root, "b");
    named(root, "c");
    root.addChildAt(std::make_unique<Container>(), 0).setName("z");
    EXPECT_EQ(order(root), "zabc");
    EXPECT_TRUE(root.setChildIndex(b, 99)); // clamped to the top
    EXPECT_EQ(order(root), "zacb");
    b.bringToFront();
    EXPECT_EQ(order(root), "zacb");
    root.setChildIndex(b, -5);
    EXPECT_EQ(order(root), "bzac");
    EXPECT_EQ(root.getChildByName("c"), root.getChildAt(3));
    EXPECT_EQ(root.getChildByName("missing"), nullptr);
    EXPECT_EQ(root.getChildAt(7), nullptr);
    EXPECT_EQ(root.getChildAt(-1), nullptr);
}

TEST(DisplayTree, ReparentingByReferenceMovesOwnershipToTheTopOfTheNewParent) {
    Container root;
    auto& left = named(root, "left");
    auto& right = named(root, "right");
    auto& card = named(left, "card");
    named(right, "x");
    named(right, "y");

    EXPECT_TRUE(right.addChild(card));
    EXPECT_EQ(card.parent(), &right);
    EXPECT_EQ(left.numChildren(), 0);
    EXPECT_EQ(order(right), "xycard");

    // Adding to the same parent again just brings it to the top.
    EXPECT_TRUE(right.addChildAt(card, 0));
    EXPECT_EQ(order(right), "cardxy");
    EXPECT_TRUE(right.addChild(card));
    EXPECT_EQ(order(right), "xycard");

    // No cycles, and nothing to take from when the object has no parent.
    EXPECT_FALSE(card.parent()->addChild(root));
    EXPECT_FALSE(static_cast<Container&>(card).addChild(right));
    Container loose;
    EXPECT_FALSE(root.addChild(loose));
    EXPECT_EQ(order(root), "leftright");
}

// A layer that stays on top lies above every ordinary sibling, however they are added, moved or brought
// to the front, until it is let go; then it sinks just below the layers that still stay on top.
TEST(DisplayTree, ChildrenThatStayOnTopLieAboveTheOthers) {
    Container root;
    named(root, "a");
    auto& b = named(root, "b");
    auto& t = named(root, "T");
    named(root, "c");
    t.setStaysOnTop(true);
    EXPECT_EQ(order(root), "abcT");
    b.bringToFront();
    EXPECT_EQ(order(root), "acbT");
    named(root, "d");
    EXPECT_EQ(order(root), "acbdT");
    root.addChildAt(std::make_unique<Container>(), 99).setName("e");
    EXPECT_EQ(order(root), "acbdeT");
    EXPECT_TRUE(root.setChildIndex(b, 99));
    EXPECT_EQ(order(root), "acdebT");
    // A second one goes above the first; within their band they move as usual, never below it.
    auto& u = named(root, "U");
    u.setStaysOnTop(true);
    EXPECT_EQ(order(root), "acdebTU");
    t.bringToFront();
    EXPECT_EQ(order(root), "acdebUT");
    root.setChildIndex(t, 0);
    EXPECT_EQ(order(root), "acdebTU");
    // Re-parented into a container, it stays on top there too.
    Container other;
    named(other, "x");
    auto& y = named(other, "y");
    EXPECT_TRUE(other.addChildAt(u, 0));
    EXPECT_EQ(order(other), "xyU");
    EXPECT_TRUE(other.addChild(y));
    EXPECT_EQ(order(other), "xyU");
    // Let go: just below the others that stay on top, and ordinary from then on.
    named(root, "V").setStaysOnTop(true);
    EXPECT_EQ(order(root), "acdebTV");
    t.setStaysOnTop(false);
    EXPECT_EQ(order(root), "acdebTV");
    EXPECT_FALSE(t.staysOnTop());
    b.bringToFront();
    EXPECT_EQ(order(root), "acdeTbV");
    root.setChildIndex(t, 0);
    EXPECT_EQ(order(root), "TacdebV");
}

TEST(DisplayTree, RemoveChildHandsBackOwnershipAndDetaches) {
    Container root;
    auto& a = named(root, "a");
    std::unique_ptr<DisplayObject> owned = root.removeChild(a);
    ASSERT_EQ(owned.get(), &a);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(root.removeChild(a), nullptr);
    root.addChild(std::move(owned));
    EXPECT_EQ(a.parent(), &root);
    EXPECT_EQ(root.removeChildAt(5), nullptr);
}

TEST(DisplayTree, TransformsComposeThroughTheTree) {
    Container root;
    auto& outer = root.emplace<Container>();
    outer.setPosition(100, 50);
    outer.setScale(2);
    auto& inner = outer.emplace<Container>();
    inner.setPosition(10, 5);
    inner.setRotation(90);

    Point g = inner.localToGlobal({1, 0});
    EXPECT_NEAR(g.x, 120, 1e-9); // (10,5)*2 + rotated (0,1)*2
    EXPECT_NEAR(g.y, 62, 1e-9);
    Point back = inner.globalToLocal(g);
    EXPECT_NEAR(back.x, 1, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);

    auto& box = inner.emplace<Shape>();
    box.fillRect({0, 0, 10, 20}, 0xFF000000);
    Rect b = box.boundsIn(nullptr);
    EXPECT_NEAR(b.x, 80, 1e-9);
    EXPECT_NEAR(b.y, 60, 1e-9);
    EXPECT_NEAR(b.w, 40, 1e-9);
    EXPECT_NEAR(b.h, 20, 1e-9);
    EXPECT_NEAR(outer.width(), 40, 1e-9);
}

TEST(DisplayTree, StageFindsItselfAsRootAndDestroysChildrenSafely) {
    EventLoop loop(EventLoop::TimeMode::Virtual);
    auto stage = std::make_unique<Stage>(loop);
    auto& screen = stage->emplace<Container>();
    auto& clip = screen.emplace<Clip>();
    EXPECT_EQ(clip.stage(), stage.get());
    std::unique_ptr<DisplayObject> off = stage->removeChild(screen);
    EXPECT_EQ(clip.stage(), nullptr);
    stage->addChild(std::move(off));
    std::weak_ptr<void> token = clip.lifeToken();
    stage.reset();
    EXPECT_TRUE(token.expired());
    loop.advance(100); // the stage's frame callback is gone with it
}
