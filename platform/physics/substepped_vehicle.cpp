#include "platform/physics/substepped_vehicle.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Sideways acceleration (world units per second squared) at which a car on a curve takes
// all its sub-steps; below it, its share of them. The sub-steps only refine the tyres'
// grip against the body's turn, so a car going straight or standing needs one.
constexpr float kFullTurnAcceleration = 20.0f;

}  // namespace

void SubsteppedVehicle::ConfigureSubsteps(float speedThreshold, int stepsBelowThreshold,
                                          int stepsAboveThreshold) {
    speedThreshold_ = speedThreshold;
    stepsBelow_ = std::max(1, stepsBelowThreshold);
    stepsAbove_ = std::max(1, stepsAboveThreshold);
}

int SubsteppedVehicle::SubstepsAt(float speed, float turnRate) const {
    const int most = speed < speedThreshold_ ? stepsBelow_ : stepsAbove_;
    const float share = std::min(1.0f, std::fabs(turnRate) * speed / kFullTurnAcceleration);
    return std::max(1, static_cast<int>(std::ceil(share * static_cast<float>(most))));
}

void SubsteppedVehicle::SetBrakeForce(int wheel, float force) {
    if (brakeForces_.size() < getNumWheels()) {
        brakeForces_.resize(getNumWheels(), 0);
    }
    brakeForces_[wheel] = force;
}

void SubsteppedVehicle::updateAction(btCollisionWorld*, btScalar step) {
    const btRigidBody& chassis = *getRigidBody();
    const btVector3 up = chassis.getWorldTransform().getBasis().getColumn(getUpAxis());
    const int steps =
        SubstepsAt(chassis.getLinearVelocity().length(), chassis.getAngularVelocity().dot(up));
    const btScalar substep = step / static_cast<btScalar>(steps);
    for (int wheel = 0; wheel < brakeForces_.size(); ++wheel) {
        setBrake(brakeForces_[wheel] * substep, wheel);
    }
    for (int i = 0; i < steps; ++i) {
        updateVehicle(substep);
    }
}

}  // namespace Engine
