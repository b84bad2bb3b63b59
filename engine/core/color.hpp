/*
 * Holds a colour as four floats that construction and multiplication leave unclamped, so only
 * Lerp's factor and ToByte's input are limited to 0 to 1.
 */
#pragma once
// An RGBA colour with components from 0 to 1.
#include <algorithm>
#include <cstdint>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

    // From 0xRRGGBB, opaque.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Each byte is divided by 255, so 0xff8000 gives r = 1, g = 128 / 255 (about 0.502) and b
        // = 0. Bits above the low 24 are ignored.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // A component as a byte (0 to 255), rounded, as pixels store it.
    static constexpr std::uint8_t ToByte(float component) {
        // The cast truncates, so adding 0.5 rounds: 0.5 becomes 127.5 + 0.5 = 128. Clamping first
        // keeps the result within a byte, as 1 gives 255.5 and so 255.
        return static_cast<std::uint8_t>(std::clamp(component, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
