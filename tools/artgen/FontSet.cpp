#include "FontSet.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <stdexcept>

namespace artgen {

namespace {

// A font face built from a pattern that names only the file, so cairo opens exactly that file with its
// own FreeType handle (and its own locking), which keeps generators on several threads safe.
cairo_font_face_t* loadFace(const std::string& path) {
    if (!std::filesystem::exists(path))
        throw std::runtime_error("missing font " + path);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(path.c_str()));
    FcPatternAddInteger(pattern, FC_INDEX, 0);
    FcPatternAddBool(pattern, FC_ANTIALIAS, FcTrue);
    FcPatternAddBool(pattern, FC_HINTING, FcFalse);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern);
    FcPatternDestroy(pattern);
    if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot load font " + path);
    return face;
}

} // namespace

std::string FontSet::fontDir() {
    return std::string(VORLIK_SOURCE_ASSETS) + "/fonts";
}

FontSet::FontSet() {
    regular_ = loadFace(fontDir() + "/DejaVuSans.ttf");
    bold_ = loadFace(fontDir() + "/DejaVuSans-Bold.ttf");
}

FontSet::~FontSet() {
    cairo_font_face_destroy(regular_);
    cairo_font_face_destroy(bold_);
}

} // namespace artgen
