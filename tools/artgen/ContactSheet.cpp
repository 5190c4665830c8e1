#include "ContactSheet.h"

#include <cairo.h>
#include <nlohmann/json.hpp>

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

void ContactSheet::render(const std::string& clipPath, const std::string& pngPath, double scale, int first,
                          int last) {
    std::ifstream in(clipPath, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "VCLP") != 0)
        throw std::runtime_error("not a clip file: " + clipPath);
    const std::uint32_t j = u32(bytes, 8);
    if (12 + static_cast<std::size_t>(j) > bytes.size())
        throw std::runtime_error("clip header too short");
    const auto header = nlohmann::json::parse(bytes.substr(12, j));
    Reader reader{&bytes, 16 + static_cast<std::size_t>(j)};
    cairo_surface_t* atlas = cairo_image_surface_create_from_png_stream(readPng, &reader);
    if (cairo_surface_status(atlas) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("atlas does not decode");

    auto all = header["frames"];
    const int total = static_cast<int>(all.size());
    first = std::clamp(first, 1, std::max(1, total));
    last = last <= 0 ? total : std::clamp(last, first, total);
    nlohmann::json chosen = nlohmann::json::array();
    for (int k = first; k <= last && k <= total; ++k)
        chosen.push_back(all[static_cast<std::size_t>(k - 1)]);
    int cw = 1, ch = 1;
    for (const auto& f : chosen)
        for (const auto& c : f["cells"]) {
            cw = std::max(cw, c["w"].get<int>());
            ch = std::max(ch, c["h"].get<int>());
        }
    const int n = std::max(1, static_cast<int>(chosen.size()));
    const int cols = std::max(1, std::min(n, static_cast<int>(std::ceil(std::sqrt(n * 1.6)))));
    const int rows = (n + cols - 1) / cols;
    const int gw = static_cast<int>(cw * scale) + 6, gh = static_cast<int>(ch * scale) + 6;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * gw, rows * gh);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.55, 0.55, 0.6);
    cairo_paint(cr);
    int i = 0;
    for (const auto& f : chosen) {
        const int gx = (i % cols) * gw + 3, gy = (i / cols) * gh + 3;
        ++i;
        if (f["cells"].empty())
            continue;
        const auto& c = f["cells"][0];
        cairo_save(cr);
        cairo_translate(cr, gx, gy);
        cairo_scale(cr, scale, scale);
        cairo_rectangle(cr, 0, 0, c["w"].get<int>(), c["h"].get<int>());
        cairo_clip(cr);
        cairo_set_source_surface(cr, atlas, -c["x"].get<int>(), -c["y"].get<int>());
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(sheet, pngPath.c_str());
    cairo_surface_destroy(sheet);
    cairo_surface_destroy(atlas);
}

} // namespace artgen
