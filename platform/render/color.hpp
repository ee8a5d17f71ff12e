/*
 * Provides a small colour value type whose operations return new colours and can run at compile
 * time. Arithmetic works channel by channel, alpha included, and leaves results outside 0..1 as
 * they are; only Lerp limits its input, the blend factor.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <iosfwd>
#include <string_view>

namespace Engine {

// Linear RGBA, each channel nominally 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    // 0xRRGGBB with the given alpha.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        // Each byte is masked out and scaled, so 0xFF8000 gives about (1, 0.502, 0). Bits above
        // the lowest 24 are ignored, so alpha cannot be packed into them.
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha as well: White() * 0.5f is half transparent. Follow with WithAlpha to keep the
    // opacity.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color Lerp(Color x, Color y, float t) {
        // Keeps the blend between the two ends: a factor of 1.5 gives y, not a colour beyond it.
        t = std::clamp(t, 0.0f, 1.0f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
};

std::ostream& operator<<(std::ostream& out, const Color& c);

}  // namespace Engine
