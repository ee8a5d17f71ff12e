/*
 * Builds a bay exit's post and arm out of boxes, and the animation that drives the arm.
 * BuildBayBarrier lays out the parts and puts an animator on the arm alone. BarrierController
 * supplies that animator's four states, whose clips come from Hold for the resting poses and from
 * Swing for the moves. The controller is created once and shared by the barriers, so a change to
 * its clips shows on them all.
 */
#include "app/assembly/bay_barrier.hpp"

#include <string>

#include "app/assembly/look_kit.hpp"
#include "platform/core/mathf.hpp"

namespace Tycoon::Scene {
namespace {

using Engine::AnimatedProperty;
using Engine::AnimationClip;
using Engine::Color;
using Engine::Vector3;

// The pivot, the post and the cap are placed from this height, so changing it moves them together.
constexpr float kArmHeight = 1.05f;
constexpr int kMoveKeys = 8;

// A resting pose needs just one key, at time 0. The clip loops, so the state can last as long as
// needed despite its length of 0.1 s.
std::shared_ptr<const AnimationClip> Hold(std::string name, float degrees) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = 0.1f;
    clip->loop = true;
    clip->curves.push_back({AnimatedProperty::LocalEulerAngles, {{0, {0, 0, degrees}}}});
    return clip;
}

// A smooth swing from one angle to another (ease in and out), after `wait` seconds.
std::shared_ptr<const AnimationClip> Swing(std::string name, float from, float to, float wait) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = wait + kBarrierMoveSeconds;
    // The key at time 0 pins the starting angle, so the arm stands still until `wait` has passed
    // and the first key of the move begins.
    Engine::AnimationCurve curve{AnimatedProperty::LocalEulerAngles, {{0, {0, 0, from}}}};
    for (int i = 0; i <= kMoveKeys; ++i) {
        const float t = static_cast<float>(i) / kMoveKeys;
        // Smoothstep: a quarter of the way through, t = 0.25 gives 0.0625 * 2.5 = 0.156, so a lift
        // to 82 degrees has reached about 12.8; halfway it is at 41.
        const float eased = t * t * (3.0f - 2.0f * t);
        curve.keys.push_back(
            {wait + t * kBarrierMoveSeconds, {0, 0, Engine::Mathf::Lerp(from, to, eased)}});
    }
    clip->curves.push_back(std::move(curve));
    return clip;
}

}  // namespace

std::shared_ptr<const Engine::AnimatorController> BarrierController() {
    static const auto controller = [] {
        auto c = std::make_shared<Engine::AnimatorController>();
        c->states = {{"Down", Hold("Down", 0)},
                     {"Lifting", Swing("Lifting", 0, kBarrierLiftDegrees, 0)},
                     {"Up", Hold("Up", kBarrierLiftDegrees)},
                     {"Lowering", Swing("Lowering", kBarrierLiftDegrees, 0, kBarrierHoldSeconds)}};
        // The two resting states answer both triggers, the redundant one by returning to
        // themselves. The moving states list neither "Open" nor "Close".
        c->transitions = {{"Down", "Open", "Lifting"}, {"Down", "Close", "Down"},
                          {"Lifting", "", "Up"},       {"Up", "Close", "Lowering"},
                          {"Up", "Open", "Up"},        {"Lowering", "", "Down"}};
        return c;
    }();
    return controller;
}

Engine::Animator& BuildBayBarrier(Engine::Scene& scene, Engine::SceneObject& parent, Vector3 post,
                                  float length) {
    Engine::SceneObject& barrier = Look::Group(scene, &parent, "Barrier", post);
    Look::Box(scene, barrier, "Barrier post", Color::Hex(0x3A3F47), {0, kArmHeight * 0.5f, 0},
              {0.35f, kArmHeight + 0.2f, 0.35f});
    Look::Box(scene, barrier, "Barrier cap", Color::Hex(0xFFD23F), {0, kArmHeight + 0.15f, 0},
              {0.45f, 0.2f, 0.45f});
    // The arm turns about the top of its post; its stripes ride on it.
    Engine::SceneObject& arm = Look::Group(scene, &barrier, "Barrier arm", {0, kArmHeight, 0});
    constexpr int kStripes = 6;
    const float stripe = length / kStripes;
    for (int i = 0; i < kStripes; ++i) {
        const Color color = i % 2 == 0 ? Color::Hex(0xE53935) : Color::White();
        // Boxes are placed by their centre, hence the half stripe: with a length of 6 the centres
        // run from 0.5 to 5.5, and the arm starts exactly at its pivot.
        Look::Box(scene, arm, "Arm stripe", color, {stripe * (static_cast<float>(i) + 0.5f), 0, 0},
                  {stripe, 0.26f, 0.2f});
    }
    Look::Shape(scene, arm, "Arm lamp", Look::UnitSphere(), Look::Glow(scene, Color::Hex(0xFF5A4A)),
                {length, 0, 0}, {0.3f, 0.3f, 0.3f});
    auto& animator = arm.AddComponent<Engine::Animator>();
    animator.controller = BarrierController();
    return animator;
}

}  // namespace Tycoon::Scene
