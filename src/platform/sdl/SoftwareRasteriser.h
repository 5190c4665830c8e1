#pragma once

#include <string_view>

namespace platform::sdl {

// Whether an OpenGL driver's renderer string (GL_RENDERER) names a rasteriser that runs on the CPU
// (Mesa's llvmpipe and softpipe, its older "Software Rasterizer", SwiftShader ...). Drawing through
// such a driver costs more CPU and memory than SDL's own software renderer, with no GPU to gain from.
bool isSoftwareRasteriser(std::string_view glRenderer);

} // namespace platform::sdl
