/*
 * Finds a transform by its object's name with a recursive walk that stops at the first match, and
 * cuts the member name out of an expression's text.
 */
#include <cctype>

#include "mathlib/utility/scene_search.hpp"

namespace GameCore {

Engine::Transform* SceneSearch::FindTransform(Engine::Transform& target, std::string_view name) {
    if (target.GetSceneObject().Name() == name) {
        return &target;
    }
    for (Engine::Transform* child : target.Children()) {
        if (Engine::Transform* found = FindTransform(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

std::string_view SceneSearch::GetMemberName(std::string_view expression) {
    while (!expression.empty() && std::isspace(static_cast<unsigned char>(expression.back()))) {
        expression.remove_suffix(1);
    }
    const std::size_t dot = expression.rfind('.');
    const std::size_t arrow = expression.rfind("->");
    std::size_t start = 0;
    if (dot != std::string_view::npos) {
        start = dot + 1;
    }
    // The later separator wins: in "a.b->c" the dot gives 2 and the arrow 5, so the result is "c";
    // without any separator the whole trimmed text is returned.
    if (arrow != std::string_view::npos && arrow + 2 > start) {
        start = arrow + 2;
    }
    std::string_view member = expression.substr(start);
    while (!member.empty() && std::isspace(static_cast<unsigned char>(member.front()))) {
        member.remove_prefix(1);
    }
    return member;
}

}  // namespace GameCore
