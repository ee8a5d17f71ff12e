/*
 * Turns the pointer and the touches of each frame into camera moves and taps. OnFrame() handles
 * the button first, then refreshes the ground plane, and only then lets Pan() and Pinch() project
 * fingers onto it. Both answer whether the frame goes on: false ends it before Clamp(). Taps take
 * their own path, from the button's release through RayCasting() to a box, the drone or a station.
 */
#include "input/scroll_and_pinch.hpp"

#include <cmath>

#include "game/bonus/drone_system.hpp"
#include "game/economy/saturating.hpp"
#include "game/economy/ui_manager.hpp"
#include "input/station_tap_target.hpp"
#include "platform/core/mathf.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/physics_layers.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/services/services.hpp"
#include "platform/ui/event_system.hpp"

namespace Tycoon {

namespace {

// The angle in degrees that turns `from` into `to` about `axis`, positive clockwise when
// looking along the axis.
float SignedAngle(Engine::Vector3 from, Engine::Vector3 to, Engine::Vector3 axis) {
    // Angle() has no sign, so the cross product supplies it. From (0, 0, 1) to (1, 0, 0) about (0,
    // 1, 0) the dot product is 1, giving 90; swapped, it is -1, giving -90.
    const float angle = Engine::Vector3::Angle(from, to);
    return Engine::Vector3::Dot(axis, Engine::Vector3::Cross(from, to)) < 0.0f ? -angle : angle;
}

Engine::Vector2 PreviousPosition(const Engine::Touch& touch) {
    return touch.position - touch.deltaPosition;
}

}  // namespace

void ScrollAndPinch::OnCreate() {
    if (!Camera) {
        Camera = Engine::Camera::Main(GetScene());
    }
}

void ScrollAndPinch::OnFrame() {
    const Engine::Input& input = Engine::Input::Of(GetScene());
    // Handled before the release, so a press and release within one frame are measured from the
    // new press.
    if (input.GetMouseButtonDown(0)) {
        const Engine::Vector3 mouse = input.MousePosition();
        pressedAt_ = {mouse.x, mouse.y};
    }
    if (input.GetMouseButtonUp(0)) {
        RayCasting();
    }
    if (input.TouchCount() > 0) {
        Plane = Engine::Plane(GetTransform().Up(), GetTransform().Position());
        if (!Pan(input)) {
            return;
        }
    }
    if (input.TouchCount() > 1 && !Pinch(input)) {
        return;
    }
    Clamp();
}

bool ScrollAndPinch::Pan(const Engine::Input& input) {
    if (IsPointerOverUiObjectTouch()) {
        return false;
    }
    const Engine::Touch& touch = input.GetTouch(0);
    const Engine::Vector3 delta = PlanePositionDelta(touch);
    // The delta is the earlier ground point minus the present one, so the camera moves against the
    // finger and the ground stays under it: a finger going from x 2 to x 5 moves the camera by -3.
    if (touch.phase == Engine::TouchPhase::Moved && Camera) {
        Camera->GetTransform().Translate(delta, Engine::Space::World);
    }
    return true;
}

// Takes all four ground points before it moves the camera, so old and new finger positions are
// compared from one view. Pan() has already applied the first finger's move by then.
bool ScrollAndPinch::Pinch(const Engine::Input& input) {
    if (!Camera) {
        return true;
    }
    const Engine::Touch& first = input.GetTouch(0);
    const Engine::Touch& second = input.GetTouch(1);
    const Engine::Vector3 p1 = PlanePosition(first.position);
    const Engine::Vector3 p2 = PlanePosition(second.position);
    const Engine::Vector3 q1 = PlanePosition(PreviousPosition(first));
    const Engine::Vector3 q2 = PlanePosition(PreviousPosition(second));

    float zoom = Engine::Vector3::Distance(p1, p2) / Engine::Vector3::Distance(q1, q2);
    if (std::isnan(zoom)) {
        zoom = 1.0f;  // both fingers on one ground point before and after: nothing to scale
    }
    Engine::Transform& camera = Camera->GetTransform();
    const float height = camera.Position().y;
    // A zoom of zero would divide by zero below; old points that coincide give infinity, which the
    // step limit catches. Each height limit blocks one direction, so a camera below 30 can still
    // zoom out and one above 110 can still zoom in.
    if (zoom == 0.0f || zoom > kMaxZoomStep || (zoom > 1.0f && height < kMinZoomHeight) ||
        (zoom < 1.0f && height > kMaxZoomHeight)) {
        return false;
    }
    // Scales the camera's offset from the first finger's ground point: fingers spreading from 10
    // to 20 units apart give zoom 2, and a camera 60 above that point ends 30 above it.
    camera.SetPosition(p1 + (camera.Position() - p1) / zoom);
    // The angle runs from the new finger direction back to the old one, since the camera must turn
    // against the fingers for the ground to follow them.
    if (Rotate && (q2 - p2).SqrMagnitude() >= 1e-10f) {
        camera.RotateAround(p1, Plane.normal, SignedAngle(p2 - p1, q2 - q1, Plane.normal));
    }
    return true;
}

void ScrollAndPinch::Clamp() {
    Engine::Transform& own = GetTransform();
    const Engine::Vector3 position = own.Position();
    own.SetPosition({Engine::Mathf::Clamp(position.x, minboundX, maxboundX), position.y,
                     Engine::Mathf::Clamp(position.z, minboundZ, maxboundZ)});
}

bool ScrollAndPinch::PlanePoint(Engine::Vector2 screenPos, Engine::Vector3& point) const {
    if (!Camera) {
        return false;
    }
    const Engine::Ray ray = Camera->ScreenPointToRay({screenPos.x, screenPos.y, 0.0f});
    float enter = 0.0f;
    if (!Plane.Raycast(ray, enter)) {
        return false;
    }
    point = ray.GetPoint(enter);
    return true;
}

Engine::Vector3 ScrollAndPinch::PlanePosition(Engine::Vector2 screenPos) const {
    Engine::Vector3 point;
    return PlanePoint(screenPos, point) ? point : Engine::Vector3::Zero();
}

Engine::Vector3 ScrollAndPinch::PlanePositionDelta(const Engine::Touch& touch) const {
    if (touch.phase != Engine::TouchPhase::Moved) {
        return Engine::Vector3::Zero();
    }
    Engine::Vector3 before;
    Engine::Vector3 now;
    // PlanePosition() would not do here: its zero for a miss looks like a real ground point and
    // would make the camera jump.
    if (!PlanePoint(PreviousPosition(touch), before) || !PlanePoint(touch.position, now)) {
        return Engine::Vector3::Zero();
    }
    return before - now;
}

bool ScrollAndPinch::IsPointerOverUiObjectTouch() const {
    const Engine::Input& input = Engine::Input::Of(GetScene());
    return input.TouchCount() > 0 &&
           Engine::EventSystem::Of(GetScene()).IsPointerOverUi(input.GetTouch(0).position);
}

bool ScrollAndPinch::IsPointerOverUiObjectMouse() const {
    const Engine::Vector3 mouse = Engine::Input::Of(GetScene()).MousePosition();
    return Engine::EventSystem::Of(GetScene()).IsPointerOverUi({mouse.x, mouse.y});
}

void ScrollAndPinch::RayCasting() {
    auto* physics = GetScene().GetService<Engine::PhysicsSystem>();
    if (physics == nullptr || !Camera) {
        return;
    }
    const Engine::Ray ray = Camera->ScreenPointToRay(Engine::Input::Of(GetScene()).MousePosition());
    const std::uint32_t stations = Engine::PhysicsLayers::MaskOf(StationTapTarget::Layer());
    Engine::RaycastHit hit;
    // Stations are left out of this cast so that their colliders cannot hide a box or the drone.
    // The later cast sees stations alone and can run even when this one hit some other object.
    const bool found =
        physics->Raycast(ray.origin, ray.direction, kTapRayLength,
                         Engine::PhysicsLayers::DefaultRaycastLayers & ~stations, hit) &&
        hit.object != nullptr;
    if (found && hit.object->CompareTag("Box")) {
        TapBox(*hit.object);
    } else if (found && hit.object->CompareTag("Drone")) {
        TapDrone();
    } else if (IsStationTap() &&
               physics->Raycast(ray.origin, ray.direction, kTapRayLength, stations, hit) &&
               hit.object != nullptr) {
        if (auto* station = hit.object->GetComponent<StationTapTarget>()) {
            station->Tap();
        }
    }
}

// A station is tapped by a short tap on the world: not the end of a drag, not a tap on the
// interface over it.
bool ScrollAndPinch::IsStationTap() const {
    const Engine::Vector3 mouse = Engine::Input::Of(GetScene()).MousePosition();
    const Engine::Vector2 at{mouse.x, mouse.y};
    // A move of (15, 18) pixels is about 23.4 long and counts as a tap; (20, 20) is about 28.3 and
    // does not.
    return (at - pressedAt_).Magnitude() <= kTapSlop && !IsPointerOverUiObjectMouse();
}

void ScrollAndPinch::TapBox(Engine::SceneObject& box) {
    box.SetActive(false);
    const Engine::Vector3 position = box.GetTransform().Position();
    if (DroneSystem* drones = DroneSystem::s_Instance()) {
        drones->ShowSharkEffect(position);
    }
    if (_coinGet) {
        _coinGet->AddCoin(position);
    }
    Engine::Services::Haptics().Success();
}

void ScrollAndPinch::TapDrone() {
    if (DroneSystem* drones = DroneSystem::s_Instance()) {
        drones->HideDrone();
    }
    Engine::Services::Haptics().Success();
    if (UiManager* hub = UiManager::s_Instance()) {
        AddSaturating(hub->KeyCount(), 1);
    }
}

}  // namespace Tycoon
