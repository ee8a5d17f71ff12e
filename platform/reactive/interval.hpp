#pragma once

#include <cstdint>

#include "platform/reactive/stream.hpp"

namespace Engine {

class Scene;

// A stream that ticks every `seconds` of virtual time, delivered in the scheduler step of
// the frame; each subscription has its own timer and counts its ticks from 0. The stream
// must not outlive its scene.
//
//     Every(GetScene(), 1.0).Subscribe([this](std::int64_t) { Tick(); }).TieTo(*this);
Stream<std::int64_t> Every(Scene& scene, double seconds);

// A stream that delivers once, `seconds` after subscribing.
Stream<Unit> After(Scene& scene, double seconds);

}  // namespace Engine
