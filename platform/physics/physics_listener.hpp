#pragma once

namespace Engine {

struct PhysicsProxy;

// Receives what a step found out. Calls arrive after the step, in a fixed order.
class PhysicsListener {
public:
    virtual ~PhysicsListener() = default;
    virtual void TriggerEntered(PhysicsProxy& trigger, PhysicsProxy& other) = 0;
    virtual void TriggerLeft(PhysicsProxy& trigger, PhysicsProxy& other) = 0;
    // Two moving bodies started touching.
    virtual void BodiesTouched(PhysicsProxy& a, PhysicsProxy& b) = 0;
};

}  // namespace Engine
