// Structs passed by value and forwarded by a call in tail position arrive intact. Clang 14's
// WebAssembly back end turned such a call into a tail call after copying the structs into
// the caller's stack frame, which the tail call frees first: the callee read its own copies
// of the next call's arguments instead (a car spawned at its rotation's x, y, z).
#include <gtest/gtest.h>

namespace WebForwarding {

struct Position {
    float x, y, z;
};
struct Rotation {
    float x, y, z, w;
};
struct Placement {
    Position position;
    Rotation rotation;
};

// Out of line and external, so each call stays a real call with the by-value ABI.
[[gnu::noinline]] void Store(Placement& target, Rotation rotation, Position position) {
    target.position = position;
    target.rotation = rotation;
}

[[gnu::noinline]] Placement* Place(Placement* target, const void* parent, Position position,
                                   Rotation rotation) {
    if (target == nullptr || parent != nullptr) {
        return nullptr;
    }
    Store(*target, rotation, position);
    return target;
}

[[gnu::noinline]] Placement* PlaceAtRoot(Placement* target, Position position, Rotation rotation) {
    return Place(target, nullptr, position, rotation);
}

TEST(ByValueForwarding, StructsForwardedInTailPositionKeepTheirValues) {
    Placement placed{};
    ASSERT_EQ(PlaceAtRoot(&placed, {-50.4f, 0.0f, 119.2f}, {0.0f, 0.7071f, 0.0f, 0.7071f}),
              &placed);
    EXPECT_FLOAT_EQ(placed.position.x, -50.4f);
    EXPECT_FLOAT_EQ(placed.position.y, 0.0f);
    EXPECT_FLOAT_EQ(placed.position.z, 119.2f);
    EXPECT_FLOAT_EQ(placed.rotation.y, 0.7071f);
    EXPECT_FLOAT_EQ(placed.rotation.w, 0.7071f);
}

}  // namespace WebForwarding
