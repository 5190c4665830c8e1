#pragma once

#include <cairo.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace artgen {

// A packed clip read back from disk, for the generator's own previews.
class ClipFile {
  public:
    explicit ClipFile(const std::string& path); // throws std::runtime_error on a malformed file
    ~ClipFile();
    ClipFile(const ClipFile&) = delete;
    ClipFile& operator=(const ClipFile&) = delete;

    const nlohmann::json& header() const { return header_; }
    // The first atlas page (the whole atlas of a one-page clip).
    cairo_surface_t* atlas() const { return pages_.front(); }
    int frameCount() const { return static_cast<int>(header_["frames"].size()); }
    // Draws cell `cell` of frame `frame` (from 1) with the clip's origin at (x, y), turned by degrees.
    void draw(cairo_t* cr, int frame, double x, double y, double degrees = 0, int cell = 0) const;

  private:
    nlohmann::json header_;
    std::vector<cairo_surface_t*> pages_;
};

} // namespace artgen
