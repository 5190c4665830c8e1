#include "platform/sdl/SoftwareRasteriser.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct RendererCase {
    std::string_view glRenderer;
    bool software;
};

// GL_RENDERER strings as drivers report them: the CPU rasterisers hand over to SDL's software renderer,
// real GPUs keep OpenGL.
constexpr RendererCase kCases[] = {
    {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
    {"softpipe", true},
    {"Mesa X11 Software Rasterizer", true},
    {"Mesa DRI SOFTWARE RASTERIZER", true},
    {"Google SwiftShader", true},
    {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)", true},
    {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
    {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
    {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
    {"", false},
};

TEST(SoftwareRasteriserTest, TellsCpuRasterisersFromGpus) {
    for (const auto& c : kCases)
        EXPECT_EQ(platform::sdl::isSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
}

} // namespace
