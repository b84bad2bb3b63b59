/*
 * Checks the raster's drawing by the pixels it leaves in small images. Most tests start from
 * opaque black and read pixels back, so a missed pixel, a double blend or a wrong texel shows as a
 * different number. The blending test starts from transparent pixels instead, where the colours
 * stay multiplied by alpha until UnpremultiplyPixels divides them back.
 */
#include "engine/render/raster.hpp"

#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr std::uint32_t kBlack = 0xff000000u;

unsigned Red(std::uint32_t pixel) { return pixel & 255; }

// The default colour is a half-transparent red, so a pixel's red value tells how many times it was
// drawn.
RasterVertex At(glm::vec2 position, glm::vec4 color = {255, 0, 0, 128}, glm::vec2 uv = {0, 0}) {
    return {position, color, uv};
}

// Half-transparent red blended once over black gives 128; a seam leaves 0, a pixel drawn twice 192.
TEST(RasterTest, TrianglesSharingEdgesCoverEveryPixelOnce) {
    Raster raster(64, 64);
    raster.Clear(kBlack);
    // A fan of sixteen slivers around an off-grid centre, their outer corners on a circle past the edges.
    const glm::vec2 centre{31.3f, 30.7f};
    // The raster's farthest corner is about 46.7 from the centre, and the sixteen-sided outline
    // comes no nearer than about 49, so the fan covers the whole raster and every pixel must be
    // 128.
    constexpr int kSlices = 16;
    for (int i = 0; i < kSlices; ++i) {
        const auto corner = [&](int k) {
            const float turn = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / kSlices + 0.1f;
            return centre + 50.0f * glm::vec2(std::cos(turn), std::sin(turn));
        };
        // The modulo ends the last sliver on exactly the floats the first one began with; an angle
        // one full turn further could round differently and leave a seam.
        raster.FillTriangle(At(centre), At(corner(i)), At(corner((i + 1) % kSlices)), nullptr);
    }
    int wrong = 0;
    for (std::uint32_t pixel : raster.pixels()) wrong += Red(pixel) != 128;
    EXPECT_EQ(wrong, 0);
}

TEST(RasterTest, ARectangleCoversThePixelsWhoseCentresItHolds) {
    Raster raster(8, 8);
    raster.Clear(kBlack);
    raster.FillRect({1.4f, 2.6f}, {3.5f, 4.4f}, 0xff0000ffu);
    // Centres 1.5 and 2.5 across (3.5 is the right edge, left out), 3.5 down (2.5 is above the top).
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(Red(raster.pixels()[static_cast<std::size_t>(y * 8 + x)]) == 255, (x == 1 || x == 2) && y == 3)
                << x << ", " << y;
}

TEST(RasterTest, BlendingOverNothingAndDividingBackGivesTheStraightColour) {
    Raster raster(4, 1);
    raster.Clear(0);
    raster.FillRect({0, 0}, {4, 1}, PackPixel(200, 100, 50, 128));
    EXPECT_EQ(raster.pixels()[0], PackPixel(100, 50, 25, 128)) << "premultiplied while drawn";
    EXPECT_FALSE(UnpremultiplyPixels(raster.pixels())) << "not every pixel is opaque";
    // The round trip is not exact: 200 was stored as 200 * 128 / 255 = 100, and 100 * 255 / 128
    // comes back as 199.
    EXPECT_EQ(raster.pixels()[0], PackPixel(199, 100, 50, 128));
    raster.FillRect({0, 0}, {4, 1}, PackPixel(10, 20, 30, 255));
    EXPECT_TRUE(UnpremultiplyPixels(raster.pixels()));
}

TEST(RasterTest, ACopyTakesTheNearestTexelTintedAndStaysInTheClip) {
    Raster checker(2, 2);
    const std::uint32_t white = 0xffffffffu, grey = PackPixel(100, 100, 100, 255);
    // The list's backing array lives only until the end of this statement, so the copy has to
    // finish within it.
    std::copy_n(std::initializer_list<std::uint32_t>{white, grey, grey, white}.begin(), 4, checker.pixels().begin());
    Raster raster(8, 8);
    raster.Clear(kBlack);
    raster.SetClip({0, 0, 3, 8});
    // Each texel spreads over two pixels: column 1 samples at 1.5 / 2 = 0.75, texel 0, and column
    // 2 at 1.25, texel 1. Column 3 would be drawn too, but the clip ends before it.
    raster.Copy(checker, {0, 0, 2, 2}, {0, 0}, {4, 4}, PackPixel(255, 255, 255, 255), RasterBlend::Replace);
    const auto at = [&](int x, int y) { return raster.pixels()[static_cast<std::size_t>(y * 8 + x)]; };
    EXPECT_EQ(at(1, 1), white);
    EXPECT_EQ(at(2, 1), grey);
    EXPECT_EQ(at(2, 3), white);
    EXPECT_EQ(at(3, 0), kBlack) << "clipped";
    raster.ClearClip();
    raster.Copy(checker, {0, 0, 1, 1}, {4, 4}, {2, 2}, PackPixel(255, 0, 0, 128), RasterBlend::Over);
    EXPECT_EQ(at(4, 4), PackPixel(128, 0, 0, 255)) << "red tint at half strength over black";
}

TEST(RasterTest, ATexturedTriangleSamplesItsTextureAcrossItsArea) {
    Raster texture(2, 1);
    texture.pixels()[0] = PackPixel(255, 0, 0, 255);
    texture.pixels()[1] = PackPixel(0, 0, 255, 255);
    Raster raster(8, 8);
    raster.Clear(kBlack);
    const glm::vec4 white{255, 255, 255, 255};
    // Across the top row u is x / 8: pixel 0 samples at 0.5 / 8 * 2 = 0.125, texel 0, and pixel 6
    // at 6.5 / 8 * 2 = 1.625, texel 1. Pixel 7 has its centre on the slanted edge, which is left
    // out.
    raster.FillTriangle(At({0, 0}, white, {0, 0}), At({8, 0}, white, {1, 0}), At({0, 8}, white, {0, 1}), &texture);
    EXPECT_EQ(raster.pixels()[0], texture.pixels()[0]);
    EXPECT_EQ(raster.pixels()[6], texture.pixels()[1]);
}

TEST(RasterTest, ShapesFarOffOrBrokenDrawNothingAndDoNotFault) {
    const float huge = 1e30f, nan = std::numeric_limits<float>::quiet_NaN();
    const glm::vec2 cases[][3] = {
        {{-huge, -huge}, {huge, -huge}, {0, huge}},  // covers everything: clamped, not overflowed
        {{nan, 0}, {4, 0}, {0, 4}},
        {{1, 1}, {2, 2}, {3, 3}},                    // no area
        {{100, 100}, {120, 100}, {100, 130}},        // beyond the raster
    };
    for (const auto& corners : cases) {
        Raster raster(16, 16);
        raster.Clear(kBlack);
        raster.FillTriangle(At(corners[0]), At(corners[1]), At(corners[2]), nullptr);
        raster.FillRect(corners[0], corners[1], 0xff0000ffu);
        raster.Copy(raster, {0, 0, 4, 4}, corners[0], corners[1] - corners[0], 0xffffffffu, RasterBlend::Over);
    }
    // The huge triangle again, now with its result checked: the middle pixel must be blended
    // exactly once.
    Raster raster(16, 16);
    raster.Clear(kBlack);
    raster.FillTriangle(At({-huge, -huge}), At({huge, -huge}), At({0, huge}), nullptr);
    EXPECT_EQ(Red(raster.pixels()[8 * 16 + 8]), 128u);
}

}  // namespace
}  // namespace engine
