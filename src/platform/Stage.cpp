/*
 * Turns loop frames, pointer events and key presses into work on the display tree. A press and a
 * release each run their own hit test, and handlers run only when both find the same object; they
 * then bubble from that object to the root. Pressed and focused objects are held by references
 * that read as null once the object dies, since handlers may destroy parts of the tree. Drawing
 * and text measuring go to the renderer if one is set, with a fallback otherwise.
 */
#include "platform/Stage.h"

#include "platform/Renderer.h"
#include "platform/TextField.h"

#include <algorithm>

namespace platform {

Stage::Stage(EventLoop& loop) : Container(Kind::Stage), loop_(loop), lastTick_(loop.now()) {
    setName("stage");
    // A tree where no clip's time matters has nothing to tick, so the loop may sleep meanwhile.
    frameId_ = loop_.onFrame([this] { tick(); }, [this] { return liveCount() == 0; });
}

Stage::~Stage() {
    // The frame callbacks capture this, so they must be unregistered before the stage goes away.
    loop_.removeFrame(frameId_);
    removeChildren();
}

void Stage::tick() {
    double now = loop_.now();
    double dt = now - lastTick_;
    // Updated even when no time has passed or the clock went back, so the next step is measured
    // from this reading.
    lastTick_ = now;
    if (dt > 0.0)
        advance(dt);
}

// Returns one of three outcomes: a miss, a hit with a target, or a hit with a null target, which
// asks the nearest enclosing container to take it. If that container has mouseEnabled false, its
// loop goes on to the siblings further down.
Stage::HitResult Stage::hitObject(DisplayObject& obj, Point global, const Matrix& parentWorld) {
    if (!obj.visible())
        return {};
    // The transform is carried down the walk rather than rebuilt from the root at every object.
    const Matrix world = parentWorld * obj.localMatrix();
    DisplayObject::Kind k = obj.kind();
    if (k == Kind::Container || k == Kind::Clip || k == Kind::Stage) {
        auto& c = static_cast<Container&>(obj);
        for (int i = c.numChildren() - 1; i >= 0; --i) {
            HitResult r = hitObject(*c.getChildAt(i), global, world);
            if (!r.hit)
                continue;
            if (r.target && c.mouseChildren())
                return r;
            // A hit on plain content (or on a child while children are shut off) belongs to the container.
            if (obj.mouseEnabled())
                return {true, &obj};
        }
    }
    // Plain containers have no content of their own, so they need no point in their own space.
    if (k != Kind::Container && k != Kind::Stage && obj.hitOwnContent(world.inverted().apply(global))) {
        if (!obj.isInteractive())
            return {true, nullptr};
        // With the mouse disabled this falls through to a miss, so objects underneath can still be
        // found.
        if (obj.mouseEnabled())
            return {true, &obj};
    }
    return {};
}

DisplayObject* Stage::hitTarget(Point p) {
    HitResult r = hitObject(*this, p, Matrix{});
    return r.target ? r.target : this;
}

void Stage::dispatchClick(DisplayObject& target) {
    // Collect the path first: a handler may re-parent or destroy any object on it.
    std::vector<ObjectRef<DisplayObject>> path;
    for (DisplayObject* o = &target; o; o = o->parent())
        path.emplace_back(*o);
    // An object destroyed by an earlier handler is skipped, and bubbling goes on with its former
    // ancestors.
    for (const auto& obj : path)
        if (obj)
            obj->runClickHandlers();
}

void Stage::mouseDown(Point p) {
    DisplayObject* target = hitTarget(p);
    pressTarget_ = target;
    if (target->kind() == Kind::TextField && static_cast<TextField*>(target)->editable())
        setFocus(static_cast<TextField*>(target));
    else
        setFocus(nullptr);
}

void Stage::mouseUp(Point p) {
    DisplayObject* target = hitTarget(p);
    // hitTarget never returns null, so a pressed object that died before the release cannot match.
    bool same = target == pressTarget_.get();
    // Cleared before handlers run, so a second release without a new press is no click.
    pressTarget_.reset();
    // Set ahead of dispatch so that handlers read this release's point; a release that makes no
    // click updates it too.
    clickPoint_ = p;
    if (same)
        dispatchClick(*target);
}

DisplayObject* Stage::click(Point p) {
    mouseDown(p);
    DisplayObject* target = hitTarget(p);
    // The click handlers may destroy the target, in which case the caller gets nullptr instead of
    // a dangling pointer.
    ObjectRef<DisplayObject> ref(target);
    mouseUp(p);
    return ref.get();
}

bool Stage::addKeyHandler(const std::string& key, std::function<void(KeyEvent&)> handler) {
    // A key already in use keeps its first handler; the new one is dropped.
    if (hasKeyHandler(key))
        return false;
    keys_.emplace_back(key, std::make_shared<std::function<void(KeyEvent&)>>(std::move(handler)));
    return true;
}

bool Stage::removeKeyHandler(const std::string& key) {
    auto it = std::find_if(keys_.begin(), keys_.end(), [&](const auto& p) { return p.first == key; });
    if (it == keys_.end())
        return false;
    keys_.erase(it);
    return true;
}

bool Stage::hasKeyHandler(const std::string& key) const {
    return std::any_of(keys_.begin(), keys_.end(), [&](const auto& p) { return p.first == key; });
}

bool Stage::keyDown(Key key) {
    KeyEvent ev(key);
    TextField* field = focus();
    // The field acts first, so its onEnter runs before the stage's Enter handlers.
    if (field && field->editable()) {
        if (key == Key::Backspace)
            field->backspace();
        else if (key == Key::Enter)
            field->pressEnter();
    }
    if (key == Key::Back || key == Key::Enter)
        runAttachedHandlers(keys_, lifeToken(), ev);
    // Only Back has a default action to report; other keys give false.
    return key == Key::Back && !ev.isDefaultPrevented();
}

void Stage::textInput(const std::string& utf8) {
    TextField* field = focus();
    if (field && field->editable())
        field->typeText(utf8);
}

TextField* Stage::focus() const {
    return focus_.get();
}

void Stage::setFocus(TextField* field) {
    if (field != focus_.get())
        markChanged();
    focus_ = field;
}

void Stage::prefetch(const DisplayObject& obj) {
    if (renderer_)
        renderer_->prefetch(obj);
}

void Stage::drawOnto(BitmapData& target, const DisplayObject& obj, const Matrix& m) {
    if (!renderer_)
        return;
    // The layer starts fully transparent, so target's pixels survive wherever obj draws nothing.
    const auto layer = renderer_->drawToBitmap(obj, target.width(), target.height(), m, 0x00000000u);
    if (layer)
        target.layOver(*layer);
}

TextMetrics& Stage::textMetrics() {
    return renderer_ ? renderer_->textMetrics() : approx_;
}

std::shared_ptr<BitmapData> Stage::drawToBitmap(const DisplayObject& obj, int w, int h, const Matrix& m,
                                                std::uint32_t fillArgb) {
    if (renderer_)
        return renderer_->drawToBitmap(obj, w, h, m, fillArgb);
    return std::make_shared<BitmapData>(w, h, fillArgb);
}

} // namespace platform
