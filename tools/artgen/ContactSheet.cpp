/*
 * Lays the chosen frames of a clip out in a grid and saves it as a PNG. It first settles the frame
 * range, then sizes every slot for the largest cell in that range, and last draws through ClipFile
 * slot by slot.
 */
#include "ContactSheet.h"

#include "ClipFile.h"

#include <algorithm>
#include <cmath>

namespace artgen {

void ContactSheet::render(const std::string& clipPath, const std::string& pngPath, double scale, int first,
                          int last) {
    const ClipFile clip(clipPath);
    const int total = clip.frameCount();
    // The inner max keeps clamp's bounds in order for a clip without frames, which then gives one
    // blank slot.
    first = std::clamp(first, 1, std::max(1, total));
    last = last <= 0 ? total : std::clamp(last, first, std::max(first, total));
    int cw = 1, ch = 1;
    for (int f = first; f <= last && f <= total; ++f)
        for (const auto& c : clip.header()["frames"][static_cast<std::size_t>(f - 1)]["cells"]) {
            cw = std::max(cw, c["w"].get<int>());
            ch = std::max(ch, c["h"].get<int>());
        }
    const int n = std::max(1, last - first + 1);
    // Favours a wide grid: 24 frames give ceil(sqrt(38.4)) = 7 columns and 4 rows.
    const int cols = std::max(1, std::min(n, static_cast<int>(std::ceil(std::sqrt(n * 1.6)))));
    const int rows = (n + cols - 1) / cols;
    const int gw = static_cast<int>(cw * scale) + 6, gh = static_cast<int>(ch * scale) + 6;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * gw, rows * gh);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.55, 0.55, 0.6);
    cairo_paint(cr);
    for (int i = 0; i < n && first + i <= total; ++i) {
        const auto& cells = clip.header()["frames"][static_cast<std::size_t>(first + i - 1)]["cells"];
        // The slot stays blank, so later frames keep their places.
        if (cells.empty())
            continue;
        cairo_save(cr);
        // Set before the scaling, so the 3-pixel margin is the same at any scale.
        cairo_translate(cr, (i % cols) * gw + 3, (i / cols) * gh + 3);
        cairo_scale(cr, scale, scale);
        // Place the cell's top-left at the grid corner whatever its offset.
        clip.draw(cr, first + i, -cells[0]["dx"].get<int>(), -cells[0]["dy"].get<int>());
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(sheet, pngPath.c_str());
    cairo_surface_destroy(sheet);
}

} // namespace artgen
