#include "app/assembly/save_warning.hpp"

#include "app/assembly/portrait_fit.hpp"
#include "app/assembly/ui_kit.hpp"
#include "game/save_manager.hpp"
#include "platform/services/services.hpp"

namespace Tycoon::Scene {

void SaveWarning::OnFirstRun() {
    if (auto aside = Engine::Services::PreferencesMovedAside()) {
        notice_ = "A fresh game starts; the damaged save is kept as " + aside->filename().string();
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
    if (auto* button = dismiss.Get()) {
        button->OnClickAsStream()
            .Subscribe([this] {
                dismissed_ = Message();
                Refresh();
            })
            .TieTo(*this);
    }
    Refresh();
}

void SaveWarning::OnFrame() {
    if (!notice_.empty() && GetScene().Time().TimeSinceStart() >= noticeUntil_) {
        notice_.clear();
        Refresh();
    }
    if (const bool covered = Covered(); covered != covered_) {
        covered_ = covered;
        Refresh();
    }
}

bool SaveWarning::Covered() const {
    for (const auto& panel : yieldTo) {
        if (panel && panel->ActiveInHierarchy()) {
            return true;
        }
    }
    return false;
}

void SaveWarning::Refresh() {
    const std::string& shown = Message();
    // A dismissed message stays hidden only while it lasts; when it comes back, it shows.
    if (shown != dismissed_) {
        dismissed_.clear();
    }
    if (auto* text = label.Get()) {
        text->text = shown;
    }
    if (auto* root = banner.Get()) {
        root->SetActive(!shown.empty() && dismissed_.empty() && !covered_);
    }
}

SaveWarning& AddSaveWarning(Engine::Scene& scene,
                            std::vector<Engine::Ref<Engine::SceneObject>> panels) {
    Engine::SceneObject& canvas = Ui::Canvas(scene, "Save warning", 30);
    canvas.AddComponent<PortraitFit>();
    // The gap of the top bar in reference units: x 394 to 908 (between the income pill and
    // the keys, and the settings button), y 160 to 316 from the top (below the counters,
    // above the offices button and the title's logo).
    const Ui::ButtonParts parts =
        Ui::PushButton(SafeArea(canvas), "Banner", {{0.5f, 1}, {514, 156}, {111, -160}, {0.5f, 1}},
                       Engine::Color::Hex(0xB3261E), "", 36);
    Engine::SceneObject& panel = parts.face->GetSceneObject();
    auto& warning = canvas.AddComponent<SaveWarning>();
    warning.banner = &panel;
    warning.dismiss = parts.button;
    warning.yieldTo = std::move(panels);
    warning.label =
        &Ui::Label(panel, "Message", {{0, 0.5f}, {440, 148}, {16, 0}, {0, 0.5f}}, "", 36);
    Ui::Label(panel, "Close", {{1, 1}, {48, 48}, {-8, -8}, {1, 1}}, "\u00d7", 44);
    panel.SetActive(false);
    return warning;
}

}  // namespace Tycoon::Scene
