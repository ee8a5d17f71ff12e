#include "platform/physics/masked_vehicle_raycaster.hpp"

#include "platform/physics/physics_world.hpp"

namespace Engine {

void* MaskedVehicleRaycaster::castRay(const btVector3& from, const btVector3& to,
                                      btVehicleRaycasterResult& result) {
    const btVector3 ray = to - from;
    const float length = ray.length();
    const auto hit = world_.Raycast(from, ray, length, groundMask_, false);
    if (!hit) {
        return nullptr;
    }
    result.m_hitPointInWorld = hit->point;
    result.m_hitNormalInWorld = hit->normal.normalized();
    result.m_distFraction = hit->distance / length;
    return hit->proxy->object;
}

}  // namespace Engine
