#include "platform/Container.h"

#include "platform/HashMix.h"

#include <algorithm>

namespace platform {

Container::~Container() {
    // Children go first, top to bottom, while their parent pointer is still valid.
    while (!children_.empty()) {
        children_.back()->parent_ = nullptr;
        children_.pop_back();
    }
}

// Those that stay on top are kept at the end, so the walk stops at the first ordinary child from the top.
// The result counts the ordinary children, `except` left out when it is one of them (the child being
// moved within this list).
int Container::firstOnTop(const DisplayObject* except) const {
    int first = numChildren();
    for (auto it = children_.rbegin(); it != children_.rend() && (*it)->staysOnTop_; ++it)
        --first;
    if (except && except->parent_ == this && !except->staysOnTop_)
        --first;
    return first;
}

int Container::bandFloor(const DisplayObject& child) const {
    return child.staysOnTop_ ? firstOnTop(&child) : 0;
}

int Container::bandCeiling(const DisplayObject& child, int count) const {
    return child.staysOnTop_ ? count : firstOnTop(&child);
}

void Container::insert(std::unique_ptr<DisplayObject> child, int index) {
    if (!child)
        return;
    const int count = numChildren();
    index = std::clamp(index, bandFloor(*child), bandCeiling(*child, count));
    child->parent_ = this;
    if (child->liveCount_ != 0)
        addLive(child->liveCount_);
    children_.insert(children_.begin() + index, std::move(child));
    markChanged();
}

bool Container::addChild(DisplayObject& existing) {
    return addChildAt(existing, numChildren());
}

bool Container::addChildAt(DisplayObject& existing, int index) {
    Container* old = existing.parent_;
    if (!old)
        return false;
    // Refuse cycles: the object may not be this container or hold it.
    for (const DisplayObject* p = this; p; p = p->parent_)
        if (p == &existing)
            return false;
    if (old == this) {
        // Moving within the same parent: the index counts the list without the child.
        int count = numChildren() - 1;
        return setChildIndex(existing, std::min(index, count));
    }
    std::unique_ptr<DisplayObject> owned = old->removeChild(existing);
    insert(std::move(owned), index);
    return true;
}

std::unique_ptr<DisplayObject> Container::removeChild(DisplayObject& child) {
    return removeChildAt(getChildIndex(child));
}

std::unique_ptr<DisplayObject> Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren())
        return nullptr;
    std::unique_ptr<DisplayObject> out = std::move(children_[static_cast<std::size_t>(index)]);
    children_.erase(children_.begin() + index);
    out->parent_ = nullptr;
    if (out->liveCount_ != 0)
        addLive(-out->liveCount_);
    markChanged();
    return out;
}

void Container::removeChildren() {
    while (!children_.empty())
        removeChildAt(numChildren() - 1);
}

DisplayObject* Container::getChildAt(int index) const {
    if (index < 0 || index >= numChildren())
        return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

int Container::getChildIndex(const DisplayObject& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child)
            return static_cast<int>(i);
    return -1;
}

bool Container::setChildIndex(DisplayObject& child, int index) {
    int from = getChildIndex(child);
    if (from < 0)
        return false;
    const int others = numChildren() - 1;
    int to = std::clamp(index, bandFloor(child), bandCeiling(child, others));
    if (from == to)
        return true;
    std::unique_ptr<DisplayObject> owned = std::move(children_[static_cast<std::size_t>(from)]);
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + to, std::move(owned));
    markChanged();
    return true;
}

DisplayObject* Container::getChildByName(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name)
            return c.get();
    return nullptr;
}

bool Container::contains(const DisplayObject& obj) const {
    for (const DisplayObject* p = &obj; p; p = p->parent())
        if (p == this)
            return true;
    return false;
}

Rect Container::localBounds() const {
    Rect r;
    for (const auto& c : children_)
        if (c->visible())
            r = r.united(c->localMatrix().apply(c->localBounds()));
    return r;
}

void Container::advance(double ms) {
    // Index loop: a clip's frame sound cannot change the tree, but stay safe if anything does. Subtrees
    // where time changes nothing cost no visit, and the walk ends once every live child had its turn.
    int remaining = liveCount() - selfLive();
    for (std::size_t i = 0; i < children_.size() && remaining > 0; ++i) {
        DisplayObject& child = *children_[i];
        if (child.liveCount() > 0) {
            remaining -= child.liveCount();
            child.advance(ms);
        }
    }
}

std::size_t Container::contentHash() const {
    std::size_t h = 0;
    for (const auto& c : children_)
        hashMix(h, c->appearanceHash());
    return h;
}

} // namespace platform
