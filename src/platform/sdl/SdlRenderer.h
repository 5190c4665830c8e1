#pragma once

#include "platform/AssetLibrary.h"
#include "platform/ObjectRef.h"
#include "platform/Renderer.h"
#include "platform/sdl/SdlAtlasCache.h"
#include "platform/sdl/SdlContext.h"
#include "platform/sdl/SdlFontCache.h"
#include "platform/sdl/SdlTextDrawer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

namespace platform {
class Clip;
class DisplayObject;
class Shape;
class TextField;
} // namespace platform

namespace platform::sdl {

// Draws the display tree with an SDL renderer: clip cells from their atlas (decoded once per clip file),
// bitmaps, shapes, text fields and the speech bubbles of clip remarks (on top of everything; both drawn
// by SdlTextDrawer), glow and drop-shadow filters (silhouettes blurred once and cached while the object
// looks the same). The 800 x 480 layout is stretched over the whole output.
class SdlRenderer final : public Renderer {
  public:
    // Draws with an existing renderer (a window's); does not own it.
    SdlRenderer(SDL_Renderer* renderer, AssetLibrary& assets);
    // A software renderer drawing into its own w x h surface: for tests, benchmarks and headless runs.
    static std::unique_ptr<SdlRenderer> createOffscreen(AssetLibrary& assets, int w = 800, int h = 480);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws a frame whatever it shows (benchmarks and tests); a live frame leaves out art still decoding.
    void render(Stage& stage) override;
    // Draws a frame only when it would look different from the last one drawn (or after invalidate()),
    // and only once every picture it shows is ready, keeping the previous picture meanwhile (up to a few
    // frames). True when it drew, so the caller presents.
    bool renderIfChanged(Stage& stage);
    // The output lost or changed its picture (exposed, resized): the next renderIfChanged draws.
    void invalidate() { dirty_ = true; }
    // The loop time at which renderIfChanged may next draw although the stage's tree stays as it is: now
    // while a frame is owed (invalidated, art still decoding), the next turn of the caret's blink while
    // a field has the focus, else infinity. A main loop may sleep until then (or until the tree changes).
    double nextOwnChangeAt(Stage& stage) const;
    void prefetch(const DisplayObject& obj) override;
    // Drops the decodes not started yet, so leaving the app waits for none of them.
    void cancelPending();
    std::shared_ptr<BitmapData> drawToBitmap(const DisplayObject& obj, int w, int h, const Matrix& m,
                                             std::uint32_t fillArgb) override;
    bool saveScreenshot(Stage& stage, const std::string& path) override;
    TextMetrics& textMetrics() override { return fonts_; }

    // The stage's layout drawn at 800 x 480, as pixels.
    std::shared_ptr<BitmapData> capture(Stage& stage);
    SDL_Renderer* sdl() const { return renderer_; }
    // Drops every cached texture (e.g. after the renderer lost its textures).
    void clearCaches();

    // Running totals of the costly operations, to check that a steady picture costs none of them.
    struct Counters {
        std::uint64_t frames = 0;
        std::uint64_t texturesMade = 0;   // textures created
        std::uint64_t uploads = 0;        // pixel uploads into existing textures
        std::uint64_t targetSwitches = 0; // drawing redirected into a texture
        std::uint64_t readbacks = 0;      // pixels read back from the renderer
        std::uint64_t textsPainted = 0;   // text fields and bubbles rasterised
        std::uint64_t blurs = 0;          // filter silhouettes blurred
        std::uint64_t treeHashes = 0;     // looks at the whole tree to tell whether it changed
    };
    const Counters& counters() const { return counters_; }
    // What the renderer holds besides atlas pages, for reading memory figures: textures and their
    // pixel bytes by kind.
    struct Held {
        std::size_t texts = 0, textBytes = 0;
        std::size_t filters = 0, filterBytes = 0;
        std::size_t others = 0, otherBytes = 0; // bitmaps, boxes, bubbles, turned cells
    };
    Held held() const;
    SdlAtlasCache& atlases() { return *atlases_; }

  private:
    struct Pass {
        Matrix base;         // layout to output pixels
        bool bubbles = true; // collect clip remarks
        const TextField* focus = nullptr;
        bool caretOn = false;
        std::vector<SdlTextDrawer::Bubble> found;
    };
    struct BitmapEntry {
        std::weak_ptr<BitmapData> data;
        std::uint64_t version = 0;
        SDL_Texture* tex = nullptr;
    };
    struct FilterEntry {
        ObjectRef<const DisplayObject> owner;
        std::size_t key = 0;
        SDL_Texture* tex = nullptr;
        double offX = 0, offY = 0; // from the object's output bounds to the texture's top-left
        int w = 0, h = 0;          // drawn size in output pixels
    };
    struct BoxEntry {
        SDL_Texture* tex = nullptr;
        int used = 0;
    };
    // A texture cell turned (and scaled) once, for renderers that turn slowly (the software one).
    struct TurnedEntry {
        SDL_Texture* tex = nullptr;
        float offX = 0, offY = 0; // from the unturned top-left to the texture's top-left
        int w = 0, h = 0;
    };
    using TurnedKey = std::tuple<SDL_Texture*, int, int, int, int, int, int, int, int>;

    void drawTree(const DisplayObject& root, const Matrix& world, Pass& pass);
    void drawNode(const DisplayObject& o, const Matrix& world, double alpha, Pass& pass, bool root);
    void drawContent(const DisplayObject& o, const Matrix& world, double alpha, Pass& pass);
    void drawClip(const Clip& clip, const Matrix& world, double alpha, Pass& pass);
    void drawShape(const Shape& shape, const Matrix& world, double alpha);
    void drawFilters(const DisplayObject& o, const Matrix& world, double alpha, Pass& pass, bool inner);

    void drawTexture(SDL_Texture* tex, const SDL_Rect* src, const Rect& local, const Matrix& world,
                     double alpha);
    // Draws through the turned-cell cache; false when the cell could not be prepared.
    bool drawTurned(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, double angle, int flip,
                    double alpha);
    SDL_Texture* bitmapTexture(const std::shared_ptr<BitmapData>& data);
    SDL_Texture* boxTexture(int w, int h, double radius, std::uint32_t argb);
    // Renders into a new target texture and reads it back; restores the previous target.
    std::shared_ptr<BitmapData> renderOffscreen(int w, int h, std::uint32_t fillArgb,
                                                const std::function<void()>& draw);
    // The parts that draw with the renderer, made once the renderer (and its kind) is known.
    void makeParts();
    void sweep();
    void forgetTurned(const std::vector<SDL_Texture*>& gone);
    // Asks for the atlas pages the visible part of o draws; true when all of them are resident.
    bool prepare(const DisplayObject& o, double alpha, bool root);
    // Readies everything o draws (root: o shows whatever its own visibility).
    void waitFor(const DisplayObject& o, bool root);
    // A hash of everything the next frame would show.
    std::size_t signature(Stage& stage);
    // The stage tree's appearance hash, worked out again only when the tree counted a change (or a
    // shown bitmap's pixels changed) since the last time.
    std::size_t treeHash(Stage& stage);
    // Grows whenever the pixels of a bitmap with a texture change.
    std::uint64_t bitmapVersions() const;

    SdlContext context_;
    SDL_Renderer* renderer_;
    SDL_Renderer* ownRenderer_ = nullptr;
    SDL_Surface* ownSurface_ = nullptr;
    SdlFontCache fonts_;
    std::unique_ptr<SdlAtlasCache> atlases_; // made once the renderer kind is known
    std::unique_ptr<SdlTextDrawer> text_;    // likewise
    std::map<const BitmapData*, BitmapEntry> bitmaps_;
    std::map<std::pair<const DisplayObject*, int>, FilterEntry> filters_;
    std::map<std::tuple<int, int, int, std::uint32_t>, BoxEntry> boxes_;
    std::map<TurnedKey, TurnedEntry> turned_;
    std::set<TurnedKey> turnedNow_, turnedBefore_; // uncached turned cells drawn this and the last frame
    static constexpr int kTurnedPerFrame = 4;
    int turnedMade_ = 0; // turned cells cached by the frame being drawn
    bool software_ = false;
    bool cellDraw_ = false; // the texture being drawn is an atlas (never changes in place)
    Counters counters_;
    int filterDepth_ = 0;
    static constexpr int kMaxWaitFrames = 30;
    bool dirty_ = true;    // the output needs a frame whatever the stage shows
    bool complete_ = true; // the last frame drew all its art
    std::size_t drawnSignature_ = 0;
    const Stage* hashedStage_ = nullptr;
    std::uint64_t hashedChanges_ = 0;
    std::uint64_t hashedBitmaps_ = 0;
    std::size_t hashedTree_ = 0;
    int waitedFrames_ = 0; // frames kept on screen while the next one's art arrives
    std::vector<ObjectRef<const DisplayObject>> deferred_; // prefetched before the first frame
};

} // namespace platform::sdl
