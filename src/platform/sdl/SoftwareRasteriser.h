#pragma once

#include <string>
#include <string_view>

namespace platform::sdl {

// Whether an OpenGL driver's renderer string (GL_RENDERER) names a rasteriser that runs on the CPU
// (Mesa's llvmpipe and softpipe, its older "Software Rasterizer", SwiftShader ...). Drawing through
// such a driver costs more CPU and memory than SDL's own software renderer, with no GPU to gain from.
bool isSoftwareRasteriser(std::string_view glRenderer);

// Whether the device folder (`/dev` on a running system) holds a node a GPU driver draws through: a DRM
// device under `dri/` or an NVIDIA device. Without one, OpenGL can only be a CPU rasteriser, and merely
// loading that driver to ask it costs tens of megabytes that stay resident.
bool hasGpuDevice(const std::string& deviceDir = "/dev");

} // namespace platform::sdl
