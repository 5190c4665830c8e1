#include "MascotInk.h"

#include <cmath>

namespace artgen {

paint::Rgb MascotInk::skin(int variant) {
    static constexpr unsigned kSkins[] = {0xf7cba4, 0xe0a878, 0xfbe0cc, 0xb8804f,
                                          0x8a5a36, 0xb9d98a, 0xf2b8a0};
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
    paint::fillVertical(cr, y0, y1, paint::lighten(c, 0.25), paint::darken(c, 0.12));
    outline(cr, width);
}

cairo_t* MascotInk::frame(ClipBuilder& b, double x, double y, int w, int h) {
    cairo_t* cr = b.newFrame(w, h, x, y);
    cairo_translate(cr, -x, -y);
    return cr;
}

cairo_t* MascotInk::cell(ClipBuilder& b, double x, double y, int w, int h) {
    cairo_t* cr = b.addCell(w, h, x, y);
    cairo_translate(cr, -x, -y);
    return cr;
}

void MascotInk::emptyLook(ClipBuilder& b) {
    b.newFrame(1, 1, 270, 205);
}

void MascotInk::nothing(cairo_t* cr) {
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
}

} // namespace artgen
