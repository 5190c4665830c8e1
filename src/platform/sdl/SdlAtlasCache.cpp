#include "platform/sdl/SdlAtlasCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

// About 4 ms of copying on a slow machine; a big atlas arrives over a few frames.
constexpr long long kUploadPixelsPerFrame = 2 << 20;
constexpr long long kMaxOpaqueCopyPixels = 4 << 20;

} // namespace

SdlAtlasCache::SdlAtlasCache(SDL_Renderer* renderer, bool software, std::uint64_t& texturesMade,
                             std::uint64_t& uploads)
    : renderer_(renderer), software_(software), texturesMade_(texturesMade), uploads_(uploads) {}

SdlAtlasCache::~SdlAtlasCache() {
    decoder_.reset();
    clear();
}

void SdlAtlasCache::clear() {
    for (auto& [k, e] : atlases_)
        freeAtlas(e);
    atlases_.clear();
    warming_.clear();
}

bool SdlAtlasCache::sweep() {
    std::size_t atlases = atlases_.size();
    for (auto it = atlases_.begin(); it != atlases_.end();) {
        if (it->second.data.expired()) {
            freeAtlas(it->second);
            it = atlases_.erase(it);
        } else {
            ++it;
        }
    }
    if (decoder_)
        decoder_->dropExpired();
    return atlases != atlases_.size();
}

SdlAtlasDecoder& SdlAtlasCache::decoder() {
    if (!decoder_)
        // The software renderer blits ARGB without converting; GL-like renderers take RGBA bytes as
        // they are.
        decoder_ = std::make_unique<SdlAtlasDecoder>(
            software_ ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888, software_);
    return *decoder_;
}

void SdlAtlasCache::prefetch(const std::shared_ptr<const ClipData>& data) {
    if (!data)
        return;
    auto it = atlases_.find(data.get());
    bool drawn = it != atlases_.end() && it->second.data.lock() == data;
    if (!drawn && !decoder().requested(data.get())) {
        decoder().request(data);
        warming_.push_back(data);
    }
}

void SdlAtlasCache::beginFrame(bool waitForPictures) {
    waitForPictures_ = waitForPictures;
    uploadBudget_ = kUploadPixelsPerFrame;
}

void SdlAtlasCache::endFrame() {
    // What the frame left of its budget readies the atlases of clips met but not drawn yet, so they
    // cost little on the frame that shows them.
    for (auto it = warming_.begin(); it != warming_.end() && !waitForPictures_ && uploadBudget_ > 0;) {
        std::shared_ptr<const ClipData> data = it->lock();
        if (!data) {
            it = warming_.erase(it);
            continue;
        }
        Entry* e = atlas(data);
        if (e && !e->pending)
            it = warming_.erase(it);
        else
            ++it;
    }
    waitForPictures_ = true;
}

void SdlAtlasCache::freeAtlas(Entry& e) {
    if (e.tex)
        SDL_DestroyTexture(e.tex);
    if (e.opaqueTex)
        SDL_DestroyTexture(e.opaqueTex);
    if (e.pending)
        SDL_FreeSurface(e.pending);
    e = Entry{};
}

SdlAtlasCache::Entry* SdlAtlasCache::atlas(const std::shared_ptr<const ClipData>& data) {
    if (!data || !renderer_)
        return nullptr;
    Entry& e = atlases_[data.get()];
    if (e.data.lock() != data) {
        freeAtlas(e);
        e.data = data;
    }
    if (e.decoded && !e.pending)
        return &e;
    if (!e.decoded) {
        SdlAtlasDecoder::Decoded decoded;
        if (waitForPictures_)
            decoded = decoder().take(data);
        else if (!decoder().tryTake(data, decoded))
            return nullptr;
        e.decoded = true;
        SDL_Surface* s = decoded.surface;
        if (!s)
            return &e;
        if (software_ && !decoded.alpha.empty()) {
            e.w = s->w;
            e.h = s->h;
            e.alpha = std::move(decoded.alpha);
        }
        e.pending = s;
    }
    SDL_Surface* s = e.pending;
    // Making a texture clears its memory, so it counts against the frame's budget too; a live frame makes
    // one only when it fits in what is left, or as the frame's first piece of work.
    long long texturePixels = static_cast<long long>(s->w) * s->h;
    bool mayMake =
        waitForPictures_ ||
        (uploadBudget_ > 0 && (texturePixels <= uploadBudget_ || uploadBudget_ == kUploadPixelsPerFrame));
    auto make = [&](SDL_BlendMode mode) {
        SDL_Texture* t =
            SDL_CreateTexture(renderer_, s->format->format, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
        if (t) {
            ++texturesMade_;
            SDL_SetTextureBlendMode(t, mode);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        }
        uploadBudget_ -= texturePixels;
        return t;
    };
    if (!e.tex) {
        if (!mayMake)
            return nullptr;
        e.tex = make(SDL_BLENDMODE_BLEND);
        if (!e.tex) {
            SDL_FreeSurface(s);
            e.pending = nullptr;
            return &e;
        }
        // A huge atlas (mostly small animation cells) is not worth a second, unblended copy.
        e.opaqueDue = !e.alpha.empty() && texturePixels <= kMaxOpaqueCopyPixels;
        if (!e.opaqueDue)
            std::vector<std::uint8_t>().swap(e.alpha);
        mayMake = waitForPictures_ || (uploadBudget_ > 0 && texturePixels <= uploadBudget_);
    }
    if (e.opaqueDue) {
        // The unblended copy may follow on a later frame, but before any rows go up.
        if (!mayMake)
            return nullptr;
        e.opaqueTex = make(SDL_BLENDMODE_NONE);
        e.opaqueDue = false;
        if (!e.opaqueTex)
            std::vector<std::uint8_t>().swap(e.alpha);
    }
    if (!waitForPictures_ && uploadBudget_ <= 0)
        return nullptr;
    // Upload a band of rows (all of them when waiting): one huge copy would stall the frame.
    int rows = s->h - e.uploadedRows;
    if (!waitForPictures_) {
        long long budget = std::max(0LL, uploadBudget_) / std::max(1, s->w * (e.opaqueTex ? 2 : 1));
        rows = static_cast<int>(std::min<long long>(rows, std::max(budget, 16LL)));
        uploadBudget_ -= static_cast<long long>(rows) * s->w * (e.opaqueTex ? 2 : 1);
    }
    SDL_Rect band{0, e.uploadedRows, s->w, rows};
    const auto* pixels =
        static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(e.uploadedRows) * s->pitch;
    SDL_UpdateTexture(e.tex, &band, pixels, s->pitch);
    if (e.opaqueTex)
        SDL_UpdateTexture(e.opaqueTex, &band, pixels, s->pitch);
    ++uploads_;
    e.uploadedRows += rows;
    if (e.uploadedRows < s->h)
        return nullptr;
    SDL_FreeSurface(s);
    e.pending = nullptr;
    return &e;
}

bool SdlAtlasCache::drawCellSplit(Entry& a, const ClipCell& cell, const Matrix& world) {
    if (a.alpha.empty() || !a.opaqueTex || cell.w * cell.h < 1024 || world.b != 0.0 || world.c != 0.0 ||
        std::abs(world.a - 1.0) > 1e-6 || std::abs(world.d - 1.0) > 1e-6)
        return false;
    auto key = std::make_tuple(cell.x, cell.y, cell.w, cell.h);
    auto it = a.cores.find(key);
    if (it == a.cores.end()) {
        // The opaque run through the centre row, then as many rows up and down as are opaque across it.
        auto opaque = [&](int x, int y) { return a.alpha[static_cast<std::size_t>(y * a.w + x)] == 255; };
        int cy = cell.y + cell.h / 2, cx = cell.x + cell.w / 2;
        int l = cx, r = cx, t = cy, b = cy;
        if (opaque(cx, cy)) {
            while (l > cell.x && opaque(l - 1, cy))
                --l;
            while (r + 1 < cell.x + cell.w && opaque(r + 1, cy))
                ++r;
            auto rowOpaque = [&](int y) {
                for (int x = l; x <= r; ++x)
                    if (!opaque(x, y))
                        return false;
                return true;
            };
            while (t > cell.y && rowOpaque(t - 1))
                --t;
            while (b + 1 < cell.y + cell.h && rowOpaque(b + 1))
                ++b;
            it = a.cores.emplace(key, std::make_tuple(l, t, r - l + 1, b - t + 1)).first;
        } else {
            it = a.cores.emplace(key, std::make_tuple(0, 0, 0, 0)).first;
        }
    }
    auto [kx, ky, kw, kh] = it->second;
    if (kw * kh * 2 < cell.w * cell.h)
        return false;
    // Whole pixels, so the pieces meet exactly wherever the cell lies.
    double ox = std::floor(world.tx + cell.dx + 0.5), oy = std::floor(world.ty + cell.dy + 0.5);
    auto piece = [&](SDL_Texture* tex, int sx, int sy, int sw, int sh) {
        if (sw <= 0 || sh <= 0)
            return;
        SDL_Rect src{sx, sy, sw, sh};
        SDL_FRect dst{static_cast<float>(ox + (sx - cell.x)), static_cast<float>(oy + (sy - cell.y)),
                      static_cast<float>(sw), static_cast<float>(sh)};
        SDL_RenderCopyF(renderer_, tex, &src, &dst);
    };
    SDL_SetTextureAlphaMod(a.tex, 255);
    SDL_SetTextureAlphaMod(a.opaqueTex, 255);
    piece(a.opaqueTex, kx, ky, kw, kh);
    piece(a.tex, cell.x, cell.y, cell.w, ky - cell.y);                // above
    piece(a.tex, cell.x, ky + kh, cell.w, cell.y + cell.h - ky - kh); // below
    piece(a.tex, cell.x, ky, kx - cell.x, kh);                        // left
    piece(a.tex, kx + kw, ky, cell.x + cell.w - kx - kw, kh);         // right
    return true;
}

} // namespace platform::sdl
