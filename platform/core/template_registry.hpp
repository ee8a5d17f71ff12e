#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/core/scene_object.hpp"

namespace Engine {

// The scene's named templates (scene service): models kept in the scene, usually inactive,
// that code copies by resource name (e.g. "Prefab/Global/MasterPool") instead of by reference.
class TemplateRegistry {
public:
    // Registers `original` under `name`, replacing an earlier template of that name.
    void Add(std::string name, SceneObject& original);
    // The live template of that name, or null.
    SceneObject* Find(std::string_view name) const;
    // Whether the object is a registered template or inside one.
    bool IsTemplatePart(const SceneObject& object) const;

private:
    std::vector<std::pair<std::string, Ref<SceneObject>>> templates_;
};

}  // namespace Engine
