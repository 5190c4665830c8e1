// The backdrop behind every screen: frame 1 the menus and online screens, 2 to 7 the table surfaces
// (frame 2, the green felt, is also the start screen's backdrop).
#include "Backdrops.h"
#include "ClipBuilder.h"

namespace artgen {
namespace {

void drawBackground(const std::string& dir) {
    using backdrops::Surface;
    ClipBuilder clip("Background", backdrops::kWidth, backdrops::kHeight);
    backdrops::menu(cairo_get_target(clip.newFrame(backdrops::kWidth, backdrops::kHeight)));
    for (Surface s : {Surface::GreenFelt, Surface::BlueFelt, Surface::RedFelt, Surface::Wood, Surface::Slate,
                      Surface::Velvet})
        backdrops::table(cairo_get_target(clip.newFrame(backdrops::kWidth, backdrops::kHeight)), s);
    clip.write(dir + "/clips/Background.vclip");
}

const Registrar background("Background", drawBackground);

} // namespace
} // namespace artgen
