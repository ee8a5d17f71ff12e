/*
 * Holds the delete calls behind BulletPtr. The included headers make each type complete here, so
 * its destructor is known; deleting through a mere forward declaration would be undefined for
 * these types.
 */
#include "platform/physics/bullet_ptr.hpp"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/masked_vehicle_raycaster.hpp"
#include "platform/physics/substepped_vehicle.hpp"

namespace Engine {

void BulletDelete::operator()(btCollisionObject* object) const {
    delete object;
}
void BulletDelete::operator()(btCollisionShape* shape) const {
    delete shape;
}
void BulletDelete::operator()(btRigidBody* body) const {
    delete body;
}
void BulletDelete::operator()(MaskedVehicleRaycaster* raycaster) const {
    delete raycaster;
}
void BulletDelete::operator()(SubsteppedVehicle* vehicle) const {
    delete vehicle;
}

}  // namespace Engine
