/*
 * Keeps a flat list of name and object pairs and searches it front to back. Registering overwrites
 * or appends, so a name occurs at most once, and no entry is taken out again.
 */
#include "platform/core/template_registry.hpp"

#include <algorithm>

#include "platform/core/transform.hpp"

namespace Engine {

void TemplateRegistry::Add(std::string name, SceneObject& original) {
    auto it = std::find_if(templates_.begin(), templates_.end(),
                           [&](const auto& entry) { return entry.first == name; });
    if (it != templates_.end()) {
        it->second = &original;
        return;
    }
    templates_.emplace_back(std::move(name), &original);
}

SceneObject* TemplateRegistry::Find(std::string_view name) const {
    for (const auto& [key, original] : templates_) {
        if (key == name) {
            SceneObject* object = original.Get();
            // An entry can outlast its object, so a registered name gives null once the object is
            // gone or marked destroyed.
            return object != nullptr && !object->IsDestroyed() ? object : nullptr;
        }
    }
    return nullptr;
}

bool TemplateRegistry::IsTemplatePart(const SceneObject& object) const {
    // Starts at the object itself, so a template's root counts as part of it.
    for (const Transform* at = &object.GetTransform(); at != nullptr; at = at->Parent()) {
        const SceneObject* node = &at->GetSceneObject();
        for (const auto& entry : templates_) {
            if (entry.second.Get() == node) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace Engine
