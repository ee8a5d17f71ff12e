#include "platform/physics/substepped_vehicle.hpp"

#include <algorithm>

namespace Engine {

void SubsteppedVehicle::ConfigureSubsteps(float speedThreshold, int stepsBelowThreshold,
                                          int stepsAboveThreshold) {
    speedThreshold_ = speedThreshold;
    stepsBelow_ = std::max(1, stepsBelowThreshold);
    stepsAbove_ = std::max(1, stepsAboveThreshold);
}

int SubsteppedVehicle::SubstepsAt(float speed) const {
    return speed < speedThreshold_ ? stepsBelow_ : stepsAbove_;
}

void SubsteppedVehicle::SetBrakeForce(int wheel, float force) {
    if (brakeForces_.size() < getNumWheels()) {
        brakeForces_.resize(getNumWheels(), 0);
    }
    brakeForces_[wheel] = force;
}

void SubsteppedVehicle::updateAction(btCollisionWorld*, btScalar step) {
    const int steps = SubstepsAt(getRigidBody()->getLinearVelocity().length());
    const btScalar substep = step / static_cast<btScalar>(steps);
    for (int wheel = 0; wheel < brakeForces_.size(); ++wheel) {
        setBrake(brakeForces_[wheel] * substep, wheel);
    }
    for (int i = 0; i < steps; ++i) {
        updateVehicle(substep);
    }
}

}  // namespace Engine
