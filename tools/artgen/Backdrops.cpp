/*
 * Paints the menu backdrop and the table surfaces onto a cairo image surface. shade() first sets
 * every pixel from a colour function built on seeded noise, so a given surface comes out the same
 * each time; glow, suit symbols and stitching are then drawn over it with cairo. That order
 * matters, because shade() overwrites whatever was there. The target must have 32-bit pixels and
 * be at least kWidth by kHeight.
 */
#include "Backdrops.h"

#include "Paint.h"
#include "Suits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace artgen::backdrops {

using paint::Rgb;

namespace {

// Writes every pixel of the surface from a colour function (opaque).
void shade(cairo_surface_t* s, const std::function<Rgb(int, int)>& fn) {
    // Cairo has to finish pending drawing before the pixels are written directly, and be told
    // afterwards with mark_dirty, or it may work from stale contents.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < kHeight; ++y) {
        // The stride counts bytes, so the row is found before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < kWidth; ++x) {
            const Rgb c = fn(x, y);
            // Brightness factors can push a channel past 1: 1.05 rounds to 268 and is clamped to
            // 255 instead of spilling into the next channel.
            auto ch = [](double v) {
                return static_cast<std::uint32_t>(std::clamp(static_cast<int>(std::lround(v * 255)), 0, 255));
            };
            row[x] = 0xff000000u | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
        }
    }
    cairo_surface_mark_dirty(s);
}

Rgb scale(Rgb c, double f) {
    return Rgb{c.r * f, c.g * f, c.b * f};
}

// Darkens towards the edges.
double vignette(int x, int y, double strength) {
    // Both run from -1 to 1 across the screen. With strength 0.45 the middle of an edge keeps
    // about 0.75 of its brightness and a corner, where the sum is capped, 0.55.
    const double dx = (x - kWidth / 2.0) / (kWidth / 2.0), dy = (y - kHeight / 2.0) / (kHeight / 2.0);
    return 1.0 - strength * std::min(1.0, 0.55 * (dx * dx + dy * dy));
}

// The light pool is an ellipse centred a little above the middle. Squaring t keeps it broad:
// halfway out, only a quarter of the edge colour is mixed in.
void felt(cairo_surface_t* s, Rgb centre, Rgb edge, std::uint32_t seed) {
    shade(s, [&](int x, int y) {
        const double dx = (x - 400) / 420.0, dy = (y - 230) / 300.0;
        const double t = std::min(1.0, std::sqrt(dx * dx + dy * dy));
        const double n = paint::fractalNoise(x / 90.0, y / 90.0, 3, seed) - 0.5;
        const double fibre = paint::valueNoise(x / 1.7, y / 1.7, seed + 7) - 0.5;
        return scale(paint::mix(centre, edge, t * t), 1 + 0.07 * n + 0.05 * fibre);
    });
}

void stitchedBorder(cairo_surface_t* s, Rgb colour) {
    cairo_t* cr = cairo_create(s);
    paint::roundedRect(cr, 10, 10, kWidth - 20, kHeight - 20, 18);
    const double dash[] = {6, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1.6);
    paint::source(cr, colour, 0.35);
    cairo_stroke(cr);
    cairo_destroy(cr);
}

void wood(cairo_surface_t* s) {
    constexpr int plank = 80;
    shade(s, [](int x, int y) {
        const int p = y / plank;
        // Of a plank's 80 rows, 0 to 2 fall below 0.03 and form the groove, and 3 and 4 below 0.06
        // form the lit edge.
        const double within = (y % plank) / static_cast<double>(plank);
        const std::uint32_t seed = 31u + static_cast<std::uint32_t>(p) * 17u;
        // Plank ends at a different place in each row.
        const int joint = 140 + (p * 263) % 520;
        const bool right = x >= joint;
        // The boards on either side of a joint get different seeds, so the grain breaks there.
        const std::uint32_t pieceSeed = seed + (right ? 5u : 0u);
        // The noise is stretched far more along x than y, which makes the grain run lengthwise; it
        // bends the rings by up to about 14 pixels.
        const double warp = paint::fractalNoise(x / 260.0, y / 30.0, 3, pieceSeed) * 14;
        const double ring =
            0.5 + 0.5 * std::sin((y + warp) * 0.55 + paint::valueNoise(x / 80.0, p, pieceSeed) * 6);
        const double fine = paint::valueNoise(x / 3.0, y * 1.3, pieceSeed + 3) - 0.5;
        const Rgb light = paint::hex(0xb98252), dark = paint::hex(0x7b4a27);
        Rgb c = paint::mix(dark, light, 0.35 + 0.4 * ring + 0.15 * paint::valueNoise(x / 400.0, p, seed));
        // The last noise sample depends only on plank and side, so it tints a whole board evenly.
        c = scale(c, (1 + 0.08 * fine) * (0.94 + 0.12 * paint::valueNoise(p, right ? 1 : 0, 9)));
        // Seams: a dark groove at the top of each plank and at its joint, with a lit edge under it.
        if (within < 0.03 || std::abs(x - joint) < 2)
            c = scale(c, 0.45);
        else if (within < 0.06)
            c = scale(c, 1.12);
        return scale(c, vignette(x, y, 0.45));
    });
}

void slate(cairo_surface_t* s) {
    shade(s, [](int x, int y) {
        const double n = paint::fractalNoise(x / 140.0, y / 140.0, 5, 77);
        // Near zero only where the noise crosses 0.5, which traces thin winding lines; the
        // lightening below fades out towards their edges.
        const double vein = std::abs(paint::fractalNoise(x / 220.0, y / 160.0, 4, 91) - 0.5);
        const double fine = paint::valueNoise(x / 2.0, y / 2.0, 13) - 0.5;
        Rgb c = paint::mix(paint::hex(0x222a33), paint::hex(0x3b4652), n);
        if (vein < 0.02)
            c = paint::lighten(c, 0.06 * (1 - vein / 0.02));
        return scale(c, (1 + 0.05 * fine) * vignette(x, y, 0.5));
    });
}

void velvet(cairo_surface_t* s) {
    shade(s, [](int x, int y) {
        // Slanted bands of light, bent by noise. The mix below stays between 0.3 and 0.8, so
        // neither colour appears pure.
        const double sheen =
            0.5 + 0.5 * std::sin((x + y * 0.6) / 160.0 + paint::fractalNoise(x / 200.0, y / 200.0, 3, 5) * 3);
        const double fine = paint::valueNoise(x / 1.5, y / 1.5, 21) - 0.5;
        const Rgb c = paint::mix(paint::hex(0x3c1452), paint::hex(0x6a2a86), 0.3 + 0.5 * sheen);
        return scale(c, (1 + 0.05 * fine) * vignette(x, y, 0.55));
    });
}

} // namespace

void menu(cairo_surface_t* target) {
    shade(target, [](int x, int y) {
        // Runs from 0 at the top left to just under 1 at the bottom right.
        const double t = (x * 0.6 + y) / (kWidth * 0.6 + kHeight);
        const Rgb c = paint::mix(paint::hex(0x1d3f73), paint::hex(0x0f1d3a), t);
        const double n = paint::fractalNoise(x / 160.0, y / 160.0, 3, 3) - 0.5;
        return scale(c, (1 + 0.08 * n) * vignette(x, y, 0.35));
    });
    cairo_t* cr = cairo_create(target);
    // A soft glow behind the middle of the screen.
    cairo_pattern_t* glow = cairo_pattern_create_radial(400, 210, 10, 400, 210, 380);
    // Both stops share one colour and only the alpha falls to 0, so painting the whole surface
    // changes nothing beyond the glow's radius.
    cairo_pattern_add_color_stop_rgba(glow, 0, 0.45, 0.7, 1.0, 0.22);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.45, 0.7, 1.0, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // Faint suit symbols on a slanted grid.
    int i = 0;
    for (int row = -1; row < 12; ++row)
        for (int col = -1; col < 18; ++col, ++i) {
            // Every other row is shifted by half a column. In row -1 the remainder is -1, so that
            // row moves left instead of right, with the same staggering.
            const double x = col * 52 + (row % 2) * 26, y = row * 46;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, -0.25);
            cairo_new_path(cr);
            // The mask keeps the suit in 0 to 3 even for the negative start: row -1, column -1
            // gives -4 & 3 = 0.
            suits::path(cr, static_cast<suits::Suit>((row * 3 + col) & 3), 0, 0, 20);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.045);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    cairo_destroy(cr);
}

// Each felt has its own seed, so their textures differ as well as their colours. Wood is the one
// surface without stitching.
void table(cairo_surface_t* target, Surface s) {
    switch (s) {
    case Surface::GreenFelt:
        felt(target, paint::hex(0x2f8f4e), paint::hex(0x0e4424), 11);
        stitchedBorder(target, paint::hex(0xd8f5d0));
        break;
    case Surface::BlueFelt:
        felt(target, paint::hex(0x2d6fae), paint::hex(0x0d2c55), 12);
        stitchedBorder(target, paint::hex(0xd0e4ff));
        break;
    case Surface::RedFelt:
        felt(target, paint::hex(0xa8303a), paint::hex(0x4c0d16), 13);
        stitchedBorder(target, paint::hex(0xffd8d0));
        break;
    case Surface::Wood:
        wood(target);
        break;
    case Surface::Slate:
        slate(target);
        stitchedBorder(target, paint::hex(0xb8c8d8));
        break;
    case Surface::Velvet:
        velvet(target);
        stitchedBorder(target, paint::hex(0xf0d0ff));
        break;
    }
}

} // namespace artgen::backdrops
