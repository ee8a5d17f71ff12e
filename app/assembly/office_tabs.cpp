/*
 * Builds a row of toggles, one per office, in a shared group that allows one of them on at a time.
 * No tab is switched on here, so the caller sets the first one, as BuildOfficeScreen does.
 */
#include "app/assembly/office_tabs.hpp"

#include "app/assembly/look_kit.hpp"

namespace Tycoon::Scene {

std::array<Engine::Toggle*, kOffices> BuildOfficeTabs(Engine::SceneObject& parent,
                                                      const std::string& rowName,
                                                      const std::string& tabName,
                                                      const OfficeTabsLook& look) {
    Engine::SceneObject& row = Ui::Node(parent, rowName, look.row);
    auto& group = row.AddComponent<Engine::ToggleGroup>();
    std::array<Engine::Toggle*, kOffices> tabs{};
    for (int office = 0; office < kOffices; ++office) {
        const std::string number = std::to_string(office + 1);
        // Office 1 is the middle tab, so the row is centred for three offices. With a step of 315
        // the centres are -315, 0 and 315, and tabs 300 wide leave gaps of 15. OfficeColor counts
        // from 1, hence office + 1.
        const auto tab = Ui::Switch(row, tabName + number,
                                    {{0.5f, 0.5f},
                                     look.size,
                                     {static_cast<float>(office - 1) * look.step, 0},
                                     {0.5f, 0.5f}},
                                    look.off, OfficeColor(office + 1, true), look.caption + number,
                                    look.fontSize);
        tab.toggle->group = &group;
        tabs[static_cast<size_t>(office)] = tab.toggle;
    }
    return tabs;
}

}  // namespace Tycoon::Scene
