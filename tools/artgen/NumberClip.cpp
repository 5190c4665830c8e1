/*
 * Renders the numbers from 0 to maxN as frames of one clip and writes it as a .vclip under the
 * asset directory's clips folder. The style name is first turned into a text look with an
 * alignment and a box height, which then size both the clip and its cells. Digit styles are
 * measured, given a cell of their own width and drawn; the tally style skips text and builds its
 * strokes by hand. Frames are added strictly in counting order, and zero gets a frame even when it
 * shows nothing, because a number is found by its frame position.
 */
#include "NumberClip.h"

#include "ClipBuilder.h"
#include "FontSet.h"
#include "Paint.h"

#include <cmath>
#include <stdexcept>

namespace artgen {

namespace {

struct Look {
    paint::TextStyle text;
    paint::Align align;
    double boxH;
};

Look lookFor(const std::string& style) {
    Look l{};
    l.text.bold = true;
    l.text.outline = 2;
    l.text.outlineColour = paint::hex(0x1a1a22);
    l.text.shadow = 1.5;
    l.align = paint::Align::Left;
    if (style == "white" || style == "whiteRight") {
        l.text.size = 22;
        l.text.fill = paint::hex(0xffffff);
        if (style == "whiteRight")
            l.align = paint::Align::Right;
    } else if (style == "score" || style == "target") {
        l.text.size = 26;
        l.text.fill = paint::hex(0xfff3c4);
    } else if (style == "small") {
        l.text.size = 18;
        l.text.fill = paint::hex(0xd9f0ff);
        l.text.outline = 1.6;
    } else if (style == "big") {
        l.text.size = 64;
        l.text.fill = paint::hex(0xffd24a);
        l.text.outline = 3.5;
        l.text.outlineColour = paint::hex(0x4a2a00);
        l.text.shadow = 3;
        l.align = paint::Align::Centre;
    } else if (style == "tally") {
        // Tally draws no glyphs; this size only feeds the box height below, 26 * 1.05 + 4 + 4 =
        // 35.3, so 36.
        l.text.size = 26;
    } else {
        throw std::runtime_error("unknown number style " + style);
    }
    // Leaves room for the glyphs, the outline above and below, and 4 units to spare. White digits
    // of size 22 with outline 2 give 23.1 + 4 + 4 = 31.1, rounded up to 32.
    l.boxH = std::ceil(l.text.size * 1.05 + 2 * l.text.outline + 4);
    return l;
}

void targetEmblem(cairo_t* cr, double cx, double cy, double r) {
    const paint::Rgb rings[3] = {paint::hex(0xffffff), paint::hex(0xd62d2d), paint::hex(0xffffff)};
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // The discs shrink to r, 0.7 r and 0.4 r, and each covers the middle of the one before, so
        // the larger ones must come first to be left as rings.
        cairo_arc(cr, cx, cy, r * (1 - i * 0.3), 0, 2 * M_PI);
        paint::source(cr, rings[i]);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.1, 0.1, 0.12, 0.9);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, r * 0.18, 0, 2 * M_PI);
    paint::source(cr, paint::hex(0xd62d2d));
    cairo_fill(cr);
}

void tally(ClipBuilder& clip, int n, double boxH) {
    if (n == 0) {
        // Zero has no strokes but still takes up a frame, or the later counts would all sit one
        // frame too early.
        clip.emptyFrame();
        return;
    }
    // A bundle spans four steps of 6 plus the gap, 32 in all. Seven strokes make one bundle and
    // two singles: 32 + 12 + 8 = 52 wide.
    constexpr double step = 6, bundleGap = 8, bundleW = 4 * step + bundleGap;
    const int bundles = n / 5, rest = n % 5;
    const double w = bundles * bundleW + rest * step + 8;
    cairo_t* cr = clip.newFrame(static_cast<int>(std::ceil(w)), static_cast<int>(boxH));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Each line is stroked twice along the same path, wide and dark, then narrow and light, which
    // leaves a dark edge of 1.2 on either side.
    auto stroke = [&](double x0, double y0, double x1, double y1) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_set_source_rgba(cr, 0.08, 0.08, 0.1, 0.85);
        cairo_set_line_width(cr, 5);
        cairo_stroke_preserve(cr);
        paint::source(cr, paint::hex(0xfff3c4));
        cairo_set_line_width(cr, 2.6);
        cairo_stroke(cr);
    };
    const double top = 4, bottom = boxH - 4;
    for (int i = 0; i < n; ++i) {
        // The fifth stroke of a bundle crosses the four upright ones. For i = 4 it runs from x = 1
        // to x = 25 over uprights at 4, 10, 16 and 22; i = 5 starts the next bundle at x = 36.
        const int b = i / 5, k = i % 5;
        const double bx = 4 + b * bundleW;
        if (k < 4)
            stroke(bx + k * step, top, bx + k * step, bottom);
        else
            stroke(bx - 3, bottom - 3, bx + 3 * step + 3, top + 3);
    }
}

} // namespace

void makeNumberClip(const std::string& assetDir, const std::string& name, int maxN, const std::string& style,
                    bool trailingEmpty) {
    if (maxN < 0 || maxN > 100000)
        throw std::runtime_error(name + ": number range out of bounds");
    const Look look = lookFor(style);
    FontSet fonts;
    // Measuring text needs a context, and the clip's size must be known before it has any frames,
    // so a one-pixel surface stands in; nothing is drawn on it.
    cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* measureCr = cairo_create(probe);
    double widest = 0, unusedH = 0;
    paint::measure(measureCr, fonts, look.text, std::to_string(maxN), widest, unusedH);
    // The emblem takes a square as wide as the box is high, and zero width in the other styles, so
    // the same cell formula serves them all.
    const double emblem = style == "target" ? look.boxH : 0;
    const int boxH = static_cast<int>(look.boxH);
    ClipBuilder clip(name, static_cast<int>(std::ceil(widest + emblem + 6)), boxH);
    for (int n = 0; n <= maxN; ++n) {
        if (style == "tally") {
            tally(clip, n, look.boxH);
            continue;
        }
        const std::string s = std::to_string(n);
        double w = 0, h = 0;
        paint::measure(measureCr, fonts, look.text, s, w, h);
        const int cellW = static_cast<int>(std::ceil(w + emblem + 6));
        // The alignment is done by shifting the whole cell against the origin: a centred cell 80
        // wide starts at -40, a right-aligned one at -80. The text inside is therefore drawn left
        // aligned in every style.
        const double dx = look.align == paint::Align::Centre  ? -cellW / 2.0
                          : look.align == paint::Align::Right ? -cellW
                                                              : 0;
        cairo_t* cr = clip.newFrame(cellW, boxH, dx, 0);
        if (emblem > 0)
            targetEmblem(cr, emblem / 2, look.boxH / 2, emblem * 0.4);
        paint::text(cr, fonts, look.text, s, emblem + 2, look.boxH / 2, paint::Align::Left);
    }
    if (trailingEmpty)
        clip.emptyFrame();
    cairo_destroy(measureCr);
    cairo_surface_destroy(probe);
    clip.write(assetDir + "/clips/" + name + ".vclip");
}

} // namespace artgen
