/*
 * Turns a list of coloured blocks into the bytes of a clip file, in memory or on disk. The file is
 * a four-letter mark, the number 1, then a JSON header and a PNG atlas, each behind its length.
 * Header and atlas are made separately from the same frames, and both walk the cells in the same
 * order, so the positions named in one match the blocks painted in the other.
 */
#include "harness/TestClipBuilder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace harness {

TestClipBuilder::TestClipBuilder(std::string name, int width, int height, double fps)
    : name_(std::move(name)), width_(width), height_(height), fps_(fps) {}

TestClipBuilder& TestClipBuilder::frame(Frame f) {
    frames_.push_back(std::move(f));
    return *this;
}

TestClipBuilder& TestClipBuilder::still(std::uint32_t rgba, std::string sound, std::string bubble) {
    return frame({{{width_, height_, rgba}}, false, std::move(sound), std::move(bubble)});
}

std::string TestClipBuilder::header() const {
    nlohmann::json frames = nlohmann::json::array();
    // x runs on across frames and is not reset for each one: a 10 wide cell followed by a 20 wide
    // one in the next frame get x 0 and 10. atlasPng has to count the same way.
    int x = 0;
    for (const Frame& f : frames_) {
        nlohmann::json cells = nlohmann::json::array();
        for (const Cell& c : f.cells) {
            cells.push_back({{"x", x}, {"y", 0}, {"w", c.w}, {"h", c.h}, {"dx", c.dx}, {"dy", c.dy}});
            x += c.w;
        }
        frames.push_back({{"cells", cells}, {"loop", f.loop}, {"sound", f.sound}, {"bubble", f.bubble}});
    }
    nlohmann::json head = {
        {"name", name_}, {"width", width_}, {"height", height_}, {"fps", fps_}, {"frames", frames}};
    return head.dump();
}

std::vector<std::uint8_t> TestClipBuilder::atlasPng() const {
    // The atlas is one row: its width is the sum of the cell widths, its height that of the
    // tallest cell. The starting height of 1 and the minimum width of 1 give a clip without cells
    // a valid one-pixel surface.
    int w = 0, h = 1;
    for (const Frame& f : frames_)
        for (const Cell& c : f.cells) {
            w += c.w;
            h = std::max(h, c.h);
        }
    w = std::max(w, 1);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    int x = 0;
    for (const Frame& f : frames_)
        for (const Cell& c : f.cells) {
            SDL_Rect r{x, 0, c.w, c.h};
            // The red byte is the highest of rgba, so 0xFF000080 paints red 255 with alpha 128.
            // The offsets dx and dy play no part here; they go into the header alone.
            SDL_FillRect(s, &r,
                         SDL_MapRGBA(s->format, static_cast<Uint8>(c.rgba >> 24),
                                     static_cast<Uint8>(c.rgba >> 16), static_cast<Uint8>(c.rgba >> 8),
                                     static_cast<Uint8>(c.rgba)));
            x += c.w;
        }
    std::vector<std::uint8_t> out;
    // A PNG never exceeds the raw pixels plus per-row filter bytes and chunk overhead.
    std::vector<std::uint8_t> buf(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4 +
                                  static_cast<std::size_t>(h) + 65536);
    SDL_RWops* mem = SDL_RWFromMem(buf.data(), static_cast<int>(buf.size()));
    // The 0 keeps the memory stream open after saving, because its position is then read as the
    // PNG's length. If saving fails the result stays empty, and bytes writes a length of 0 with
    // nothing behind it.
    if (IMG_SavePNG_RW(s, mem, 0) == 0) {
        Sint64 len = SDL_RWtell(mem);
        out.assign(buf.begin(), buf.begin() + len);
    }
    SDL_RWclose(mem);
    SDL_FreeSurface(s);
    return out;
}

std::vector<std::uint8_t> TestClipBuilder::bytes(const std::string* headerOverride) const {
    std::string head = headerOverride ? *headerOverride : header();
    std::vector<std::uint8_t> png = atlasPng();
    std::vector<std::uint8_t> out = {'V', 'C', 'L', 'P'};
    auto u32 = [&](std::uint32_t v) {
        // Lowest byte first, whatever the machine's own order: 300 is written as 2C 01 00 00.
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    u32(1);
    // The length is that of the text really written, so a replaced header is still framed
    // correctly and the atlas behind it can be found.
    u32(static_cast<std::uint32_t>(head.size()));
    out.insert(out.end(), head.begin(), head.end());
    u32(static_cast<std::uint32_t>(png.size()));
    out.insert(out.end(), png.begin(), png.end());
    return out;
}

bool TestClipBuilder::write(const std::string& path) const {
    std::vector<std::uint8_t> b = bytes();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return static_cast<bool>(out);
}

} // namespace harness
