#pragma once

#include <memory>

#include "platform/core/scene.hpp"
#include "platform/render/animator.hpp"

namespace Tycoon::Scene {

// The barrier arm at a bay's exit: "Open" lifts it, "Close" lowers it again once it is
// up. A trigger that comes while the arm is still moving waits for the end of the move,
// so the arm never jumps; a "Close" while it is down and an "Open" while it is up change
// nothing.
inline constexpr float kBarrierLiftDegrees = 82.0f;
inline constexpr float kBarrierMoveSeconds = 0.7f;
// The lifted arm waits this long before it lowers, so the car it let out is clear.
inline constexpr float kBarrierHoldSeconds = 0.5f;

std::shared_ptr<const Engine::AnimatorController> BarrierController();

// Builds the post and the arm, a look only (no collider), with the post at `post` in
// `parent`'s frame and the arm reaching `length` along +x; returns the arm's animator.
Engine::Animator& BuildBayBarrier(Engine::Scene& scene, Engine::SceneObject& parent,
                                  Engine::Vector3 post, float length);

}  // namespace Tycoon::Scene
