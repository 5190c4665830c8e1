#pragma once

#include <vector>

namespace platform::sdl {

// Separable box blur of a single-channel image (values 0..1), repeated `passes` times so it comes
// close to a gaussian; used for glow and drop-shadow silhouettes.
class SdlBlur {
  public:
    static void blur(std::vector<float>& img, int w, int h, int radiusX, int radiusY, int passes);

  private:
    static void pass(std::vector<float>& img, std::vector<float>& tmp, int w, int h, int radius,
                     bool horizontal);
};

} // namespace platform::sdl
