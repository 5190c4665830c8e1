// The lobby room's pictures, whose frames carry no language:
//  LobbyNameField: the room's name plaque, frame N "Room N" (12 frames);
//  LobbyChatWindowBack, InputTextBack: the chat log's and the input's light panels;
//  ChallengeButtonPlus: the "VS" badge over the lists; RequestBack: the challenge panel's backdrop;
//  WaitRequest: the turning waiting sign (centred on its origin);
//  RequestPicture: a panel picture, 118 x 158: 1 a blank card, 2 the portrait's card, 3-11 the presets;
//  ProfileAvatar: the profile's picture picker, the same cards 240 x 306 (frame 2 holds the portrait);
//  RequestFlag (also the profile's ProfilFlag): 64 flags; RequestMedal: 1 none, 2 silver, 3 gold,
//  4 platinum, 5 bronze; ProfileMedal: 1 bronze, 2 silver, 3 gold, 4 platinum;
//  LobbyMatchName: the match's name plaque; Go321: the count-down, "3" from frame 61, "2" from 31, "1"
//  from 1, each run ending on an empty frame (30, 60, 90);
//  ListIcon1-10, ListIcon11Symbol-20Symbol: avatar icons; Status0-3: status icons;
//  ListSkin, OverSkin, DownSkin, TextAreaSkin: the list skins.
#include "ClipBuilder.h"
#include "FontSet.h"
#include "Paint.h"

#include <cmath>
#include <string>

namespace artgen {
namespace {

using paint::hex;

// The callers below give the same name to ClipBuilder and to this helper, so a clip's own name and
// its file name agree. Change both together when renaming a clip.
std::string clipPath(const std::string& dir, const std::string& name) {
    return dir + "/clips/" + name + ".vclip";
}

// Draws a rounded, white-edged panel from the frame's top left corner. The outline sits 2 units
// inside the frame because the 3-wide stroke reaches 1.5 units outside its path; without the inset
// the border would be cut off at the frame's edge.
void panel(cairo_t* cr, double w, double h, paint::Rgb top, paint::Rgb bottom, double alpha, double r) {
    cairo_new_path(cr);
    paint::roundedRect(cr, 2, 2, w - 4, h - 4, r);
    // Fill and border are drawn opaque into a group, which is then painted once with alpha.
    // Painting them one by one with alpha would let the fill show through the inner half of the
    // border. The path is not part of the state that the group saves, so the one built above is
    // still there to fill.
    cairo_push_group(cr);
    paint::fillVertical(cr, 2, h - 2, top, bottom);
    cairo_fill_preserve(cr);
    paint::source(cr, hex(0xffffff));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// Writes a clip of one frame that holds nothing but a panel. Pictures that need text on top call
// panel() themselves and keep the builder open.
void single(const std::string& dir, const char* name, int w, int h, paint::Rgb top, paint::Rgb bottom,
            double alpha, double r) {
    ClipBuilder clip(name, w, h);
    panel(clip.newFrame(w, h), w, h, top, bottom, alpha, r);
    clip.write(clipPath(dir, name));
}

void drawPanels(const std::string& dir) {
    // One font set serves the text in all the blocks below; each block has its own builder, so a
    // clip is written before the next is begun.
    FontSet fonts;
    {
        ClipBuilder clip("LobbyNameField", 240, 50);
        for (int n = 1; n <= 12; ++n) {
            cairo_t* cr = clip.newFrame(240, 50);
            panel(cr, 240, 50, hex(0x3c8fd6), hex(0x174a80), 1, 14);
            paint::TextStyle st;
            st.size = 26;
            st.shadow = 2;
            // The last argument is the room for the text: 220 of the plaque's 240 units, which
            // leaves 10 on either side of the centre at x 120.
            paint::textFit(cr, fonts, st, "Room " + std::to_string(n), 120, 25, paint::Align::Centre, 220);
        }
        clip.write(clipPath(dir, "LobbyNameField"));
    }
    single(dir, "LobbyChatWindowBack", 360, 292, hex(0xffffff), hex(0xe4eef8), 0.95, 14);
    single(dir, "InputTextBack", 246, 44, hex(0xffffff), hex(0xeaf2fa), 1, 10);
    single(dir, "RequestBack", 640, 360, hex(0x2b6fb0), hex(0x0f3560), 0.96, 24);
    single(dir, "LobbyMatchName", 400, 50, hex(0x3c8fd6), hex(0x174a80), 1, 14);
    {
        ClipBuilder clip("ChallengeButtonPlus", 110, 50);
        cairo_t* cr = clip.newFrame(110, 50);
        panel(cr, 110, 50, hex(0xf2b233), hex(0xb06d10), 1, 14);
        paint::TextStyle st;
        st.size = 28;
        st.shadow = 2;
        paint::text(cr, fonts, st, "VS", 55, 25, paint::Align::Centre);
        clip.write(clipPath(dir, "ChallengeButtonPlus"));
    }
    {
        // Twelve frames at 16 a second make one turn in 0.75 seconds.
        ClipBuilder clip("WaitRequest", 80, 80, 16);
        for (int f = 0; f < 12; ++f) {
            // The frame is placed at -40, -40 to put the clip's origin in the middle, while the
            // drawing itself still runs from 0 to 80. That is why the dots circle around 40, 40.
            cairo_t* cr = clip.newFrame(80, 80, -40, -40);
            for (int i = 0; i < 12; ++i) {
                // Dots stand 30 degrees apart. Taking off a quarter turn puts dot 0 at the top,
                // and as y grows downwards the numbers run clockwise.
                const double a = i * M_PI / 6 - M_PI / 2;
                // How many steps the leading dot is past dot i. Adding 12 keeps the left side of
                // the remainder from going negative: frame 0 with dot 11 gives 1, frame 0 with dot
                // 1 gives 11. The lead moves one dot a frame, so frame 11 runs on into frame 0
                // without a jump.
                const int age = (f - i + 12) % 12;
                cairo_new_path(cr);
                // The radius shrinks from 6 for the leading dot to 2.7 for the oldest, and the
                // outermost edge is 34 from the centre, inside the 40 available.
                cairo_arc(cr, 40 + 28 * std::cos(a), 40 + 28 * std::sin(a), 6 - age * 0.3, 0, 2 * M_PI);
                // The lower limit matters for age 11 alone: it would fall to 0.12 and is held at
                // 0.15, while age 10 still gets 0.2.
                cairo_set_source_rgba(cr, 1, 1, 1, std::max(0.15, 1.0 - age * 0.08));
                cairo_fill(cr);
            }
        }
        clip.setLoop(true);
        clip.write(clipPath(dir, "WaitRequest"));
    }
}

// A preset figure's head and shoulders in its own colours.
void figure(cairo_t* cr, int preset) {
    const paint::Rgb coats[] = {hex(0xd94a3a), hex(0x3a8ad9), hex(0x3ab86a), hex(0xd9a43a), hex(0x8a4ad9),
                                hex(0x4ad9d0), hex(0xd94a9a), hex(0x6a6a6a), hex(0xa05a2a)};
    // The picture cards pass 0 to 8, so each preset gets its own coat. The remainder wraps larger
    // numbers around, but a negative preset would index before the array.
    const auto coat = coats[preset % 9];
    cairo_new_path(cr);
    // The upper half of a circle whose flat side lies at y 170, below the card's 158. The caller
    // has to clip to the card, or the shoulders would stick out under it.
    cairo_arc(cr, 59, 170, 56, M_PI, 2 * M_PI);
    paint::source(cr, coat);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 59, 72, 34, 0, 2 * M_PI);
    paint::source(cr, hex(0xf6d2a8));
    cairo_fill(cr);
    for (const double dx : {-12.0, 12.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, 59 + dx, 66, 4, 0, 2 * M_PI);
        paint::source(cr, hex(0x222222));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // With y growing downwards, these angles give the lower part of the circle, a smile. No colour
    // is set here: the stroke uses the dark source left by the eyes, so the mouth must follow
    // them.
    cairo_arc(cr, 59, 80, 12, 0.15 * M_PI, 0.85 * M_PI);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // Three hat heights with one fixed lower edge at y 44: the top rises by as much as the height
    // grows, from 30 to 44 for preset 0 to 18 to 44 for preset 2.
    cairo_rectangle(cr, 25, 30 - (preset % 3) * 6, 68, 14 + (preset % 3) * 6);
    paint::source(cr, paint::darken(coat, 0.3));
    cairo_fill(cr);
}

// Flag n of 64, 90 x 60: eight designs (bands across, bands down, a cross, a disc, a diagonal, a
// canton with a star, a hoist triangle, a star on two bands), each in eight colour sets.
void flag(cairo_t* cr, int n) {
    const paint::Rgb colours[] = {hex(0xd52b1e), hex(0xffffff), hex(0x0033a0), hex(0x009246),
                                  hex(0xffce00), hex(0x000000), hex(0xff7f00), hex(0x6cace4)};
    // Flags count from 1: flag 1 is design 0 in set 0, flag 10 is design 1 in set 1, flag 64 is
    // design 7 in set 7. A number below 1 could give a negative index into the colours.
    const int design = (n - 1) % 8, set = (n - 1) / 8;
    // Picks the flag's i-th colour. Flag 10 (design 1, set 1) gets indices 4, 6 and 0. The step
    // between colours is 1, 2 or 3, so for i from 0 to 2 the indices never meet again within eight
    // and a flag's colours differ. Since 3 and 8 have no common factor, the first colour also
    // differs between all eight sets of a design.
    const auto c = [&](int i) { return colours[(set * 3 + i * (set % 3 + 1) + design) % 8]; };
    auto rect = [&](double x, double y, double w, double h, paint::Rgb colour) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x, y, w, h);
        paint::source(cr, colour);
        cairo_fill(cr);
    };
    auto triangle = [&](double x0, double y0, double x1, double y1, double x2, double y2, paint::Rgb colour) {
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
        cairo_close_path(cr);
        paint::source(cr, colour);
        cairo_fill(cr);
    };
    switch (design) {
    case 0:
        for (int i = 0; i < 3; ++i)
            rect(0, i * 20, 90, 20, c(i));
        break;
    case 1:
        for (int i = 0; i < 3; ++i)
            rect(i * 30, 0, 30, 60, c(i));
        break;
    case 2:
        rect(0, 0, 90, 60, c(0));
        // The upright arm is centred on x 31, left of the middle, while the level arm is centred
        // on y 30.
        rect(24, 0, 14, 60, c(1));
        rect(0, 23, 90, 14, c(1));
        break;
    case 3:
        rect(0, 0, 90, 60, c(0));
        cairo_new_path(cr);
        cairo_arc(cr, 45, 30, 16, 0, 2 * M_PI);
        paint::source(cr, c(1));
        cairo_fill(cr);
        break;
    case 4:
        rect(0, 0, 90, 60, c(0));
        // The half below the line from the bottom left corner to the top right.
        triangle(90, 0, 90, 60, 0, 60, c(1));
        break;
    case 5:
        for (int i = 0; i < 5; ++i)
            rect(0, i * 12, 90, 12, c(i % 2));
        // The canton is 36 high, exactly three of the 12-high bands, so its lower edge falls on a
        // seam. It takes the third colour, as the bands use the first two.
        rect(0, 0, 40, 36, c(2));
        paint::starPath(cr, 20, 18, 10);
        paint::source(cr, c(1));
        cairo_fill(cr);
        break;
    case 6:
        rect(0, 0, 90, 30, c(0));
        rect(0, 30, 90, 30, c(1));
        // The tip at x 38 touches the seam of the two bands at y 30.
        triangle(0, 0, 38, 30, 0, 60, c(2));
        break;
    default:
        rect(0, 0, 45, 60, c(0));
        rect(45, 0, 45, 60, c(1));
        paint::starPath(cr, 45, 30, 14);
        paint::source(cr, c(2));
        cairo_fill(cr);
        break;
    }
    // A 2-wide stroke on a path 1 unit inside covers the outermost 2 units and stays within the 90
    // x 60 frame. It comes last to lie over the design, and it keeps white areas visible on a
    // light background.
    cairo_new_path(cr);
    cairo_rectangle(cr, 1, 1, 88, 58);
    paint::source(cr, hex(0x333333));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// One picture card, 118 x 158: 1 blank, 2 the portrait's card, 3 and on the presets.
void pictureCard(cairo_t* cr, int f) {
    cairo_new_path(cr);
    paint::roundedRect(cr, 1, 1, 116, 156, 10);
    paint::fillVertical(cr, 0, 158, hex(0xfdfdfd), hex(0xc9dcef));
    cairo_fill(cr);
    // Cards 1 and 2 look alike here, since neither has a figure. The clip cuts off the shoulders
    // that run below the card, and the restore lifts it again before the border is stroked.
    if (f >= 3) {
        cairo_save(cr);
        cairo_new_path(cr);
        paint::roundedRect(cr, 1, 1, 116, 156, 10);
        cairo_clip(cr);
        figure(cr, f - 3);
        cairo_restore(cr);
    }
    // The outline is built again because the fill used up the first path. It is stroked after the
    // figure so that the border lies over the figure's edges.
    cairo_new_path(cr);
    paint::roundedRect(cr, 1, 1, 116, 156, 10);
    paint::source(cr, hex(0xffffff));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A medal, 60 x 60, with the given face colour.
void medal(cairo_t* cr, std::uint32_t face) {
    cairo_new_path(cr);
    cairo_arc(cr, 30, 30, 26, 0, 2 * M_PI);
    // The gradient runs from 4 to 56, the top and bottom of the circle of radius 26 around 30.
    paint::fillVertical(cr, 4, 56, paint::lighten(hex(face), 0.3), paint::darken(hex(face), 0.25));
    cairo_fill(cr);
    paint::starPath(cr, 30, 30, 14);
    paint::source(cr, hex(0xffffff), 0.85);
    cairo_fill(cr);
}

// Shared by both medal clips, which list the same four faces in different orders; the order in
// each list decides the frame numbers.
constexpr std::uint32_t kBronze = 0xc07a3a, kSilver = 0xc8ccd4, kGold = 0xf2c230, kPlatinum = 0xe8f4ff;

void drawPicturesAndBadges(const std::string& dir) {
    {
        ClipBuilder clip("RequestPicture", 118, 158);
        for (int f = 1; f <= 11; ++f)
            pictureCard(clip.newFrame(118, 158), f);
        clip.write(clipPath(dir, "RequestPicture"));
    }
    {
        // The profile's picture picker: the same cards at the portrait's size (240 wide), frame 2 holding
        // the portrait at y 3.
        constexpr double scale = 306.0 / 158.0;
        ClipBuilder clip("ProfileAvatar", 240, 306);
        for (int f = 1; f <= 11; ++f) {
            cairo_t* cr = clip.newFrame(240, 306);
            // At this scale the card fills the height of 306 but is about 228.5 wide, so half of
            // what remains, some 5.7 units, goes on its left. The shift is made before the scaling
            // and is therefore in frame units.
            cairo_translate(cr, (240 - 118 * scale) / 2, 0);
            cairo_scale(cr, scale, scale);
            pictureCard(cr, f);
        }
        clip.write(clipPath(dir, "ProfileAvatar"));
    }
    {
        ClipBuilder clip("RequestFlag", 90, 60);
        for (int f = 1; f <= 64; ++f)
            flag(clip.newFrame(90, 60), f);
        clip.write(clipPath(dir, "RequestFlag"));
    }
    {
        ClipBuilder clip("RequestMedal", 60, 60);
        // The empty frame takes number 1, for no medal, and moves the faces on to frames 2 to 5.
        clip.emptyFrame();
        for (const std::uint32_t face : {kSilver, kGold, kPlatinum, kBronze})
            medal(clip.newFrame(60, 60), face);
        clip.write(clipPath(dir, "RequestMedal"));
    }
    {
        ClipBuilder clip("ProfileMedal", 60, 60);
        for (const std::uint32_t face : {kBronze, kSilver, kGold, kPlatinum})
            medal(clip.newFrame(60, 60), face);
        clip.write(clipPath(dir, "ProfileMedal"));
    }
    {
        FontSet fonts;
        ClipBuilder clip("Go321", 160, 160, 30);
        for (int f = 1; f <= 90; ++f) {
            // The place within a run of 30, from 0 to 29: frame 30 gives 29 and frame 31 starts
            // again at 0.
            const int inRun = (f - 1) % 30;
            if (inRun == 29) {
                // The empty frame stands in for the drawn one, so each pass adds one frame and the
                // runs keep their length.
                clip.emptyFrame();
                continue;
            }
            // The digits rise with the frame number: 1 for frames 1 to 29, 2 from 31, 3 from 61. A
            // count-down therefore plays the last run first.
            const int digit = 1 + (f - 1) / 30;
            cairo_t* cr = clip.newFrame(160, 160, -80, -80);
            // The digit swells by 2 percent a frame, from size 110 to about 172 on the last drawn
            // frame of its run.
            const double grow = 1.0 + inRun * 0.02;
            paint::TextStyle st;
            st.size = 110 * grow;
            st.fill = hex(0xffd84a);
            st.outline = 6;
            st.outlineColour = hex(0x5a3000);
            paint::text(cr, fonts, st, std::to_string(digit), 80, 80, paint::Align::Centre);
        }
        clip.write(clipPath(dir, "Go321"));
    }
}

// Writes a one-frame round badge to its own file. An empty mark leaves the disc plain; otherwise
// the text is given 30 units of the disc's 34.
void icon(const std::string& dir, const std::string& name, paint::Rgb colour, const std::string& mark) {
    FontSet fonts;
    ClipBuilder clip(name, 40, 40);
    cairo_t* cr = clip.newFrame(40, 40);
    cairo_new_path(cr);
    cairo_arc(cr, 20, 20, 17, 0, 2 * M_PI);
    paint::fillVertical(cr, 3, 37, paint::lighten(colour, 0.25), paint::darken(colour, 0.2));
    cairo_fill_preserve(cr);
    paint::source(cr, hex(0xffffff));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (!mark.empty()) {
        paint::TextStyle st;
        st.size = 18;
        paint::textFit(cr, fonts, st, mark, 20, 20, paint::Align::Centre, 30);
    }
    clip.write(clipPath(dir, name));
}

void drawIconsAndSkins(const std::string& dir) {
    const paint::Rgb people[] = {hex(0xe05a4a), hex(0x4a8ae0), hex(0x4ac07a), hex(0xe0b04a), hex(0x9a5ae0),
                                 hex(0x4ad0d0), hex(0xe05aa8), hex(0x7a7a7a), hex(0xb06a3a), hex(0x3a5ab0)};
    // One colour serves two files: n 1 makes ListIcon1 and ListIcon11Symbol, n 10 makes ListIcon10
    // and ListIcon20Symbol.
    for (int n = 1; n <= 10; ++n) {
        icon(dir, "ListIcon" + std::to_string(n), people[n - 1], "");
        icon(dir, "ListIcon" + std::to_string(n + 10) + "Symbol", people[n - 1], "Z");
    }
    // The index is the digit in the file name, so moving an entry changes which status shows that
    // colour.
    const std::uint32_t status[] = {0x9a9a9a, 0x3ac060, 0xf0a020, 0xd83a2a};
    for (int s = 0; s < 4; ++s)
        icon(dir, "Status" + std::to_string(s), hex(status[s]), "");
    struct Skin {
        const char* name;
        std::uint32_t top, bottom;
        double alpha;
    };
    for (const Skin s :
         {Skin{"ListSkin", 0x2f6fae, 0x1d4f84, 0.9}, Skin{"OverSkin", 0x4a8fd0, 0x2d6aa6, 0.95},
          Skin{"DownSkin", 0xf0a830, 0xb87410, 1.0}, Skin{"TextAreaSkin", 0x163a60, 0x0c2440, 0.55}}) {
        ClipBuilder clip(s.name, 300, 50);
        cairo_t* cr = clip.newFrame(300, 50);
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, 0, 300, 50);
        // As in panel(), the parts are joined in a group first, so that alpha fades the finished
        // skin as a whole.
        cairo_push_group(cr);
        paint::fillVertical(cr, 0, 50, hex(s.top), hex(s.bottom));
        cairo_fill(cr);
        cairo_new_path(cr);
        // A faint line on the lowest unit of the skin, which parts one row from the next when
        // skins are stacked.
        cairo_rectangle(cr, 0, 49, 300, 1);
        paint::source(cr, hex(0xffffff), 0.35);
        cairo_fill(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, s.alpha);
        clip.write(clipPath(dir, s.name));
    }
}

// The registrars hand over the functions without calling them. Each function makes its own
// builders and fonts, so the three groups do not depend on one another's order.
const Registrar panels("lobby-panels", drawPanels);
const Registrar pictures("lobby-pictures", drawPicturesAndBadges);
const Registrar icons("lobby-icons", drawIconsAndSkins);

} // namespace
} // namespace artgen
