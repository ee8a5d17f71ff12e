#pragma once

#include <array>
#include <cstdint>

#include "app/assembly/road_layout.hpp"
#include "platform/core/component.hpp"
#include "platform/core/vector3.hpp"
#include "platform/render/rect.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/toggle.hpp"

namespace Tycoon::Scene {

struct CameraFramingWidgets {
    std::array<Engine::Ref<Engine::Toggle>, kOffices> tabs;
    // The station menu, whose top edge (or, in landscape, left edge) bounds the free part of
    // the view.
    Engine::Ref<Engine::RectTransform> menu;
};

// Brings the stations that matter into the part of the view the screens leave free
// (above the station menu, or beside it in landscape): at start and whenever a station opens, the
// open stations; when the player picks an office tab, that office. The camera glides there over a
// moment, stepping back (up to `maxHeight`) when the stations are wider apart than the view, and
// the player pans and zooms freely in between; the pan limits still hold afterwards.
class CameraFraming : public Engine::Component, public CameraFramingWidgets {
public:
    static constexpr float kGlideSeconds = 0.8f;

    // Scene wiring
    std::array<Engine::Vector3, kStations> stations{};
    float maxHeight = 110.0f;
    // Ground units kept clear around the framed stations.
    float margin = 14.0f;

    void Wire(const std::array<Engine::Vector3, kStations>& stops, CameraFramingWidgets widgets);

    // The ground point the camera is gliding to, while it glides.
    bool Gliding() const { return glideLeft_ > 0.0f; }
    Engine::Vector3 Goal() const { return goal_; }
    // The ground point at the middle of the free part of the view.
    bool FreeViewCentre(Engine::Vector3& ground) const;

protected:
    void OnFirstRun() override;
    void OnAfterFrame() override;

private:
    void FollowTabs();
    void FrameOpenStations();
    void FrameOffice(int office);
    void Frame(const Engine::Vector3* points, int count);
    // The part of the screen the screens leave to the world, and its share of the width.
    Engine::Rect Free() const;
    float FreeShareOfWidth() const;

    Engine::Vector3 goal_;
    float distance_ = 0.0f;
    float glideLeft_ = 0.0f;
    bool followingTabs_ = false;
};

}  // namespace Tycoon::Scene
