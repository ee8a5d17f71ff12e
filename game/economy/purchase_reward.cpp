/*
 * Compares each new stored level of one station with the one before and replays both bursts on a
 * rise of exactly one. While the world burst is active, its holder is placed over the building
 * after each frame.
 */
#include "game/economy/purchase_reward.hpp"

#include <utility>

#include "game/economy/save_access.hpp"
#include "game/economy/world_label_placement.hpp"
#include "util/pop_effect.hpp"

namespace Tycoon {

void PurchaseReward::Wire(std::int32_t forStation, PurchaseRewardWidgets widgets) {
    station = forStation;
    static_cast<PurchaseRewardWidgets&>(*this) = std::move(widgets);
}
void PurchaseReward::OnFirstRun() {
    SaveData* record = LiveRecord();
    SaveData::Field* field = record != nullptr ? StepLevel(*record, station) : nullptr;
    if (field == nullptr) {
        return;
    }
    level_ = field->Value();
    // The first delivery is the value level_ already holds, so it is skipped.
    field->AsStream()
        .Skip(1)
        .Subscribe([this](std::int32_t level) {
            // Bought steps raise the level by one; a reset or a loaded record is no purchase.
            if (level == level_ + 1) {
                ++rewards_;
                Utilities::ReplayPop(slotBurst.Get());
                Utilities::ReplayPop(worldBurst.Get());
            }
            // Kept up to date on resets too: going from 4 to -1 gives no reward, and the opening
            // from -1 to 0 then counts.
            level_ = level;
        })
        .TieTo(*this);
}

void PurchaseReward::OnAfterFrame() {
    auto* holder = worldHolder.Get();
    auto* followed = building.Get();
    if (holder != nullptr && followed != nullptr && worldBurst && worldBurst->ActiveSelf()) {
        PlaceOverWorldPoint(holder->GetTransform(), followed->Position(), worldCanvas.Get(),
                            nullptr);
    }
}

}  // namespace Tycoon
