/*
 * Supplies the palette lookups, ink strokes and frame helpers that the mascot's painters draw
 * with. A cell is made in one of two ways: frame and cell hand back a context over a fixed box,
 * while cropped and croppedFrame draw into a scratch surface, measure its painted pixels and copy
 * just that part into the clip. Both ways shift by the box corner and add kPlaceX and kPlaceY, so
 * callers keep to the drawing's coordinates. The class holds no state; shapes pass between calls
 * as the context's current path.
 */
#include "MascotInk.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace artgen {

paint::Rgb MascotInk::skin(int variant) {
    static constexpr unsigned kSkins[] = {0xf7cba4, 0xe0a878, 0xfbe0cc, 0xb8804f,
                                          0x8a5a36, 0xb9d98a, 0xf2b8a0};
    // The cast turns a negative variant into a large unsigned value, so the index stays within 0
    // to 6; variant 9 gives entry 2.
    return paint::hex(kSkins[static_cast<unsigned>(variant) % 7u]);
}

paint::Rgb MascotInk::hair(int variant) {
    static constexpr unsigned kHair[] = {0x5b3a22, 0x1f1a18, 0xc2571f, 0xe8c15a,
                                         0x9a9a9a, 0xf2f2f2, 0x7a2e1a};
    return paint::hex(kHair[static_cast<unsigned>(variant) % 7u]);
}

paint::Rgb MascotInk::colour(int variant) {
    static constexpr unsigned kColours[] = {0xd83a34, 0x2f6fd8, 0x2e9e4f, 0xf2c230, 0x8e44ad, 0xf08a24,
                                            0x1f1f24, 0xf2f2f2, 0x22a7b5, 0xe45a9a, 0x7a5230, 0x6b7b8c};
    return paint::hex(kColours[static_cast<unsigned>(variant) % 12u]);
}

void MascotInk::ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring drops the scale but keeps the path, so a later stroke is even all round instead of
    // stretched by rx and ry. Neither radius may be zero, as cairo rejects a scale it can't
    // invert.
    cairo_restore(cr);
}

void MascotInk::outline(cairo_t* cr, double width) {
    paint::source(cr, ink());
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void MascotInk::fillShaded(cairo_t* cr, paint::Rgb c, double y0, double y1, double width) {
    // The outline strokes the same path, so this relies on fillVertical leaving it in place.
    paint::fillVertical(cr, y0, y1, paint::lighten(c, 0.25), paint::darken(c, 0.12));
    outline(cr, width);
}

cairo_t* MascotInk::frame(ClipBuilder& b, double x, double y, int w, int h) {
    cairo_t* cr = b.newFrame(w, h, x + kPlaceX, y + kPlaceY);
    cairo_translate(cr, -x, -y);
    return cr;
}

cairo_t* MascotInk::cell(ClipBuilder& b, double x, double y, int w, int h) {
    cairo_t* cr = b.addCell(w, h, x + kPlaceX, y + kPlaceY);
    cairo_translate(cr, -x, -y);
    return cr;
}

namespace {

struct Box {
    int x0, y0, x1, y1;
};

// The painted box of a surface, from the alpha of every pixel; x1 < 0 when nothing is painted.
Box paintedBox(cairo_surface_t* s, int w, int h) {
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    // Starts inside out, so the first painted pixel sets all four bounds.
    Box b{w, h, -1, -1};
    for (int py = 0; py < h; ++py) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(py) * stride);
        for (int px = 0; px < w; ++px)
            if ((row[px] >> 24) != 0) {
                b.x0 = std::min(b.x0, px);
                b.x1 = std::max(b.x1, px);
                b.y0 = std::min(b.y0, py);
                b.y1 = std::max(b.y1, py);
            }
    }
    return b;
}

// The caller owns the returned surface and must destroy it. The flush completes pending drawing
// before paintedBox reads the pixels directly.
cairo_surface_t* scratchCell(double x, double y, int w, int h, const std::function<void(cairo_t*)>& draw) {
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(scratch);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    cairo_translate(cr, -x, -y);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(scratch);
    return scratch;
}

void emit(ClipBuilder& b, bool startsFrame, cairo_surface_t* scratch, double x, double y, Box box) {
    if (box.x1 < 0) { // nothing painted: a single clear pixel
        box = {0, 0, 0, 0};
    }
    // Bounds are inclusive: x0 of 10 and x1 of 29 give 20 columns, and the all-zero box gives 1 by
    // 1.
    const int cw = box.x1 - box.x0 + 1, ch = box.y1 - box.y0 + 1;
    const double dx = x + box.x0 + MascotInk::kPlaceX, dy = y + box.y0 + MascotInk::kPlaceY;
    cairo_t* out = startsFrame ? b.newFrame(cw, ch, dx, dy) : b.addCell(cw, ch, dx, dy);
    cairo_set_source_surface(out, scratch, -box.x0, -box.y0);
    // Copies colour and alpha as they are instead of blending them over the cell.
    cairo_set_operator(out, CAIRO_OPERATOR_SOURCE);
    cairo_paint(out);
}

} // namespace

void MascotInk::cropped(ClipBuilder& b, bool startsFrame, double x, double y, int w, int h,
                        const std::function<void(cairo_t*)>& draw) {
    cairo_surface_t* scratch = scratchCell(x, y, w, h, draw);
    emit(b, startsFrame, scratch, x, y, paintedBox(scratch, w, h));
    cairo_surface_destroy(scratch);
}

void MascotInk::croppedFrame(ClipBuilder& b, double x, double y, int w, int h, int cells,
                             const std::function<void(int, cairo_t*)>& draw) {
    // Two passes are needed, since the shared box is known only once every cell is drawn; until
    // then all the scratch surfaces stay alive. With cells at zero or below, no frame is started.
    std::vector<cairo_surface_t*> scratches;
    Box all{w, h, -1, -1};
    for (int i = 0; i < cells; ++i) {
        scratches.push_back(scratchCell(x, y, w, h, [&](cairo_t* cr) { draw(i, cr); }));
        const Box one = paintedBox(scratches.back(), w, h);
        if (one.x1 >= 0)
            all = {std::min(all.x0, one.x0), std::min(all.y0, one.y0), std::max(all.x1, one.x1),
                   std::max(all.y1, one.y1)};
    }
    for (std::size_t i = 0; i < scratches.size(); ++i) {
        emit(b, i == 0, scratches[i], x, y, all);
        cairo_surface_destroy(scratches[i]);
    }
}

void MascotInk::emptyLook(ClipBuilder& b) {
    b.newFrame(1, 1, 270, 205);
}

void MascotInk::nothing(cairo_t* cr) {
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
}

} // namespace artgen
