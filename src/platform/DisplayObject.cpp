/*
 * Gives the nodes of the display tree their shared behaviour: transforms, bounds, hit tests, click
 * handlers and change tracking. Information flows up through parent_: changes are counted at the
 * root, while live counts are kept on each ancestor so that Container::advance can skip idle
 * subtrees.
 */
#include "platform/DisplayObject.h"

#include "platform/Container.h"
#include "platform/HashMix.h"
#include "platform/Stage.h"

#include <algorithm>

namespace platform {

DisplayObject::DisplayObject(Kind kind) : kind_(kind), life_(std::make_shared<int>(0)) {}

DisplayObject::~DisplayObject() = default;

DisplayObject& DisplayObject::root() {
    DisplayObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return *o;
}

Stage* DisplayObject::stage() {
    DisplayObject& r = root();
    return r.kind() == Kind::Stage ? static_cast<Stage*>(&r) : nullptr;
}

// The rightmost factor acts first: scale, then rotation, then translation. With x 10 and scaleX 2,
// a local x of 3 lands at 16 in the parent.
Matrix DisplayObject::localMatrix() const {
    Matrix m = Matrix::translation(x_, y_);
    if (rotation_ != 0.0)
        m = m * Matrix::rotation(rotation_);
    if (scaleX_ != 1.0 || scaleY_ != 1.0)
        m = m * Matrix::scaling(scaleX_, scaleY_);
    return m;
}

Matrix DisplayObject::globalMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_)
        m = p->localMatrix() * m;
    return m;
}

Rect DisplayObject::localBounds() const {
    return {};
}

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
    Matrix toSpace = globalMatrix();
    // Goes out to global coordinates and back into the given space; null leaves the result global.
    if (space)
        toSpace = space->globalMatrix().inverted() * toSpace;
    return toSpace.apply(localBounds());
}

double DisplayObject::width() const {
    return localMatrix().apply(localBounds()).w;
}

double DisplayObject::height() const {
    return localMatrix().apply(localBounds()).h;
}

bool DisplayObject::hitOwnContent(Point) const {
    return false;
}

bool DisplayObject::hitTestPoint(Point global) const {
    if (hitOwnContent(globalToLocal(global)))
        return true;
    // The kind stands in for a cast check, so a new kind derived from Container must be listed
    // here for its children to be hit.
    if (kind_ == Kind::Container || kind_ == Kind::Clip || kind_ == Kind::Stage) {
        for (const auto& c : static_cast<const Container*>(this)->children())
            if (c->visible() && c->hitTestPoint(global))
                return true;
    }
    return false;
}

bool DisplayObject::addClick(const std::string& key, std::function<void()> handler) {
    // A key already attached keeps its first handler.
    if (hasClick(key))
        return false;
    clicks_.emplace_back(key, std::make_shared<std::function<void()>>(std::move(handler)));
    return true;
}

bool DisplayObject::removeClick(const std::string& key) {
    auto it = std::find_if(clicks_.begin(), clicks_.end(), [&](const auto& p) { return p.first == key; });
    if (it == clicks_.end())
        return false;
    clicks_.erase(it);
    return true;
}

bool DisplayObject::hasClick(const std::string& key) const {
    return std::any_of(clicks_.begin(), clicks_.end(), [&](const auto& p) { return p.first == key; });
}

void DisplayObject::runClickHandlers() {
    // Handlers may detach themselves or others, or destroy this object.
    runAttachedHandlers(clicks_, lifeToken());
}

void DisplayObject::bringToFront() {
    // setChildIndex clamps this to the child's band: among five children, two of them staying on
    // top, an ordinary one goes to index 2.
    if (parent_)
        parent_->setChildIndex(*this, parent_->numChildren() - 1);
}

void DisplayObject::setStaysOnTop(bool v) {
    if (staysOnTop_ == v)
        return;
    if (!parent_) {
        staysOnTop_ = v;
        return;
    }
    // Taken out and put back, so it lands at the top of its new band: the very top when raised, just
    // below the siblings that still stay on top when lowered.
    Container& parent = *parent_;
    // The flag must change while detached: Container finds the bands by expecting those that stay
    // on top in one run at the end of its list.
    auto self = parent.removeChild(*this);
    staysOnTop_ = v;
    parent.addChild(std::move(self));
}

void DisplayObject::advance(double) {}

void DisplayObject::markChanged() {
    DisplayObject* o = this;
    while (o->parent_)
        o = o->parent_;
    ++o->treeChanges_;
}

// The delta reaches this object and its ancestors. The own share is also kept apart, so advance
// can subtract it: a count of 3 with 1 of its own leaves 2 below.
void DisplayObject::addLive(int delta, bool self) {
    if (self)
        selfLive_ += delta;
    for (DisplayObject* o = this; o; o = o->parent_)
        o->liveCount_ += delta;
}

std::size_t DisplayObject::appearanceHash() const {
    std::size_t h = static_cast<std::size_t>(kind_);
    hashMix(h, x_);
    hashMix(h, y_);
    hashMix(h, scaleX_);
    hashMix(h, scaleY_);
    hashMix(h, rotation_);
    hashMix(h, alpha_);
    hashMix(h, static_cast<std::size_t>(visible_));
    // The flag is already mixed in, so showing or hiding changes the hash, while changes inside a
    // hidden subtree do not.
    if (!visible_)
        return h; // nothing of a hidden subtree shows
    hashMix(h, static_cast<std::size_t>(filtersVersion_));
    hashMix(h, contentHash());
    return h;
}

} // namespace platform
