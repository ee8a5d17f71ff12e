#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/vector3.hpp"
#include "platform/render/color.hpp"
#include "platform/render/material.hpp"

namespace Engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color;

    float Progress() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

// Billboard particles in world space: emitted from the object's position into a cone
// around its up axis, pulled down by gravity, shrinking and fading as they age. Every
// random draw comes from the scene's random source.
class ParticleSystem : public Component {
public:
    // Scene wiring
    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    float startSpeedMin = 2.0f;
    float startSpeedMax = 4.0f;
    float startSize = 0.3f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    float endSizeFactor = 0.2f;
    float gravityModifier = 1.0f;
    float coneAngle = 25.0f;
    float emissionRate = 0.0f;  // particles per second while playing
    int burstCount = 10;        // particles at the start of each cycle
    int maxParticles = 200;
    std::shared_ptr<Material> material;

    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    float emitCarry_ = 0.0f;
    std::vector<Particle> particles_;
};

}  // namespace Engine
