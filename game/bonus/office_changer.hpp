#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"

namespace Tycoon {

// Keeps the station looks of the game world in line with the saved office variants: of
// each station's alternative looks, only the one of its office's chosen variant is shown.
class OfficeChanger : public Engine::Component {
public:
    // Scene wiring
    std::int32_t maxChange = 6;
    // One array per station, STEP01 to STEP09; element j is that station's look for
    // variant j.
    std::vector<Engine::Ref<Engine::SceneObject>> _Step01;
    std::vector<Engine::Ref<Engine::SceneObject>> _Step02;
    std::vector<Engine::Ref<Engine::SceneObject>> _Step03;
    std::vector<Engine::Ref<Engine::SceneObject>> _Step04;
    std::vector<Engine::Ref<Engine::SceneObject>> _Step05;
    std::vector<Engine::Ref<Engine::SceneObject>> _Step06;
    std::vector<Engine::Ref<Engine::SceneObject>> _Step07;
    std::vector<Engine::Ref<Engine::SceneObject>> _Step08;
    std::vector<Engine::Ref<Engine::SceneObject>> _Step09;

    // Shows variant `type` on the stations of office 1, 2 or 3.
    void StepChangeType01(std::int32_t type) { ShowVariant(0, type); }
    void StepChangeType02(std::int32_t type) { ShowVariant(1, type); }
    void StepChangeType03(std::int32_t type) { ShowVariant(2, type); }

protected:
    void OnFirstRun() override;

private:
    using Looks = std::vector<Engine::Ref<Engine::SceneObject>>;
    // The look arrays of the three stations of an office.
    std::array<Looks*, 3> StationsOf(int office);
    void ShowVariant(int office, std::int32_t type);
};

}  // namespace Tycoon
