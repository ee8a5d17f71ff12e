#include "app/assembly/edge_markers.hpp"

#include <algorithm>
#include <string>

#include "app/assembly/portrait_fit.hpp"
#include "game/economy/coin_format.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/canvas.hpp"
#include "util/pop_effect.hpp"

namespace Tycoon::Scene {

void EdgeMarkers::OnFirstRun() {
    for (std::size_t i = 0; i < payouts.size(); ++i) {
        if (const ExitTitle* label = payouts[i].Get()) {
            label->OnPaidAsStream()
                .Subscribe([this, i](std::int32_t amount) { Paid(i, amount); })
                .TieTo(*this);
        }
    }
}

void EdgeMarkers::Paid(std::size_t label, std::int32_t amount) {
    const ExitTitle* payout = payouts[label].Get();
    const Engine::Camera* camera = Engine::Camera::Main(GetScene());
    auto* placed = frame.Get();
    if (payout == nullptr || !payout->target || camera == nullptr || placed == nullptr ||
        label >= markers.size() || !markers[label]) {
        return;
    }
    const Engine::Screen& screen = Engine::Screen::Of(GetScene());
    const float width = static_cast<float>(screen.Width());
    const float height = static_cast<float>(screen.Height());
    const Engine::Rect view = FreeView(menu.Get(), width, height);
    Engine::Vector3 point = camera->WorldToScreenPoint(payout->target->Position() + payout->offset);
    const bool behind = point.z < 0.0f;
    if (behind) {
        point = point * -1.0f;
    }
    if (!behind && point.x >= view.XMin() && point.x <= view.XMax() && point.y >= view.YMin() &&
        point.y <= view.YMax()) {
        return;
    }
    const Engine::Canvas* canvas = placed->GetCanvas();
    const float inset = kInset * (canvas != nullptr ? canvas->ScaleFactor() : 1.0f);
    const Engine::Vector2 edge{std::clamp(point.x, view.XMin() + inset,
                                          std::max(view.XMin() + inset, view.XMax() - inset)),
                               std::clamp(point.y, view.YMin() + inset,
                                          std::max(view.YMin() + inset, view.YMax() - inset))};
    Engine::SceneObject& marker = *markers[label];
    if (auto* rect = marker.GetComponent<Engine::RectTransform>()) {
        rect->SetAnchoredPosition(placed->ScreenToLocalPoint(edge));
    }
    if (label < amounts.size() && amounts[label]) {
        amounts[label]->text = "+" + FormatGrouped(amount);
    }
    Utilities::ReplayPop(&marker);
}

}  // namespace Tycoon::Scene
