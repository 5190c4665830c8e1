/*
 * Paints the translucent boxes and outlined captions that the menu backdrops are assembled from.
 * Each function draws at once on the caller's cairo context, in its current coordinates, so later
 * calls lie over earlier ones: a panel comes first, then its stripes or frame, then the labels.
 */
#include "MenuLabels.h"

#include "FontSet.h"
#include "Paint.h"

namespace artgen::menulabels {

void panel(cairo_t* cr, double x, double y, double w, double h) {
    paint::softShadow(cr, x + 2, y + 3, w, h, 16, 5, 0.45);
    cairo_new_path(cr);
    paint::roundedRect(cr, x, y, w, h, 16);
    cairo_set_source_rgba(cr, 0.03, 0.08, 0.2, 0.62);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.65, 0.82, 1.0, 0.55);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void stripe(cairo_t* cr, double x, double y, double w, double h) {
    cairo_new_path(cr);
    paint::roundedRect(cr, x, y, w, h, 8);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.07);
    cairo_fill(cr);
}

// The border is centred on the box's edge and reaches one pixel inward, so drawSettings passes 164
// x 100 for a 160 x 96 preview.
void frame(cairo_t* cr, double x, double y, double w, double h) {
    cairo_new_path(cr);
    paint::roundedRect(cr, x, y, w, h, 4);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.95, 0.9, 0.7, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void title(cairo_t* cr, const FontSet& fonts, const std::string& text, double x, double cy) {
    paint::TextStyle st;
    st.size = 36;
    st.fill = paint::hex(0xffe27a);
    st.outline = 3;
    st.outlineColour = paint::hex(0x5a3404);
    st.shadow = 3;
    paint::textFit(cr, fonts, st, text, x, cy, paint::Align::Centre, 420);
}

void label(cairo_t* cr, const FontSet& fonts, const std::string& text, double x, double cy, double size,
           int align, double maxWidth) {
    paint::TextStyle st;
    st.size = size;
    st.fill = paint::hex(0xffffff);
    // Row names of size 22 get the thicker outline; 20 and below get the thin one.
    st.outline = size > 20 ? 2 : 1.2;
    st.outlineColour = paint::hex(0x10131a);
    st.shadow = 1.2;
    // The sign of align decides whether x is the left edge, centre or right edge.
    const auto a = align < 0 ? paint::Align::Left : align > 0 ? paint::Align::Right : paint::Align::Centre;
    paint::textFit(cr, fonts, st, text, x, cy, a, maxWidth);
}

} // namespace artgen::menulabels
