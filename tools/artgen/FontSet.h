#pragma once

#include <cairo.h>

#include <string>

namespace artgen {

// The bundled fonts, loaded straight from their files so the art never depends on the system's fonts.
class FontSet {
  public:
    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    cairo_font_face_t* regular() const { return regular_; }
    cairo_font_face_t* bold() const { return bold_; }
    // Where the source font files live (the repository's assets/fonts).
    static std::string fontDir();

  private:
    cairo_font_face_t* regular_ = nullptr;
    cairo_font_face_t* bold_ = nullptr;
};

} // namespace artgen
