/*
 * Gives the math tests one tolerance-based comparison for 2D and 3D vectors, so that rounding in
 * rotations and projections does not fail them.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/core/vector2.hpp"
#include "platform/core/vector3.hpp"

namespace GameCore::Testing {

// Component-wise closeness of vectors, reported per component.
inline void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-4f) {
    // EXPECT carries on after a miss, so a wrong x does not hide y and z.
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectNear(Engine::Vector2 actual, Engine::Vector2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace GameCore::Testing
