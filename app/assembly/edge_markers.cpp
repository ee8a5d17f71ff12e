/*
 * Turns a paid amount into a "+N" marker when the payout's world point cannot be seen in the free
 * part of the view. The subscriptions made on the first run carry a list index into Paid, which
 * projects the point, drops out if it is in view, and otherwise clamps it to an inset band.
 * OffTheControls then shifts that spot clear of the controls, still in screen pixels, before it is
 * converted for the frame.
 */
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
    // The captured index is what links a payout to its marker and text, so the lists must keep
    // their order once this has run. An empty entry is skipped without shifting the others.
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
    // Taken before the sign flip, because z is positive afterwards. A point behind the camera must
    // not count as visible even if its flipped coordinates land inside the view.
    const bool behind = point.z < 0.0f;
    if (behind) {
        point = point * -1.0f;
    }
    if (!behind && point.x >= view.XMin() && point.x <= view.XMax() && point.y >= view.YMin() &&
        point.y <= view.YMax()) {
        return;
    }
    const Engine::Canvas* canvas = placed->GetCanvas();
    // kInset is in canvas units and the view in pixels: at a scale factor of 2 the inset becomes
    // 220 pixels.
    const float inset = kInset * (canvas != nullptr ? canvas->ScaleFactor() : 1.0f);
    // The max keeps the far edge from passing the near one, which std::clamp below requires. With
    // an inset of 110 and a view from 0 to 200, the far edge would be 90, so it becomes 110 and
    // the band has no width.
    const Engine::Rect band =
        Engine::Rect::MinMax(view.XMin() + inset, view.YMin() + inset,
                             std::max(view.XMin() + inset, view.XMax() - inset),
                             std::max(view.YMin() + inset, view.YMax() - inset));
    // With a view from 0 to 1080 and an inset of 110, a point at x = 1500 lands on 970.
    const Engine::Vector2 edge{std::clamp(point.x, band.x, band.x + band.width),
                               std::clamp(point.y, band.y, band.y + band.height)};
    Engine::SceneObject& marker = *markers[label];
    if (auto* rect = marker.GetComponent<Engine::RectTransform>()) {
        const Engine::Rect own = rect->ScreenRect();
        const Engine::Vector2 half{own.width * 0.5f, own.height * 0.5f};
        rect->SetAnchoredPosition(placed->ScreenToLocalPoint(OffTheControls(edge, half, band)));
    }
    // The amount text is optional: without one the marker still moves and pops.
    if (label < amounts.size() && amounts[label]) {
        amounts[label]->text = "+" + FormatGrouped(amount);
    }
    Utilities::ReplayPop(&marker);
}

Engine::Vector2 EdgeMarkers::OffTheControls(Engine::Vector2 at, Engine::Vector2 half,
                                            const Engine::Rect& band) const {
    // Strict comparisons let a marker touch a control's edge. The candidates below touch their own
    // control in just that way, so counting contact as cover would reject them.
    const auto covers = [&](Engine::Vector2 p, const Engine::Rect& control) {
        return p.x + half.x > control.x && p.x - half.x < control.x + control.width &&
               p.y + half.y > control.y && p.y - half.y < control.y + control.height;
    };
    const auto coversAny = [&](Engine::Vector2 p) {
        for (const auto& control : keepClear) {
            // Hidden controls do not block a spot.
            if (control && control->GetSceneObject().ActiveInHierarchy() &&
                covers(p, control->ScreenRect())) {
                return true;
            }
        }
        return false;
    };
    if (!coversAny(at)) {
        return at;
    }
    // Beside each control it covers, on each side: the nearest such point in the band that is
    // clear.
    Engine::Vector2 best = at;
    // Negative means no candidate has been accepted yet. If none ever is, the starting point is
    // returned, even though it covers a control.
    float bestDistance = -1.0f;
    for (const auto& control : keepClear) {
        if (!control) {
            continue;
        }
        const Engine::Rect c = control->ScreenRect();
        // Half a marker away from the control's edge, keeping the other coordinate. A control from
        // x = 100 to 300 and a half width of 50 give x = 50 and x = 350.
        const Engine::Vector2 sides[] = {{at.x, c.y - half.y},
                                         {at.x, c.y + c.height + half.y},
                                         {c.x - half.x, at.y},
                                         {c.x + c.width + half.x, at.y}};
        for (const Engine::Vector2 side : sides) {
            const float distance = (side - at).Magnitude();
            if (band.Contains(side) && !coversAny(side) &&
                (bestDistance < 0.0f || distance < bestDistance)) {
                best = side;
                bestDistance = distance;
            }
        }
    }
    return best;
}

}  // namespace Tycoon::Scene
