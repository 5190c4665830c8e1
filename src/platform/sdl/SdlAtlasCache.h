#pragma once

#include "platform/ClipData.h"
#include "platform/Matrix.h"
#include "platform/sdl/SdlAtlasDecoder.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::sdl {

// The textures of clip atlas pages, made only for pages a frame draws (or that were explicitly
// prefetched) and kept least-recently-drawn first under a memory budget. Pixels are decoded off the
// drawing thread; a live frame asks for what it needs before it draws (prepare) and, while anything is
// missing, the caller may keep the previous picture. A live frame makes textures only within a pixel
// budget, so a screen full of new art does not stall a frame; the first frame and captures wait for
// what they draw instead. The texture is the only copy of a page's pixels the renderer keeps.
class SdlAtlasCache {
  public:
    using CellBox = SdlAtlasDecoder::CellBox;
    struct Entry {
        std::weak_ptr<const ClipData> data;
        SDL_Texture* tex = nullptr;
        std::map<CellBox, CellBox> cores; // software renderer: each cell's opaque core
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0; // the frame that last drew (or needed) it
        bool failed = false;        // undecodable: draws nothing, costs nothing
    };

    // texturesMade and uploads are the owner's running totals, counted up here. budgetBytes: the atlas
    // pixels kept resident before the least recently drawn pages go.
    SdlAtlasCache(SDL_Renderer* renderer, bool software, std::uint64_t& texturesMade, std::uint64_t& uploads,
                  std::size_t budgetBytes = kDefaultBudget);
    ~SdlAtlasCache();
    SdlAtlasCache(const SdlAtlasCache&) = delete;
    SdlAtlasCache& operator=(const SdlAtlasCache&) = delete;

    static constexpr std::size_t kDefaultBudget = 16u << 20;

    // Starts a frame; wait: the frame waits for every page it draws (the first frame, captures).
    void beginFrame(std::uint64_t frame, bool wait);
    // Makes sure a page the frame draws is (or is becoming) resident; false while it is not yet.
    bool need(const std::shared_ptr<const ClipData>& data, int page);
    // Asks for a page's pixels ahead of its first drawing (queued behind what frames need).
    void prefetch(const std::shared_ptr<const ClipData>& data, int page);
    // The resident page, or nullptr (still coming, or undecodable).
    Entry* atlas(const std::shared_ptr<const ClipData>& data, int page);
    // Ends the frame: pages over the budget go, least recently drawn first (never one this frame drew).
    // Returns the textures destroyed, so caches keyed by texture can forget them.
    std::vector<SDL_Texture*> endFrame();
    // Draws an unturned, unscaled cell as an opaque core (unblended) plus blended edges; false when the
    // cell does not qualify.
    bool drawCellSplit(Entry& a, const ClipCell& cell, const Matrix& world);
    // Drops the pages of clip files that no longer exist; returns the textures destroyed.
    std::vector<SDL_Texture*> sweep();
    void clear();
    // Stops decodes nobody has started (the app is leaving).
    void cancelPending();

    void setBudget(std::size_t bytes) { budget_ = bytes; }
    std::size_t residentBytes() const { return resident_; }
    std::size_t residentPages() const { return atlases_.size(); }
    bool resident(const ClipData* data, int page) const;

  private:
    using Key = std::pair<const ClipData*, int>;
    void freeAtlas(Entry& e);
    SdlAtlasDecoder& decoder();
    // Turns decoded pixels into the page's texture; false when the frame's budget does not allow it.
    bool upload(Entry& e, SdlAtlasDecoder::Decoded& decoded);

    SDL_Renderer* renderer_;
    bool software_;
    std::uint64_t& texturesMade_;
    std::uint64_t& uploads_;
    std::unique_ptr<SdlAtlasDecoder> decoder_; // made on first use
    std::map<Key, Entry> atlases_;
    struct Waiting {
        std::weak_ptr<const ClipData> data;
        SdlAtlasDecoder::Decoded decoded;
    };
    std::map<Key, Waiting> waiting_; // decoded, texture not made yet (the frame's budget was spent)
    std::size_t budget_;
    std::size_t resident_ = 0;
    std::uint64_t frame_ = 0;
    bool wait_ = true;
    long long uploadBudget_ = 0; // atlas pixels a live frame may still upload
    bool freed_ = false;         // pages went since the heap was last trimmed
};

} // namespace platform::sdl
