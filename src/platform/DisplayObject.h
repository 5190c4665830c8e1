#pragma once

#include "platform/Filter.h"
#include "platform/KeyedHandlers.h"
#include "platform/Matrix.h"
#include "platform/Point.h"
#include "platform/Rect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Container;
class Stage;

// Base of everything in the display tree. Position, scale, rotation (degrees), alpha and visibility are
// relative to the parent. A parent owns its children (std::unique_ptr); parent() is a plain back pointer
// kept up to date by Container. Click handlers are keyed, so attaching the same key twice keeps one.
class DisplayObject {
  public:
    enum class Kind { Container, Clip, TextField, Bitmap, Shape, Stage };

    explicit DisplayObject(Kind kind);
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    Kind kind() const { return kind_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { set(x_, v); }
    void setY(double v) { set(y_, v); }
    void setPosition(double px, double py) {
        set(x_, px);
        set(y_, py);
    }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v) { set(scaleX_, v); }
    void setScaleY(double v) { set(scaleY_, v); }
    void setScale(double s) {
        set(scaleX_, s);
        set(scaleY_, s);
    }
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { set(rotation_, degrees); }
    double alpha() const { return alpha_; }
    void setAlpha(double a) { set(alpha_, a < 0.0 ? 0.0 : (a > 1.0 ? 1.0 : a)); }
    bool visible() const { return visible_; }
    void setVisible(bool v) { set(visible_, v); }

    // Whether this object itself can be the target of a click (its children are not affected).
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }

    const std::vector<Filter>& filters() const { return filters_; }
    void setFilters(std::vector<Filter> f) {
        filters_ = std::move(f);
        ++filtersVersion_;
        markChanged();
    }

    Container* parent() const { return parent_; }
    // The root of the tree this object is in (itself when it has no parent).
    DisplayObject& root();
    // The stage when the object is on it, else nullptr.
    Stage* stage();

    // Transform from this object's space into its parent's, and into the root's.
    Matrix localMatrix() const;
    Matrix globalMatrix() const;
    Point localToGlobal(Point p) const { return globalMatrix().apply(p); }
    Point globalToLocal(Point p) const { return globalMatrix().inverted().apply(p); }

    // Bounds of the own content and visible children, in this object's own space.
    virtual Rect localBounds() const;
    // The same box in the space of `space` (nullptr: the root's space).
    Rect boundsIn(const DisplayObject* space) const;
    // Size of the bounds in the parent's space.
    double width() const;
    double height() const;

    // Whether a point in the root's space lies on the object or one of its visible children.
    bool hitTestPoint(Point global) const;
    // Whether a point in this object's own space lies on its own content (children excluded).
    virtual bool hitOwnContent(Point local) const;
    // Objects that are never click targets themselves (bitmaps, shapes) pass a hit to their parent.
    virtual bool isInteractive() const { return true; }

    // Keyed click handlers. addClick keeps the first handler of a key; false when the key was attached.
    bool addClick(const std::string& key, std::function<void()> handler);
    bool removeClick(const std::string& key);
    bool hasClick(const std::string& key) const;
    bool hasAnyClick() const { return !clicks_.empty(); }
    void removeAllClicks() { clicks_.clear(); }
    // Runs the handlers in attachment order; safe when a handler removes handlers or destroys the object.
    void runClickHandlers();

    // Moves the object to the top of its parent's children; nothing without a parent. Siblings that stay
    // on top keep their place above it.
    void bringToFront();
    // An object that stays on top lies above every sibling that does not, whatever is added or brought to
    // the front later; setting it brings the object to the top at once. Among themselves such siblings
    // keep the usual order.
    bool staysOnTop() const { return staysOnTop_; }
    void setStaysOnTop(bool v);

    // Advances timeline animation by ms; the stage calls it on every frame tick for the parts of its tree
    // that animate (see liveCount).
    virtual void advance(double ms);
    // How many clips in this subtree (itself included) have time-driven work: a playing timeline or a
    // frame whose own animation has not finished. Subtrees at 0 are not visited by a tick, since time
    // would change nothing in them.
    int liveCount() const { return liveCount_; }

    // A weak token that expires when the object is destroyed, so deferred work can test liveness.
    std::weak_ptr<void> lifeToken() const { return life_; }

    // A hash of everything that changes how the object and its subtree look (its own transform
    // included); contentHash leaves out the own transform. The renderer reuses cached filter output
    // while the content hash stays the same.
    std::size_t appearanceHash() const;
    virtual std::size_t contentHash() const { return 0; }
    // Grows with every change that may alter how this tree looks, wherever in the tree it happened
    // (meaningful on a root, such as the stage). A picture drawn at one count needs no new look at the
    // tree while the count stays the same; a change of a count may still leave the picture as it was.
    std::uint64_t treeChanges() const { return treeChanges_; }

  protected:
    // Adds delta to the live count of this object and of every ancestor; self: the change is this
    // object's own liveness (not a child's).
    void addLive(int delta, bool self = false);
    // 1 when this object itself (not a child) counts in liveCount.
    int selfLive() const { return selfLive_; }
    // Counts a change of how this object looks in its root's treeChanges.
    void markChanged();
    // Assigns and counts the change only when the value differs.
    template <class T> void set(T& field, const T& value) {
        if (field != value) {
            field = value;
            markChanged();
        }
    }

  private:
    friend class Container;

    Kind kind_;
    std::string name_;
    double x_ = 0.0, y_ = 0.0;
    double scaleX_ = 1.0, scaleY_ = 1.0;
    double rotation_ = 0.0;
    double alpha_ = 1.0;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool staysOnTop_ = false;
    std::vector<Filter> filters_;
    std::uint64_t filtersVersion_ = 0;
    Container* parent_ = nullptr;
    int liveCount_ = 0;
    int selfLive_ = 0;
    std::uint64_t treeChanges_ = 0;
    KeyedHandlers<void()> clicks_;
    std::shared_ptr<int> life_;
};

} // namespace platform
