#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/economy/create_car.hpp"
#include "game/economy/step_title_slot.hpp"
#include "game/singleton_class.hpp"
#include "platform/core/coroutine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/reactive/observable_value.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

namespace Tycoon {

// The main screen's widgets.
struct UiManagerHud {
    Engine::Ref<Engine::Text> _Coin;
    Engine::Ref<Engine::Text> _Car;
    std::vector<Engine::Ref<Engine::Image>> _Keys;
    Engine::Ref<Engine::Button> _GameStart;
    Engine::Ref<Engine::SceneObject> _Logo;
    Engine::Ref<Engine::SceneObject> _StartBlock;
    Engine::Ref<Engine::Button> _FreeCoin;
    Engine::Ref<Engine::Text> _FreeCoinValue;
    Engine::Ref<Engine::Text> _RemainTime;
    Engine::Ref<Engine::SceneObject> _CoinDisable;
    std::shared_ptr<Engine::Sprite> _FreeImage;
    Engine::Ref<Engine::Button> _Boost;
    Engine::Ref<Engine::Image> _BoostPercent;
    Engine::Ref<Engine::Button> _Office;
    Engine::Ref<Engine::Button> _OptionOpen;
};

// The option panel and the exit dialog.
struct UiManagerDialogs {
    Engine::Ref<Engine::Button> _OptionClose;
    Engine::Ref<Engine::SceneObject> _OptionRoot;
    Engine::Ref<Engine::Toggle> _SoundToggle;
    Engine::Ref<Engine::Toggle> _HapticToggle;
    Engine::Ref<Engine::Button> _ExitOk;
    Engine::Ref<Engine::Button> _ExitNo;
    Engine::Ref<Engine::SceneObject> _ExitRoot;
};

// The station menu's office tabs.
struct UiManagerTabs {
    Engine::Ref<Engine::Toggle> _Step01Toggle;
    Engine::Ref<Engine::Toggle> _Step02Toggle;
    Engine::Ref<Engine::Toggle> _Step03Toggle;
};

// What the hub drives beyond its screen: the car spawner, the bonus-box panel, the office
// screen and the nine station slots.
struct UiManagerLinks {
    static constexpr int kStationCount = 9;

    Engine::Ref<CreateCar> _CreateCar;
    Engine::Ref<Engine::SceneObject> _BonusObject;
    Engine::Ref<Engine::SceneObject> _OfficeUiObject;
    // Entry i is the slot of station i (EStepMode value i).
    std::array<Engine::Ref<StepTitleSlot>, kStationCount> _StepTitles;
};

// The controller of the main screen and the hub of the economy: the coin and car
// counters, the start button, the price-taking level-up of the stations (StepUpgrade),
// the free coins with their cooldown, the boost meter, the key counter that opens the
// bonus-box panel, the option panel with the sound and haptics switches, the exit dialog
// on the back key, the office button, and the nine station slots with their office tabs.
class UiManager : public Utilities::SingletonClass<UiManager>,
                  public UiManagerHud,
                  public UiManagerDialogs,
                  public UiManagerTabs,
                  public UiManagerLinks {
public:
    static constexpr std::int32_t kFreeCoinBase = 300;
    static constexpr std::int32_t kFreeCoinStep = 75;
    static constexpr std::int32_t kFreeCoinCooldown = 60;
    static constexpr std::int32_t kBoostMax = 10;
    static constexpr float kBoostFillPerStep = 0.1f;
    static constexpr double kBoostDecayPeriod = 0.5;
    static constexpr std::int32_t kKeysForBonus = 3;
    static constexpr double kRewardPaymentDelay = 0.5;

    // Scene wiring: all four parts in one call.
    void Wire(UiManagerHud hud, UiManagerDialogs dialogs, UiManagerTabs tabs, UiManagerLinks links);

    // Play has started (the start button was pressed).
    bool GameStart = false;
    // The boost level, 0 to 10.
    std::int32_t BoostValue = 0;

    // Seconds left of the free-coin cooldown.
    const Engine::ObservableInt& RemainTick() const { return remainTick_; }
    // Keys collected; a drone tap adds one, the office unlock sets three.
    Engine::ObservableInt& KeyCount() { return keyCount_; }

    // Raises the level of station `stepIndex` (0 to 8) by one, takes `coin` coins and
    // saves. The caller has checked that the coins cover the price.
    void StepUpgrade(std::int32_t stepIndex, std::int32_t coin);

    void SubscribeCoin(std::int32_t coin);
    void SubscribeCar(std::int32_t car);
    void FreeCoin();
    void FreeCoinComplete(bool result);
    void BoostUp();
    void ChangeKey(std::int32_t key);
    void ChangeSoundToggle();
    void ChangeHapticToggle();
    void Step01Toggle();
    void Step02Toggle();
    void Step03Toggle();

    // The plain preference keys of the switches: the product name followed by "Sound"
    // or "Haptic".
    static std::string SoundKey();
    static std::string HapticKey();

protected:
    void OnFirstRun() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    void StartTimers();
    void SubscribeButtons();
    void BindRecord();
    void BindStations();
    void RestoreSwitches();
    void SetUpOfficeTabs();
    void StartPlay();
    void CooldownTick();
    void OnBackKey();
    void ShowOfficeTab(const Engine::Ref<Engine::Toggle>& tab, int firstStation);
    Engine::Coroutine PayFreeCoins();

    Engine::ObservableInt remainTick_{0};
    Engine::ObservableInt keyCount_{0};
    bool Init = false;
};

}  // namespace Tycoon
