#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/singleton_class.hpp"
#include "platform/core/coroutine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/reactive/observable_value.hpp"
#include "platform/reactive/subject.hpp"
#include "platform/render/animator.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"

namespace Tycoon {

// The bonus-box panel's widgets. Parallel arrays: index i of each belongs to box i; the
// scene binds reward button i to OpenBox(i).
struct BonusManagerWidgets {
    std::vector<Engine::Ref<Engine::SceneObject>> _BoxObject;
    std::vector<Engine::Ref<Engine::Animator>> _BoxAnimator;
    std::vector<Engine::Ref<Engine::Button>> _RewardButton;
    std::vector<Engine::Ref<Engine::Image>> _RewardImage;
    Engine::Ref<Engine::Button> _KeyAdd;
    Engine::Ref<Engine::Button> _Close;
    Engine::Ref<Engine::Image> _CurrentObject;
    std::vector<Engine::Ref<Engine::Image>> _Keys;
    Engine::Ref<Engine::Image> _BoxEffect;
};

// The bonus-box panel. Every showing gives three box keys; each key opens one box, whose
// prize is coins or a best price (a find that raises an office's unlock level). Once the
// keys are spent the panel offers three more through a reward (at most six boxes per
// showing) and its Close button.
class BonusManager : public Utilities::SingletonClass<BonusManager>, public BonusManagerWidgets {
public:
    static constexpr std::int32_t kKeysPerShowing = 3;
    static constexpr std::int32_t kMaxBoxesForMoreKeys = 5;
    static constexpr std::int32_t kBestPriceCount = 17;
    static constexpr std::int32_t kAllFoundCoins = 100000;
    static constexpr double kOpenDelay = 0.4;
    static constexpr double kRevealDelay = 0.1;
    static constexpr double kAddKeyDelay = 0.5;
    // The panel can open by itself under a finger tapping what it covers: its boxes take no
    // taps for this long after it appears.
    static constexpr double kIgnoreTapsSeconds = 0.6;

    // Scene wiring
    void Wire(BonusManagerWidgets widgets);

    // The box keys left in this showing.
    Engine::ObservableInt& KeyCount() { return keyCount_; }
    const Engine::ObservableInt& KeyCount() const { return keyCount_; }
    // Boxes opened in this showing; a box is being opened; a best price was found in it.
    std::int32_t OpenCount() const { return openCount; }
    bool Opening() const { return opening; }
    // False in the first moment of a showing, while the boxes take no taps.
    bool TakesTaps() const { return takesTaps_; }
    bool FoundBestPrice() const { return findBestPrice; }

    // Opens box `boxIndex`: ignored while another box opens, without a key left, or while
    // the boxes take no taps.
    void OpenBox(std::int32_t boxIndex);
    void ShowAd();
    void AdComplete(bool success);
    void ChangeKey(std::int32_t keyCount);
    // Draws the prize of the box being opened, pays it and returns its picture name.
    std::string CheckItem();
    // Awards the next best price and returns its picture name (empty when its row is
    // missing).
    std::string CheckBestPrice();
    void OnClick_Close();
    // The coins of each coin prize, once they are paid.
    Engine::Stream<std::int32_t> OnCoinPrizeAsStream() const { return coinPrize_.AsStream(); }

protected:
    void OnEnable() override;
    void OnFirstRun() override;
    void OnDisable() override;

private:
    void ShowNextFind();
    void PrepareShowing();
    Engine::Coroutine OpenBoxDelay(std::int32_t boxIndex);
    Engine::Coroutine AddKey();
    Engine::Coroutine TakeTapsAfterPause();
    void SetBoxesTakeTaps(bool takes);
    std::string PayCoins(std::int32_t coins, std::string picture);

    Engine::ObservableInt keyCount_{0};
    Engine::Subject<std::int32_t> coinPrize_;
    std::int32_t openCount = 0;
    bool opening = false;
    bool findBestPrice = false;
    bool takesTaps_ = false;
};

}  // namespace Tycoon
