#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/coroutine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/toggle.hpp"

namespace Tycoon {

// The office screen's widgets.
struct OfficeUiWidgets {
    Engine::Ref<Engine::Toggle> _Step01;
    Engine::Ref<Engine::Toggle> _Step02;
    Engine::Ref<Engine::Toggle> _Step03;
    Engine::Ref<Engine::SceneObject> _StepPage01;
    Engine::Ref<Engine::SceneObject> _StepPage02;
    Engine::Ref<Engine::SceneObject> _StepPage03;
    // Element i of a page stands for variant i; the scene binds it to OfficeChange0N(i).
    std::vector<Engine::Ref<Engine::Toggle>> _StepPage01Toggle;
    std::vector<Engine::Ref<Engine::Toggle>> _StepPage02Toggle;
    std::vector<Engine::Ref<Engine::Toggle>> _StepPage03Toggle;
    Engine::Ref<Engine::Image> _SelectOffice01;
    Engine::Ref<Engine::Image> _SelectOffice02;
    Engine::Ref<Engine::Image> _SelectOffice03;
    Engine::Ref<Engine::Button> _Unlock;
    Engine::Ref<Engine::Button> _Close;
};

// The office screen: one tab and page per office, the variant toggles of each page
// (choosable up to the office's unlock level), a picture of each office's chosen variant,
// an Unlock button that opens the bonus-box panel at once, and a Close button. The hub's
// office button shows the panel; its set-up runs at the first showing.
class OfficeUi : public Engine::Component, public OfficeUiWidgets {
public:
    static constexpr double kRewardDelay = 0.5;

    // Scene wiring
    void Wire(OfficeUiWidgets widgets);

    // The saved choices as read at the first showing.
    std::int32_t checkoffice01 = 0;
    std::int32_t checkoffice02 = 0;
    std::int32_t checkoffice03 = 0;

    void OnClick_Step01() { ShowTab(0); }
    void OnClick_Step02() { ShowTab(1); }
    void OnClick_Step03() { ShowTab(2); }
    void Step01UpChange(std::int32_t level) { UnlockUpTo(0, level); }
    void Step02UpChange(std::int32_t level) { UnlockUpTo(1, level); }
    void Step03UpChange(std::int32_t level) { UnlockUpTo(2, level); }
    void OfficeChange01(std::int32_t index) { Choose(0, index); }
    void OfficeChange02(std::int32_t index) { Choose(1, index); }
    void OfficeChange03(std::int32_t index) { Choose(2, index); }
    void OnClick_Close();
    void OnClick_UnLock();
    void AdComplete(bool success);

protected:
    void OnFirstRun() override;

private:
    struct Office {
        Engine::Ref<Engine::Toggle>& tab;
        Engine::Ref<Engine::SceneObject>& page;
        std::vector<Engine::Ref<Engine::Toggle>>& variants;
        Engine::Ref<Engine::Image>& picture;
        std::int32_t& saved;
    };
    std::array<Office, 3> Offices();

    void ShowTab(int office);
    void UnlockUpTo(int office, std::int32_t level);
    void Choose(int office, std::int32_t index);
    void ShowPicture(int office, std::int32_t variant);
    Engine::Coroutine Reward();
};

}  // namespace Tycoon
