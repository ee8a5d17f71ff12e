#pragma once

#include <cstdint>

#include "platform/render/color.hpp"

namespace Art {

// The engine's colour, straight (not premultiplied), channels 0..1.
using Rgba = Engine::Color;

// 0xRRGGBB, opaque, or with the given alpha.
constexpr Rgba Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return Rgba::Hex(rgb, alpha);
}

// Linear mix: t = 0 gives a, t = 1 gives b.
constexpr Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

constexpr Rgba Lighter(Rgba c, float t) {
    return Mix(c, Rgba{1, 1, 1, c.a}, t);
}
constexpr Rgba Darker(Rgba c, float t) {
    return Mix(c, Rgba{0, 0, 0, c.a}, t);
}
constexpr Rgba WithAlpha(Rgba c, float a) {
    return c.WithAlpha(a);
}

}  // namespace Art
