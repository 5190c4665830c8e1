/*
 * Turns decoded clip atlas pages into SDL textures on demand, reuses them between frames and
 * destroys old ones once their bytes exceed a budget. A frame calls beginFrame, then need or atlas
 * for its pages, then endFrame. need takes pixels from the decoder and passes them to upload,
 * which stores the texture in atlases_; pixels that do not fit this frame's upload budget are
 * parked in waiting_. Both maps are keyed by the clip data's raw address, so their values also
 * hold a weak pointer to tell whether that data still lives. Nothing here locks, so calls must
 * stay on the drawing thread.
 */
#include "platform/sdl/SdlAtlasCache.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

// About 4 ms of copying on a slow machine; a frame that needs more new art makes it over a few frames.
constexpr long long kUploadPixelsPerFrame = 2 << 20;

// The surface is a plain pointer and has to be freed by hand. The reset leaves it null, so a
// second call frees nothing.
void freeDecoded(SdlAtlasDecoder::Decoded& d) {
    if (d.surface)
        SDL_FreeSurface(d.surface);
    d = SdlAtlasDecoder::Decoded{};
}

} // namespace

SdlAtlasCache::SdlAtlasCache(SDL_Renderer* renderer, bool software, std::uint64_t& texturesMade,
                             std::uint64_t& uploads, std::size_t budgetBytes)
    : renderer_(renderer), software_(software), texturesMade_(texturesMade), uploads_(uploads),
      budget_(budgetBytes) {}

SdlAtlasCache::~SdlAtlasCache() {
    decoder_.reset(); // queued decodes are dropped, a running one finishes
    clear();
}

void SdlAtlasCache::clear() {
    for (auto& [k, e] : atlases_)
        freeAtlas(e);
    atlases_.clear();
    for (auto& [k, w] : waiting_)
        freeDecoded(w.decoded);
    waiting_.clear();
    resident_ = 0;
}

void SdlAtlasCache::cancelPending() {
    if (decoder_)
        decoder_->cancelQueued();
}

bool SdlAtlasCache::resident(const ClipData* data, int page) const {
    auto it = atlases_.find(Key{data, page});
    return it != atlases_.end() && it->second.tex && !it->second.data.expired();
}

// The returned pointers are already destroyed and serve only as keys to forget. Each is collected
// before freeAtlas, which clears the entry. Entries without a texture (failed or still coming) are
// erased too, but not reported.
std::vector<SDL_Texture*> SdlAtlasCache::sweep() {
    std::vector<SDL_Texture*> gone;
    for (auto it = atlases_.begin(); it != atlases_.end();) {
        if (it->second.data.expired()) {
            if (it->second.tex)
                gone.push_back(it->second.tex);
            freeAtlas(it->second);
            it = atlases_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (it->second.data.expired()) {
            freeDecoded(it->second.decoded);
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
    if (decoder_)
        decoder_->dropExpired();
    freed_ = true; // the decodes since the last sweep left freed blocks behind too
    return gone;
}

SdlAtlasDecoder& SdlAtlasCache::decoder() {
    if (!decoder_)
        // The software renderer blits ARGB without converting; GL-like renderers take RGBA bytes as
        // they are. Every renderer draws opaque cores unblended, which a software GL rasteriser also
        // does much faster than blending.
        decoder_ = std::make_unique<SdlAtlasDecoder>(
            software_ ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888, true);
    return *decoder_;
}

void SdlAtlasCache::beginFrame(std::uint64_t frame, bool wait) {
    frame_ = frame;
    wait_ = wait;
    // The full amount also marks a frame that has uploaded nothing yet; upload compares against
    // it.
    uploadBudget_ = kUploadPixelsPerFrame;
}

void SdlAtlasCache::freeAtlas(Entry& e) {
    if (e.tex) {
        SDL_DestroyTexture(e.tex);
        // Clamped because the total is unsigned and would wrap below zero.
        resident_ -= std::min(resident_, e.bytes);
        freed_ = true;
    }
    e = Entry{};
}

// On false, decoded is left untouched so the caller can park it and try in a later frame. On true
// the page is settled: its surface is freed, and the entry has either a texture or the failed
// flag, which stops need from decoding it again.
bool SdlAtlasCache::upload(Entry& e, SdlAtlasDecoder::Decoded& decoded) {
    SDL_Surface* s = decoded.surface;
    if (!s) {
        e.failed = true;
        return true;
    }
    const long long pixels = static_cast<long long>(s->w) * s->h;
    // A live frame makes a texture only within what is left of its budget, or as its first piece of work.
    if (!wait_ && pixels > uploadBudget_ && uploadBudget_ != kUploadPixelsPerFrame)
        return false;
    // This may go below zero: a 2048 x 2048 page (4,194,304 pixels) passes as the first of a live
    // frame and leaves -2,097,152, so later pages wait. Two 1024 x 1024 pages use the budget up
    // exactly.
    uploadBudget_ -= pixels;
    e.tex = SDL_CreateTexture(renderer_, s->format->format, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
    if (e.tex) {
        ++texturesMade_;
        ++uploads_;
        SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.tex, SDL_ScaleModeLinear);
        SDL_UpdateTexture(e.tex, nullptr, s->pixels, s->pitch);
        e.bytes = static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h);
        resident_ += e.bytes;
        e.cores = std::move(decoded.cores);
    } else {
        e.failed = true;
    }
    freeDecoded(decoded);
    return true;
}

// True means there is nothing left to wait for, which includes a page that failed and has no
// texture, so atlas checks tex as well. waiting_ is searched before the decoder because parked
// pixels have already left it, and asking again would decode the page twice.
bool SdlAtlasCache::need(const std::shared_ptr<const ClipData>& data, int page) {
    if (!data || !renderer_)
        return true;
    const Key key{data.get(), page};
    Entry& e = atlases_[key];
    // New clip data can be allocated at a freed one's address and so match an old key; the old
    // texture must go before the entry is reused.
    if (e.data.lock() != data) {
        freeAtlas(e);
        e.data = data;
    }
    e.lastUsed = frame_;
    if (e.tex || e.failed)
        return true;
    if (auto w = waiting_.find(key); w != waiting_.end()) {
        if (w->second.data.lock() == data) {
            if (!upload(e, w->second.decoded))
                return false;
            waiting_.erase(w);
            return true;
        }
        freeDecoded(w->second.decoded);
        waiting_.erase(w);
    }
    SdlAtlasDecoder::Decoded decoded;
    if (wait_)
        decoded = decoder().take(data, page);
    else if (!decoder().tryTake(data, page, decoded))
        return false;
    if (upload(e, decoded))
        return true;
    waiting_[key] = Waiting{data, std::move(decoded)};
    return false;
}

void SdlAtlasCache::prefetch(const std::shared_ptr<const ClipData>& data, int page) {
    if (!data || !renderer_ || page < 0 || page >= data->pageCount())
        return;
    const Key key{data.get(), page};
    if (resident(key.first, page) || waiting_.count(key))
        return;
    decoder().request(data, page, false);
}

SdlAtlasCache::Entry* SdlAtlasCache::atlas(const std::shared_ptr<const ClipData>& data, int page) {
    if (!need(data, page))
        return nullptr;
    auto it = atlases_.find(Key{data.get(), page});
    return it != atlases_.end() && it->second.tex ? &it->second : nullptr;
}

std::vector<SDL_Texture*> SdlAtlasCache::endFrame() {
    std::vector<SDL_Texture*> gone;
    // Four 1024 x 1024 pages at 4 bytes a pixel fill the default 16 MiB exactly and all stay. A
    // fifth makes 20 MiB, and removing the oldest one ends the loop. If this frame used all of
    // them, the total stays over budget.
    if (resident_ > budget_) {
        std::vector<std::pair<std::uint64_t, Key>> old;
        for (const auto& [k, e] : atlases_)
            if (e.tex && e.lastUsed < frame_)
                old.emplace_back(e.lastUsed, k);
        std::sort(old.begin(), old.end());
        for (const auto& [used, k] : old) {
            if (resident_ <= budget_)
                break;
            auto it = atlases_.find(k);
            gone.push_back(it->second.tex);
            freeAtlas(it->second);
            atlases_.erase(it);
        }
    }
    if (freed_) {
        freed_ = false;
#if defined(__GLIBC__)
        // Freed pages are large blocks the allocator would otherwise keep for itself.
        malloc_trim(0);
#endif
    }
    // A page asked for before the next beginFrame is waited for rather than reported as missing.
    wait_ = true;
    return gone;
}

// For a 64 x 32 cell at (0, 0) with core {8, 4, 48, 24}, twice the core's area is 2304, at least
// the cell's 2048, so it is split: the core, 64 x 4 strips above and below, and 8 x 24 strips left
// and right. Smaller cores, and empty ones, leave the cell to be drawn whole.
bool SdlAtlasCache::drawCellSplit(Entry& a, const ClipCell& cell, const Matrix& world) {
    if (a.cores.empty() || world.b != 0.0 || world.c != 0.0 || std::abs(world.a - 1.0) > 1e-6 ||
        std::abs(world.d - 1.0) > 1e-6)
        return false;
    auto it = a.cores.find(CellBox{cell.x, cell.y, cell.w, cell.h});
    if (it == a.cores.end())
        return false;
    auto [kx, ky, kw, kh] = it->second;
    if (kw * kh * 2 < cell.w * cell.h)
        return false;
    // Whole pixels, so the pieces meet exactly wherever the cell lies.
    double ox = std::floor(world.tx + cell.dx + 0.5), oy = std::floor(world.ty + cell.dy + 0.5);
    auto piece = [&](int sx, int sy, int sw, int sh) {
        if (sw <= 0 || sh <= 0)
            return;
        SDL_Rect src{sx, sy, sw, sh};
        SDL_FRect dst{static_cast<float>(ox + (sx - cell.x)), static_cast<float>(oy + (sy - cell.y)),
                      static_cast<float>(sw), static_cast<float>(sh)};
        SDL_RenderCopyF(renderer_, a.tex, &src, &dst);
    };
    SDL_SetTextureAlphaMod(a.tex, 255);
    // The core is copied as it is: the blend mode is taken when the copy is queued.
    SDL_SetTextureBlendMode(a.tex, SDL_BLENDMODE_NONE);
    piece(kx, ky, kw, kh);
    // The blend mode belongs to the texture, so it is put back for the edges and for whatever
    // draws from this page next.
    SDL_SetTextureBlendMode(a.tex, SDL_BLENDMODE_BLEND);
    piece(cell.x, cell.y, cell.w, ky - cell.y);                // above
    piece(cell.x, ky + kh, cell.w, cell.y + cell.h - ky - kh); // below
    piece(cell.x, ky, kx - cell.x, kh);                        // left
    piece(kx + kw, ky, cell.x + cell.w - kx - kw, kh);         // right
    return true;
}

} // namespace platform::sdl
