/*
 * Paints a button face in layers, back to front, and turns two captions into the two frames of one
 * clip. makeCaptionButton checks the size, opens a frame for each language with room for the
 * shadow, and hands both to drawCaptionButton with the same settings, so the frames differ only in
 * their text. drawCaptionButton sorts out the style first: the cover and the text-only styles
 * return early, and the rest need a palette before anything is drawn.
 */
#include "CaptionButton.h"

#include "ClipBuilder.h"
#include "FontSet.h"
#include "Paint.h"

#include <algorithm>
#include <stdexcept>

namespace artgen {

namespace {

constexpr int kMargin = 4; // room for the shadow around the button

struct Palette {
    std::uint32_t top, bottom, border;
};

// A name outside the five colours throws, so a misspelt style stops the run instead of giving a
// wrong button. The cover and text-only names must be handled before this lookup.
Palette paletteFor(const std::string& style) {
    if (style == "green")
        return {0x5fd36a, 0x1f8a3a, 0x0f5322};
    if (style == "blue")
        return {0x5aa8f0, 0x1f5fb8, 0x0f3472};
    if (style == "red")
        return {0xf0685a, 0xb8261f, 0x6e120e};
    if (style == "gold")
        return {0xffd66b, 0xd9961c, 0x7a4d06};
    if (style == "grey")
        return {0xb8c0cc, 0x5f6876, 0x30363f};
    throw std::runtime_error("unknown button style " + style);
}

} // namespace

void drawCaptionButton(cairo_t* cr, const FontSet& fonts, const std::string& text, int w, int h,
                       const std::string& style, bool lit, std::uint32_t fill) {
    paint::TextStyle st;
    // Letters grow with the button up to a cap: a height of 40 gives 18.4, and from about 57
    // upwards the size stays at 26.
    st.size = std::min(h * 0.46, 26.0);
    st.fill = paint::hex(fill);
    st.outline = std::max(1.0, h / 30.0);
    st.outlineColour = paint::hex(0x10131a);
    st.shadow = 1.2;
    if (style == "cover") {
        // A whole-screen cover with its word in the middle: one thin dark outline and nothing over or
        // under it, so the letters stay clean at any size.
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, 0, w, h);
        paint::fillVertical(cr, 0, h, paint::hex(0x1f5fb8), paint::hex(0x0b2452));
        st.size = std::min(h * 0.08, 36.0);
        st.outline = 1.5;
        st.shadow = 0;
        paint::textFit(cr, fonts, st, text, w / 2.0, h / 2.0, paint::Align::Centre, w - 40.0);
        return;
    }
    if (style == "caption" || style == "label") {
        st.size = std::min(h * 0.62, 30.0);
        if (style == "label")
            paint::textFit(cr, fonts, st, text, 2.0, h / 2.0, paint::Align::Left, w - 4.0);
        else
            paint::textFit(cr, fonts, st, text, w / 2.0, h / 2.0, paint::Align::Centre, w - 4.0);
        return;
    }
    const Palette p = paletteFor(style);
    const double r = std::min(h * 0.32, 14.0);
    paint::softShadow(cr, 1, 2.5, w - 2, h - 2, r, 3, 0.45);
    cairo_new_path(cr);
    // The inset is half the 1.5 border width, so the border's outer edge falls exactly on the w x
    // h box. The stroke below has no path of its own and relies on the fill leaving this one in
    // place.
    paint::roundedRect(cr, 0.75, 0.75, w - 1.5, h - 1.5, r);
    paint::Rgb top = paint::hex(p.top), bottom = paint::hex(p.bottom);
    if (lit) {
        top = paint::lighten(top, 0.3);
        bottom = paint::lighten(bottom, 0.25);
    }
    paint::fillVertical(cr, 0, h, top, bottom);
    paint::source(cr, paint::hex(p.border));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Gloss on the upper half and a fine inner rim.
    cairo_new_path(cr);
    paint::roundedRect(cr, 3, 2.5, w - 6, h * 0.46, r * 0.8);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, 2, 0, h * 0.5);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.05);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
    cairo_new_path(cr);
    paint::roundedRect(cr, 2.25, 2.25, w - 4.5, h - 4.5, r - 1.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (lit) {
        cairo_new_path(cr);
        // This ring reaches 1.5 + 1.25 = 2.75 pixels outside the button, so a caller that passes
        // lit needs at least that much room around it.
        paint::roundedRect(cr, -1.5, -1.5, w + 3, h + 3, r + 1.5);
        cairo_set_source_rgba(cr, 1, 0.95, 0.6, 0.9);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    paint::textFit(cr, fonts, st, text, w / 2.0, h / 2.0, paint::Align::Centre, w - 2 * r - 2);
}

void makeCaptionButton(const std::string& assetDir, const std::string& name, const std::string& englishText,
                       const std::string& serbianText, int w, int h, const std::string& style,
                       std::uint32_t fill) {
    if (w < 8 || h < 8 || w > 800 || h > 480)
        throw std::runtime_error(name + ": button size out of range");
    FontSet fonts;
    ClipBuilder clip(name, w, h);
    for (const std::string* text : {&englishText, &serbianText}) {
        // The cell is larger than the button and offset by the same margin, which keeps the
        // button's corner on the clip's origin: a 120 x 40 button gets a 128 x 48 cell at (-4,
        // -4).
        cairo_t* cr = clip.newFrame(w + 2 * kMargin, h + 2 * kMargin, -kMargin, -kMargin);
        cairo_translate(cr, kMargin, kMargin);
        drawCaptionButton(cr, fonts, *text, w, h, style, false, fill);
    }
    clip.write(assetDir + "/clips/" + name + ".vclip");
}

} // namespace artgen
