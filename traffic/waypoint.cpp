/*
 * Keeps a waypoint's object in line with its id and segment; Refresh can be repeated after
 * renumbering, since it overwrites the earlier values.
 */
#include "traffic/waypoint.hpp"

#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_layers.hpp"
#include "traffic/segment.hpp"

namespace TrafficSimulation {

void Waypoint::Refresh(std::int32_t newId, Segment* newSegment) {
    id = newId;
    segment = newSegment;
    Engine::SceneObject& object = GetSceneObject();
    object.SetName("Waypoint-" + std::to_string(id));
    object.SetTag("Waypoint");
    object.SetLayer(Engine::PhysicsLayers::EditorOnly);
    SetCollider();
}

void Waypoint::SetCollider() {
    // Looks for the base collider type, so another shape also counts and repeated calls add
    // nothing.
    if (GetComponent<Engine::Collider>() == nullptr) {
        GetSceneObject().AddComponent<Engine::SphereCollider>();
    }
}

}  // namespace TrafficSimulation
