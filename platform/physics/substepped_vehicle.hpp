#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

namespace Engine {

// Bullet's raycast vehicle, updated in several sub-steps per physics step where they buy
// accuracy: a car turning at speed takes up to the configured count (one count below the
// speed threshold, one above it, speed in world units per second), a car going straight
// or standing still takes one.
class SubsteppedVehicle : public btRaycastVehicle {
public:
    using btRaycastVehicle::btRaycastVehicle;

    void ConfigureSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold);
    // Sub-steps at that speed and turn rate (radians per second about the car's up axis).
    int SubstepsAt(float speed, float turnRate) const;
    // Braking force of a wheel in newtons; Bullet takes it as an impulse per sub-step.
    void SetBrakeForce(int wheel, float force);

    void updateAction(btCollisionWorld* world, btScalar step) override;

private:
    float speedThreshold_ = 1;
    int stepsBelow_ = 1;
    int stepsAbove_ = 1;
    btAlignedObjectArray<btScalar> brakeForces_;
};

}  // namespace Engine
