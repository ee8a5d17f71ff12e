/*
 * Plain width and height pairs, in integer and float form, which start at zero and accept any
 * value.
 */
#pragma once

#include <cstdint>

namespace GameCore {

class SizeI {
public:
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    SizeI() = default;
    SizeI(std::int32_t width, std::int32_t height) : Width(width), Height(height) {}

    // Only an exact zero counts as empty; a negative extent does not.
    bool IsEmpty() const { return Width == 0 || Height == 0; }
};

class SizeF {
public:
    float Width = 0.0f;
    float Height = 0.0f;

    SizeF() = default;
    SizeF(float width, float height) : Width(width), Height(height) {}

    bool IsEmpty() const { return Width == 0.0f || Height == 0.0f; }
};

}  // namespace GameCore
