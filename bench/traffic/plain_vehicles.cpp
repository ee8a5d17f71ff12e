/*
 * Simulates a grid of identical Bullet raycast vehicles driving in circles on flat ground. World
 * owns the physics objects and the cars. Each RunFrame first sets engine force and steering, then
 * steps the simulation, which applies them in its fixed substeps. CarsDriving afterwards tells
 * whether the cars are really moving and upright.
 */
#include "bench/traffic/plain_vehicles.hpp"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <vector>

namespace TrafficBench {
namespace {

constexpr float kFixedStep = 1.0f / 50.0f;
// At most 13 * 0.02 = 0.26 s is simulated per frame; Bullet drops the time beyond that.
constexpr int kMaxSteps = 13;
// Slightly more than the 38 m diameter of a car's circle.
constexpr float kSpacing = 40.0f;
constexpr float kMass = 1200.0f;
constexpr float kCruise = 9.0f;  // m/s, as the test road's 30 to 36 km/h
constexpr float kSteer = 0.15f;  // radians: circles of about 19 m radius
constexpr float kWheelX = 0.8f, kWheelY = 0.3f, kWheelZ = 1.4f;

// The vehicle keeps a raw pointer to the body, so it is declared second and destroyed first.
struct Car {
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btRaycastVehicle> vehicle;
};

}  // namespace

// Member order matters: the dynamics world holds pointers to the members above it, so it must be
// built after them and destroyed before them.
struct PlainVehicles::World {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    btBoxShape groundShape;
    // Bullet's raycaster only stands wheels on rigid bodies: the ground is a static one.
    btRigidBody ground{0.0f, nullptr, &groundShape};
    btBoxShape boxShape{btVector3(0.9f, 0.5f, 2.1f)};
    // Holds the box 0.6 m above the body's origin, which is its centre of mass. The low centre
    // helps keep the car from rolling over.
    btCompoundShape chassisShape;
    btDefaultVehicleRaycaster raycaster{&dynamics};
    btRaycastVehicle::btVehicleTuning tuning;
    std::vector<Car> cars;

    // The ground is centred on the origin and these are half sizes. For 100 cars it reaches 440 m
    // each way while the last car starts at 360 m, leaving room for its circle.
    explicit World(int count)
        : groundShape(btVector3(kSpacing * (1 + std::sqrt(static_cast<float>(count))), 0.5f,
                                kSpacing * (1 + std::sqrt(static_cast<float>(count))))) {
        dynamics.setGravity(btVector3(0, -9.81f, 0));
        // Half a metre down, so the top of the 1 m thick ground is at y = 0.
        ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        dynamics.addRigidBody(&ground);
        chassisShape.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.6f, 0)),
                                   &boxShape);
        btVector3 inertia;
        chassisShape.calculateLocalInertia(kMass, inertia);
        // Ten cars give rows of four, and car 5 starts at x = 40, z = 40. With no cars this is 0,
        // but the loop that divides by it doesn't run.
        const int perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        for (int i = 0; i < count; ++i) {
            const int row = i / perRow;
            // At 0.35 m the wheel mounts are at 0.65 m, exactly the suspension's rest length (0.3)
            // plus the wheel radius (0.35), so the wheels start just touching the ground.
            const btVector3 at(kSpacing * static_cast<float>(i % perRow), 0.35f,
                               kSpacing * static_cast<float>(row));
            btRigidBody::btRigidBodyConstructionInfo info(kMass, nullptr, &chassisShape, inertia);
            info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), at);
            Car car;
            car.body = std::make_unique<btRigidBody>(info);
            // Bullet puts slow bodies to sleep, which would take cars out of the simulated load.
            car.body->setActivationState(DISABLE_DEACTIVATION);
            dynamics.addRigidBody(car.body.get());
            car.vehicle = std::make_unique<btRaycastVehicle>(tuning, car.body.get(), &raycaster);
            car.vehicle->setCoordinateSystem(0, 1, 2);
            for (float x : {-kWheelX, kWheelX}) {
                for (float z : {kWheelZ, -kWheelZ}) {
                    // The reference is into Bullet's wheel array and may dangle after the next
                    // addWheel, so it is used only within this pass.
                    btWheelInfo& wheel =
                        car.vehicle->addWheel(btVector3(x, kWheelY, z), btVector3(0, -1, 0),
                                              btVector3(-1, 0, 0), 0.3f, 0.35f, tuning, z > 0);
                    wheel.m_suspensionStiffness = 30.0f;
                    wheel.m_wheelsDampingCompression = 2.5f;
                    wheel.m_wheelsDampingRelaxation = 3.5f;
                    wheel.m_frictionSlip = 2.0f;
                    wheel.m_rollInfluence = 0.1f;
                    wheel.m_maxSuspensionForce = 1e6f;
                    wheel.m_maxSuspensionTravelCm = 30.0f;
                }
            }
            // As an action, the vehicle is updated in every substep of stepSimulation.
            dynamics.addAction(car.vehicle.get());
            cars.push_back(std::move(car));
        }
    }

    ~World() {
        // Runs before the members are destroyed, so the dynamics world lets go of the cars while
        // they still exist.
        for (Car& car : cars) {
            dynamics.removeAction(car.vehicle.get());
            dynamics.removeRigidBody(car.body.get());
        }
        dynamics.removeRigidBody(&ground);
    }

    // Each frame the driver holds its speed near the cruise speed with the front wheels
    // turned, as the road's controller sets torques and steering once per frame.
    void Drive() {
        for (Car& car : cars) {
            const float speed = car.body->getLinearVelocity().length();
            // Full force or none: 3000 N on each of two front wheels gives 1200 kg about 5 m/s²,
            // and at cruise speed the car coasts.
            const float force = speed < kCruise ? 3000.0f : 0.0f;
            for (int wheel = 0; wheel < 4; ++wheel) {
                const bool front = car.vehicle->getWheelInfo(wheel).m_bIsFrontWheel;
                car.vehicle->applyEngineForce(front ? force : 0.0f, wheel);
                car.vehicle->setSteeringValue(front ? kSteer : 0.0f, wheel);
            }
        }
    }
};

PlainVehicles::PlainVehicles(int cars) : world_(std::make_unique<World>(cars)) {}

PlainVehicles::~PlainVehicles() = default;

void PlainVehicles::RunFrame(float seconds) {
    world_->Drive();
    // Bullet carries leftover time over: a first frame of 1/60 s is shorter than a step and
    // simulates nothing, and the second completes one step.
    world_->dynamics.stepSimulation(seconds, kMaxSteps, kFixedStep);
}

int PlainVehicles::CarsDriving() const {
    int driving = 0;
    for (const Car& car : world_->cars) {
        const btTransform& pose = car.body->getWorldTransform();
        // Column 1 is the car's up axis in the world; a y above 0.9 means a tilt under about 26
        // degrees.
        const bool upright = pose.getBasis().getColumn(1).y() > 0.9f;
        if (upright && car.body->getLinearVelocity().length() > 1.0f) {
            ++driving;
        }
    }
    return driving;
}

}  // namespace TrafficBench
