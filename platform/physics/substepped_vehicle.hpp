#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

namespace Engine {

// Bullet's raycast vehicle, updated in several sub-steps per physics step: fewer when the
// car is slow, more when it is fast (speed in world units per second).
class SubsteppedVehicle : public btRaycastVehicle {
public:
    using btRaycastVehicle::btRaycastVehicle;

    void ConfigureSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold);
    int SubstepsAt(float speed) const;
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
