#pragma once

#include <string>

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

namespace GameCore {

// What a scene object shows: its playing clip and its renderers' alpha.
struct ObjectLooks {
    // The name of the clip the animator is playing: its current state's clip while it runs
    // (a looping clip always, another until its end); empty when none plays.
    static std::string GetCurrentPlayingAnimationClip(const Engine::Animator& animation);
    // Sets the alpha of the main colour of every renderer's material on the object and its
    // descendants, keeping red, green and blue.
    static void SetAlpha(Engine::SceneObject& object, float alpha);
};

}  // namespace GameCore
