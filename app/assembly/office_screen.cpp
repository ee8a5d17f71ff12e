/*
 * Builds the office screen once and hands its parts back through OfficeWidgets; no button or
 * toggle gets a handler here. BuildOfficeScreen makes the card with a tab and a picture per
 * office, then calls Page for each office to fill in its variant toggles. Offices and variants are
 * counted from 0 in the code and from 1 in object names, sprite names and colour lookups. The
 * screen is left hidden, with the first office's tab, picture and page chosen. A LockBadge on each
 * variant then keeps its padlock in step with the toggle.
 */
#include <string>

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
    // Polls the toggle, so code that changes whether a variant can be chosen needs no knowledge of
    // the badge. Nothing happens until Page has set both references.
    void OnAfterFrame() override {
        if (toggle && badge) {
            const bool locked = !toggle->Interactable();
            // Compares first, so SetActive is called only when the lock state changes.
            if (badge->ActiveSelf() != locked) {
                badge->SetActive(locked);
            }
        }
    }
};

// Takes 0-based numbers: office 0 and variant 2 give "office1-3". The result must match a sprite
// name in the rewards pictures.
std::string VariantName(int office, int variant) {
    return "office" + std::to_string(office + 1) + "-" + std::to_string(variant + 1);
}

void Page(SceneObject& card, const ScreenPictures& pictures, int office, OfficeWidgets& offices) {
    SceneObject& page = Ui::Node(card, "Page " + std::to_string(office + 1),
                                 {{0.5f, 0}, {920, 600}, {0, 260}, {0.5f, 0}});
    offices.pages[static_cast<size_t>(office)] = &page;
    // Each page has a group of its own, so choosing a look in one office leaves the other offices'
    // choices alone.
    auto& group = page.AddComponent<Engine::ToggleGroup>();
    for (int v = 0; v < kVariantLooks; ++v) {
        // Three columns 305 apart and two rows: v = 2 lands at (305, 150) and v = 4 at (0, -150).
        // The grid holds six places; an index of 6 would share the place of index 3.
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
        // The panel is as large as the toggle, so it must not catch taps meant for what lies under
        // it.
        lock.GetComponent<Engine::Image>()->raycastTarget = false;
        Ui::Icon(lock, "Padlock", {{0.5f, 0.5f}, {120, 120}, {}, {0.5f, 0.5f}},
                 pictures.icons->GetSprite("icon_lock"));
        // The component sits on the face rather than on the panel it switches, so hiding the
        // padlock does not switch off the object that has to show it again.
        auto& badge = parts.face->GetSceneObject().AddComponent<LockBadge>();
        badge.toggle = parts.toggle;
        badge.badge = &lock;
        parts.toggle->group = &group;
        offices.variants[static_cast<size_t>(office)][static_cast<size_t>(v)] = parts.toggle;
    }
    // Pages lie in the same place, so just one may be active at a time.
    page.SetActive(office == 0);
}

}  // namespace

void BuildOfficeScreen(SceneObject& canvas, const ScreenPictures& pictures,
                       OfficeWidgets& offices) {
    offices.root = &Ui::Fill(canvas, "Office screen");
    Ui::Dim(*offices.root);
    SceneObject& card =
        Ui::Panel(*offices.root, "Card", {{0.5f, 0.5f}, {1000, 1560}, {0, 0}, {0.5f, 0.5f}},
                  Color::Hex(0x1F2A44), 60)
            .GetSceneObject();
    Ui::Label(card, "Title", {{0.5f, 1}, {900, 110}, {0, -70}, {0.5f, 0.5f}}, "OFFICES", 88,
              Color::Hex(0xFFD23F));
    Ui::Label(card, "Hint", {{0.5f, 1}, {920, 60}, {0, -156}, {0.5f, 0.5f}},
              "FIND BEST PRICES IN BONUS BOXES TO UNLOCK LOOKS", 32, Color::Hex(0xCFE3F7));
    SceneObject& tabs = Ui::Node(card, "Tabs", {{0.5f, 1}, {940, 100}, {0, -190}, {0.5f, 1}});
    auto& group = tabs.AddComponent<Engine::ToggleGroup>();
    for (int office = 0; office < kOffices; ++office) {
        // The offsets are -315, 0 and 315 for offices 0 to 2, which centres three tabs in the row.
        const auto tab =
            Ui::Switch(tabs, "Tab " + std::to_string(office + 1),
                       {{0.5f, 0.5f}, {300, 96}, {(office - 1) * 315.0f, 0}, {0.5f, 0.5f}},
                       Color::Hex(0x44506A), OfficeColor(office + 1, true),
                       "OFFICE " + std::to_string(office + 1), 42);
        tab.toggle->group = &group;
        offices.tabs[static_cast<size_t>(office)] = tab.toggle;
        // The pictures of all offices overlap at one spot, so one alone is enabled. Each starts
        // with its office's first look.
        auto& picture = Ui::Icon(card, "Current look " + std::to_string(office + 1),
                                 {{0.5f, 1}, {340, 340}, {0, -310}, {0.5f, 1}},
                                 pictures.rewards->GetSprite(VariantName(office, 0)));
        picture.SetEnabled(office == 0);
        offices.selected[static_cast<size_t>(office)] = &picture;
    }
    for (int office = 0; office < kOffices; ++office) {
        Page(card, pictures, office, offices);
    }
    offices.unlock =
        Ui::PushButton(card, "Unlock", {{0.5f, 0}, {560, 140}, {-180, 120}, {0.5f, 0.5f}},
                       Color::Hex(0xFF8A1F), "GET BOXES", 56,
                       pictures.icons->GetSprite("box_closed"))
            .button;
    offices.close = Ui::PushButton(card, "Close", {{0.5f, 0}, {300, 140}, {290, 120}, {0.5f, 0.5f}},
                                   Color::Hex(0xE5484D), "CLOSE", 56)
                        .button;
    // Sets the tab without calling its listeners; the first page and picture were already made
    // visible above, so the three agree.
    offices.tabs[0]->SetIsOnWithoutNotify(true);
    offices.root->SetActive(false);
}

}  // namespace Tycoon::Scene
