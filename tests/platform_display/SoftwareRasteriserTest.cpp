#include "platform/sdl/SoftwareRasteriser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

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

struct DeviceCase {
    std::vector<std::string> nodes; // paths under the device folder
    bool gpu;
};

// A device folder holds a GPU when a DRM card or render node, or an NVIDIA device, is there; anything else
// (no folder, an empty dri/, unrelated devices) leaves only a CPU rasteriser.
TEST(SoftwareRasteriserTest, FindsGpuDevicesInTheDeviceFolder) {
    const DeviceCase cases[] = {
        {{}, false},           {{"dri/"}, false},          {{"dri/by-path/", "null", "tty0"}, false},
        {{"dri/card0"}, true}, {{"dri/renderD128"}, true}, {{"nvidia0", "nvidiactl"}, true},
    };
    const auto base = std::filesystem::temp_directory_path() / ("vorlik-dev-" + std::to_string(::getpid()));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto dir = base / std::to_string(i);
        std::filesystem::create_directories(dir);
        for (const auto& node : cases[i].nodes) {
            if (node.back() == '/') {
                std::filesystem::create_directories(dir / node);
            } else {
                std::filesystem::create_directories((dir / node).parent_path());
                std::ofstream(dir / node).put('\n');
            }
        }
        EXPECT_EQ(platform::sdl::hasGpuDevice(dir.string()), cases[i].gpu) << "case " << i;
    }
    EXPECT_FALSE(platform::sdl::hasGpuDevice((base / "missing").string()));
    std::filesystem::remove_all(base);
}

} // namespace
