/*
 * Paints one card face, choosing the layout from the deck style and the centre from the rank. draw
 * splits the card number into rank and suit, lays the body, adds the corner index and then picks
 * an ace, a grid of pips or a court picture. Ranks count from 0 for the ace, so 1 to 9 are the
 * number cards two to ten and the courts start at 10. The style is fixed at construction, and
 * colour gives every part of a face the same ink for its suit.
 */
#include "CardFacePainter.h"

#include "CourtFigure.h"
#include "FontSet.h"

#include <cmath>
#include <utility>
#include <vector>

namespace artgen {

using paint::Rgb;
using suits::Suit;

namespace {

constexpr double W = CardFacePainter::kWidth;
constexpr double H = CardFacePainter::kHeight;

// Pip places on a grid: x in columns -1, 0, 1 and y from -1 (top) to 1 (bottom).
std::vector<std::pair<double, double>> pipPlaces(int count) {
    using P = std::vector<std::pair<double, double>>;
    // Two columns of three, shared by six, seven and eight; the extra pips of the last two go in
    // the middle column, halfway between rows.
    const P sides6 = {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
    switch (count) {
    case 2:
        return {{0, -1}, {0, 1}};
    case 3:
        return {{0, -1}, {0, 0}, {0, 1}};
    case 4:
        return {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    case 5:
        return {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}};
    case 6:
        return sides6;
    case 7: {
        P p = sides6;
        p.push_back({0, -0.5});
        return p;
    }
    case 8: {
        P p = sides6;
        p.push_back({0, -0.5});
        p.push_back({0, 0.5});
        return p;
    }
    case 9:
    case 10: {
        P p;
        // Four rows a third of the card's grid apart. The two extra pips of a ten at -2/3 and 2/3
        // lie midway between the outer row and its neighbour, while a nine has a single one in the
        // centre.
        for (double y : {-1.0, -1.0 / 3, 1.0 / 3, 1.0}) {
            p.push_back({-1, y});
            p.push_back({1, y});
        }
        if (count == 9)
            p.push_back({0, 0});
        else {
            p.push_back({0, -2.0 / 3});
            p.push_back({0, 2.0 / 3});
        }
        return p;
    }
    // Any other count gives no places, so nothing is drawn for it.
    default:
        return {};
    }
}

} // namespace

CardFacePainter::CardFacePainter(const FontSet& fonts, int style) : fonts_(fonts), style_(style) {}

void CardFacePainter::body(cairo_t* cr, Rgb top, Rgb bottom) {
    cairo_new_path(cr);
    // The half-pixel inset lets the one-pixel border cover whole pixels along the straight sides
    // and end exactly on the card's edge.
    paint::roundedRect(cr, 0.5, 0.5, W - 1, H - 1, kRadius);
    paint::fillVertical(cr, 0, H, top, bottom);
    cairo_set_source_rgba(cr, 0.25, 0.25, 0.3, 0.55);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

Rgb CardFacePainter::colour(Suit s) const {
    // Only the four-colour style separates all suits; the other two fall through to plain red or
    // black.
    if (style_ == 2) {
        switch (s) {
        case suits::Clubs:
            return paint::hex(0x138a3c);
        case suits::Hearts:
            return paint::hex(0xd3192b);
        case suits::Diamonds:
            return paint::hex(0x1a5fc8);
        case suits::Spades:
            return paint::hex(0x151518);
        }
    }
    return suits::isRed(s) ? paint::hex(0xcc1426) : paint::hex(0x17171c);
}

void CardFacePainter::corner(cairo_t* cr, int rank, Suit s, double rankSize, double suitSize,
                             double suitGap) const {
    paint::TextStyle st;
    st.size = rankSize;
    st.fill = colour(s);
    // The offsets scale with the rank size so that larger indexes keep their distance from the
    // edge. A size of 18 puts the rank at about (10, 9.8), and a suit of size 10 with a gap of 2
    // then has its centre at about 23.7.
    const double cx = rankSize * 0.36 + 3.5;
    const double cy = 3 + rankSize * 0.38;
    paint::textFit(cr, fonts_, st, suits::rankLabel(rank), cx, cy, paint::Align::Centre, rankSize * 0.9);
    suits::pip(cr, s, cx, cy + rankSize * 0.38 + suitGap + suitSize / 2, suitSize, colour(s));
}

void CardFacePainter::pips(cairo_t* cr, int rank, Suit s, double size) const {
    const int count = rank + 1;
    // The grid steps are 13.5 and 32 pixels, so columns fall at 22.5, 36 and 49.5 and the outer
    // rows at 18 and 82. The last argument is true only below the middle, and the 0.01 keeps the
    // centre row out of that.
    for (const auto& [gx, gy] : pipPlaces(count)) {
        const double x = W / 2 + gx * 13.5;
        const double y = H / 2 + gy * 32;
        suits::pip(cr, s, x, y, size, colour(s), gy > 0.01);
    }
}

void CardFacePainter::ace(cairo_t* cr, Suit s) const {
    const double size = s == suits::Spades ? 40 : 34;
    if (s == suits::Spades && style_ != 1) {
        // The ace of spades gets its traditional flourish: a ring of fine lines around the pip.
        cairo_new_path(cr);
        cairo_arc(cr, W / 2, H / 2, 24, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.75, 0.6, 0.2, 0.9);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        // Stroking empties the path but keeps the colour, so this inner ring starts afresh in the
        // same gold.
        cairo_arc(cr, W / 2, H / 2, 21.5, 0, 2 * M_PI);
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }
    suits::pip(cr, s, W / 2, H / 2 + (s == suits::Spades ? -1 : 0), size, colour(s));
}

// Builds the double-ended picture from one half-figure drawn twice in a 43 x 84 frame, the second
// time turned upside down.
void CardFacePainter::courtClassic(cairo_t* cr, int rank, Suit s) const {
    const double fx = 14.5, fy = 8, fw = W - 29, fh = H - 16;
    const Rgb robe = suits::isRed(s) ? paint::hex(0xc8283a) : paint::hex(0x2c3f78);
    const Rgb trim = suits::isRed(s) ? paint::hex(0x1f4fa8) : paint::hex(0xc62828);
    cairo_new_path(cr);
    paint::roundedRect(cr, fx, fy, fw, fh, 2.5);
    paint::fillVertical(cr, fy, fy + fh, paint::hex(0xfff6df), paint::hex(0xf6e6bf));
    cairo_set_source_rgba(cr, 0.55, 0.45, 0.2, 0.9);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);

    // Ranks 10, 11 and 12 become kinds 0, 1 and 2, so the order of CourtFigure::Kind must follow
    // the ranks.
    const CourtFigure fig(static_cast<CourtFigure::Kind>(rank - 10), robe, trim);
    // The outer save holds the clip for both halves and the inner ones only their placement. Once
    // all are undone, the dividing line and the small suits can be drawn over the figure.
    cairo_save(cr);
    paint::roundedRect(cr, fx + 0.5, fy + 0.5, fw - 1, fh - 1, 2);
    cairo_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, fx, fy);
    fig.drawHalf(cr, fw, fh / 2);
    cairo_restore(cr);
    cairo_save(cr);
    // With the origin on the frame's bottom right corner, (57.5, 92), a half turn makes x run left
    // and y run up, so the same call fills the lower half.
    cairo_translate(cr, fx + fw, fy + fh);
    cairo_rotate(cr, M_PI);
    fig.drawHalf(cr, fw, fh / 2);
    cairo_restore(cr);
    cairo_restore(cr);
    cairo_move_to(cr, fx, fy + fh / 2);
    cairo_line_to(cr, fx + fw, fy + fh / 2);
    cairo_set_source_rgba(cr, 0.55, 0.45, 0.2, 0.8);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    suits::pip(cr, s, fx + 6, fy + 7, 8, colour(s));
    suits::pip(cr, s, fx + fw - 6, fy + fh - 7, 8, colour(s), true);
}

void CardFacePainter::courtMonogram(cairo_t* cr, int rank, Suit s) const {
    const Rgb c = colour(s);
    const CourtFigure fig(static_cast<CourtFigure::Kind>(rank - 10), c,
                          suits::isRed(s) ? paint::hex(0x1f4fa8) : paint::hex(0xc62828));
    if (style_ == 1) {
        // Jumbo style: a panel in the suit's colour with the headwear over a large letter, bottom right.
        cairo_new_path(cr);
        // The panel starts at x = 27, to the right of the big index and its suit, and the headwear
        // and letter share its middle at x = 47.
        paint::roundedRect(cr, 27, 44, 40, 51, 5);
        paint::fillVertical(cr, 44, 95, paint::lighten(c, 0.2), paint::darken(c, 0.15));
        cairo_set_source_rgba(cr, 0.88, 0.7, 0.25, 1);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        fig.drawHeadwear(cr, 47, 56, 18);
        paint::TextStyle st;
        st.size = 28;
        st.fill = paint::hex(0xffffff);
        paint::text(cr, fonts_, st, suits::rankLabel(rank), 47, 79, paint::Align::Centre);
        return;
    }
    // Four-colour style: a round medallion in the suit's colour with the headwear and the letter.
    cairo_new_path(cr);
    cairo_arc(cr, W / 2, H / 2, 23, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(W / 2 - 6, H / 2 - 8, 2, W / 2, H / 2, 24);
    const Rgb hi = paint::lighten(c, 0.3), lo = paint::darken(c, 0.15);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context keeps its own reference to the pattern, so this one can be dropped as soon as
    // the source is set.
    cairo_pattern_destroy(p);
    cairo_set_source_rgba(cr, 0.88, 0.7, 0.25, 1);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    fig.drawHeadwear(cr, W / 2, H / 2 - 10, 18);
    paint::TextStyle st;
    st.size = 24;
    st.fill = paint::hex(0xffffff);
    paint::text(cr, fonts_, st, suits::rankLabel(rank), W / 2, H / 2 + 8, paint::Align::Centre);
}

void CardFacePainter::draw(cairo_t* cr, int card) const {
    const int rank = suits::rankOf(card);
    const Suit s = suits::suitOf(card);
    cairo_save(cr);
    if (style_ == 0)
        body(cr, paint::hex(0xfffdf8), paint::hex(0xf1ece0));
    else if (style_ == 1)
        body(cr, paint::hex(0xffffff), paint::hex(0xeef1f6));
    else
        body(cr, paint::lighten(colour(s), 0.965), paint::lighten(colour(s), 0.91));

    if (style_ == 1) {
        // Jumbo index: a big rank and suit top left, the suit again large at the bottom right.
        corner(cr, rank, s, 30, 18, 3);
        if (rank < 10) {
            suits::pip(cr, s, 48, 70, rank == 0 ? 42 : 34, colour(s));
        } else
            courtMonogram(cr, rank, s);
        // This early exit must balance the save at the top, or the context would stay one level
        // deep.
        cairo_restore(cr);
        return;
    }

    const double rankSize = style_ == 0 ? 18 : 19;
    corner(cr, rank, s, rankSize, 10, 2);
    cairo_save(cr);
    // A half turn about the card's far corner repeats the index for a card held the other way up:
    // a point at (10, 10) lands at (62, 90).
    cairo_translate(cr, W, H);
    cairo_rotate(cr, M_PI);
    corner(cr, rank, s, rankSize, 10, 2);
    cairo_restore(cr);

    // Nines and tens, ranks 8 and 9, take slightly smaller pips because their rows stand about 21
    // pixels apart instead of 32.
    if (rank == 0)
        ace(cr, s);
    else if (rank < 10)
        pips(cr, rank, s, rank >= 8 ? 13 : 14);
    else if (style_ == 0)
        courtClassic(cr, rank, s);
    else
        courtMonogram(cr, rank, s);
    cairo_restore(cr);
}

} // namespace artgen
