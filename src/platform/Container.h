#pragma once

#include "platform/DisplayObject.h"

#include <concepts>
#include <memory>
#include <vector>

namespace platform {

// A display object with children, drawn in order (index 0 lowest). It owns its children. An object that
// is already in a tree can be re-parented by reference: addChild(obj) takes it from its old parent and puts
// it on top here, so game code may keep plain references to objects that move between screens.
class Container : public DisplayObject {
  public:
    Container() : DisplayObject(Kind::Container) {}
    ~Container() override;

    // Takes ownership and puts the child on top; returns it typed.
    template <class T>
    requires std::derived_from<T, DisplayObject> T& addChild(std::unique_ptr<T> child) {
        T& ref = *child;
        insert(std::unique_ptr<DisplayObject>(std::move(child)), numChildren());
        return ref;
    }
    template <class T>
    requires std::derived_from<T, DisplayObject> T& addChildAt(std::unique_ptr<T> child, int index) {
        T& ref = *child;
        insert(std::unique_ptr<DisplayObject>(std::move(child)), index);
        return ref;
    }
    // Makes a new child on top.
    template <class T, class... Args>
    requires std::derived_from<T, DisplayObject> T& emplace(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }

    // Re-parents an object that already has a parent (this one included: it moves to the top). False,
    // and nothing changes, when the object has no parent (nobody to take it from) or when it is this
    // container or one of its ancestors.
    bool addChild(DisplayObject& existing);
    bool addChildAt(DisplayObject& existing, int index);

    // Detaches a child and hands it back; nullptr when it is not a child of this container.
    std::unique_ptr<DisplayObject> removeChild(DisplayObject& child);
    std::unique_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* getChildAt(int index) const;
    // -1 when not a child.
    int getChildIndex(const DisplayObject& child) const;
    // Index is clamped to the valid range, and to the child's band: children that stay on top always lie
    // above the others (DisplayObject::setStaysOnTop). False when not a child.
    bool setChildIndex(DisplayObject& child, int index);
    DisplayObject* getChildByName(std::string_view name) const;
    // True for this container and any descendant.
    bool contains(const DisplayObject& obj) const;
    const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }

    // Whether children can be click targets; when false a hit on a child targets this container.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    Rect localBounds() const override;
    void advance(double ms) override;
    std::size_t contentHash() const override;

  protected:
    explicit Container(Kind kind) : DisplayObject(kind) {}

  private:
    void insert(std::unique_ptr<DisplayObject> child, int index);
    // The indices a child may take among `count` children (itself not counted when it is one of them):
    // below the first child that stays on top, or from there up for one that stays on top itself.
    int bandFloor(const DisplayObject& child) const;
    int bandCeiling(const DisplayObject& child, int count) const;
    // The index of the lowest of the children that stay on top (they lie at the end), skipping `except`.
    int firstOnTop(const DisplayObject* except) const;

    std::vector<std::unique_ptr<DisplayObject>> children_;
    bool mouseChildren_ = true;
};

} // namespace platform
