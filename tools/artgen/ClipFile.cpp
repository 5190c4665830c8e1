/*
 * Loads a packed clip into memory and draws single cells of it with cairo. The constructor walks
 * the file once from front to back: a 12-byte prefix, the JSON header, then PNG pages, each behind
 * its length. Drawing looks the cell up in that header and paints its rectangle from the page it
 * names.
 */
#include "ClipFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace artgen {

namespace {

struct Reader {
    const std::string* data;
    std::size_t pos;
};

cairo_status_t readPng(void* closure, unsigned char* out, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    if (r->pos + length > r->data->size())
        return CAIRO_STATUS_READ_ERROR;
    std::copy_n(r->data->data() + r->pos, length, out);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

// Builds the value from the highest byte down, so the file is little-endian on any host: bytes 10
// 01 00 00 (hex) give 272.
std::uint32_t u32(const std::string& s, std::size_t at) {
    if (at + 4 > s.size())
        throw std::runtime_error("clip file too short");
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    return v;
}

} // namespace

ClipFile::ClipFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 16 || bytes.compare(0, 4, "VCLP") != 0)
        throw std::runtime_error("not a clip file: " + path);
    const std::uint32_t version = u32(bytes, 4);
    const std::uint32_t j = u32(bytes, 8);
    // The 16 is the 12-byte prefix plus the four-byte number that must follow the JSON.
    if (16 + static_cast<std::size_t>(j) > bytes.size())
        throw std::runtime_error("clip header too short: " + path);
    header_ = nlohmann::json::parse(bytes.substr(12, j));
    std::size_t at = 12 + static_cast<std::size_t>(j);
    std::uint32_t count = 1;
    // Version 1 has no page count; the length of its single page follows the JSON directly.
    if (version != 1) {
        count = u32(bytes, at);
        at += 4;
    }
    for (std::uint32_t p = 0; p < count; ++p) {
        const std::uint32_t len = u32(bytes, at);
        Reader reader{&bytes, at + 4};
        cairo_surface_t* page = cairo_image_surface_create_from_png_stream(readPng, &reader);
        pages_.push_back(page);
        if (cairo_surface_status(page) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("atlas page does not decode: " + path);
        // Steps by the stored length, not by how far cairo happened to read.
        at += 4 + len;
    }
}

ClipFile::~ClipFile() {
    for (cairo_surface_t* page : pages_)
        cairo_surface_destroy(page);
}

void ClipFile::draw(cairo_t* cr, int frame, double x, double y, double degrees, int cell) const {
    if (frame < 1 || frame > frameCount())
        return;
    const auto& cells = header_["frames"][static_cast<std::size_t>(frame - 1)]["cells"];
    if (cell < 0 || cell >= static_cast<int>(cells.size()))
        return;
    const auto& c = cells[static_cast<std::size_t>(cell)];
    const int page = c.value("page", 0);
    if (page < 0 || page >= static_cast<int>(pages_.size()))
        return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, degrees * M_PI / 180);
    // Comes after the rotation, so the offset turns with the clip: at (100, 100) and 180 degrees,
    // an offset of (10, 5) puts the cell's corner at (90, 95).
    cairo_translate(cr, c["dx"].get<int>(), c["dy"].get<int>());
    cairo_rectangle(cr, 0, 0, c["w"].get<int>(), c["h"].get<int>());
    cairo_clip(cr);
    // Shifts the page so that the cell's corner falls on the origin; the clip region keeps its
    // neighbours out.
    cairo_set_source_surface(cr, pages_[static_cast<std::size_t>(page)], -c["x"].get<int>(),
                             -c["y"].get<int>());
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace artgen
