/*
 * Pays for a car and keeps the label over a point of the world. AddCoin looks up the amount in the
 * Upgrade table, raises Coin, saves, writes the text and then publishes the amount to subscribers;
 * OnAfterFrame places the label each frame from the target's position. PayoutPerCar needs no
 * label, so a payout can be worked out from a record alone.
 */
#include "game/economy/exit_title.hpp"

#include <string>
#include <utility>

#include "game/economy/saturating.hpp"
#include "game/economy/save_access.hpp"
#include "game/economy/scene_widgets.hpp"
#include "game/economy/world_label_placement.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "tables/table_manager.hpp"

namespace Tycoon {

namespace {

using UpgradeValues = TBL::DriveUnit::Upgrade::Values;

// Which Upgrade row and column pay for a car at a label of this type.
struct PayoutRule {
    std::int32_t key;
    decltype(UpgradeValues::StepType01) UpgradeValues::*column;
};

// An unlock level of n reads row n + 1, so level 0 uses row 1 and level 2 uses row 3. Other types
// read row 0 and the StepType04 column whatever the levels are.
PayoutRule RuleFor(EStepType type, const SaveData& record) {
    switch (type) {
        case EStepType::STEPTYPE_01:
            return {SaturatingAdd(record.Step1Up.Value(), 1), &UpgradeValues::StepType01};
        case EStepType::STEPTYPE_02:
            return {SaturatingAdd(record.Step2Up.Value(), 1), &UpgradeValues::StepType02};
        case EStepType::STEPTYPE_03:
            return {SaturatingAdd(record.Step3Up.Value(), 1), &UpgradeValues::StepType03};
        default:
            return {0, &UpgradeValues::StepType04};
    }
}

}  // namespace

void ExitTitle::Wire(CoinPopWidgets widgets, Engine::Transform& followed) {
    static_cast<CoinPopWidgets&>(*this) = std::move(widgets);
    target = followed;
}

std::optional<std::int32_t> ExitTitle::PayoutPerCar(EStepType type, const SaveData& record) {
    const PayoutRule rule = RuleFor(type, record);
    if (auto row = TBL::TableManager::GetUpgrade(rule.key)) {
        return (*row).*rule.column;
    }
    return std::nullopt;
}

void ExitTitle::AddCoin() {
    // The coin effect shows even when there is no record or row and nothing is paid.
    Show(_CoinTween, true);
    SaveData* record = LiveRecord();
    if (record == nullptr) {
        return;
    }
    const std::optional<std::int32_t> amount = PayoutPerCar(eStepType, *record);
    if (!amount) {
        return;
    }
    AddSaturating(record->Coin, *amount);
    SaveRecord();
    Write(textmesh, std::to_string(*amount));
    // Published last, so subscribers find Coin already raised and the save already requested.
    paid_.OnNext(*amount);
}

void ExitTitle::OnFirstRun() {
    labelRect_ = GetSceneObject().GetComponent<Engine::RectTransform>();
    if (auto* tween = _CoinTween.Get()) {
        tweenRect_ = tween->GetComponent<Engine::RectTransform>();
    }
}

void ExitTitle::OnAfterFrame() {
    if (auto* followed = target.Get()) {
        PlaceOverWorldPoint(GetTransform(), followed->Position() + offset, rectParent.Get(),
                            titleCamera.Get());
        if (auto* own = labelRect_.Get(); own != nullptr && rectParent) {
            const auto* tween = tweenRect_.Get();
            // While the coin effect is active its rectangle is the one to keep on screen,
            // otherwise the label's own.
            const bool popping = tween != nullptr && tween->GetSceneObject().ActiveInHierarchy();
            KeepOnScreen(*own, popping ? *tween : *own, *rectParent);
        }
    }
}

}  // namespace Tycoon
