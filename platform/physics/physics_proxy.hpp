#pragma once

#include <cstdint>

class btCollisionObject;

namespace Engine {

// How a collision object takes part in the simulation.
enum class ProxyKind : std::uint8_t { Static, Kinematic, Dynamic, Trigger };

// Bookkeeping that the world keeps for each Bullet collision object it simulates. The
// Bullet object's user pointer points back here; `owner` points to the component that
// created the proxy.
struct PhysicsProxy {
    btCollisionObject* object = nullptr;
    ProxyKind kind = ProxyKind::Static;
    int layer = 0;
    void* owner = nullptr;
    // Set by the world: insertion order (for a deterministic event order) and presence.
    std::uint64_t serial = 0;
    bool inWorld = false;
};

}  // namespace Engine
