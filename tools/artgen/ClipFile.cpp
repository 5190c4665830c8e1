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
    const std::uint32_t j = u32(bytes, 8);
    if (16 + static_cast<std::size_t>(j) > bytes.size())
        throw std::runtime_error("clip header too short: " + path);
    header_ = nlohmann::json::parse(bytes.substr(12, j));
    Reader reader{&bytes, 16 + static_cast<std::size_t>(j)};
    atlas_ = cairo_image_surface_create_from_png_stream(readPng, &reader);
    if (cairo_surface_status(atlas_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("atlas does not decode: " + path);
}

ClipFile::~ClipFile() {
    cairo_surface_destroy(atlas_);
}

void ClipFile::draw(cairo_t* cr, int frame, double x, double y, double degrees, int cell) const {
    if (frame < 1 || frame > frameCount())
        return;
    const auto& cells = header_["frames"][static_cast<std::size_t>(frame - 1)]["cells"];
    if (cell < 0 || cell >= static_cast<int>(cells.size()))
        return;
    const auto& c = cells[static_cast<std::size_t>(cell)];
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, degrees * M_PI / 180);
    cairo_translate(cr, c["dx"].get<int>(), c["dy"].get<int>());
    cairo_rectangle(cr, 0, 0, c["w"].get<int>(), c["h"].get<int>());
    cairo_clip(cr);
    cairo_set_source_surface(cr, atlas_, -c["x"].get<int>(), -c["y"].get<int>());
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace artgen
