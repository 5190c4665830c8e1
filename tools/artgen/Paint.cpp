/*
 * Provides the colour, shape, noise and text routines that paint on a caller's cairo context, plus
 * a grain pass that edits an image surface's pixels directly. Shapes are built as paths and then
 * filled or stroked; fillVertical keeps the path so that a rim can follow, while a plain fill or
 * stroke uses it up. Measuring and drawing text go through the same font setup, so measured sizes
 * match what is drawn. The noise functions build on one integer hash, with no stored state, so
 * equal coordinates and seed give equal results.
 */
#include "Paint.h"

#include "FontSet.h"

#include <algorithm>
#include <cmath>

namespace artgen::paint {

// Reads 0xRRGGBB and ignores the top byte. 0xffd24a becomes about 1.0, 0.82, 0.29.
Rgb hex(std::uint32_t rgb) {
    return Rgb{((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

// Linear per channel: t = 0 gives a, t = 1 gives b. t is not clamped, so values outside that range
// run past the two colours.
Rgb mix(Rgb a, Rgb b, double t) {
    return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb lighten(Rgb c, double t) {
    return mix(c, Rgb{1, 1, 1}, t);
}
Rgb darken(Rgb c, double t) {
    return mix(c, Rgb{0, 0, 0}, t);
}

void source(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void dotRing(cairo_t* cr, double cx, double cy, double r, int lead, Rgb colour, double dot) {
    for (int i = 0; i < 12; ++i) {
        // Dot 0 sits at the top and the others follow clockwise, 30 degrees apart, since y grows
        // downwards.
        const double a = i * M_PI / 6 - M_PI / 2;
        // Counts how many places a dot trails the lead. With lead 2, dot 0 has age 2 and dot 3 has
        // age 11; adding 12 keeps the remainder from going negative for a lead of 0 or more. The
        // oldest dot loses 0.11 from its size factor, so dot has to be larger than that, and its
        // opacity stops at 0.15.
        const int age = (lead - i + 12) % 12;
        cairo_new_path(cr);
        cairo_arc(cr, cx + r * std::cos(a), cy + r * std::sin(a), r * (dot - age * 0.01), 0, 2 * M_PI);
        source(cr, colour, std::max(0.15, 1.0 - age * 0.08));
        cairo_fill(cr);
    }
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius over half the shorter side would make the corner arcs overlap, so it is capped
    // there; a negative one gives square corners.
    r = std::max(0.0, std::min(r, std::min(w, h) / 2));
    // Starts a separate piece of path; otherwise cairo would draw a line from the current point to
    // the first arc. Earlier path pieces are kept, so callers wanting only this shape clear the
    // path first.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void softShadow(cairo_t* cr, double x, double y, double w, double h, double r, double blur, double alpha) {
    // Layers go from the widest to the narrowest and their faint alphas add up inwards. Blur 10
    // with alpha 0.6 makes 20 layers of 0.03, spreading from 10 down to 0.5, and reaches about
    // 0.46 in the middle. The minimum of two also keeps the divisions below valid when blur is 0.
    const int steps = std::max(2, static_cast<int>(blur * 2));
    cairo_save(cr);
    for (int i = steps; i >= 1; --i) {
        const double e = blur * i / steps;
        cairo_new_path(cr);
        roundedRect(cr, x - e, y - e, w + 2 * e, h + 2 * e, r + e);
        cairo_set_source_rgba(cr, 0, 0, 0, alpha / steps);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double r, double rot) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten corners lie 36 degrees apart; even ones are the outer points and odd ones the
        // notches between them.
        const double a = rot - M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 == 0 ? r : r * 0.45;
        if (i == 0)
            cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

void goldStar(cairo_t* cr, double cx, double cy, double r) {
    starPath(cr, cx, cy, r);
    fillVertical(cr, cy - r, cy + r, hex(0xfff2a0), hex(0xe09a10));
    source(cr, hex(0x6a3c00));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    // The context takes its own reference to the pattern, so ours can be dropped after the fill.
    // The gradient runs in user space and follows the current transform.
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

namespace {

std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    // The products are meant to wrap; unsigned arithmetic makes that well defined and the same on
    // every platform.
    std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

double lattice(int x, int y, std::uint32_t seed) {
    // Keeps the low 16 bits, giving 0 to 1 with both ends possible. Negative coordinates wrap in
    // the casts and still hash consistently.
    return (hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed) & 0xffff) / 65535.0;
}

} // namespace

void grain(cairo_surface_t* surface, int amount, std::uint32_t seed) {
    // Pending drawing must reach memory before the pixels are touched directly, and cairo must be
    // told of the change afterwards. The loop reads 32-bit pixels with alpha in the top byte.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t px = row[x];
            const int a = static_cast<int>(px >> 24);
            if (a == 0)
                continue;
            // The remainder runs from 0 to 2 * amount and is then centred: amount 6 gives 0 to 12,
            // so -6 to 6. The amount must not be negative.
            const int n =
                static_cast<int>(hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed) %
                                 static_cast<std::uint32_t>(2 * amount + 1)) -
                amount;
            // Colours are premultiplied, so the grain shrinks with the alpha: 6 at alpha 128
            // becomes 3. Each channel is also held at or below the alpha, as a premultiplied pixel
            // requires. The same shift on all three changes brightness, not hue.
            const int d = n * a / 255;
            auto ch = [&](int shift) {
                return static_cast<std::uint32_t>(
                    std::clamp(static_cast<int>((px >> shift) & 0xff) + d, 0, a));
            };
            row[x] = (px & 0xff000000u) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
        }
    }
    cairo_surface_mark_dirty(surface);
}

double valueNoise(double x, double y, std::uint32_t seed) {
    // Floor rather than a plain cast, so that negative positions work: -0.25 belongs to cell -1
    // with fraction 0.75.
    const int xi = static_cast<int>(std::floor(x));
    const int yi = static_cast<int>(std::floor(y));
    double fx = x - xi, fy = y - yi;
    // Eases the fraction so the slope is zero at cell borders, which hides the grid; 0.25 becomes
    // about 0.156.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    const double a = lattice(xi, yi, seed), b = lattice(xi + 1, yi, seed);
    const double c = lattice(xi, yi + 1, seed), d = lattice(xi + 1, yi + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

double fractalNoise(double x, double y, int octaves, std::uint32_t seed) {
    double sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave doubles the frequency and halves the weight, with its own seed so the layers
        // don't share a lattice. Three octaves weigh 1, 0.5 and 0.25, and dividing by their sum of
        // 1.75 keeps the result within 0 to 1. At least one octave is needed, or this divides zero
        // by zero.
        sum += amp * valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101u);
        norm += amp;
        amp *= 0.5;
        x *= 2;
        y *= 2;
    }
    return sum / norm;
}

namespace {

void setFont(cairo_t* cr, const FontSet& fonts, const TextStyle& st) {
    cairo_set_font_face(cr, st.bold ? fonts.bold() : fonts.regular());
    cairo_set_font_size(cr, st.size);
    // Hinting is off so that glyph shapes and metrics are not snapped to whole pixels. The font
    // stays set on the context, so callers wrap this in save and restore.
    cairo_font_options_t* opt = cairo_font_options_create();
    cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, opt);
    cairo_font_options_destroy(opt);
}

// Height of a capital letter: texts are centred on it so that every frame shares one baseline.
double capHeight(cairo_t* cr) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, "H", &e);
    return e.height;
}

} // namespace

void measure(cairo_t* cr, const FontSet& fonts, const TextStyle& st, const std::string& s, double& w,
             double& h) {
    cairo_save(cr);
    setFont(cr, fonts, st);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // The outline reaches its full width beyond the glyphs on both sides: ink 22 wide with outline
    // 2 measures 26. The shadow is not counted.
    w = e.width + 2 * st.outline;
    h = e.height + 2 * st.outline;
    cairo_restore(cr);
}

void text(cairo_t* cr, const FontSet& fonts, const TextStyle& st, const std::string& s, double x, double cy,
          Align align) {
    textFit(cr, fonts, st, s, x, cy, align, 1e9);
}

void textFit(cairo_t* cr, const FontSet& fonts, const TextStyle& st, const std::string& s, double x,
             double cy, Align align, double maxWidth) {
    cairo_save(cr);
    setFont(cr, fonts, st);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    const double full = e.width + 2 * st.outline;
    // Only the width is squeezed, so the height and baseline stay put. Text 200 wide with a limit
    // of 170 is scaled by 0.85; text that fits is never stretched.
    const double sx = full > maxWidth && full > 0 ? maxWidth / full : 1.0;
    const double w = full * sx;
    double left = x;
    if (align == Align::Centre)
        left = x - w / 2;
    else if (align == Align::Right)
        left = x - w;
    // Uses the height of a capital H, not of this text, so "1" and "gy" land on the same baseline.
    const double baseline = cy + capHeight(cr) / 2;
    cairo_translate(cr, left, baseline);
    cairo_scale(cr, sx, 1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Cancels the first glyph's side bearing and leaves room for the outline, so the ink including
    // its outline starts exactly at left.
    const double startX = st.outline - e.x_bearing;
    if (st.shadow > 0) {
        cairo_save(cr);
        cairo_translate(cr, st.shadow, st.shadow);
        cairo_new_path(cr);
        cairo_move_to(cr, startX, 0);
        cairo_text_path(cr, s.c_str());
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_set_line_width(cr, std::max(1.0, st.outline * 2 + 1.5));
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, startX, 0);
    cairo_text_path(cr, s.c_str());
    // The stroke straddles the glyph edge, hence twice the width. The fill comes after it and
    // covers the inner half, leaving the letters at full weight.
    if (st.outline > 0) {
        source(cr, st.outlineColour);
        cairo_set_line_width(cr, st.outline * 2);
        cairo_stroke_preserve(cr);
    }
    source(cr, st.fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace artgen::paint
