/*
 * Drives a display tree from tests without a window. The constructor wires the stage, loop, loader
 * and recording doubles into one runtime for the code under test. Lookups walk the tree from the
 * stage; taps go through the stage's own hit test and click, so something lying over an object can
 * intercept them, while tapDirect skips that test. Pictures need the optional offscreen renderer.
 */
#include "harness/AppHarness.h"

#include "platform/Clip.h"
#include "platform/Container.h"
#include "platform/TextField.h"
#include "platform/sdl/SdlRenderer.h"

namespace harness {

using namespace platform;

namespace {

std::unique_ptr<Random> makeRandom(const AppHarness::Options& o, ScriptedRandom*& scripted) {
    if (o.random.empty())
        return std::make_unique<SeededRandom>(o.seed);
    auto r = std::make_unique<ScriptedRandom>(o.random);
    scripted = r.get();
    return r;
}

} // namespace

AppHarness::AppHarness() : AppHarness(Options{}) {}

AppHarness::AppHarness(Options options)
    : options_(std::move(options)), random_(makeRandom(options_, scripted_)), assets_(options_.assetDir),
      loader_(loop_, assets_), stage_(std::make_unique<Stage>(loop_)) {
    stage_->setAudio(&audio_);
    if (options_.renderer) {
        renderer_ = sdl::SdlRenderer::createOffscreen(assets_);
        stage_->setRenderer(renderer_.get());
    }
    // Made last because it is built from the other members, with audio and any renderer already
    // set on the stage.
    runtime_ =
        std::make_unique<Runtime>(Runtime{loop_, *random_, *stage_, assets_, loader_, audio_, urls_, app_});
}

AppHarness::~AppHarness() {
    // The tree goes before the renderer and the fakes it may point at.
    stage_->setRenderer(nullptr);
    stage_->removeChildren();
}

DisplayObject* AppHarness::findIn(DisplayObject& root, std::string_view name) {
    if (root.name() == name)
        return &root;
    // The kind is checked first because static_cast verifies nothing at run time.
    if (root.kind() == DisplayObject::Kind::Container || root.kind() == DisplayObject::Kind::Clip ||
        root.kind() == DisplayObject::Kind::Stage) {
        for (const auto& c : static_cast<Container&>(root).children())
            if (DisplayObject* hit = findIn(*c, name))
                return hit;
    }
    return nullptr;
}

DisplayObject* AppHarness::find(std::string_view path) {
    if (path.find('/') == std::string_view::npos)
        return findIn(*stage_, path);
    // With a slash, each part names a direct child, starting below the stage. Empty parts are
    // skipped, so "/Ok" means the stage's own child Ok, while "Ok" searches the whole tree.
    DisplayObject* at = stage_.get();
    while (at && !path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty())
            continue;
        auto k = at->kind();
        if (k != DisplayObject::Kind::Container && k != DisplayObject::Kind::Clip &&
            k != DisplayObject::Kind::Stage)
            return nullptr;
        at = static_cast<Container*>(at)->getChildByName(part);
    }
    return at;
}

bool AppHarness::tap(std::string_view pathOrName) {
    DisplayObject* obj = find(pathOrName);
    return obj && tap(*obj);
}

bool AppHarness::tap(DisplayObject& obj) {
    Rect b = obj.boundsIn(nullptr);
    if (b.empty())
        return false;
    Point centre{b.x + b.w / 2, b.y + b.h / 2};
    // Found before the click, since handlers may change the tree; afterwards only the stored
    // answer is used. The click is sent even if something else covers the centre.
    DisplayObject* target = stage_->hitTarget(centre);
    // Reached: the target is the object or inside it, or the object is plain content of the target.
    bool reaches = false;
    for (DisplayObject* o = target; o && !reaches; o = o->parent())
        reaches = o == &obj;
    // The stage is left out: it is an ancestor of each object on it, so a click on bare stage
    // would otherwise count as reaching obj.
    for (DisplayObject* o = obj.parent(); o && !reaches && target != stage_.get(); o = o->parent())
        reaches = o == target;
    stage_->click(centre);
    return reaches;
}

DisplayObject* AppHarness::tapAt(double x, double y) {
    return stage_->click({x, y});
}

bool AppHarness::tapDirect(std::string_view pathOrName) {
    DisplayObject* obj = find(pathOrName);
    if (!obj)
        return false;
    stage_->dispatchClick(*obj);
    return true;
}

void AppHarness::pressBack() {
    if (stage_->keyDown(Key::Back))
        app_.requestExit();
}

int AppHarness::frameOf(std::string_view pathOrName) {
    auto* clip = findAs<Clip>(pathOrName);
    return clip ? clip->currentFrame() : 0;
}

// Stops at the topmost object without asking for its own visible flag; a detached tree ends on
// something other than the stage and counts as not shown.
bool AppHarness::isShown(const DisplayObject& obj) {
    const DisplayObject* o = &obj;
    for (; o->parent(); o = o->parent())
        if (!o->visible())
            return false;
    return o->kind() == DisplayObject::Kind::Stage;
}

bool AppHarness::isShown(std::string_view pathOrName) {
    DisplayObject* obj = find(pathOrName);
    return obj && isShown(*obj);
}

std::string AppHarness::textOf(std::string_view pathOrName) {
    auto* field = findAs<TextField>(pathOrName);
    return field ? field->text() : std::string();
}

bool AppHarness::screenshot(const std::string& path) {
    return renderer_ && renderer_->saveScreenshot(*stage_, path);
}

std::shared_ptr<BitmapData> AppHarness::capture() {
    if (!renderer_)
        return std::make_shared<BitmapData>(0, 0);
    return renderer_->capture(*stage_);
}

} // namespace harness
