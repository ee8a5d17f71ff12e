#pragma once

#include <cstdint>

namespace Art {

// A straight (not premultiplied) colour, channels 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB, opaque, or with the given alpha.
constexpr Rgba Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
            alpha};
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
    return {c.r, c.g, c.b, a};
}

}  // namespace Art
