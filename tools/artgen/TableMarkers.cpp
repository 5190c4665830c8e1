// Table markers and overlays. These clips stand at the screen's origin (0, 0) and draw their art at the
// place each frame points to, so one control can mark different seats:
//  WhoIsFirst / WhoIsFirstx4: the turn marker, a glowing strip along the side of the seat whose turn it is;
//  WhoIsDealer / WhoIsDealerx4 / WhoIsDealerMulti: the dealer's deck token beside that seat (the online
//  match keeps its buttons lower on the right, so its own seat's token stands higher);
//  ClickToTheCard: the choose-a-card hint, a pointing hand over the player's cards;
//  StartAnimation: the start overlay and its closing animation;
//  TotalMaskPicture: the dimming tap mask behind the results;
//  PlayerPlus3 / Player7x4Plus3: the most-cards bonus flying to the seat that gets it.
#include "ClipBuilder.h"
#include "FontSet.h"
#include "Paint.h"
#include "Suits.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {
namespace {

// Draws vector art into numbered clip frames and writes each clip to a .vclip file under
// dir/clips. Each draw function builds a ClipBuilder for an 800 x 480 screen, adds frames in a
// fixed order and then calls write. Frame numbers count from 1 and depend on that order, so blank
// frames pad the gaps and an extra frame early on would shift all later ones. An animated frame
// starts with newFrame and grows by addCell. Helpers work in screen coordinates or around their
// own origin, and callers translate the cell to suit.
constexpr int kScreenW = 800, kScreenH = 480;

// Top-left corner and size in screen pixels. The longer side tells glowStrip which way the strip
// runs.
struct Strip {
    double x, y, w, h;
};

// Seats: 0 bottom, 1 top (two players) / 1 right, 2 top, 3 left (four players).
Strip stripFor(int seat, bool four) {
    // Seat 1 is the top seat here but the right-hand seat with four players, so the flag must
    // match the numbering the seat comes from.
    if (!four)
        return seat == 0 ? Strip{100, 462, 600, 18} : Strip{100, 0, 600, 18};
    switch (seat) {
    case 0:
        return {100, 462, 600, 18};
    case 1:
        return {782, 100, 18, 240};
    case 2:
        return {100, 0, 600, 18};
    // Seat 3, and any number outside 0 to 2, gets the left edge.
    default:
        return {0, 100, 18, 240};
    }
}

// Expects screen coordinates: the strip's position against the middle of the screen decides which
// way is outward, so callers translate the context instead of passing a strip moved to the cell's
// origin.
void glowStrip(cairo_t* cr, const Strip& s, double strength) {
    const bool horizontal = s.w > s.h;
    const double cx = s.x + s.w / 2, cy = s.y + s.h / 2;
    cairo_pattern_t* p = horizontal ? cairo_pattern_create_linear(s.x, 0, s.x + s.w, 0)
                                    : cairo_pattern_create_linear(0, s.y, 0, s.y + s.h);
    // The end stops have zero alpha, so the glow fades out along its length and shows no hard
    // ends; only the middle stop follows the strength.
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.82, 0.3, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.86, 0.35, 0.85 * strength);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.82, 0.3, 0);
    cairo_new_path(cr);
    paint::roundedRect(cr, s.x, s.y, s.w, s.h, std::min(s.w, s.h) / 2);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to a source pattern, so this only drops the one held
    // here.
    cairo_pattern_destroy(p);
    // A bright core line and a pointer in the middle.
    cairo_new_path(cr);
    if (horizontal) {
        // The core line runs 3 pixels in from the screen's edge: y 3 for the top strip, 462 + 18 -
        // 3 = 477 for the bottom one.
        const double ly = s.y < kScreenH / 2 ? s.y + 3 : s.y + s.h - 3;
        cairo_move_to(cr, s.x + s.w * 0.15, ly);
        cairo_line_to(cr, s.x + s.w * 0.85, ly);
    } else {
        const double lx = s.x < kScreenW / 2 ? s.x + 3 : s.x + s.w - 3;
        cairo_move_to(cr, lx, s.y + s.h * 0.15);
        cairo_line_to(cr, lx, s.y + s.h * 0.85);
    }
    cairo_set_source_rgba(cr, 1, 0.97, 0.8, 0.9 * strength);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The triangle below is drawn pointing down, which suits the bottom seat as it is. The left
    // strip turns it by +90 degrees, the right by -90 and the top by 180, so it points off the
    // screen towards its seat.
    if (!horizontal)
        cairo_rotate(cr, s.x < kScreenW / 2 ? M_PI / 2 : -M_PI / 2);
    else if (s.y < kScreenH / 2)
        cairo_rotate(cr, M_PI);
    cairo_move_to(cr, -10, -4);
    cairo_line_to(cr, 10, -4);
    cairo_line_to(cr, 0, 7);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 0.95, 0.7, strength);
    cairo_fill(cr);
    cairo_restore(cr);
}

// One looping pulse of a seat's strip.
void turnFrame(ClipBuilder& clip, int seat, bool four) {
    const Strip s = stripFor(seat, four);
    // Leaves room for antialiased edges. Strips touch the screen's edge, so the padded cell starts
    // or ends 2 pixels outside it.
    const int pad = 2;
    for (int i = 0; i < 12; ++i) {
        const int w = static_cast<int>(s.w) + 2 * pad, h = static_cast<int>(s.h) + 2 * pad;
        cairo_t* cr =
            i == 0 ? clip.newFrame(w, h, s.x - pad, s.y - pad) : clip.addCell(w, h, s.x - pad, s.y - pad);
        // Maps screen coordinates into the cell: the strip's corner (s.x, s.y) lands at (pad,
        // pad).
        cairo_translate(cr, pad - s.x, pad - s.y);
        // Strength runs from 1.0 at cell 0 down to 0.3 at cell 6 and back. Cell 12 would equal
        // cell 0, so the loop closes without a jump or a doubled cell.
        glowStrip(cr, s, 0.65 + 0.35 * std::cos(i * 2 * M_PI / 12));
    }
    clip.setLoop(true);
}

// The new-match frame: the strips of every seat light in turn while the first player is drawn.
void choosingFrame(ClipBuilder& clip, int seats, bool four) {
    // Two seats give 10 cells and four give 20, all in one frame; the cell's size and place change
    // with the seat.
    const int perSeat = 5;
    for (int i = 0; i < seats * perSeat; ++i) {
        const int seat = i / perSeat;
        const Strip s = stripFor(seat, four);
        const int w = static_cast<int>(s.w) + 4, h = static_cast<int>(s.h) + 4;
        cairo_t* cr = i == 0 ? clip.newFrame(w, h, s.x - 2, s.y - 2) : clip.addCell(w, h, s.x - 2, s.y - 2);
        cairo_translate(cr, 2 - s.x, 2 - s.y);
        // Half a step is added so the five cells rise and fall evenly: about 0.50, 0.75, 0.85,
        // 0.75, 0.50. The strip never goes fully dark during its turn.
        glowStrip(cr, s, 0.35 + 0.5 * std::sin((i % perSeat + 0.5) * M_PI / perSeat));
    }
    clip.setLoop(true);
}

void drawTurnMarkers(const std::string& dir) {
    for (const bool four : {false, true}) {
        const int seats = four ? 4 : 2;
        // Seat n's pulse is frame first + 20 n: 28 and 48 with two players, 34, 54, 74 and 94 with
        // four. Whoever picks the frame by number relies on these values.
        const int first = four ? 34 : 28;
        const int last = first + 20 * seats - 1;
        ClipBuilder clip(four ? "WhoIsFirstx4" : "WhoIsFirst", kScreenW, kScreenH);
        clip.emptyFrame();
        choosingFrame(clip, seats, four);
        // Stops one short, so that the next newFrame becomes frame first.
        while (clip.frameCount() < first - 1)
            clip.emptyFrame();
        for (int seat = 0; seat < seats; ++seat) {
            turnFrame(clip, seat, four);
            // Fills up to the frame before the next seat's. After seat 0 of two the count is 47,
            // so seat 1 starts at 48; the last seat is padded too, and the clip ends at frame 67,
            // or 113 with four players.
            while (clip.frameCount() < first + 20 * (seat + 1) - 1 && clip.frameCount() < last)
                clip.emptyFrame();
        }
        clip.write(dir + "/clips/" + (four ? "WhoIsFirstx4" : "WhoIsFirst") + ".vclip");
    }
}

// A gold token with a small fanned deck on it.
void dealerToken(cairo_t* cr, double cx, double cy) {
    paint::softShadow(cr, cx - 17, cy - 15, 34, 34, 17, 3, 0.4);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 18, 0, 2 * M_PI);
    // The inner circle sits up and to the left of the centre, which makes the light seem to come
    // from there.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - 6, cy - 7, 2, cx, cy, 19);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.93, 0.6);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.75, 0.52, 0.1);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    paint::source(cr, paint::hex(0x5a3b05));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Drawn left to right, so the right-hand card lies on top; the heart added after the loop is
    // placed on that card.
    for (int k = -1; k <= 1; ++k) {
        cairo_save(cr);
        cairo_translate(cr, cx + k * 4, cy + 2);
        cairo_rotate(cr, k * 0.3);
        cairo_new_path(cr);
        paint::roundedRect(cr, -6, -9, 12, 17, 2);
        paint::source(cr, paint::hex(0xffffff));
        cairo_fill_preserve(cr);
        paint::source(cr, paint::hex(0x555555));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    suits::pip(cr, suits::Hearts, cx + 4.5, cy + 2, 7, paint::hex(0xcc1426));
}

void drawDealerMarkers(const std::string& dir) {
    // The token's centre, unlike Strip, which holds a corner.
    struct P {
        double x, y;
    };
    struct Variant {
        const char* name;
        // The order fixes the frame numbers: frame 1 is blank and seat n is frame n + 2. It
        // follows the seat numbering of stripFor.
        std::vector<P> seats;
    };
    // Each beside its seat and clear of the buttons in the right-hand column.
    const Variant variants[] = {
        {"WhoIsDealer", {{730, 420}, {560, 90}}},
        {"WhoIsDealerx4", {{690, 430}, {712, 268}, {640, 52}, {65, 60}}},
        {"WhoIsDealerMulti", {{650, 305}, {560, 90}}},
    };
    for (const auto& v : variants) {
        ClipBuilder clip(v.name, kScreenW, kScreenH);
        clip.emptyFrame();
        for (const P& p : v.seats) {
            // The token's radius is 18 plus half its outline, which leaves about 5 pixels around
            // it in the 48-pixel cell for the shadow.
            cairo_t* cr = clip.newFrame(48, 48, p.x - 24, p.y - 24);
            dealerToken(cr, 24, 24);
        }
        clip.write(dir + "/clips/" + v.name + ".vclip");
    }
}

// A cartoon pointing hand (index finger down), tip at (0, 0).
void pointingHand(cairo_t* cr, double scale) {
    cairo_save(cr);
    // With the fingertip at the origin, any scale keeps the tip on the touched point. Line widths
    // scale as well.
    cairo_scale(cr, scale, scale);
    cairo_new_path(cr);
    cairo_move_to(cr, -5, 0);
    cairo_curve_to(cr, -6, -10, -6, -24, -6, -30);
    cairo_curve_to(cr, -16, -32, -20, -40, -20, -50);
    cairo_line_to(cr, 16, -50);
    cairo_curve_to(cr, 18, -40, 16, -34, 14, -28);
    cairo_curve_to(cr, 14, -24, 8, -22, 6, -26);
    cairo_curve_to(cr, 6, -18, 6, -8, 5, 0);
    cairo_curve_to(cr, 3, 3, -3, 3, -5, 0);
    cairo_close_path(cr);
    paint::source(cr, paint::hex(0xffffff));
    cairo_fill_preserve(cr);
    paint::source(cr, paint::hex(0x1d2430));
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    for (double x : {-12.0, -3.0, 6.0}) {
        cairo_move_to(cr, x, -48);
        cairo_line_to(cr, x, -38);
    }
    // This width also applies to the cuff's outline below, which sets none of its own.
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_new_path(cr);
    paint::roundedRect(cr, -22, -62, 40, 12, 3);
    paint::source(cr, paint::hex(0x3a7bd5));
    cairo_fill_preserve(cr);
    paint::source(cr, paint::hex(0x1d2430));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawHint(const std::string& dir) {
    ClipBuilder clip("ClickToTheCard", kScreenW, kScreenH);
    clip.emptyFrame();
    const double tipX = 400, tipY = 372;
    for (int i = 0; i < 24; ++i) {
        const double t = i / 24.0;
        // The hand is 10 pixels up at cell 0 and touches at cell 12, where the lift is 0.
        const double lift = 10 * (0.5 + 0.5 * std::cos(t * 2 * M_PI));
        // The tip lies at (60, 95) in the cell. That leaves 95 pixels above for the hand and its
        // lift, and 35 below, just enough for the ripple's largest radius of about 31 plus half
        // its line; a wider ripple needs a bigger cell.
        cairo_t* cr = i == 0 ? clip.newFrame(120, 130, tipX - 60, tipY - 95)
                             : clip.addCell(120, 130, tipX - 60, tipY - 95);
        cairo_translate(cr, 60, 95);
        // Ripple where the finger touches.
        const double ripple = std::fmod(t + 0.5, 1.0);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 6 + 26 * ripple, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 0.9, 0.4, 0.8 * (1 - ripple));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // Comes after the ring, so that only the hand moves and the ring stays at the touch point.
        cairo_translate(cr, 0, -lift);
        cairo_save(cr);
        cairo_translate(cr, 3, 4);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        pointingHand(cr, 1.0);
        cairo_restore(cr);
        pointingHand(cr, 1.0);
    }
    clip.setLoop(true);
    clip.write(dir + "/clips/ClickToTheCard.vclip");
}

void startBadge(cairo_t* cr, double scale, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, kScreenW / 2.0, kScreenH / 2.0);
    cairo_scale(cr, scale, scale);
    // The badge is drawn into a group and faded as one picture. Fading each shape on its own would
    // let the cards show through the button and through one another.
    cairo_push_group(cr);
    // A fan of three cards behind a round play button.
    for (int k = -1; k <= 1; ++k) {
        cairo_save(cr);
        // The cards turn about a point 40 below the centre and stand 85 above it, so they spread
        // at the top and stay together at the bottom, behind the button.
        cairo_translate(cr, 0, 40);
        cairo_rotate(cr, k * 0.3);
        cairo_translate(cr, 0, -85);
        paint::softShadow(cr, -36, -50, 72, 100, 6, 3, 0.35);
        cairo_new_path(cr);
        paint::roundedRect(cr, -36, -50, 72, 100, 6);
        paint::fillVertical(cr, -50, 50, paint::hex(0xffffff), paint::hex(0xeeeae0));
        paint::source(cr, paint::hex(0x666666));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        const suits::Suit s = k == -1 ? suits::Spades : (k == 0 ? suits::Hearts : suits::Diamonds);
        suits::pip(cr, s, 0, -8, 34, suits::isRed(s) ? paint::hex(0xcc1426) : paint::hex(0x17171c));
        cairo_restore(cr);
    }
    paint::softShadow(cr, -42, 8, 84, 84, 42, 5, 0.45);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 48, 42, 0, 2 * M_PI);
    paint::fillVertical(cr, 6, 90, paint::hex(0x6fe07a), paint::hex(0x1d8a3a));
    paint::source(cr, paint::hex(0xffffff));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The triangle reaches from -12 to 22, not evenly about 0, because that puts its centre of
    // mass near the button's middle.
    cairo_move_to(cr, -12, 28);
    cairo_line_to(cr, 22, 48);
    cairo_line_to(cr, -12, 68);
    cairo_close_path(cr);
    paint::source(cr, paint::hex(0xffffff));
    cairo_fill(cr);
    // Its words are a caption laid over the overlay by the table, in the current language.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void drawStartOverlay(const std::string& dir) {
    ClipBuilder clip("StartAnimation", kScreenW, kScreenH);
    clip.emptyFrame();
    // Frame 2: waiting for the tap. Frame 3: the closing animation, which ends showing nothing.
    cairo_t* cr = clip.newFrame(kScreenW, kScreenH);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_paint(cr);
    startBadge(cr, 1.0, 1.0);
    const int steps = 6;
    // Counts from 1, as frame 2 already shows the state at t = 0. The first cell is therefore a
    // step into the fade, with the dimming at about 0.29.
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        cr = i == 1 ? clip.newFrame(kScreenW, kScreenH) : clip.addCell(kScreenW, kScreenH);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35 * (1 - t));
        cairo_paint(cr);
        // At the last step both the dimming and the badge's alpha reach 0, so the badge is left
        // out and the cell is blank.
        if (i < steps)
            startBadge(cr, 1.0 + 0.5 * t, 1 - t);
    }
    clip.emptyFrame();
    clip.write(dir + "/clips/StartAnimation.vclip");

    // Has no blank first frame, unlike the other clips here: the mask itself is frame 1.
    ClipBuilder mask("TotalMaskPicture", kScreenW, kScreenH);
    cr = mask.newFrame(kScreenW, kScreenH);
    cairo_set_source_rgba(cr, 0.02, 0.03, 0.06, 0.45);
    cairo_paint(cr);
    mask.write(dir + "/clips/TotalMaskPicture.vclip");
}

// Centred on the origin so that bonusFlight can scale it in place. Gold is used for "+3" and grey
// for the "=" badge.
void bonusBadge(cairo_t* cr, const FontSet& fonts, const std::string& text, bool gold) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 34, 0, 2 * M_PI);
    if (gold)
        paint::fillVertical(cr, -34, 34, paint::hex(0xffe27a), paint::hex(0xd08a12));
    else
        paint::fillVertical(cr, -34, 34, paint::hex(0xc8d0da), paint::hex(0x6b7684));
    paint::source(cr, paint::hex(0xffffff));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    paint::TextStyle st;
    st.size = 30;
    st.outline = 2.5;
    st.outlineColour = gold ? paint::hex(0x6a3c00) : paint::hex(0x2a3038);
    paint::text(cr, fonts, st, text, 0, 0, paint::Align::Centre);
}

void bonusFlight(ClipBuilder& clip, const FontSet& fonts, double toX, double toY, const std::string& text,
                 bool gold) {
    const int cells = 30;
    for (int i = 0; i < cells; ++i) {
        // Dividing by cells - 1 makes the last cell land exactly on t = 1, at the target.
        const double t = static_cast<double>(i) / (cells - 1);
        double x = 400, y = 240, scale = 1, alpha = 1;
        if (t < 0.25) {
            // Pops in with an overshoot: 0.3 at t = 0, a peak of about 1.2 near t = 0.16, and back
            // to exactly 1 at t = 0.25, where the hold begins. At the peak the badge reaches about
            // 43 pixels from its centre, and the cell allows 48.
            scale = 0.3 + 2.8 * t + 0.5 * std::sin(t * 4 * M_PI);
            alpha = std::min(1.0, t * 6);
        } else if (t > 0.55) {
            // Runs from 0 to 1 over the flight, cells 16 to 29. The badge arrives at half size and
            // alpha 0.4. For "=" the target is the starting point, so it only shrinks and fades
            // where it stands.
            const double u = (t - 0.55) / 0.45;
            x = 400 + (toX - 400) * u;
            y = 240 + (toY - 240) * u;
            scale = 1 - 0.5 * u;
            alpha = 1 - 0.6 * u * u;
        }
        cairo_t* cr = i == 0 ? clip.newFrame(96, 96, x - 48, y - 48) : clip.addCell(96, 96, x - 48, y - 48);
        cairo_translate(cr, 48, 48);
        cairo_scale(cr, scale, scale);
        cairo_push_group(cr);
        bonusBadge(cr, fonts, text, gold);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    clip.addCell(1, 1); // ends showing nothing
}

void drawBonus(const std::string& dir) {
    FontSet fonts;
    ClipBuilder clip("PlayerPlus3", kScreenW, kScreenH);
    clip.emptyFrame();
    bonusFlight(clip, fonts, 60, 385, "+3", true); // frame 2: the player at the bottom
    // The gaps differ: 36 frames from 2 to 38, then 37 from 38 to 75. A single step size would not
    // give these numbers.
    while (clip.frameCount() < 37)
        clip.emptyFrame();
    bonusFlight(clip, fonts, 60, 30, "+3", true); // frame 38: the opponent at the top
    while (clip.frameCount() < 74)
        clip.emptyFrame();
    bonusFlight(clip, fonts, 400, 240, "=", false); // frame 75: nobody gets the bonus
    clip.write(dir + "/clips/PlayerPlus3.vclip");

    // The four-player table's: to each seat's deal counter from frame 2 + 36 x seat, "=" from 146.
    ClipBuilder four("Player7x4Plus3", kScreenW, kScreenH);
    four.emptyFrame();
    // Indexed by seat as in stripFor: bottom, right, top, left.
    const double toX[4] = {398, 715, 398, 92};
    const double toY[4] = {318, 192, 62, 192};
    for (int seat = 0; seat < 4; ++seat) {
        // Pads before each flight, not after. For seat 0 the count is already 1, so nothing is
        // added; the flights land on frames 2, 38, 74 and 110.
        while (four.frameCount() < 1 + 36 * seat)
            four.emptyFrame();
        bonusFlight(four, fonts, toX[seat], toY[seat], "+3", true);
    }
    while (four.frameCount() < 145)
        four.emptyFrame();
    bonusFlight(four, fonts, 400, 240, "=", false);
    four.write(dir + "/clips/Player7x4Plus3.vclip");
}

// The registered name need not be the only clip a function writes: this one also writes
// WhoIsFirstx4, the dealer's writes three clips, the start overlay's adds TotalMaskPicture and the
// bonus adds Player7x4Plus3.
const Registrar turn("WhoIsFirst", drawTurnMarkers);
const Registrar dealer("WhoIsDealer", drawDealerMarkers);
const Registrar hint("ClickToTheCard", drawHint);
const Registrar start("StartAnimation", drawStartOverlay);
const Registrar bonus("PlayerPlus3", drawBonus);

} // namespace
} // namespace artgen
