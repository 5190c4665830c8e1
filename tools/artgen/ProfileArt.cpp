// The profile screen's own pictures:
//  Change_0 .. Change_11: the part selectors (1 English, 2 Serbian), 150 x 32 bars centred on their
//    origin in x, the part's name between a back arrow (left half) and a forward arrow (right half);
//  Symbol_Gesture: the selectors' hit area, the same 150 x 32 box centred in x (shown almost clear);
//  ProfilePickerButton: the pickers' arrows over an 800 x 200 box (left half back, right half forward),
//    shown scaled down over the flag and over the picture;
//  AvatarBack: the portrait's background, 240 x 300 (top left), only ever drawn into portraits;
//  ProfileLabels: the captions of the record's values (screen origin; 1 English, 2 Serbian).
#include "ClipBuilder.h"
#include "FontSet.h"
#include "Paint.h"

#include <cmath>
#include <string>

namespace artgen {
namespace {

using paint::hex;

std::string clipPath(const std::string& dir, const std::string& name) {
    return dir + "/clips/" + name + ".vclip";
}

// A filled arrow head pointing left (dir -1) or right (dir 1), centred at (cx, cy).
void arrow(cairo_t* cr, double cx, double cy, double size, int dir) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + dir * size, cy);
    cairo_line_to(cr, cx - dir * size * 0.6, cy - size);
    cairo_line_to(cr, cx - dir * size * 0.6, cy + size);
    cairo_close_path(cr);
}

void drawSelectors(const std::string& dir) {
    FontSet fonts;
    const char* names[2][12] = {{"Head", "Eyes", "Eyelids", "Eyebrows", "Mouth", "Nose", "Sideburns",
                                 "Decoration", "Glasses", "Whiskers", "Cap", "Hand"},
                                {"Glava", "Oči", "Kapci", "Obrve", "Usta", "Nos", "Zulufi", "Ukras",
                                 "Naočare", "Brkovi", "Kapa", "Ruka"}};
    for (int part = 0; part < 12; ++part) {
        const std::string name = "Change_" + std::to_string(part);
        ClipBuilder clip(name, 150, 32);
        for (int lang = 0; lang < 2; ++lang) {
            cairo_t* cr = clip.newFrame(150, 32, -75, 0);
            cairo_new_path(cr);
            paint::roundedRect(cr, 1, 1, 148, 30, 12);
            paint::fillVertical(cr, 1, 31, hex(0x3c8fd6), hex(0x174a80));
            cairo_fill_preserve(cr);
            paint::source(cr, hex(0xffffff), 0.9);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            for (const int side : {-1, 1}) {
                arrow(cr, 75 + side * 62, 16, 8, side);
                paint::source(cr, hex(0xffd84a));
                cairo_fill(cr);
            }
            paint::TextStyle st;
            st.size = 17;
            st.shadow = 1;
            paint::textFit(cr, fonts, st, names[lang][part], 75, 16, paint::Align::Centre, 100);
        }
        clip.write(clipPath(dir, name));
    }
    ClipBuilder hit("Symbol_Gesture", 150, 32);
    cairo_t* cr = hit.newFrame(150, 32, -75, 0);
    cairo_rectangle(cr, 0, 0, 150, 32);
    paint::source(cr, hex(0xffffff));
    cairo_fill(cr);
    hit.write(clipPath(dir, "Symbol_Gesture"));
}

void drawPickerButton(const std::string& dir) {
    ClipBuilder clip("ProfilePickerButton", 800, 200);
    cairo_t* cr = clip.newFrame(800, 200);
    for (const int side : {-1, 1}) {
        const double cx = side < 0 ? 75 : 725;
        cairo_new_path(cr);
        cairo_arc(cr, cx, 100, 70, 0, 2 * M_PI);
        paint::fillVertical(cr, 30, 170, hex(0xf2b233), hex(0xb06d10));
        cairo_fill_preserve(cr);
        paint::source(cr, hex(0xffffff));
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        arrow(cr, cx + side * 6, 100, 36, side);
        paint::source(cr, hex(0xffffff));
        cairo_fill(cr);
    }
    clip.write(clipPath(dir, "ProfilePickerButton"));
}

void drawAvatarBack(const std::string& dir) {
    ClipBuilder clip("AvatarBack", 240, 300);
    cairo_t* cr = clip.newFrame(240, 300);
    cairo_rectangle(cr, 0, 0, 240, 300);
    paint::fillVertical(cr, 0, 300, hex(0xbfe3ff), hex(0x5b9bd5));
    cairo_fill(cr);
    // A soft light behind the head and a floor under the shoulders.
    cairo_pattern_t* glow = cairo_pattern_create_radial(120, 130, 10, 120, 130, 150);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
    cairo_rectangle(cr, 0, 0, 240, 300);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 250, 240, 50);
    paint::fillVertical(cr, 250, 300, hex(0x3f7fb8), hex(0x24527d));
    cairo_fill(cr);
    clip.write(clipPath(dir, "AvatarBack"));
}

void drawLabels(const std::string& dir) {
    FontSet fonts;
    const char* words[2][4] = {{"Rating:", "Won:", "Lost:", "Win %:"},
                               {"Rejting:", "Pobede:", "Porazi:", "Uspeh %:"}};
    ClipBuilder clip("ProfileLabels", 800, 480);
    for (const auto& lang : words) {
        cairo_t* cr = clip.newFrame(130, 130, 20, 54);
        paint::TextStyle st;
        st.size = 22;
        st.fill = hex(0xffe9a8);
        st.shadow = 2;
        for (int i = 0; i < 4; ++i)
            paint::textFit(cr, fonts, st, lang[i], 0, 20 + 30 * i + (i > 0 ? 6 : 0), paint::Align::Left, 125);
    }
    clip.write(clipPath(dir, "ProfileLabels"));
}

void drawProfile(const std::string& dir) {
    drawSelectors(dir);
    drawPickerButton(dir);
    drawAvatarBack(dir);
    drawLabels(dir);
}

const Registrar profile("profile", drawProfile);

} // namespace
} // namespace artgen
