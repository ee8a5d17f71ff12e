#pragma once

#include <array>
#include <string>

#include "app/assembly/road_layout.hpp"
#include "app/assembly/ui_kit.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/color.hpp"
#include "platform/ui/toggle.hpp"

namespace Tycoon::Scene {

// A row of one tab per office, `step` apart about the row's middle, each lit in its
// office's colour while on.
struct OfficeTabsLook {
    Ui::Place row;
    Engine::Vector2 size;
    float step = 0;
    Engine::Color off;
    int fontSize = 0;
    std::string caption = "OFFICE ";
};

// The tabs on a node `rowName` of `parent`, named `tabName` and the office's number; one of
// them is on at a time.
std::array<Engine::Toggle*, kOffices> BuildOfficeTabs(Engine::SceneObject& parent,
                                                      const std::string& rowName,
                                                      const std::string& tabName,
                                                      const OfficeTabsLook& look);

}  // namespace Tycoon::Scene
