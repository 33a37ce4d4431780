// The names OpenGL drivers give themselves: the software rasterisers are told from graphics cards, so a
// window on a machine without a graphics driver is drawn by SDL's cheaper software renderer.
#include "engine/render/Window.h"

#include <gtest/gtest.h>

namespace {

TEST(RendererChoice, SoftwareOpenGlDriversAreToldFromGraphicsCards) {
    const struct {
        const char* name;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"LLVMPIPE", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eng::IsSoftwareGlRenderer(c.name), c.software) << c.name;
}

} // namespace
