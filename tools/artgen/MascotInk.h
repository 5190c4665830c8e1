#pragma once

#include "Paint.h"

#include <cairo.h>

#include <functional>

#include "ClipBuilder.h"

namespace artgen {

// The mascot's palette and the few strokes every part shares (ink outline, ellipse paths), so all parts
// read as one drawing.
class MascotInk {
  public:
    static paint::Rgb ink() { return paint::hex(0x3a2a22); }
    static paint::Rgb skin(int variant);
    static paint::Rgb hair(int variant);
    static paint::Rgb colour(int variant); // bright clothing colours

    static void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
    // Strokes the current path in ink and clears it.
    static void outline(cairo_t* cr, double width);
    // Fills the current path with a colour lit from the top left, then outlines it.
    static void fillShaded(cairo_t* cr, paint::Rgb c, double y0, double y1, double width);
    // Where the drawing sits against the figure's origin: the art is drawn around a head at (270, 205)
    // and placed so that the head is at (255, 228), which keeps the face, cap and hand on the screen at
    // the figure's usual places and inside the portrait.
    static constexpr double kPlaceX = -15.0;
    static constexpr double kPlaceY = 23.0;

    // Starts a frame (or adds a cell) covering the box x, y, w, h of the drawing, with the context already
    // translated so that drawing happens in the drawing's coordinates.
    static cairo_t* frame(ClipBuilder& b, double x, double y, int w, int h);
    static cairo_t* cell(ClipBuilder& b, double x, double y, int w, int h);
    // Draws one cell through `draw` (in the drawing's coordinates) into a scratch box x, y, w, h, then keeps
    // only its painted part as the cell, so atlases and hit areas stay small. Starts a new frame when
    // `startsFrame`, else adds a cell to the current one.
    static void cropped(ClipBuilder& b, bool startsFrame, double x, double y, int w, int h,
                        const std::function<void(cairo_t*)>& draw);
    // Draws a whole frame of `cells` cells through `draw(cell, cr)` and crops them all to one shared box, so
    // the frame's bounds stay put while it animates (the mouth's speech bubble is placed by them).
    static void croppedFrame(ClipBuilder& b, double x, double y, int w, int h, int cells,
                             const std::function<void(int, cairo_t*)>& draw);
    // A frame that shows nothing: one transparent pixel, so it has no hit area either.
    static void emptyLook(ClipBuilder& b);
    // A tiny transparent cell for frames that show nothing, so they are never hit.
    static void nothing(cairo_t* cr);
};

} // namespace artgen
