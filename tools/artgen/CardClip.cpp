// The card clip (three deck styles and ten backs) and the card highlight clip drawn over a card's face.
#include "CardBackPainter.h"
#include "CardFacePainter.h"
#include "ClipBuilder.h"
#include "FontSet.h"
#include "Paint.h"

#include <cmath>

namespace artgen {
namespace {

constexpr int kW = CardFacePainter::kWidth;
constexpr int kH = CardFacePainter::kHeight;
// Cards are centred on their origin so that table rotations turn them about their middle; each cell
// carries a small margin for the drop shadow.
constexpr int kMargin = 3;
constexpr int kCellW = kW + 2 * kMargin;
constexpr int kCellH = kH + 2 * kMargin;
constexpr double kDx = -kW / 2.0 - kMargin;
constexpr double kDy = -kH / 2.0 - kMargin;

cairo_t* cardCell(ClipBuilder& clip) {
    cairo_t* cr = clip.newFrame(kCellW, kCellH, kDx, kDy);
    paint::softShadow(cr, kMargin + 0.8, kMargin + 1.4, kW, kH, CardFacePainter::kRadius, 1.6, 0.35);
    cairo_translate(cr, kMargin, kMargin);
    return cr;
}

void drawCards(const std::string& dir) {
    FontSet fonts;
    ClipBuilder clip("Card", kW, kH);
    for (int style = 0; style < 3; ++style) {
        const CardFacePainter painter(fonts, style);
        for (int n = 0; n < 52; ++n)
            painter.draw(cardCell(clip), n);
        for (int unused = 0; unused < 3; ++unused)
            clip.emptyFrame();
    }
    const CardBackPainter backs(fonts);
    for (int b = 0; b < CardBackPainter::kDesigns; ++b)
        backs.draw(cardCell(clip), b);
    clip.write(dir + "/clips/Card.vclip");
}

// Frame 1 nothing, 2 a chosen or pending card (gold), 3 a card of a completed group (green with a tick).
void drawMask(const std::string& dir) {
    ClipBuilder clip("CardMask", kW, kH);
    clip.emptyFrame();
    const paint::Rgb colours[2] = {paint::hex(0xffc928), paint::hex(0x37d67a)};
    for (int k = 0; k < 2; ++k) {
        const int m = 6;
        cairo_t* cr = clip.newFrame(kW + 2 * m, kH + 2 * m, -kW / 2.0 - m, -kH / 2.0 - m);
        const paint::Rgb c = colours[k];
        for (int i = 5; i >= 1; --i) {
            cairo_new_path(cr);
            paint::roundedRect(cr, m - i, m - i, kW + 2 * i, kH + 2 * i, CardFacePainter::kRadius + i);
            paint::source(cr, c, 0.16);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        paint::roundedRect(cr, m + 1, m + 1, kW - 2, kH - 2, CardFacePainter::kRadius - 1);
        paint::source(cr, c, 0.16);
        cairo_fill_preserve(cr);
        paint::source(cr, c, 1);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        if (k == 1) {
            const double cx = m + kW - 12, cy = m + kH - 12;
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, 9, 0, 2 * M_PI);
            paint::source(cr, paint::darken(c, 0.25));
            cairo_fill_preserve(cr);
            paint::source(cr, paint::hex(0xffffff));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            cairo_move_to(cr, cx - 4.5, cy + 0.5);
            cairo_line_to(cr, cx - 1.2, cy + 4);
            cairo_line_to(cr, cx + 4.8, cy - 3.5);
            cairo_set_line_width(cr, 2.4);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        }
    }
    clip.write(dir + "/clips/CardMask.vclip");
}

const Registrar cards("Card", drawCards);
const Registrar mask("CardMask", drawMask);

} // namespace
} // namespace artgen
