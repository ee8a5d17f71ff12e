/*
 * Feeds one banner from two messages: a save problem pushed by the save owner's stream, and a
 * timed notice set at first run. Both paths end in Refresh, which picks the text and shows or
 * hides the banner.
 */
#include "app/assembly/save_warning.hpp"

#include "app/assembly/portrait_fit.hpp"
#include "app/assembly/ui_kit.hpp"
#include "game/save_manager.hpp"
#include "platform/services/services.hpp"

namespace Tycoon::Scene {

void SaveWarning::OnFirstRun() {
    if (auto aside = Engine::Services::PreferencesMovedAside()) {
        notice_ = "The damaged save file is kept as " + aside->filename().string() +
                  " in the data folder; a fresh game starts.";
        noticeUntil_ = GetScene().Time().TimeSinceStart() + kNoticeSeconds;
    }
    if (auto* owner = SaveManager::s_Instance()) {
        owner->saveProblem
            .Subscribe([this](const std::string& problem) {
                problem_ = problem;
                Refresh();
            })
            .TieTo(*this);
    }
    Refresh();
}

void SaveWarning::OnFrame() {
    // An expired notice is cleared, so Refresh runs once for it and not on every later frame.
    if (!notice_.empty() && GetScene().Time().TimeSinceStart() >= noticeUntil_) {
        notice_.clear();
        Refresh();
    }
}

void SaveWarning::Refresh() {
    // A save problem outranks the notice. The notice's deadline keeps running meanwhile, so it can
    // expire without being seen again.
    const std::string& shown = problem_.empty() ? notice_ : problem_;
    if (auto* text = label.Get()) {
        text->text = shown;
    }
    if (auto* root = banner.Get()) {
        root->SetActive(!shown.empty());
    }
}

SaveWarning& AddSaveWarning(Engine::Scene& scene) {
    Engine::SceneObject& canvas = Ui::Canvas(scene, "Save warning", 30);
    canvas.AddComponent<PortraitFit>();
    Engine::Image& panel =
        Ui::Panel(canvas, "Banner", {{0.5f, 1}, {1000, 170}, {0, -240}, {0.5f, 1}},
                  Engine::Color::Hex(0xB3261E), 36);
    panel.raycastTarget = false;
    // The component sits on the canvas, not on the banner it switches off, so hiding the banner
    // does not switch off the object that has to show it again.
    auto& warning = canvas.AddComponent<SaveWarning>();
    warning.banner = &panel.GetSceneObject();
    warning.label = &Ui::FillLabel(panel.GetSceneObject(), "Message", "", 38);
    panel.GetSceneObject().SetActive(false);
    return warning;
}

}  // namespace Tycoon::Scene
