#pragma once

#include "platform/ClipData.h"
#include "platform/Matrix.h"
#include "platform/sdl/SdlAtlasDecoder.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform::sdl {

// The textures of clip atlases, one set per clip file. Pixels are decoded off the drawing thread and
// arrive in the renderer a band of rows per live frame, under a per-frame budget, so a screen full of
// new art does not stall a frame; captures and the first frame wait for everything instead. Kept apart
// from the renderer because its budget and lifetime rules are a unit of their own.
class SdlAtlasCache {
  public:
    struct Entry {
        std::weak_ptr<const ClipData> data;
        SDL_Texture* tex = nullptr;
        // Software renderer only: the atlas alpha, and per cell its largest opaque centre box, which is
        // copied without blending (the software blender is slow).
        std::vector<std::uint8_t> alpha;
        SDL_Texture* opaqueTex = nullptr; // the same pixels, never blended (switching modes is costly)
        int w = 0, h = 0;
        std::map<std::tuple<int, int, int, int>, std::tuple<int, int, int, int>> cores;
        bool decoded = false;           // the pixels arrived (or proved undecodable)
        bool opaqueDue = false;         // the unblended copy is still to be made
        SDL_Surface* pending = nullptr; // pixels still being uploaded, a band of rows per frame
        int uploadedRows = 0;
    };

    // texturesMade and uploads are the owner's running totals, counted up here.
    SdlAtlasCache(SDL_Renderer* renderer, bool software, std::uint64_t& texturesMade, std::uint64_t& uploads);
    ~SdlAtlasCache();
    SdlAtlasCache(const SdlAtlasCache&) = delete;
    SdlAtlasCache& operator=(const SdlAtlasCache&) = delete;

    // A live frame (waitForPictures false) may leave a clip out rather than stall; anything else waits.
    void beginFrame(bool waitForPictures);
    // Spends what is left of a live frame's budget on the atlases of clips prefetched but not drawn.
    void endFrame();
    // The clip's atlas textures; nullptr while its pixels are still decoding or uploading (a live frame
    // then leaves the clip out rather than stall; captures and the first frame wait for it).
    Entry* atlas(const std::shared_ptr<const ClipData>& data);
    // Starts decoding the atlas of a clip not drawn yet, so its first frame does not wait for it.
    void prefetch(const std::shared_ptr<const ClipData>& data);
    // Draws an unturned, unscaled, opaque-drawn cell as an opaque core plus blended edges; false when
    // the cell does not qualify.
    bool drawCellSplit(Entry& a, const ClipCell& cell, const Matrix& world);
    // Drops the atlases of clip files that no longer exist; true when any went (texture addresses may
    // then be reused).
    bool sweep();
    void clear();

  private:
    static void freeAtlas(Entry& e);
    SdlAtlasDecoder& decoder();

    SDL_Renderer* renderer_;
    bool software_;
    std::uint64_t& texturesMade_;
    std::uint64_t& uploads_;
    std::unique_ptr<SdlAtlasDecoder> decoder_; // made on first use
    std::map<const ClipData*, Entry> atlases_;
    std::list<std::weak_ptr<const ClipData>> warming_; // met in the tree, not drawn yet
    bool waitForPictures_ = true;                      // false while drawing a live frame after the first
    long long uploadBudget_ = 0;                       // atlas pixels a live frame may still upload
};

} // namespace platform::sdl
