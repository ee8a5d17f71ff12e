/*
 * Builds the office screen, a dimmed full-canvas root with one card on it, and returns it hidden.
 * The card holds the office tabs, a stack of current-look pictures, and one page of variant
 * toggles per office. Tabs, pictures and pages all start on the first office, and these three
 * starting states have to agree. Nothing here reacts to a tab or button; the returned widgets let
 * other code do that. The one live part is LockBadge, which keeps each padlock in step with its
 * toggle.
 */
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/assembly/office_screen_look.hpp"
#include "app/assembly/screens.hpp"
#include "app/assembly/ui_kit.hpp"

namespace Tycoon::Scene {
namespace {

using Engine::SceneObject;
using Ui::Place;

// Shows a padlock over a variant toggle while the variant cannot be chosen.
class LockBadge : public Engine::Component {
public:
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::SceneObject> badge;

protected:
    // Reads the toggle's state after each frame, so whoever locks or unlocks a variant need not
    // know about the padlock. SetActive is called only on a change, and nothing happens until both
    // references are set.
    void OnAfterFrame() override {
        if (toggle && badge) {
            const bool locked = !toggle->Interactable();
            if (badge->ActiveSelf() != locked) {
                badge->SetActive(locked);
            }
        }
    }
};

// Takes 0-based indices and builds the 1-based sprite name: office 0 and variant 2 give
// "office1-3".
std::string VariantName(int office, int variant) {
    return "office" + std::to_string(office + 1) + "-" + std::to_string(variant + 1);
}

// An office's page of variant toggles.
struct PageParts {
    SceneObject& page;
    std::vector<Engine::Ref<Engine::Toggle>> variants;
    Engine::Text& pay;
};

PageParts Page(SceneObject& card, const ScreenPictures& pictures, const OfficeScreenLook& look,
               int office) {
    SceneObject& page = Ui::Node(card, "Page " + std::to_string(office + 1), look.page);
    std::vector<Engine::Ref<Engine::Toggle>> variants;
    auto& group = page.AddComponent<Engine::ToggleGroup>();
    // Lays the tiles out in two rows of three. With a step of 305 by 150, v = 0 sits at (-305,
    // 150) and v = 4 at (0, -150). Tiles of 280 leave gaps of 25 across and 20 between the rows.
    // Every v from 3 up goes to the lower row, so a seventh tile would land on the fourth.
    for (int v = 0; v < kVariantLooks; ++v) {
        const Place place{{0.5f, 0.5f},
                          look.variantSize,
                          {static_cast<float>(v % 3 - 1) * look.variantStep.x,
                           v < 3 ? look.variantStep.y : -look.variantStep.y},
                          {0.5f, 0.5f}};
        const auto parts = Ui::Switch(page, "Variant " + std::to_string(v + 1), place,
                                      look.variantOff, look.variantOn, "", 0);
        // The on-state face needs the tile's size and radius to cover it corner to corner.
        parts.check->sprite = Ui::RoundedFace(parts.check->GetSceneObject().GetScene(), place.size,
                                              look.variantRadius);
        Ui::Icon(parts.face->GetSceneObject(), "Picture", look.variantPicture,
                 pictures.rewards->GetSprite(VariantName(office, v)));
        SceneObject& lock = Ui::Panel(parts.face->GetSceneObject(), "Locked",
                                      {{0.5f, 0.5f}, look.variantSize, {}, {0.5f, 0.5f}},
                                      look.locked, look.variantRadius)
                                .GetSceneObject();
        // The lock lies over the whole tile and must not catch taps itself.
        lock.GetComponent<Engine::Image>()->raycastTarget = false;
        Ui::Icon(lock, "Padlock", look.padlock, pictures.icons->GetSprite("icon_lock"));
        // Sits on the tile's face and not on the padlock, so that hiding the padlock does not stop
        // the component that has to show it again.
        auto& badge = parts.face->GetSceneObject().AddComponent<LockBadge>();
        badge.toggle = parts.toggle;
        badge.badge = &lock;
        // The group is per page, so each office keeps its own choice of variant.
        parts.toggle->group = &group;
        // Added in order of v, so a toggle's index in the list is its 0-based variant.
        variants.emplace_back(parts.toggle);
    }
    Engine::Text& pay = Ui::Label(page, "Pay rise", look.payRise.place, "", look.payRise.fontSize,
                                  look.payRise.color);
    page.SetActive(office == 0);
    return {page, std::move(variants), pay};
}

}  // namespace

OfficeScreen BuildOfficeScreen(SceneObject& canvas, const ScreenPictures& pictures,
                               const OfficeScreenLook& look) {
    SceneObject& root = Ui::Fill(canvas, "Office screen");
    Ui::Dim(root);
    SceneObject& card = Ui::Panel(root, "Card", look.card.place, look.card.color, look.card.radius)
                            .GetSceneObject();
    Ui::Label(card, "Title", look.title.place, look.titleText, look.title.fontSize,
              look.title.color);
    Ui::Label(card, "Hint", look.hint.place, look.hintText, look.hint.fontSize, look.hint.color);
    const auto tabToggles = BuildOfficeTabs(card, "Tabs", "Tab ", look.tabs);
    // The pictures share one place on the card, so only one may be enabled at a time. Each starts
    // with the first variant of its office.
    std::array<Engine::Image*, kOffices> chosen{};
    for (int office = 0; office < kOffices; ++office) {
        auto& picture =
            Ui::Icon(card, "Current look " + std::to_string(office + 1), look.chosenLook,
                     pictures.rewards->GetSprite(VariantName(office, 0)));
        picture.SetEnabled(office == 0);
        chosen[static_cast<size_t>(office)] = &picture;
    }
    // The result names three offices one by one, so a change of kOffices also needs changes here
    // and in the fields below.
    PageParts first = Page(card, pictures, look, 0);
    PageParts second = Page(card, pictures, look, 1);
    PageParts third = Page(card, pictures, look, 2);
    Engine::Button& unlock =
        *Ui::PushButton(card, "Unlock", look.unlock.place, look.unlock.color, look.unlockCaption,
                        look.buttonFontSize, pictures.icons->GetSprite("box_closed"))
             .button;
    Engine::Button& close = *Ui::PushButton(card, "Close", look.close.place, look.close.color,
                                            look.closeCaption, look.buttonFontSize)
                                 .button;
    // Done without notifying, as this only matches the tab to the page and picture already showing
    // and is no choice by the player.
    tabToggles[0]->SetIsOnWithoutNotify(true);
    root.SetActive(false);
    return {.root = root,
            .payRise = {first.pay, second.pay, third.pay},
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
