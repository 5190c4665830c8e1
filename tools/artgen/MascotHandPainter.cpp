/*
 * Draws a gloved hand, sometimes holding an object, with one clip frame per gesture. hands() asks
 * handLook() for the shape, place, angle, prop and movement of each frame; listed frames come from
 * a table, and the others are computed from their rank among the unlisted ones. drawHand() then
 * moves the origin to the chosen spot, mirrors and turns it, and paints the prop before the glove
 * so that the fingers cover its lower end. Prop and glove use the hand's own coordinates, with the
 * palm at the origin and the fingers towards negative y.
 */
#include "MascotHandPainter.h"

#include "MascotInk.h"

#include <cmath>

namespace artgen {

using paint::Rgb;

namespace {

// The values index the rows of kExt in drawGlove(), so both must keep the same order. Grip has to
// stay the last one before ShapeCount: handLook() takes its bare gestures from the first
// ShapeCount - 1 values, 0 to 9, and uses Grip for props.
enum Shape { Open, Fist, Point, ThumbUp, Peace, OkSign, Rock, Call, Three, Four, Grip, ShapeCount };
enum Place {
    RightLow,
    RightMid,
    RightHigh,
    LeftMid,
    LeftLow,
    Chin,
    Mouth,
    Face,
    TopHead,
    Front,
    Ear,
    Eye,
    PlaceCount
};
// None has to stay first, because handLook() picks props as 1 + m % (PropCount - 1), which gives 1
// to 28. Changing the order changes which computed frame holds which prop.
enum Prop {
    None,
    Card,
    Coin,
    Flower,
    Mic,
    Sword,
    Pencil,
    Scepter,
    IceCream,
    Cake,
    Lollipop,
    Magnifier,
    Cup,
    MoneyBag,
    Wand,
    Heart,
    Balloon,
    Book,
    Telescope,
    Torch,
    Banana,
    Apple,
    Trophy,
    Bell,
    Key,
    Dice,
    Burger,
    Candy,
    Fork,
    PropCount
};
// The movement also sets the number of cells in hands(): 1 for Still, 4 for Bounce and Shake, 6
// for Wave and 12 for Alternate.
enum Anim { Still, Wave, Bounce, Shake, Alternate };

struct HandLook {
    Shape shape;
    Place place;
    // The angle applies before mirroring, so at a mirrored spot a positive value turns the hand
    // anticlockwise on screen: pi / 2 points left there, as in frame 126.
    double angle; // radians, 0 = fingers up, + clockwise
    Prop prop;
    Anim anim;
};

// Where the centre of the palm goes in the figure, and whether x is flipped. The glove is drawn
// with its thumb on the left; mirroring puts it on the right.
struct Spot {
    double x, y;
    bool mirror;
};

// A value without a case falls back to the RightLow spot.
Spot spot(Place p) {
    switch (p) {
    case RightLow:
        return {365, 300, false};
    case RightMid:
        return {368, 240, false};
    case RightHigh:
        return {370, 165, false};
    case LeftMid:
        return {155, 240, true};
    case LeftLow:
        return {175, 300, true};
    case Chin:
        return {300, 310, false};
    case Mouth:
        return {318, 262, false};
    case Face:
        return {250, 205, true};
    case TopHead:
        return {330, 110, false};
    case Front:
        return {270, 330, false};
    case Ear:
        return {360, 205, false};
    case Eye:
        return {300, 196, false};
    default:
        return {365, 300, false};
    }
}

struct Entry {
    int frame;
    HandLook look;
};

constexpr double kPi = 3.14159265358979;

// The gestures that the mascot's remarks rely on; every other frame is made up by handLook().
constexpr Entry kNamed[] = {
    {2, {Open, RightLow, 0.25, None, Still}},
    {5, {ThumbUp, RightMid, 0, None, Still}},
    {6, {Open, Ear, -0.5, None, Still}},
    {7, {Open, RightHigh, 0, None, Wave}},
    {8, {Point, RightHigh, -0.3, None, Bounce}},
    {9, {Fist, RightMid, 0, None, Shake}},
    {11, {Peace, RightHigh, 0.1, None, Still}},
    {12, {Point, RightLow, -0.7, None, Bounce}},
    {13, {Open, RightMid, 1.1, None, Still}},
    {14, {Point, RightHigh, -0.1, None, Still}},
    {15, {ThumbUp, RightHigh, 0, None, Bounce}},
    {17, {OkSign, RightMid, 0, None, Still}},
    {18, {Fist, LeftMid, 0, None, Shake}},
    {19, {Rock, RightHigh, 0, None, Bounce}},
    {21, {Call, Ear, 0, None, Still}},
    {22, {Fist, RightHigh, 0, None, Bounce}},
    {24, {Open, Mouth, -0.3, None, Still}},
    {25, {ThumbUp, LeftMid, 0, None, Still}},
    {27, {Fist, Mouth, -0.2, None, Shake}},
    {28, {Four, RightHigh, 0, None, Still}},
    {30, {Point, RightMid, kPi / 2, None, Alternate}},
    {32, {Open, RightHigh, 0.1, None, Wave}},
    {34, {Grip, RightMid, 0, Pencil, Still}},
    {35, {Point, RightLow, 0.9, None, Bounce}},
    {39, {Grip, RightMid, 0, Torch, Still}},
    {49, {Grip, RightMid, 0.2, Sword, Still}},
    {50, {Grip, RightMid, 0, Flower, Still}},
    {54, {Grip, RightMid, 0, IceCream, Still}},
    {55, {Grip, RightMid, 0, Coin, Shake}},
    {56, {Grip, Chin, -0.3, Mic, Still}},
    {57, {Open, RightMid, 1.4, None, Bounce}},
    {60, {Grip, RightMid, 0, Cake, Still}},
    {62, {Open, TopHead, -1.2, None, Still}},
    {63, {Grip, RightHigh, -0.4, Telescope, Still}},
    {66, {Peace, RightMid, 0, None, Still}},
    {67, {Grip, RightMid, 0, Lollipop, Still}},
    {72, {Grip, RightMid, 0, Scepter, Still}},
    {75, {Grip, RightMid, 0, Cup, Still}},
    {76, {Open, RightHigh, 0.3, None, Wave}},
    {77, {OkSign, RightHigh, 0, None, Bounce}},
    {80, {Fist, RightHigh, 0, None, Shake}},
    {111, {Fist, LeftMid, 0.3, None, Shake}},
    {117, {Point, Chin, -0.3, None, Still}},
    {120, {Open, RightHigh, 0.2, None, Wave}},
    {121, {Point, RightLow, kPi, None, Bounce}},
    {122, {Point, RightLow, kPi * 1.25, None, Bounce}},
    {123, {Point, RightHigh, 0, None, Bounce}},
    {124, {Point, RightMid, kPi / 2, None, Bounce}},
    {125, {Point, RightHigh, kPi / 4, None, Bounce}},
    {126, {Point, LeftMid, kPi / 2, None, Bounce}},
    {127, {Grip, RightMid, 0, Heart, Bounce}},
    {128, {Open, Mouth, -1.3, None, Shake}},
    {129, {Fist, LeftMid, -0.2, None, Shake}},
    {130, {ThumbUp, RightHigh, 0.2, None, Bounce}},
    {131, {ThumbUp, RightMid, -0.2, None, Still}},
    {132, {Open, Face, 0.3, None, Still}},
    {134, {Open, RightMid, 1.0, None, Still}},
    {135, {Open, Mouth, -0.9, None, Still}},
    {137, {Grip, RightMid, 0, Fork, Still}},
    {138, {Grip, RightHigh, 0, Flower, Still}},
    {139, {Fist, RightMid, 0.4, None, Shake}},
    {140, {Open, TopHead, -1.4, None, Still}},
    {141, {Open, RightHigh, 0, None, Shake}},
    {142, {Point, Eye, -0.8, None, Shake}},
    {143, {Grip, RightMid, 0, IceCream, Bounce}},
    {144, {Grip, RightMid, 0, Cake, Bounce}},
    {145, {Grip, RightMid, 0, Burger, Still}},
    {146, {Grip, RightMid, 0, Candy, Still}},
    {147, {Grip, RightMid, 0, Apple, Still}},
    {148, {Grip, RightHigh, 0, Card, Bounce}},
    {157, {Open, RightLow, 1.5, None, Still}},
    {158, {Grip, RightMid, 0, Magnifier, Still}},
    {159, {Open, TopHead, 0, None, Still}},
    {160, {Point, TopHead, -0.4, None, Shake}},
    {161, {Fist, Eye, 0, None, Shake}},
    {162, {Open, TopHead, -0.8, None, Still}},
    {163, {Open, RightHigh, 0.4, None, Wave}},
    {164, {Grip, RightMid, 0, Banana, Still}},
    {165, {Grip, RightHigh, 0, Trophy, Bounce}},
};

// Returns a pointer into the static table, which stays valid, or null for a frame that handLook()
// has to compute. If a frame were listed twice, the first entry would win.
const HandLook* namedLook(int frame) {
    for (const Entry& e : kNamed)
        if (e.frame == frame)
            return &e.look;
    return nullptr;
}

HandLook handLook(int frame) {
    if (const HandLook* h = namedLook(frame))
        return *h;
    // Made-up looks, numbered among themselves: two gestures, then a held thing, in turn. Each number gives
    // its own mix of gesture (or prop), place and angle, so no two frames match.
    int n = 0;
    // n is the number of unlisted frames before this one: 0 for frame 3, 1 for frame 4 and 2 for
    // frame 10, since 5 to 9 are in the table. Adding or removing a table entry therefore shifts
    // n, and with it the look, of every unlisted frame after it.
    for (int f = 2; f < frame; ++f)
        if (!namedLook(f))
            ++n;
    static constexpr Place kPlaces[] = {RightMid, RightHigh, LeftMid, RightLow, LeftLow, Front};
    static constexpr double kAngles[] = {-0.36, 0.36, -0.18, 0.18, 0.54};
    if (n % 3 == 2) {
        // m counts the prop looks alone. The prop changes each time, the place only after all 28
        // props: m = 0 is a Card at RightMid, m = 28 a Card at RightHigh.
        const int m = n / 3;
        return {Grip, kPlaces[(m / (PropCount - 1)) % 6], 0.15, static_cast<Prop>(1 + m % (PropCount - 1)),
                Still};
    }
    // Closes the gaps that the prop looks leave: n = 0, 1, 3, 4 give q = 0, 1, 2, 3. The shape
    // changes with each q, the place every 10 and the angle every 60, so the mixes start over only
    // at q = 300. Frame 20 has n = 4 and q = 3, which is ThumbUp at RightMid with angle -0.36, and
    // as 3 % 7 is 3 it bounces.
    const int q = (n / 3) * 2 + n % 3;
    return {static_cast<Shape>(q % (ShapeCount - 1)), kPlaces[(q / 10) % 6], kAngles[(q / 60) % 5], None,
            q % 7 == 3 ? Bounce : Still};
}

const Rgb kGlove{0.99, 0.99, 0.99};

// Adds a finger that pivots at (x, y) and points up; a positive bend leans it to the right. Cairo
// transforms points as they are added, so the path stays in place after the restore. The shape
// reaches w / 2 below the pivot, which gives it a rounded base.
void fingerPath(cairo_t* cr, double x, double y, double len, double w, double bend) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, bend);
    paint::roundedRect(cr, -w / 2, -len, w, len + w / 2, w / 2);
    cairo_restore(cr);
}

// The gradient range is fixed in hand coordinates and not fitted to each piece, so cuff, fingers,
// palm and thumb share one continuous shading.
void gloveFill(cairo_t* cr) {
    paint::fillVertical(cr, -60, 30, kGlove, paint::hex(0xd8dce4));
    MascotInk::outline(cr, 3);
}

// The glove in its own coordinates: palm at the origin, fingers up, wrist down.
void drawGlove(cairo_t* cr, Shape s) {
    // Each row starts with the thumb, followed by the four fingers from the thumb side outwards. 1
    // means straight and 0 curled; a value in between means half bent, and its exact size makes no
    // difference, as it is only compared with 0 and 1.
    static constexpr double kExt[ShapeCount][5] = {
        {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0},     {0, 1, 0, 0, 0},          {1, 0, 0, 0, 0},
        {0, 1, 1, 0, 0}, {0.4, 0.4, 1, 1, 1}, {0, 1, 0, 0, 1},          {1, 0, 0, 0, 1},
        {0, 1, 1, 1, 0}, {0, 1, 1, 1, 1},     {0.3, 0.3, 0.3, 0.3, 0.3}};
    const double* ext = kExt[s];
    // Cuff.
    cairo_new_path(cr);
    paint::roundedRect(cr, -19, 14, 38, 18, 6);
    gloveFill(cr);
    static constexpr double kX[4] = {-13, -4.5, 4.5, 13};
    static constexpr double kLen[4] = {25, 28, 26, 20};
    static constexpr double kTilt[4] = {-0.12, -0.03, 0.04, 0.14};
    for (int i = 0; i < 4; ++i) {
        // A half bent finger keeps 55 percent of its length, so the first one shrinks from 25 to
        // 13.75. A curled one is 7 long and, starting at -12, ends at -19, level with the top of
        // the palm.
        const double len = ext[i + 1] >= 1 ? kLen[i] : (ext[i + 1] > 0 ? kLen[i] * 0.55 : 7);
        cairo_new_path(cr);
        fingerPath(cr, kX[i], -12, len, 9.5, kTilt[i]);
        gloveFill(cr);
    }
    // The palm follows the fingers to cover their bases, and the thumb comes last because it may
    // lie across the palm.
    cairo_new_path(cr);
    MascotInk::ellipse(cr, 0, 0, 21, 19);
    gloveFill(cr);
    // Holds for Fist, ThumbUp, Call and Grip. Straight fingers are skipped in the loop, so Call
    // gets lines on three fingers only.
    if (ext[1] < 1 && ext[2] < 1) { // knuckle lines of a closed hand
        for (int i = 0; i < 4; ++i) {
            if (ext[i + 1] >= 1)
                continue;
            cairo_move_to(cr, kX[i] - 3, -10);
            cairo_line_to(cr, kX[i] + 3, -10);
        }
        MascotInk::outline(cr, 2);
    } else { // the three stitched lines on the back of the glove
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, i * 6, -4);
            cairo_line_to(cr, i * 6, 8);
        }
        MascotInk::outline(cr, 1.6);
    }
    // Thumb.
    cairo_new_path(cr);
    if (s == OkSign) {
        // A single ring stands for the thumb meeting the first finger. The 12 wide ink stroke
        // under the 7 wide glove stroke leaves a rim of 2.5 on both edges, and a small hole stays
        // open in the middle.
        cairo_arc(cr, -16, -18, 8, 0, 2 * kPi);
        cairo_set_line_width(cr, 12);
        paint::source(cr, MascotInk::ink());
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 7);
        paint::source(cr, kGlove);
        cairo_stroke(cr);
    } else if (ext[0] >= 1) {
        // Only ThumbUp raises the thumb almost vertically and makes it longer; in the other open
        // shapes it leans outwards by 0.9 radians.
        if (s == ThumbUp)
            fingerPath(cr, -12, -8, 30, 12, -0.05);
        else
            fingerPath(cr, -17, 2, 22, 11, -0.9);
        gloveFill(cr);
    } else {
        // The positive bend folds the thumb over the palm, with its tip close to the centre, at
        // about x = 1.
        fingerPath(cr, -14, 4, 16, 10, 1.2);
        gloveFill(cr);
    }
}

void propBall(cairo_t* cr, double x, double y, double r, Rgb c) {
    MascotInk::ellipse(cr, x, y, r, r);
    MascotInk::fillShaded(cr, c, y - r, y + r, 2.5);
}

// Expects an empty path, since anything left in it would be stroked too. The ink goes first and is
// 3 wider, so a rim of 1.5 shows on each side. The round line cap stays set in the context
// afterwards.
void stick(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Rgb c) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, w + 3);
    paint::source(cr, MascotInk::ink());
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, w);
    paint::source(cr, c);
    cairo_stroke(cr);
}

// What the hand holds, drawn behind the fingers' grip at the top of the fist.
void drawProp(cairo_t* cr, Prop p) {
    // About the top of the closed hand: the half bent fingers of Grip end roughly between -23 and
    // -27. Objects are built upwards from here, while handles begin below it, at y + 10 for
    // instance, where the glove painted later hides them.
    const double y = -26;
    switch (p) {
    case Card:
        cairo_new_path(cr);
        paint::roundedRect(cr, -16, y - 44, 32, 44, 4);
        MascotInk::fillShaded(cr, Rgb{1, 1, 1}, y - 44, y, 2.5);
        cairo_new_path(cr);
        // Two mirrored curves form a heart with its tip at y - 14 and its notch at y - 27.
        cairo_move_to(cr, 0, y - 14);
        cairo_curve_to(cr, -12, y - 22, -6, y - 34, 0, y - 27);
        cairo_curve_to(cr, 6, y - 34, 12, y - 22, 0, y - 14);
        paint::source(cr, paint::hex(0xd42a2a));
        cairo_fill(cr);
        break;
    case Coin:
        propBall(cr, 0, y - 10, 14, paint::hex(0xf0c030));
        break;
    case Flower:
        stick(cr, 0, y + 10, 0, y - 34, 3, paint::hex(0x2e9e4f));
        // 1.256 is a fifth of a full turn in radians, so the petals spread evenly around the
        // centre, which is painted last to cover their inner edges.
        for (int i = 0; i < 5; ++i)
            propBall(cr, 10 * std::cos(i * 1.256), y - 40 + 10 * std::sin(i * 1.256), 7,
                     paint::hex(0xe45a9a));
        propBall(cr, 0, y - 40, 5, paint::hex(0xf6d23a));
        break;
    case Mic:
        stick(cr, 0, y + 12, 0, y - 20, 8, paint::hex(0x26262c));
        propBall(cr, 0, y - 28, 12, paint::hex(0x9aa4ae));
        break;
    case Sword:
        stick(cr, 0, y + 14, 0, y - 60, 7, paint::hex(0xd8dde6));
        stick(cr, -14, y + 2, 14, y + 2, 5, paint::hex(0xf0c030));
        break;
    case Pencil:
        stick(cr, 0, y + 12, 0, y - 40, 8, paint::hex(0xf3c83a));
        break;
    case Scepter:
        stick(cr, 0, y + 30, 0, y - 38, 6, paint::hex(0xf0c030));
        propBall(cr, 0, y - 44, 10, paint::hex(0xd42a2a));
        break;
    case IceCream:
        cairo_new_path(cr);
        // The tip of the cone lies at y + 14, which is -12 and so behind the palm. The second
        // scoop is drawn after the first and overlaps it.
        cairo_move_to(cr, -12, y - 14);
        cairo_line_to(cr, 12, y - 14);
        cairo_line_to(cr, 0, y + 14);
        cairo_close_path(cr);
        MascotInk::fillShaded(cr, paint::hex(0xe0a050), y - 14, y + 14, 2.5);
        propBall(cr, 0, y - 24, 13, paint::hex(0xf4a8c0));
        propBall(cr, 0, y - 42, 11, paint::hex(0x8a5a36));
        break;
    case Cake:
        cairo_new_path(cr);
        paint::roundedRect(cr, -22, y - 30, 44, 26, 4);
        MascotInk::fillShaded(cr, paint::hex(0xf4c8d8), y - 30, y - 4, 2.5);
        stick(cr, 0, y - 30, 0, y - 44, 4, paint::hex(0x2f6fd8));
        propBall(cr, 0, y - 48, 4, paint::hex(0xf6d23a));
        break;
    case Lollipop:
        stick(cr, 0, y + 10, 0, y - 30, 3, Rgb{1, 1, 1});
        propBall(cr, 0, y - 40, 15, paint::hex(0xe45a9a));
        break;
    case Magnifier:
        stick(cr, 0, y + 10, 0, y - 16, 6, paint::hex(0x7a5230));
        // The handle ends at y - 16, just where the lens begins (32 - 16). The glass is half
        // transparent, and its path is preserved so that the rim can be stroked on it.
        MascotInk::ellipse(cr, 0, y - 32, 16, 16);
        cairo_set_source_rgba(cr, 0.75, 0.88, 1.0, 0.5);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 5);
        paint::source(cr, MascotInk::ink());
        cairo_stroke(cr);
        break;
    case Cup:
        cairo_new_path(cr);
        paint::roundedRect(cr, -16, y - 36, 32, 34, 5);
        MascotInk::fillShaded(cr, paint::hex(0xf2f2f2), y - 36, y - 2, 2.5);
        cairo_new_path(cr);
        // The half circle runs from the top over the right side to the bottom and is only stroked,
        // so the handle stays open.
        cairo_arc(cr, 18, y - 20, 8, -kPi / 2, kPi / 2);
        MascotInk::outline(cr, 3.5);
        break;
    case MoneyBag:
        propBall(cr, 0, y - 30, 22, paint::hex(0xc8a060));
        stick(cr, -6, y - 12, 6, y - 12, 4, paint::hex(0x7a5230));
        break;
    case Wand:
        stick(cr, 0, y + 12, 0, y - 30, 4, paint::hex(0x26262c));
        propBall(cr, 0, y - 38, 9, paint::hex(0xf6d23a));
        break;
    case Heart:
        cairo_new_path(cr);
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, -30, y - 20, -16, y - 46, 0, y - 30);
        cairo_curve_to(cr, 16, y - 46, 30, y - 20, 0, y);
        MascotInk::fillShaded(cr, paint::hex(0xe8344e), y - 46, y, 2.5);
        break;
    case Balloon:
        stick(cr, 0, y + 10, 4, y - 40, 1.5, Rgb{1, 1, 1});
        propBall(cr, 6, y - 60, 20, paint::hex(0x2f6fd8));
        break;
    case Book:
        cairo_new_path(cr);
        cairo_rectangle(cr, -22, y - 36, 44, 34);
        MascotInk::fillShaded(cr, paint::hex(0x2e9e4f), y - 36, y - 2, 2.5);
        break;
    case Telescope:
        stick(cr, 0, y + 14, 0, y - 44, 10, paint::hex(0xc9a030));
        break;
    case Torch:
        stick(cr, 0, y + 12, 0, y - 22, 9, paint::hex(0x6b7b8c));
        propBall(cr, 0, y - 34, 10, paint::hex(0xf6d23a));
        break;
    case Banana:
        cairo_new_path(cr);
        // The arc passes through angle pi, so the banana bulges left to x = 16 - 26 = -10 and
        // opens to the right. Its ink rim is (13 - 9) / 2 = 2 wide.
        cairo_arc(cr, 16, y - 20, 26, kPi * 0.55, kPi * 1.4);
        cairo_set_line_width(cr, 13);
        paint::source(cr, MascotInk::ink());
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 9);
        paint::source(cr, paint::hex(0xf6d23a));
        cairo_stroke(cr);
        break;
    case Apple:
        propBall(cr, 0, y - 20, 16, paint::hex(0xd42a2a));
        break;
    case Trophy:
        cairo_new_path(cr);
        cairo_move_to(cr, -18, y - 44);
        cairo_line_to(cr, 18, y - 44);
        cairo_curve_to(cr, 18, y - 16, 4, y - 14, 0, y - 12);
        cairo_curve_to(cr, -4, y - 14, -18, y - 16, -18, y - 44);
        MascotInk::fillShaded(cr, paint::hex(0xf0c030), y - 44, y - 12, 2.5);
        stick(cr, 0, y - 12, 0, y, 5, paint::hex(0xf0c030));
        break;
    case Bell:
        propBall(cr, 0, y - 26, 16, paint::hex(0xf0c030));
        propBall(cr, 0, y - 10, 4, paint::hex(0x7a5230));
        break;
    case Key:
        stick(cr, 0, y + 8, 0, y - 30, 5, paint::hex(0xc9a030));
        // The bow is stroked and not filled, which leaves the hole in the key.
        MascotInk::ellipse(cr, 0, y - 38, 9, 9);
        cairo_set_line_width(cr, 5);
        paint::source(cr, paint::hex(0xc9a030));
        cairo_stroke(cr);
        break;
    case Dice:
        cairo_new_path(cr);
        paint::roundedRect(cr, -16, y - 34, 32, 32, 6);
        MascotInk::fillShaded(cr, Rgb{1, 1, 1}, y - 34, y - 2, 2.5);
        // i shifts both x and y, so the three pips lie on a diagonal through the centre of the
        // face at (0, y - 18).
        for (int i = -1; i <= 1; ++i) {
            MascotInk::ellipse(cr, i * 8, y - 18 + i * 8, 3, 3);
            paint::source(cr, MascotInk::ink());
            cairo_fill(cr);
        }
        break;
    case Burger:
        // One ball serves as both halves of the bun. The patty and the green strip directly above
        // it are laid across its middle, so they have to be painted after it.
        propBall(cr, 0, y - 30, 18, paint::hex(0xe0a050));
        cairo_new_path(cr);
        cairo_rectangle(cr, -20, y - 28, 40, 8);
        MascotInk::fillShaded(cr, paint::hex(0x7a3a1a), y - 28, y - 20, 2);
        cairo_new_path(cr);
        cairo_rectangle(cr, -20, y - 33, 40, 5);
        paint::source(cr, paint::hex(0x4ab04a));
        cairo_fill(cr);
        break;
    case Candy:
        propBall(cr, 0, y - 24, 12, paint::hex(0x8e44ad));
        // s flips the x offsets, so the same triangle makes the left and the right end of the
        // wrapper.
        for (double s : {-1.0, 1.0}) {
            cairo_move_to(cr, s * 10, y - 24);
            cairo_line_to(cr, s * 24, y - 32);
            cairo_line_to(cr, s * 24, y - 16);
            cairo_close_path(cr);
            MascotInk::fillShaded(cr, paint::hex(0xc07ad8), y - 32, y - 16, 2);
        }
        break;
    case Fork:
        stick(cr, 0, y + 12, 0, y - 26, 5, paint::hex(0xd8dde6));
        for (int i = -1; i <= 1; ++i)
            stick(cr, i * 5, y - 26, i * 5, y - 42, 2.5, paint::hex(0xd8dde6));
        break;
    default:
        break;
    }
}

void drawHand(cairo_t* cr, const HandLook& h, int cell, int cells) {
    const Spot s = spot(h.place);
    // t stays below 1, so the last cell of a cycle does not repeat the first one.
    const double t = cells > 1 ? static_cast<double>(cell) / cells : 0.0;
    double angle = h.angle;
    double dx = 0, dy = 0;
    switch (h.anim) {
    case Wave:
        // The swing is 0.35 radians, but six cells sample it at multiples of 60 degrees, so the
        // hand turns by at most about 0.3 either way.
        angle += 0.35 * std::sin(t * 2 * kPi);
        break;
    case Bounce:
        // (sin, -cos) of the angle is the direction in which an unmirrored hand points, so it
        // moves along its own fingers. Frame 124 points right with pi / 2: over its four cells dx
        // is 0, 6, 0 and -6 while dy stays practically 0.
        dx = 6 * std::sin(h.angle) * std::sin(t * 2 * kPi);
        dy = -6 * std::cos(h.angle) * std::sin(t * 2 * kPi);
        break;
    case Shake:
        dx = 4 * std::sin(t * 4 * kPi);
        dy = 2 * std::cos(t * 4 * kPi);
        break;
    case Alternate:
        break;
    case Still:
        break;
    }
    cairo_save(cr);
    double x = s.x, mirror = s.mirror ? -1.0 : 1.0;
    // In the first six of the twelve cells the hand stays at its spot, in the other six it is
    // reflected about x = 270: RightMid's 368 becomes 172. Flipping mirror as well turns the
    // finger round, so it points left there.
    if (h.anim == Alternate && cell >= cells / 2) { // the other side of the head, pointing outwards
        x = 270 - (s.x - 270);
        mirror = -mirror;
    }
    // Cairo applies the last of these calls first: the hand is turned about its palm, then
    // flipped, then moved. The offsets dx and dy are therefore not mirrored. Alternate ignores the
    // look's angle and uses a fixed quarter turn.
    cairo_translate(cr, x + dx, s.y + dy);
    cairo_scale(cr, mirror, 1);
    cairo_rotate(cr, h.anim == Alternate ? kPi / 2 : angle);
    if (h.prop != None)
        drawProp(cr, h.prop);
    drawGlove(cr, h.shape);
    cairo_restore(cr);
}

} // namespace

// count is the number of the last frame, not the number of gestures; below 2 only the empty frame
// is made.
void MascotHandPainter::hands(ClipBuilder& b, int count) {
    MascotInk::emptyLook(b);
    for (int f = 2; f <= count; ++f) {
        const HandLook h = handLook(f);
        const int cells = h.anim == Still ? 1 : (h.anim == Alternate ? 12 : (h.anim == Wave ? 6 : 4));
        for (int c = 0; c < cells; ++c) {
            const Spot s = spot(h.place);
            // The cell spans 105 to either side of the spot, 110 above it and 100 below. The
            // balloon, the tallest prop, needs about 106 of the space above, so a taller prop
            // would call for a larger cell.
            double x0 = s.x - 105;
            int w = 210;
            if (h.anim == Alternate) { // reaches to both sides of the head
                x0 = 110;
                w = 320;
            }
            MascotInk::cropped(b, c == 0, x0, s.y - 110, w, 210,
                               [&](cairo_t* cr) { drawHand(cr, h, c, cells); });
        }
        if (cells > 1)
            b.setLoop(true);
    }
}

} // namespace artgen
