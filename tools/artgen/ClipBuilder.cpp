/*
 * Collects drawn cells frame by frame, then packs them into atlas pages and writes them with a
 * JSON description as one binary file. Only one drawing context is open at a time: starting a cell
 * or frame, or writing, closes the previous one, so a context must not be used after the next such
 * call. The loop, sound and bubble settings apply to the newest frame and therefore follow the
 * call that opens it. The registrars at the end collect the named generators that produce the
 * clips.
 */
#include "ClipBuilder.h"

#include "AtlasPacker.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numeric>
#include <stdexcept>

namespace artgen {

namespace {

// Cells are kept apart by this many transparent pixels so that scaled drawing never bleeds a neighbour in.
constexpr int kPadding = 1;
constexpr int kMaxAtlasSide = 4096; // a cell's largest side

// Writes the low byte first whatever the machine's own byte order, so 258 becomes the bytes 2, 1,
// 0, 0.
void putU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xffu));
}

// Cairo hands over the PNG in pieces, possibly many, so each is appended to the string passed as
// the closure.
cairo_status_t appendPng(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::string*>(closure);
    out->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

ClipBuilder::ClipBuilder(std::string name, int width, int height, int fps)
    : name_(std::move(name)), width_(width), height_(height), fps_(fps) {}

// The cells own their surfaces until this point; write only reads them, so they are released here
// even when it throws.
ClipBuilder::~ClipBuilder() {
    finishCell();
    for (auto& f : frames_)
        for (auto& c : f.cells)
            cairo_surface_destroy(c.surface);
}

void ClipBuilder::finishCell() {
    // With no open context this does nothing, so callers need not check first.
    if (current_ != nullptr) {
        cairo_surface_flush(cairo_get_target(current_));
        cairo_destroy(current_);
        current_ = nullptr;
    }
}

cairo_t* ClipBuilder::startCell(int w, int h, double dx, double dy) {
    finishCell();
    // A cell added before any frame opens the first frame itself.
    if (frames_.empty())
        frames_.emplace_back();
    w = std::max(w, 1);
    h = std::max(h, 1);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    frames_.back().cells.push_back(Cell{s, w, h, dx, dy});
    current_ = cairo_create(s);
    cairo_set_antialias(current_, CAIRO_ANTIALIAS_BEST);
    return current_;
}

cairo_t* ClipBuilder::newFrame(int w, int h, double dx, double dy) {
    finishCell();
    frames_.emplace_back();
    return startCell(w, h, dx, dy);
}

cairo_t* ClipBuilder::addCell(int w, int h, double dx, double dy) {
    return startCell(w, h, dx, dy);
}

void ClipBuilder::emptyFrame() {
    finishCell();
    frames_.emplace_back();
}

// Before the first frame there is nothing to mark, and the call is silently ignored.
void ClipBuilder::setLoop(bool loop) {
    if (!frames_.empty())
        frames_.back().loop = loop;
}

void ClipBuilder::setSound(const std::string& sound) {
    if (!frames_.empty())
        frames_.back().sound = sound;
}

void ClipBuilder::setBubble(const std::string& text) {
    if (!frames_.empty())
        frames_.back().bubble = text;
}

void ClipBuilder::write(const std::string& path) {
    finishCell();

    AtlasPacker packer(kPadding);
    // All cells are placed before any page is drawn, as a page's size is read only once the
    // packing is complete.
    for (auto& f : frames_)
        for (auto& c : f.cells) {
            if (c.w > kMaxAtlasSide || c.h > kMaxAtlasSide)
                throw std::runtime_error(name_ + ": a cell is larger than the atlas limit");
            const AtlasPacker::Placement at = packer.add(c.w, c.h);
            c.page = at.page;
            c.x = at.x;
            c.y = at.y;
        }
    std::vector<std::string> pngs;
    for (std::size_t p = 0; p < packer.pages().size(); ++p) {
        const AtlasPacker::PageSize size = packer.pages()[p];
        cairo_surface_t* atlas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.w, size.h);
        cairo_t* cr = cairo_create(atlas);
        // Copies each cell's pixels with their transparency as they are, instead of blending them
        // with what the page holds.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        for (const auto& f : frames_)
            for (const auto& c : f.cells) {
                if (c.page != static_cast<int>(p))
                    continue;
                // The offset puts the cell's top-left corner at its place on the page, and the
                // rectangle keeps the copy to that cell alone.
                cairo_set_source_surface(cr, c.surface, c.x, c.y);
                cairo_rectangle(cr, c.x, c.y, c.w, c.h);
                cairo_fill(cr);
            }
        cairo_destroy(cr);
        std::string png;
        const cairo_status_t st = cairo_surface_write_to_png_stream(atlas, appendPng, &png);
        // The page is released before the status is checked, so a failed encoding does not leak
        // it.
        cairo_surface_destroy(atlas);
        if (st != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error(name_ + ": PNG encoding failed: " + cairo_status_to_string(st));
        pngs.push_back(std::move(png));
    }
    if (pngs.empty()) {
        // A clip of empty frames still carries one (blank) page, as every clip file does.
        cairo_surface_t* blank = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        std::string png;
        cairo_surface_write_to_png_stream(blank, appendPng, &png);
        cairo_surface_destroy(blank);
        pngs.push_back(std::move(png));
    }

    nlohmann::json frames = nlohmann::json::array();
    for (const auto& f : frames_) {
        // Offsets are rounded to whole pixels, halves away from zero: -36.5 is stored as -37.
        nlohmann::json jc = nlohmann::json::array();
        for (const auto& c : f.cells)
            jc.push_back({{"page", c.page},
                          {"x", c.x},
                          {"y", c.y},
                          {"w", c.w},
                          {"h", c.h},
                          {"dx", static_cast<int>(std::lround(c.dx))},
                          {"dy", static_cast<int>(std::lround(c.dy))}});
        frames.push_back({{"cells", jc}, {"loop", f.loop}, {"sound", f.sound}, {"bubble", f.bubble}});
    }
    const nlohmann::json header = {
        {"name", name_}, {"width", width_}, {"height", height_}, {"fps", fps_}, {"frames", frames}};
    const std::string text = header.dump();

    // The layout is a four-byte tag, the number 2, the JSON length and text, the page count, then
    // each PNG after its own length. Lengths are in bytes, so a reader can step from one part to
    // the next.
    std::string out = "VCLP";
    putU32(out, 2);
    putU32(out, static_cast<std::uint32_t>(text.size()));
    out += text;
    putU32(out, static_cast<std::uint32_t>(pngs.size()));
    for (const std::string& png : pngs) {
        putU32(out, static_cast<std::uint32_t>(png.size()));
        out += png;
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // One check is enough, because writing to a file that failed to open also leaves the stream in
    // a failed state.
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

Registrar::Registrar(const char* name, Generator fn) {
    generators().push_back(NamedGenerator{name, fn});
}

// The list is built on the first call, so registrars in different source files can add to it in
// whatever order they run.
std::vector<NamedGenerator>& generators() {
    // Filled by the generator files' static registrars before main runs; read only afterwards.
    static std::vector<NamedGenerator> list;
    return list;
}

} // namespace artgen
