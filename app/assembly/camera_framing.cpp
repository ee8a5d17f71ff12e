/*
 * Glides the camera until a chosen set of stations is centred in the free part of the view. A
 * station opening or an office tab being picked leads to Frame, which only records a goal point, a
 * viewing distance and a time left. OnAfterFrame then carries the camera there in steps, measuring
 * from wherever it stands in that frame. Wire has to run before the first frame, because the
 * framing methods read the station positions and the tab subscriptions read the widgets.
 */
#include "app/assembly/camera_framing.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/assembly/portrait_fit.hpp"
#include "game/economy/save_access.hpp"
#include "platform/core/clock.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/screen.hpp"

namespace Tycoon::Scene {

void CameraFraming::Wire(const std::array<Engine::Vector3, kStations>& stops,
                         CameraFramingWidgets widgets) {
    stations = stops;
    // The cast picks out the inherited widgets part, so this assignment replaces the tabs and the
    // menu and leaves the other fields alone.
    static_cast<CameraFramingWidgets&>(*this) = std::move(widgets);
}

// Without a save record nothing is subscribed, and the closing call frames no station.
void CameraFraming::OnFirstRun() {
    if (SaveData* record = LiveRecord()) {
        for (std::int32_t station = 0; station < kStations; ++station) {
            StepLevel(*record, station)
                ->AsStream()
                .Skip(1)
                .Subscribe([this](std::int32_t level) {
                    // Level 0 is the step at which a station opens. Higher levels leave the camera
                    // alone, so upgrades don't pull the view away from the player.
                    if (level == 0) {
                        FrameOpenStations();
                    }
                })
                .TieTo(*this);
        }
    }
    FrameOpenStations();
}

void CameraFraming::FrameOpenStations() {
    SaveData* record = LiveRecord();
    // Open stations are packed at the front: if 0 and 4 are open, slots 0 and 1 are filled and
    // `count` is 2. The array has room for every station, so the index stays in range.
    std::array<Engine::Vector3, kStations> open{};
    int count = 0;
    for (std::int32_t station = 0; station < kStations; ++station) {
        if (record != nullptr && StepLevel(*record, station)->Value() >= 0) {
            open[static_cast<std::size_t>(count++)] = stations[static_cast<std::size_t>(station)];
        }
    }
    Frame(open.data(), count);
}

// Relies on an office's stations lying next to each other in `stations`; `office` must be a valid
// index from 0.
void CameraFraming::FrameOffice(int office) {
    Frame(&stations[static_cast<std::size_t>(office) * kStationsPerOffice], kStationsPerOffice);
}

// With no points, no camera, or a view that misses the ground, it returns before changing
// anything, so a glide already under way goes on. Otherwise the new goal replaces the old one.
void CameraFraming::Frame(const Engine::Vector3* points, int count) {
    const auto* camera = GetSceneObject().GetComponent<Engine::Camera>();
    Engine::Vector3 centre;
    if (count <= 0 || camera == nullptr || !FreeViewCentre(centre)) {
        return;
    }
    float minX = points[0].x, maxX = points[0].x, minZ = points[0].z, maxZ = points[0].z;
    for (int i = 1; i < count; ++i) {
        minX = std::min(minX, points[i].x);
        maxX = std::max(maxX, points[i].x);
        minZ = std::min(minZ, points[i].z);
        maxZ = std::max(maxZ, points[i].z);
    }
    // The middle of the bounding box, not the average of the points, so several stations close
    // together don't push a distant one out of view.
    goal_ = {(minX + maxX) * 0.5f, 0.0f, (minZ + maxZ) * 0.5f};
    // Far enough back that the stations' spread fits across the view and along the free
    // part of it; never closer than the player has the camera now.
    const float now = (GetTransform().Position() - centre).Magnitude();
    const float tanHalf = std::tan(camera->fieldOfView * 0.5f * 3.14159265f / 180.0f);
    const float across = (maxX - minX) * 0.5f + margin;
    const float along = (maxZ - minZ) * 0.5f + margin;
    // The distance at which each half spread fills its half of the view; the larger one wins. With
    // a 60 degree field of view, aspect 0.5 and the full width free, 20 across needs about 69 and
    // 30 along needs 52, so 69 is taken.
    const float needed =
        std::max(across / (tanHalf * camera->Aspect() * FreeShareOfWidth()), along / tanHalf);
    // Height gained per unit of distance along the view. At 0.8, a `maxHeight` of 110 allows a
    // distance of 137.5. A nearly level view would divide by almost zero, so it keeps the present
    // distance.
    const float down = -GetTransform().Forward().y;
    const float farthest = down > 0.01f ? maxHeight / down : now;
    // The upper bound is raised to at least `now`, since std::clamp needs its bounds in order; a
    // camera already farther out stays there.
    distance_ = std::clamp(needed, now, std::max(now, farthest));
    glideLeft_ = kGlideSeconds;
}

// Follows the ray through the middle of the free area down to the plane y = 0: from height 50 with
// direction y of -0.5 it travels 100. A ray that rises or runs nearly level returns false and
// leaves `ground` untouched.
bool CameraFraming::FreeViewCentre(Engine::Vector3& ground) const {
    const auto* camera = GetSceneObject().GetComponent<Engine::Camera>();
    if (camera == nullptr) {
        return false;
    }
    const Engine::Vector2 middle = Free().Center();
    const Engine::Ray ray = camera->ScreenPointToRay({middle.x, middle.y, 0.0f});
    if (ray.direction.y >= -0.01f) {
        return false;
    }
    ground = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    return true;
}

Engine::Rect CameraFraming::Free() const {
    const Engine::Screen& screen = Engine::Screen::Of(const_cast<Engine::Scene&>(GetScene()));
    return FreeView(menu.Get(), static_cast<float>(screen.Width()),
                    static_cast<float>(screen.Height()));
}

// Frame divides by this share, so it is held at 0.1 or more, and a screen without width counts as
// fully free.
float CameraFraming::FreeShareOfWidth() const {
    const Engine::Screen& screen = Engine::Screen::Of(const_cast<Engine::Scene&>(GetScene()));
    return screen.Width() > 0 ? std::max(0.1f, Free().width / static_cast<float>(screen.Width()))
                              : 1.0f;
}

void CameraFraming::FollowTabs() {
    for (std::size_t office = 0; office < tabs.size(); ++office) {
        if (auto* tab = tabs[office].Get()) {
            tab->OnValueChangedAsStream()
                .Subscribe([this, office](bool on) {
                    // Switching tabs also reports the one going off; reacting just to `on` lets
                    // the picked office decide.
                    if (on) {
                        FrameOffice(static_cast<int>(office));
                    }
                })
                .TieTo(*this);
        }
    }
}

void CameraFraming::OnAfterFrame() {
    // From the first frame on: the hub sets the first tab on as the game starts, which is
    // no choice of the player's.
    if (!followingTabs_) {
        followingTabs_ = true;
        FollowTabs();
    }
    if (glideLeft_ <= 0.0f) {
        return;
    }
    const float dt = Time().DeltaTime();
    Engine::Vector3 centre;
    if (!FreeViewCentre(centre)) {
        glideLeft_ = 0.0f;
        return;
    }
    // The share of the way left that this frame covers; the last frame arrives.
    const float share = glideLeft_ <= dt ? 1.0f : std::min(1.0f, dt * 6.0f);
    // Reduced only after the share is worked out, because the share compares the time left with
    // this frame. At 60 frames a second the share is 0.1: 40 units left become 36, then 32.4.
    glideLeft_ = std::max(0.0f, glideLeft_ - dt);
    const Engine::Vector3 position = GetTransform().Position();
    // Both offsets are measured afresh from the current position, so a pan or zoom during the
    // glide is taken into account. The slide has no height part; height changes through the step
    // back along the view.
    const Engine::Vector3 slide = (goal_ - Engine::Vector3{centre.x, 0.0f, centre.z}) * share;
    const float back = (distance_ - (position - centre).Magnitude()) * share;
    GetTransform().SetPosition(position + slide - GetTransform().Forward() * back);
}

}  // namespace Tycoon::Scene
