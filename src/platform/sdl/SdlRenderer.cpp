/*
 * Draws a tree of display objects with SDL and skips frames whose picture would not change.
 * renderIfChanged compares a signature of the stage with the last drawn one, may hold the old
 * picture while atlas pages are decoded, then calls render, which walks the tree through drawNode
 * and drawContent. Captures and filter silhouettes use the same walk on an offscreen target.
 * Textures are kept per bitmap, filter, rounded box and turned cell; turned cells are keyed by
 * atlas texture, so what the atlas cache reports as gone must go to forgetTurned at once.
 */
#include "platform/sdl/SdlRenderer.h"

#include "platform/Bitmap.h"
#include "platform/Clip.h"
#include "platform/HashMix.h"
#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/sdl/SdlBlur.h"
#include "platform/sdl/SdlDrawing.h"
#include "platform/sdl/SdlTextDrawer.h"
#include "platform/sdl/SdlTextPainter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::sdl {

namespace {

// Longest side, in output pixels with padding, of a filter picture; drawFilters leaves out a
// filter that would be larger.
constexpr int kMaxFilterSide = 2048;

// The parameters that glow and drop shadow share.
struct FilterParams {
    std::uint32_t color;
    double alpha, blurX, blurY, strength, distance, angle;
    int quality;
    bool inner;
};

// A glow is treated as a shadow at distance 0, so drawFilters needs one path for both. A third
// kind in Filter would make std::get throw here.
FilterParams paramsOf(const Filter& f) {
    if (const auto* g = std::get_if<GlowFilter>(&f))
        return {g->color, g->alpha, g->blurX, g->blurY, g->strength, 0.0, 0.0, g->quality, g->inner};
    const auto& d = std::get<DropShadowFilter>(f);
    return {d.color, d.alpha, d.blurX, d.blurY, d.strength, d.distance, d.angle, d.quality, d.inner};
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, AssetLibrary& assets)
    : renderer_(renderer), fonts_(assets.fontPath(false), assets.fontPath(true)) {
    SDL_RendererInfo info;
    // Stays false for a null renderer; createOffscreen sets it once its own renderer exists.
    software_ =
        renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    makeParts();
}

// Both parts are built from the renderer_ and software_ of the moment, so this has to run again
// after either changes, as createOffscreen does.
void SdlRenderer::makeParts() {
    atlases_ =
        std::make_unique<SdlAtlasCache>(renderer_, software_, counters_.texturesMade, counters_.uploads);
    text_ =
        std::make_unique<SdlTextDrawer>(renderer_, fonts_, counters_.texturesMade, counters_.textsPainted);
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(AssetLibrary& assets, int w, int h) {
    // The object starts with no renderer and gets its own surface and software renderer
    // afterwards. If either cannot be made, renderer_ stays null and the drawing methods return
    // early or hand back a plain filled picture.
    std::unique_ptr<SdlRenderer> out(new SdlRenderer(nullptr, assets));
    out->ownSurface_ =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
    if (out->ownSurface_)
        out->ownRenderer_ = SDL_CreateSoftwareRenderer(out->ownSurface_);
    out->renderer_ = out->ownRenderer_;
    out->software_ = true;
    out->makeParts();
    return out;
}

SdlRenderer::~SdlRenderer() {
    // Textures go before the renderer that made them, and the surface goes last because the
    // software renderer draws into it.
    clearCaches();
    text_.reset();
    atlases_.reset();
    if (ownRenderer_)
        SDL_DestroyRenderer(ownRenderer_);
    if (ownSurface_)
        SDL_FreeSurface(ownSurface_);
}

void SdlRenderer::clearCaches() {
    atlases_->clear();
    text_->clear();
    destroyAll(bitmaps_);
    destroyAll(filters_);
    destroyAll(boxes_);
    destroyAll(turned_);
}

SdlRenderer::Held SdlRenderer::held() const {
    Held h;
    const SdlTextDrawer::Held text = text_->held();
    h.texts = text.texts;
    h.textBytes = text.textBytes;
    h.others = text.bubbles;
    h.otherBytes = text.bubbleBytes;
    addHeld(filters_, h.filters, h.filterBytes);
    // h.others already holds the bubble count, and these three calls add to it.
    addHeld(bitmaps_, h.others, h.otherBytes);
    addHeld(boxes_, h.others, h.otherBytes);
    addHeld(turned_, h.others, h.otherBytes);
    return h;
}

void SdlRenderer::sweep() {
    // Bitmaps and filters go when their data or owner has expired. Boxes have no owner to outlive,
    // so they stay until clearCaches, and turned cells leave with their atlas texture.
    forgetTurned(atlases_->sweep());
    dropExpired(bitmaps_, [](const BitmapEntry& e) { return e.data.expired(); });
    text_->sweep();
    dropExpired(filters_, [](const FilterEntry& e) { return e.owner.expired(); });
}

void SdlRenderer::forgetTurned(const std::vector<SDL_Texture*>& gone) {
    // Turned cells are keyed by atlas texture, whose address a new texture may take.
    if (gone.empty())
        return;
    for (auto it = turned_.begin(); it != turned_.end();) {
        if (std::find(gone.begin(), gone.end(), std::get<0>(it->first)) != gone.end()) {
            if (it->second.tex)
                SDL_DestroyTexture(it->second.tex);
            it = turned_.erase(it);
        } else {
            ++it;
        }
    }
}

// Asks for the atlas pages the coming frame draws and tells whether they are all ready. It skips
// the same objects as drawNode, hidden or nearly transparent, so that art nobody would see cannot
// hold a frame back.
bool SdlRenderer::prepare(const DisplayObject& o, double alpha, bool root) {
    if (!root && !o.visible())
        return true;
    double a = alpha * o.alpha();
    if (a <= 0.002)
        return true;
    bool complete = true;
    const auto kind = o.kind();
    if (kind == DisplayObject::Kind::Clip) {
        const auto& clip = static_cast<const Clip&>(o);
        // Only the page of the current cell decides the result; the prefetches below do not delay
        // the frame.
        if (const ClipCell* cell = clip.currentCell())
            complete = atlases_->need(clip.data(), cell->page);
        // The rest of the frame's own animation, and the next frame of a playing timeline, come next.
        auto ahead = [&](const ClipFrame* f) {
            if (f)
                for (const ClipCell& c : f->cells)
                    atlases_->prefetch(clip.data(), c.page);
        };
        ahead(clip.currentFrameData());
        // Frames count from 1 and the timeline wraps: on frame 10 of 10 the next one is 1, on
        // frame 4 it is 5.
        if (clip.isPlaying() && clip.data())
            ahead(
                clip.data()->frame(clip.currentFrame() >= clip.totalFrames() ? 1 : clip.currentFrame() + 1));
    }
    // prepare stands before the && so that the remaining children are still visited after one was
    // not ready; the other way round their pages would be asked for one frame at a time.
    if (kind == DisplayObject::Kind::Container || kind == DisplayObject::Kind::Stage ||
        kind == DisplayObject::Kind::Clip)
        for (const auto& child : static_cast<const Container&>(o).children())
            complete = prepare(*child, a, false) && complete;
    return complete;
}

// Unlike prepare, this pays no heed to alpha and asks for the current cell of each clip, not for
// frames ahead.
void SdlRenderer::prefetch(const DisplayObject& o) {
    if (counters_.frames == 0) {
        // The first frame decodes only what it draws; what comes after it waits until it is up.
        deferred_.emplace_back(o);
        return;
    }
    // The object as it will show: its own visibility aside, since a screen is prefetched while hidden.
    auto walk = [&](auto& self, const DisplayObject& at, bool root) -> void {
        if (!root && !at.visible())
            return;
        if (at.kind() == DisplayObject::Kind::Clip) {
            const auto& clip = static_cast<const Clip&>(at);
            if (const ClipCell* cell = clip.currentCell())
                atlases_->prefetch(clip.data(), cell->page);
        }
        if (at.kind() == DisplayObject::Kind::Container || at.kind() == DisplayObject::Kind::Stage ||
            at.kind() == DisplayObject::Kind::Clip)
            for (const auto& child : static_cast<const Container&>(at).children())
                self(self, *child, false);
    };
    // The lambda gets itself as an argument, since it has no name of its own to recurse by.
    walk(walk, o, true);
}

void SdlRenderer::cancelPending() {
    atlases_->cancelPending();
}

// ---- frame drawing ----

std::uint64_t SdlRenderer::bitmapVersions() const {
    // The sum differs once a bitmap drawn here gets a new version, which lets treeHash notice
    // changed pixels without walking the tree. Data that has died adds nothing.
    std::uint64_t sum = 0;
    for (const auto& [key, e] : bitmaps_)
        if (auto data = e.data.lock())
            sum += data->version();
    return sum;
}

std::size_t SdlRenderer::treeHash(Stage& stage) {
    const std::uint64_t bitmaps = bitmapVersions();
    // Hashing visits the whole tree, so the old hash is kept while the stage, its change count and
    // the bitmap sum are all the same.
    if (hashedStage_ != &stage || hashedChanges_ != stage.treeChanges() || hashedBitmaps_ != bitmaps) {
        hashedTree_ = stage.appearanceHash();
        hashedStage_ = &stage;
        hashedChanges_ = stage.treeChanges();
        hashedBitmaps_ = bitmaps;
        ++counters_.treeHashes;
    }
    return hashedTree_;
}

// Tells when the picture will next change with no change to the tree, on the clock of
// stage.loop(). That is now while a draw is still owed, the next caret blink while a field has the
// focus, and infinity otherwise.
double SdlRenderer::nextOwnChangeAt(Stage& stage) const {
    const double now = stage.loop().now();
    if (dirty_ || !complete_ || waitedFrames_ > 0 || counters_.frames == 0)
        return now;
    if (stage.focus()) {
        // The caret shows for the first 600 ms of each second: at 12300 the next change is at
        // 12600, at 12700 it is at 13000.
        const double second = std::floor(now / 1000.0) * 1000.0;
        return std::fmod(now, 1000.0) < 600.0 ? second + 600.0 : second + 1000.0;
    }
    return std::numeric_limits<double>::infinity();
}

std::size_t SdlRenderer::signature(Stage& stage) {
    std::size_t h = treeHash(stage);
    const TextField* focus = stage.focus();
    // The caret is not part of the tree's hash, so the focused field's address and the blink phase
    // are mixed in. Without the phase a blinking caret would never cause a redraw.
    hashMix(h, reinterpret_cast<std::size_t>(focus));
    if (focus)
        hashMix(h, static_cast<std::size_t>(std::fmod(stage.loop().now(), 1000.0) < 600.0));
    return h;
}

bool SdlRenderer::renderIfChanged(Stage& stage) {
    if (!renderer_)
        return false;
    const std::size_t sig = signature(stage);
    // An unchanged signature is not enough after an incomplete frame: the art that was left out
    // has to be drawn once it arrives.
    if (!dirty_ && complete_ && sig == drawnSignature_ && counters_.frames > 0)
        return false;
    // The wait is bounded: after kMaxWaitFrames held frames in a row, render draws what is there.
    // A held frame leaves dirty_ and drawnSignature_ alone, so the next call still sees the
    // difference.
    if (counters_.frames > 0 && waitedFrames_ < kMaxWaitFrames) {
        // Keep the picture on screen until the new one has all its art, rather than show it in parts.
        atlases_->beginFrame(counters_.frames + 1, false);
        const bool ready = prepare(stage, 1.0, true);
        forgetTurned(atlases_->endFrame());
        if (!ready) {
            ++waitedFrames_;
            return false;
        }
    }
    waitedFrames_ = 0;
    render(stage);
    drawnSignature_ = sig;
    dirty_ = false;
    return true;
}

void SdlRenderer::render(Stage& stage) {
    if (!renderer_)
        return;
    // The start values give a scale of 1 should the query leave them as they are.
    int ow = Stage::kWidth, oh = Stage::kHeight;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    Pass pass;
    // Maps stage units to output pixels, each axis on its own: an output twice as wide and just as
    // high as the stage gives 2 and 1, so the picture is stretched rather than letterboxed.
    pass.base =
        Matrix::scaling(ow / static_cast<double>(Stage::kWidth), oh / static_cast<double>(Stage::kHeight));
    pass.focus = stage.focus();
    pass.caretOn = std::fmod(stage.loop().now(), 1000.0) < 600.0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The first frame waits for what it draws (and only that); later ones leave out what is not ready.
    atlases_->beginFrame(counters_.frames + 1, counters_.frames == 0);
    complete_ = prepare(stage, 1.0, true);
    drawTree(stage, pass.base * stage.localMatrix(), pass);
    // The atlas frame closes after the tree is drawn, and the turned copies of dropped textures go
    // before another texture can take the same address.
    forgetTurned(atlases_->endFrame());
    if (++counters_.frames % 600 == 0)
        sweep();
    // The frame count has just become 1, so prefetch walks these objects instead of deferring them
    // again. The list is moved out first, and a reference that gives null is skipped.
    if (counters_.frames == 1) {
        auto later = std::move(deferred_);
        for (const auto& ref : later)
            if (const DisplayObject* obj = ref.get())
                prefetch(*obj);
    }
    // This frame's keys become the previous frame's, which drawTurned checks to see whether a cell
    // lies still, and the allowance of new turned textures starts afresh.
    turnedBefore_.swap(turnedNow_);
    turnedNow_.clear();
    turnedMade_ = 0;
}

void SdlRenderer::waitFor(const DisplayObject& o, bool root) {
    // A picture drawn on demand shows everything it holds: wait for its art, whatever a live frame would.
    atlases_->beginFrame(counters_.frames, true);
    prepare(o, 1.0, root);
    forgetTurned(atlases_->endFrame());
    // The atlas frame was closed to learn which textures went, and is opened again for the drawing
    // that follows, with the same number and still waiting for its art.
    atlases_->beginFrame(counters_.frames, true);
}

std::shared_ptr<BitmapData> SdlRenderer::capture(Stage& stage) {
    // Drawn at the stage's own size over opaque black, whatever the output size, so no scale goes
    // into the base matrix.
    return renderOffscreen(Stage::kWidth, Stage::kHeight, 0xFF000000u, [&] {
        Pass pass;
        pass.focus = stage.focus();
        waitFor(stage, true);
        drawTree(stage, stage.localMatrix(), pass);
    });
}

bool SdlRenderer::saveScreenshot(Stage& stage, const std::string& path) {
    if (!renderer_)
        return false;
    std::shared_ptr<BitmapData> shot = capture(stage);
    // The surface only borrows the pixels of shot, which must outlive it; freeing the surface
    // leaves them in place.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(shot->mutablePixels().data(), shot->width(), shot->height(), 32,
                                           shot->width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s)
        return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

std::shared_ptr<BitmapData> SdlRenderer::drawToBitmap(const DisplayObject& obj, int w, int h, const Matrix& m,
                                                      std::uint32_t fillArgb) {
    // As with any drawing of an object into a picture, the object's own place, alpha, visibility and
    // filters play no part; those of its children do.
    return renderOffscreen(w, h, fillArgb, [&] {
        Pass pass;
        // The tree is drawn without drawTree, the step that paints gathered bubbles, so none are
        // gathered.
        pass.bubbles = false;
        waitFor(obj, true);
        drawContent(obj, m, 1.0, pass);
    });
}

std::shared_ptr<BitmapData> SdlRenderer::renderOffscreen(int w, int h, std::uint32_t fillArgb,
                                                         const std::function<void()>& draw) {
    w = std::clamp(w, 1, 8192);
    h = std::clamp(h, 1, 8192);
    // The picture starts out filled with fillArgb and is returned that way when there is no
    // renderer or target texture, so callers need no null check.
    auto out = std::make_shared<BitmapData>(w, h, fillArgb);
    if (!renderer_)
        return out;
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target)
        return out;
    ++counters_.texturesMade;
    ++counters_.targetSwitches;
    ++counters_.readbacks;
    // Calls can nest, as when a capture meets a filter whose silhouette must be drawn, so the
    // target found here is put back rather than the window.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, channel(fillArgb, 16), channel(fillArgb, 8), channel(fillArgb, 0),
                           channel(fillArgb, 24));
    SDL_RenderClear(renderer_);
    draw();
    // Reading takes from the current target, so it has to come before the old one is restored.
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out->mutablePixels().data(), w * 4);
    out->touch();
    SDL_SetRenderTarget(renderer_, previous);
    SDL_DestroyTexture(target);
    return out;
}

void SdlRenderer::drawTree(const DisplayObject& root, const Matrix& world, Pass& pass) {
    // Bubbles are gathered during the walk and painted after it, which puts them above the whole
    // tree whatever clip they belong to.
    drawNode(root, world, 1.0, pass, true);
    text_->drawBubbles(pass.found, pass.base);
    pass.found.clear();
}

// Outer filters go behind the object and inner ones over it, hence the two calls around
// drawContent. Inside a filter's silhouette filterDepth_ is above 0 and filters are left out. A
// root is drawn even when hidden, but its alpha still counts.
void SdlRenderer::drawNode(const DisplayObject& o, const Matrix& world, double alpha, Pass& pass, bool root) {
    if (!root && !o.visible())
        return;
    double a = alpha * o.alpha();
    if (a <= 0.002)
        return;
    bool filtered = !o.filters().empty() && filterDepth_ == 0;
    if (filtered)
        drawFilters(o, world, a, pass, false);
    drawContent(o, world, a, pass);
    if (filtered)
        drawFilters(o, world, a, pass, true);
}

// Draws the object's own picture, then its children over it. The caller has already put o's matrix
// into world and its opacity into alpha, which is how drawToBitmap can leave both out.
void SdlRenderer::drawContent(const DisplayObject& o, const Matrix& world, double alpha, Pass& pass) {
    switch (o.kind()) {
    case DisplayObject::Kind::Clip:
        drawClip(static_cast<const Clip&>(o), world, alpha, pass);
        break;
    case DisplayObject::Kind::TextField: {
        const auto& field = static_cast<const TextField&>(o);
        text_->drawField(field, world, alpha, pass.focus == &field && pass.caretOn);
        break;
    }
    case DisplayObject::Kind::Shape:
        drawShape(static_cast<const Shape&>(o), world, alpha);
        break;
    case DisplayObject::Kind::Bitmap: {
        const auto& bmp = static_cast<const Bitmap&>(o);
        if (SDL_Texture* tex = bitmapTexture(bmp.bitmapData())) {
            // The scale mode belongs to the texture, and bitmaps that share one BitmapData share
            // the texture too, so it is set on each draw.
            SDL_SetTextureScaleMode(tex, bmp.smoothing() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            drawTexture(tex, nullptr, bmp.localBounds(), world, alpha);
        }
        break;
    }
    case DisplayObject::Kind::Container:
    case DisplayObject::Kind::Stage:
        break;
    }
    if (o.kind() == DisplayObject::Kind::Container || o.kind() == DisplayObject::Kind::Stage ||
        o.kind() == DisplayObject::Kind::Clip) {
        const auto& c = static_cast<const Container&>(o);
        // The child's matrix stands on the right, so a point goes through the child's own placing
        // first and its parents' after it.
        for (const auto& child : c.children())
            drawNode(*child, world * child->localMatrix(), alpha, pass, false);
    }
}

void SdlRenderer::drawClip(const Clip& clip, const Matrix& world, double alpha, Pass& pass) {
    if (const ClipCell* cell = clip.currentCell()) {
        SdlAtlasCache::Entry* a = atlases_->atlas(clip.data(), cell->page);
        // The software renderer puts cells on whole pixels anyway; a filtering renderer draws a cell in
        // pieces only where it already lies on whole pixels, so the picture stays the same.
        const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-6; };
        const bool onPixels = software_ || (whole(world.tx + cell->dx) && whole(world.ty + cell->dy));
        // Drawing in pieces is tried only at practically full opacity; when it is not tried or
        // returns false, the whole cell is drawn below.
        if (a && onPixels && alpha >= 0.999 && atlases_->drawCellSplit(*a, *cell, world)) {
            // drawn in pieces
        } else if (SDL_Texture* tex = a ? a->tex : nullptr) {
            SDL_Rect src{cell->x, cell->y, cell->w, cell->h};
            // Tells drawTexture that this is an atlas cell, which may go to the cache of turned
            // copies. It must be false again before a bitmap or box is drawn.
            cellDraw_ = true;
            drawTexture(tex, &src,
                        {cell->dx, cell->dy, static_cast<double>(cell->w), static_cast<double>(cell->h)},
                        world, alpha);
            cellDraw_ = false;
        }
    }
    if (pass.bubbles) {
        // The bubble is noted even if the cell's art is not ready, with the clip's bounds in
        // target coordinates.
        const ClipFrame* f = clip.currentFrameData();
        if (f && !f->bubble.empty())
            pass.found.push_back({f->bubble, world.apply(clip.localBounds())});
    }
}

void SdlRenderer::drawShape(const Shape& shape, const Matrix& world, double alpha) {
    for (const Shape::Box& b : shape.boxes()) {
        // The box's own alpha byte joins the object's opacity: 0x80 at opacity 0.5 gives 0.5 * 128
        // / 255, about 0.25.
        double a = alpha * channel(b.argb, 24) / 255.0;
        if (a <= 0.002 || b.rect.empty())
            continue;
        if (b.radius > 0.5) {
            int w = static_cast<int>(std::ceil(b.rect.w)), h = static_cast<int>(std::ceil(b.rect.h));
            // The box is painted opaque and faded when drawn, so boxes that differ only in opacity
            // share one texture and a fade makes no new ones.
            if (SDL_Texture* tex = boxTexture(w, h, b.radius, b.argb | 0xFF000000u))
                drawTexture(tex, nullptr, b.rect, world, a);
        } else {
            fillQuad(renderer_, b.rect, world, b.argb, a);
        }
    }
}

// Draws either the outer or the inner filters of o. Each is a coloured silhouette: o is drawn
// offscreen, its alpha is blurred, and the result is kept as a texture until something that shapes
// it changes.
void SdlRenderer::drawFilters(const DisplayObject& o, const Matrix& world, double alpha, Pass& pass,
                              bool inner) {
    Rect local = o.localBounds();
    if (local.empty())
        return;
    Rect out = world.apply(local);
    // Blur and distance follow the scale of the stage on the output, not the object's own scale or
    // turn.
    double sx = std::hypot(pass.base.a, pass.base.b), sy = std::hypot(pass.base.c, pass.base.d);
    const auto& list = o.filters();
    for (std::size_t i = 0; i < list.size(); ++i) {
        FilterParams p = paramsOf(list[i]);
        if (p.inner != inner || p.alpha <= 0.0)
            continue;
        double bx = std::max(0.0, p.blurX) * sx, by = std::max(0.0, p.blurY) * sy;
        // A wide blur hides detail, so it is made at a half or a quarter of the size: blur 5 gives
        // 1, 8 gives 2 and 20 gives 4.
        int f = std::max(bx, by) >= 16 ? 4 : std::max(bx, by) >= 6 ? 2 : 1;
        // Room for the blur to spread on each side. With out.w 100 and bx 20, padX is 22 and w is
        // 144, which at f 4 makes a texture 36 wide.
        int padX = static_cast<int>(std::ceil(bx)) + 2, padY = static_cast<int>(std::ceil(by)) + 2;
        int w = static_cast<int>(std::ceil(out.w)) + 2 * padX,
            h = static_cast<int>(std::ceil(out.h)) + 2 * padY;
        if (w > kMaxFilterSide || h > kMaxFilterSide)
            continue;
        // Position, distance and angle are left out of the key, since they only affect where the
        // texture is put; a moving object keeps its silhouette, while a turned or resized one gets
        // a new one.
        std::size_t key = o.contentHash();
        for (double v : {world.a, world.b, world.c, world.d, bx, by, p.alpha, p.strength})
            hashMix(key, v);
        hashMix(key, static_cast<std::size_t>(p.color));
        hashMix(key, static_cast<std::size_t>(p.quality));
        FilterEntry& e = filters_[{&o, static_cast<int>(i)}];
        // Entries are keyed by address, and a new object may get the address of a dead one, so the
        // owner is checked as well as the key.
        if (e.owner.expired() || e.key != key || !e.tex) {
            if (e.tex)
                SDL_DestroyTexture(e.tex);
            e = FilterEntry{};
            int tw = (w + f - 1) / f, th = (h + f - 1) / f;
            // Read from the right: place the object as on the target, shift its bounds to start at
            // the padding, then shrink by f. The shift cancels the position, which is why the key
            // can ignore it.
            Matrix m =
                Matrix::scaling(1.0 / f, 1.0 / f) * Matrix::translation(-out.x + padX, -out.y + padY) * world;
            std::shared_ptr<BitmapData> shape = renderOffscreen(tw, th, 0, [&] {
                // While this is above 0 drawNode applies no filters, so children give their plain
                // shape and the walk does not come back into drawFilters.
                ++filterDepth_;
                Pass sub;
                sub.bubbles = false;
                sub.base = pass.base;
                drawContent(o, m, 1.0, sub);
                --filterDepth_;
            });
            std::vector<float> a(shape->pixels().size());
            // Only the coverage matters; the colour comes from the filter.
            for (std::size_t k = 0; k < a.size(); ++k)
                a[k] = static_cast<float>((shape->pixels()[k] >> 24) & 0xFF) / 255.0f;
            std::vector<float> orig = a;
            ++counters_.blurs;
            // The window's radius is half the blur, in shrunken pixels: 20 / 2 / 4 = 2.5 rounds to
            // 3.
            SdlBlur::blur(a, tw, th, static_cast<int>(std::lround(bx / 2 / f)),
                          static_cast<int>(std::lround(by / 2 / f)), p.quality);
            std::vector<std::uint32_t> px(a.size());
            auto strength = static_cast<float>(p.strength);
            for (std::size_t k = 0; k < a.size(); ++k) {
                // With blurred alpha 0.6 and strength 2, an outer filter gets 1.2, cut to 1. An
                // inner one gets 0.4 * 2 = 0.8, strongest near the edges, and is multiplied by the
                // unblurred alpha so that it stays inside the shape.
                float v = inner ? std::clamp((1.0f - a[k]) * strength, 0.0f, 1.0f) * orig[k]
                                : std::clamp(a[k] * strength, 0.0f, 1.0f);
                px[k] = (static_cast<std::uint32_t>(std::lround(v * 255.0f)) << 24) | (p.color & 0xFFFFFFu);
            }
            e.tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, tw, th);
            // The entry is left without a texture, so the next draw builds it again.
            if (!e.tex)
                continue;
            ++counters_.texturesMade;
            SDL_UpdateTexture(e.tex, nullptr, px.data(), tw * 4);
            SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(e.tex, SDL_ScaleModeLinear);
            e.owner = o;
            e.key = key;
            e.offX = -padX;
            e.offY = -padY;
            // The drawn size is a whole multiple of the texture's: w 145 at f 4 gives tw 37 and a
            // width of 148, so each texel covers exactly 4 pixels.
            e.w = tw * f;
            e.h = th * f;
        }
        double rad = p.angle * kPi / 180.0;
        // Distance and angle only move the finished texture, with y pointing down: angle 90 puts
        // the shadow straight below.
        SDL_FRect dst{static_cast<float>(out.x + e.offX + p.distance * std::cos(rad) * sx),
                      static_cast<float>(out.y + e.offY + p.distance * std::sin(rad) * sy),
                      static_cast<float>(e.w), static_cast<float>(e.h)};
        SDL_SetTextureAlphaMod(e.tex, alphaByte(alpha * p.alpha));
        SDL_RenderCopyF(renderer_, e.tex, nullptr, &dst);
    }
}

// ---- primitives ----

void SdlRenderer::drawTexture(SDL_Texture* tex, const SDL_Rect* src, const Rect& local, const Matrix& world,
                              double alpha) {
    // The sdl:: is needed because this method hides the free function of the same name. Turned
    // copies are offered only for atlas cells on the software renderer; elsewhere the lambda
    // returns false and SDL turns the texture itself.
    sdl::drawTexture(renderer_, tex, src, local, world, alpha,
                     [&](const SDL_FRect& dst, double angle, SDL_RendererFlip flip) {
                         return software_ && cellDraw_ && drawTurned(tex, src, dst, angle, flip, alpha);
                     });
}

bool SdlRenderer::drawTurned(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, double angle,
                             int flip, double alpha) {
    // The software renderer rebuilds a turned surface on every call; cards lie turned for whole deals, so
    // turn each cell once per angle and size and blit the result.
    SDL_Rect s = src ? *src : SDL_Rect{0, 0, 0, 0};
    // Sizes are keyed to a quarter pixel and angles to a tenth of a degree, so tiny differences
    // share a copy: width 80.1 becomes 320 and 80.2 becomes 321. Opacity is not in the key, as it
    // is applied when the copy is drawn.
    auto key = TurnedKey{tex,
                         s.x,
                         s.y,
                         s.w,
                         s.h,
                         static_cast<int>(std::lround(dst.w * 4)),
                         static_cast<int>(std::lround(dst.h * 4)),
                         static_cast<int>(std::lround(angle * 10)),
                         flip};
    auto it = turned_.find(key);
    if (it == turned_.end()) {
        // A cell whose angle or size changes from frame to frame (a card turning in flight) is drawn
        // directly: caching it would make a texture and switch targets on every frame. Only a cell
        // drawn the same way on the previous frame too is worth turning once.
        turnedNow_.insert(key);
        if (!turnedBefore_.count(key))
            return false;
        // Cards that land together would all be turned in one frame; a few a frame keeps it in budget,
        // the others are drawn directly meanwhile (as they were while in flight).
        if (turnedMade_ >= kTurnedPerFrame)
            return false;
        ++turnedMade_;
        // Bounded: a table shows 52 cards at most, each at a few angles.
        if (turned_.size() >= 160)
            destroyAll(turned_);
        // Corners of the cell turned about its top-left. A 60 by 80 cell at 30 degrees spans x
        // from -40 to 51.96 and y from 0 to 99.28, so the copy is 93 by 101 and starts 40 pixels
        // left of the pivot.
        double rad = angle * kPi / 180.0, cs = std::cos(rad), sn = std::sin(rad);
        double xs[4] = {0, dst.w * cs, -dst.h * sn, dst.w * cs - dst.h * sn};
        double ys[4] = {0, dst.w * sn, dst.h * cs, dst.w * sn + dst.h * cs};
        double minX = *std::min_element(xs, xs + 4), maxX = *std::max_element(xs, xs + 4);
        double minY = *std::min_element(ys, ys + 4), maxY = *std::max_element(ys, ys + 4);
        TurnedEntry e;
        e.offX = static_cast<float>(std::floor(minX));
        e.offY = static_cast<float>(std::floor(minY));
        e.w = static_cast<int>(std::ceil(maxX) - std::floor(minX)) + 1;
        e.h = static_cast<int>(std::ceil(maxY) - std::floor(minY)) + 1;
        if (e.w > 2048 || e.h > 2048)
            return false;
        e.tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, e.w, e.h);
        if (!e.tex)
            return false;
        ++counters_.texturesMade;
        ++counters_.targetSwitches;
        // This can run in the middle of an offscreen picture, so the target in use is remembered
        // and put back.
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, e.tex);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        // Copy the pixels as they are (no blending onto the empty target), at full opacity.
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        // The atlas texture is shared with the other cells on its page, so its blend mode is saved
        // here and restored after the copy.
        SDL_GetTextureBlendMode(tex, &mode);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        SDL_SetTextureAlphaMod(tex, 255);
        // Moves the pivot right and down by the overhang, so that no part of the turned cell falls
        // outside the copy.
        SDL_FRect at{-e.offX, -e.offY, dst.w, dst.h};
        SDL_FPoint centre{0.0f, 0.0f};
        SDL_RenderCopyExF(renderer_, tex, src, &at, angle, &centre, static_cast<SDL_RendererFlip>(flip));
        SDL_SetTextureBlendMode(tex, mode);
        SDL_SetRenderTarget(renderer_, previous);
        SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
        it = turned_.emplace(key, e).first;
    }
    const TurnedEntry& e = it->second;
    // Adding the offsets back puts the copy's pivot on dst's top-left, where SDL would have turned
    // the cell.
    SDL_FRect out{dst.x + e.offX, dst.y + e.offY, static_cast<float>(e.w), static_cast<float>(e.h)};
    SDL_SetTextureAlphaMod(e.tex, alphaByte(alpha));
    SDL_RenderCopyF(renderer_, e.tex, nullptr, &out);
    return true;
}

SDL_Texture* SdlRenderer::bitmapTexture(const std::shared_ptr<BitmapData>& data) {
    if (!data || !renderer_ || data->width() <= 0 || data->height() <= 0)
        return nullptr;
    BitmapEntry& e = bitmaps_[data.get()];
    // The map is keyed by address, which new data may reuse after the old has died; comparing the
    // weak pointer tells them apart, and the old texture is replaced.
    if (e.data.lock() != data) {
        if (e.tex)
            SDL_DestroyTexture(e.tex);
        e = BitmapEntry{};
        e.data = data;
        e.tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                  data->width(), data->height());
        if (e.tex)
            SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
        ++counters_.texturesMade;
    }
    // Pixels are uploaded again only when the data's version differs from the one last sent, so a
    // still bitmap costs nothing per frame.
    if (e.tex && e.version != data->version()) {
        ++counters_.uploads;
        SDL_UpdateTexture(e.tex, nullptr, data->pixels().data(), data->width() * 4);
        e.version = data->version();
    }
    return e.tex;
}

SDL_Texture* SdlRenderer::boxTexture(int w, int h, double radius, std::uint32_t argb) {
    // The radius is keyed to a quarter pixel: 3.05 and 3.1 both give 12, and share the texture
    // painted for whichever came first.
    auto key = std::make_tuple(w, h, static_cast<int>(std::lround(radius * 4)), argb);
    BoxEntry& e = boxes_[key];
    if (!e.tex)
        e.tex = textureFromSurface(renderer_, SdlTextPainter::paintRoundedBox(w, h, radius, argb, argb, 0),
                                   counters_.texturesMade);
    return e.tex;
}

} // namespace platform::sdl
