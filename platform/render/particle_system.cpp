/*
 * Simulates particles on the CPU: OnFrame moves and fades the live ones, drops the expired, then
 * emits new ones while playing. Play restarts the cycle with a burst but keeps particles already
 * in flight, and Stop ends emission only, so the remaining ones live out their time.
 */
#include "platform/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/clock.hpp"
#include "platform/core/random_source.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/transform.hpp"
#include "platform/render/render_lists.hpp"

namespace Engine {

namespace {
constexpr float kGravity = 9.81f;
}

void ParticleSystem::Play() {
    playing_ = true;
    cycleTime_ = 0.0f;
    emitCarry_ = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::OnCreate() {
    RenderLists::Of(GetScene()).Add(*this);
}

void ParticleSystem::OnDestroy() {
    RenderLists::Of(GetScene()).Remove(*this);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::Emit(int count) {
    RandomSource& random = Random();
    const Transform& t = GetTransform();
    const Vector3 up = t.Up(), right = t.Right(), forward = t.Forward();
    // Particles beyond maxParticles are dropped, not postponed.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        const float tilt = random.Range(0.0f, coneAngle) * Mathf::Deg2Rad;
        const float turn = random.Range(0.0f, 360.0f) * Mathf::Deg2Rad;
        // Tilt leans away from up and turn spins around it. With perpendicular unit axes the
        // result has length 1, so the random speed below is the true speed.
        const Vector3 dir = up * std::cos(tilt) +
                            (right * std::cos(turn) + forward * std::sin(turn)) * std::sin(tilt);
        Particle p;
        p.position = t.Position();
        p.velocity = dir * random.Range(startSpeedMin, startSpeedMax);
        p.lifetime = startLifetime;
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::OnFrame() {
    const float dt = Time().DeltaTime();
    for (auto& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so this frame's gravity already affects this frame's
        // movement.
        p.velocity.y -= kGravity * gravityModifier * dt;
        p.position += p.velocity * dt;
        const float k = std::min(1.0f, p.Progress());
        p.color = Color::Lerp(startColor, endColor, k);
        // With startSize 2 and endSizeFactor 0.5, a particle halfway through its life has size
        // 1.5.
        p.size = startSize * (1.0f + (endSizeFactor - 1.0f) * k);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) {
        return;
    }
    cycleTime_ += dt;
    emitCarry_ += emissionRate * dt;
    // Carries the fraction over so low rates still emit: 25 a second at 0.1 s makes 2.5 due,
    // emitting 2 now and 3 next frame.
    const int due = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(due);
    Emit(due);
    if (cycleTime_ >= duration) {
        if (looping) {
            // Subtracting keeps the overshoot, so cycles do not drift: 5.02 of 5 seconds continues
            // at 0.02.
            cycleTime_ -= duration;
            Emit(burstCount);
        } else {
            playing_ = false;
        }
    }
}

}  // namespace Engine
