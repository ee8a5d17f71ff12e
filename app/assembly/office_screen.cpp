#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/assembly/look_kit.hpp"
#include "app/assembly/screens.hpp"
#include "app/assembly/ui_kit.hpp"

namespace Tycoon::Scene {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Ui::Place;

// Shows a padlock over a variant toggle while the variant cannot be chosen.
class LockBadge : public Engine::Component {
public:
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::SceneObject> badge;

protected:
    void OnAfterFrame() override {
        if (toggle && badge) {
            const bool locked = !toggle->Interactable();
            if (badge->ActiveSelf() != locked) {
                badge->SetActive(locked);
            }
        }
    }
};

std::string VariantName(int office, int variant) {
    return "office" + std::to_string(office + 1) + "-" + std::to_string(variant + 1);
}

// An office's page of variant toggles.
struct PageParts {
    SceneObject& page;
    std::vector<Engine::Ref<Engine::Toggle>> variants;
};

PageParts Page(SceneObject& card, const ScreenPictures& pictures, int office) {
    SceneObject& page = Ui::Node(card, "Page " + std::to_string(office + 1),
                                 {{0.5f, 0}, {920, 600}, {0, 260}, {0.5f, 0}});
    std::vector<Engine::Ref<Engine::Toggle>> variants;
    auto& group = page.AddComponent<Engine::ToggleGroup>();
    for (int v = 0; v < kVariantLooks; ++v) {
        const Place place{{0.5f, 0.5f},
                          {280, 280},
                          {(v % 3 - 1) * 305.0f, v < 3 ? 150.0f : -150.0f},
                          {0.5f, 0.5f}};
        const auto parts = Ui::Switch(page, "Variant " + std::to_string(v + 1), place,
                                      Color::Hex(0x2A3550), Color::Hex(0xFFD23F), "", 0);
        parts.check->sprite = Ui::RoundedFace(place.size, 40);
        Ui::Icon(parts.face->GetSceneObject(), "Picture",
                 {{0.5f, 0.5f}, {240, 240}, {}, {0.5f, 0.5f}},
                 pictures.rewards->GetSprite(VariantName(office, v)));
        SceneObject& lock = Ui::Panel(parts.face->GetSceneObject(), "Locked",
                                      {{0.5f, 0.5f}, {280, 280}, {}, {0.5f, 0.5f}},
                                      Color(0.05f, 0.07f, 0.12f, 0.6f), 40)
                                .GetSceneObject();
        lock.GetComponent<Engine::Image>()->raycastTarget = false;
        Ui::Icon(lock, "Padlock", {{0.5f, 0.5f}, {120, 120}, {}, {0.5f, 0.5f}},
                 pictures.icons->GetSprite("icon_lock"));
        auto& badge = parts.face->GetSceneObject().AddComponent<LockBadge>();
        badge.toggle = parts.toggle;
        badge.badge = &lock;
        parts.toggle->group = &group;
        variants.emplace_back(parts.toggle);
    }
    page.SetActive(office == 0);
    return {page, std::move(variants)};
}

}  // namespace

OfficeScreen BuildOfficeScreen(SceneObject& canvas, const ScreenPictures& pictures) {
    SceneObject& root = Ui::Fill(canvas, "Office screen");
    Ui::Dim(root);
    SceneObject& card = Ui::Panel(root, "Card", {{0.5f, 0.5f}, {1000, 1560}, {0, 0}, {0.5f, 0.5f}},
                                  Color::Hex(0x1F2A44), 60)
                            .GetSceneObject();
    Ui::Label(card, "Title", {{0.5f, 1}, {900, 110}, {0, -70}, {0.5f, 0.5f}}, "OFFICES", 88,
              Color::Hex(0xFFD23F));
    Ui::Label(card, "Hint", {{0.5f, 1}, {920, 60}, {0, -156}, {0.5f, 0.5f}},
              "FIND BEST PRICES IN BONUS BOXES TO UNLOCK LOOKS", 32, Color::Hex(0xCFE3F7));
    SceneObject& tabs = Ui::Node(card, "Tabs", {{0.5f, 1}, {940, 100}, {0, -190}, {0.5f, 1}});
    auto& group = tabs.AddComponent<Engine::ToggleGroup>();
    std::array<Engine::Toggle*, kOffices> tabToggles{};
    std::array<Engine::Image*, kOffices> chosen{};
    for (int office = 0; office < kOffices; ++office) {
        const auto tab =
            Ui::Switch(tabs, "Tab " + std::to_string(office + 1),
                       {{0.5f, 0.5f}, {300, 96}, {(office - 1) * 315.0f, 0}, {0.5f, 0.5f}},
                       Color::Hex(0x44506A), OfficeColor(office + 1, true),
                       "OFFICE " + std::to_string(office + 1), 42);
        tab.toggle->group = &group;
        tabToggles[static_cast<size_t>(office)] = tab.toggle;
        auto& picture = Ui::Icon(card, "Current look " + std::to_string(office + 1),
                                 {{0.5f, 1}, {340, 340}, {0, -310}, {0.5f, 1}},
                                 pictures.rewards->GetSprite(VariantName(office, 0)));
        picture.SetEnabled(office == 0);
        chosen[static_cast<size_t>(office)] = &picture;
    }
    PageParts first = Page(card, pictures, 0);
    PageParts second = Page(card, pictures, 1);
    PageParts third = Page(card, pictures, 2);
    Engine::Button& unlock =
        *Ui::PushButton(card, "Unlock", {{0.5f, 0}, {560, 140}, {-180, 120}, {0.5f, 0.5f}},
                        Color::Hex(0xFF8A1F), "GET BOXES", 56,
                        pictures.icons->GetSprite("box_closed"))
             .button;
    Engine::Button& close =
        *Ui::PushButton(card, "Close", {{0.5f, 0}, {300, 140}, {290, 120}, {0.5f, 0.5f}},
                        Color::Hex(0xE5484D), "CLOSE", 56)
             .button;
    tabToggles[0]->SetIsOnWithoutNotify(true);
    root.SetActive(false);
    return {.root = root,
            .widgets = {._Step01 = tabToggles[0],
                        ._Step02 = tabToggles[1],
                        ._Step03 = tabToggles[2],
                        ._StepPage01 = first.page,
                        ._StepPage02 = second.page,
                        ._StepPage03 = third.page,
                        ._StepPage01Toggle = std::move(first.variants),
                        ._StepPage02Toggle = std::move(second.variants),
                        ._StepPage03Toggle = std::move(third.variants),
                        ._SelectOffice01 = chosen[0],
                        ._SelectOffice02 = chosen[1],
                        ._SelectOffice03 = chosen[2],
                        ._Unlock = unlock,
                        ._Close = close}};
}

}  // namespace Tycoon::Scene
