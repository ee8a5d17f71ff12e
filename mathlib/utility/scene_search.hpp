#pragma once

#include <string_view>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"

namespace GameCore {

// Searches of the scene's objects and of member-access expressions.
struct SceneSearch {
    // The first component of type T on the object or on its parents, nearest first.
    template <class T>
    static T* FindInParents(const Engine::SceneObject& object) {
        return object.GetComponentInParents<T>();
    }
    // Depth-first search of target and its descendants, children in order; null if absent.
    static Engine::Transform* FindTransform(Engine::Transform& target, std::string_view name);
    // The member named by the text of a member-access expression: "player.stats.Coin" and
    // "state->Coin" give "Coin". Use GAMECORE_MEMBER_NAME to check the expression compiles.
    static std::string_view GetMemberName(std::string_view expression);
};

}  // namespace GameCore
