/*
 * Pays a tapped box in one pass: the label is placed and filled, the coins are added and saved,
 * and then the amount is published.
 */
#include "game/economy/coin_get.hpp"

#include <string>
#include <utility>

#include "game/economy/saturating.hpp"
#include "game/economy/save_access.hpp"
#include "game/economy/scene_widgets.hpp"
#include "game/economy/world_label_placement.hpp"
#include "platform/core/random_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace Tycoon {

void CoinGet::Wire(CoinPopWidgets widgets) {
    static_cast<CoinPopWidgets&>(*this) = std::move(widgets);
}

void CoinGet::AddCoin(Engine::Vector3 target) {
    PlaceOverWorldPoint(GetTransform(), target, rectParent.Get(), titleCamera.Get());
    Show(_CoinTween, true);
    // The exclusive upper bound needs the + 1 for 20 to be drawn.
    const std::int32_t amount = Random().Range(kMinCoins, kMaxCoins + 1);
    Write(textmesh, std::to_string(amount));
    if (SaveData* record = LiveRecord()) {
        AddSaturating(record->Coin, amount);
        SaveRecord();
    }
    // Sent last, so a listener that reads the record finds the coins included; without a record
    // the amount is still shown and sent.
    coins_.OnNext(amount);
}

}  // namespace Tycoon
