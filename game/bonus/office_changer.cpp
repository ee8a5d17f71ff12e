/*
 * Keeps the look of three offices in step with the choices in the save record. OnFirstRun
 * subscribes to one choice field per office, and ShowVariant switches the looks at that office's
 * three stations.
 */
#include "game/bonus/office_changer.hpp"

#include "game/bonus/office_fields.hpp"
#include "game/economy/save_access.hpp"

namespace Tycoon {

void OfficeChanger::OnFirstRun() {
    SaveData* record = LiveRecord();
    if (record == nullptr) {
        return;
    }
    for (int office = 0; office < 3; ++office) {
        (record->*kOfficeChoice[office])
            .Subscribe([this, office](std::int32_t type) { ShowVariant(office, type); })
            .TieTo(*this);
    }
}

// Each office owns three consecutive lists: office 1 has _Step04 to _Step06.
std::array<OfficeChanger::Looks*, 3> OfficeChanger::StationsOf(int office) {
    switch (office) {
        case 0:
            return {&_Step01, &_Step02, &_Step03};
        case 1:
            return {&_Step04, &_Step05, &_Step06};
        default:
            return {&_Step07, &_Step08, &_Step09};
    }
}

void OfficeChanger::ShowVariant(int office, std::int32_t type) {
    for (Looks* looks : StationsOf(office)) {
        for (std::int32_t j = 0; j < maxChange && j < static_cast<std::int32_t>(looks->size());
             ++j) {
            if (Engine::SceneObject* look = (*looks)[static_cast<std::size_t>(j)].Get()) {
                // Type 1 turns look 1 on and the others off; a type that matches no index hides
                // all those visited. Looks from maxChange onward are left alone.
                look->SetActive(j == type);
            }
        }
    }
}

}  // namespace Tycoon
