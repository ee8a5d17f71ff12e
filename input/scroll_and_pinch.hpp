#pragma once

#include "game/economy/coin_get.hpp"
#include "platform/core/component.hpp"
#include "platform/core/vector2.hpp"
#include "platform/core/vector3.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/ray.hpp"

namespace Tycoon {

// Turns fingers into camera moves over the game world, and taps into actions on it. One
// finger drags the ground under it (pan); two fingers zoom the camera toward or away from
// the ground, between the heights 30 and 110, and turn it when `Rotate` is set (pinch);
// lifting the finger or the mouse button taps what lies under the pointer: a delivery box
// ("Box") pays coins, the flying drone ("Drone") gives a key, and else a short tap on a
// station (StationTapTarget) shows its row on the station menu. Finger geometry is worked out
// on the ground plane through this component's object, whose x and z stay in the bounds.
class ScrollAndPinch : public Engine::Component {
public:
    static constexpr float kMinZoomHeight = 30.0f;
    static constexpr float kMaxZoomHeight = 110.0f;
    static constexpr float kMaxZoomStep = 10.0f;
    static constexpr float kTapRayLength = 100000.0f;
    // How far in pixels the pointer may move between press and release for a station tap.
    static constexpr float kTapSlop = 24.0f;

    // Scene wiring
    float minboundX = -10.0f;
    float maxboundX = 10.0f;
    float minboundZ = -10.0f;
    float maxboundZ = 10.0f;
    // The camera moved; the scene's main camera when none is set at creation.
    Engine::Ref<Engine::Camera> Camera;
    bool Rotate = false;
    // The pop-up that pays and shows the coins of a tapped box.
    Engine::Ref<CoinGet> _coinGet;

    // The ground plane, refreshed from this object whenever a finger touches.
    Engine::Plane Plane;

    // The tap test at the pointer: a box or the drone under it reacts.
    void RayCasting();
    // The ground moved under a moving touch since the previous frame (the point that was
    // under the finger minus the one that is now); zero when it does not move or a ray
    // misses the plane.
    Engine::Vector3 PlanePositionDelta(const Engine::Touch& touch) const;
    // The ground point under a screen point; zero when the ray misses the plane.
    Engine::Vector3 PlanePosition(Engine::Vector2 screenPos) const;
    bool IsPointerOverUiObjectTouch() const;
    bool IsPointerOverUiObjectMouse() const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    bool Pan(const Engine::Input& input);
    bool Pinch(const Engine::Input& input);
    void Clamp();
    bool PlanePoint(Engine::Vector2 screenPos, Engine::Vector3& point) const;
    void TapBox(Engine::SceneObject& box);
    void TapDrone();
    bool IsStationTap() const;

    Engine::Vector2 pressedAt_;
};

}  // namespace Tycoon
