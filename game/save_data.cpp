/*
 * Pairs each saved field's name with its member pointer, so code can loop over a SaveData instead
 * of naming every field.
 */
#include "game/save_data.hpp"

namespace Tycoon {

const std::array<SaveData::Member, SaveData::kMemberCount>& SaveData::Members() {
    // A new field needs a row here and a higher kMemberCount: too many rows do not compile, while
    // too few leave trailing entries with null names and pointers.
    static const std::array<Member, kMemberCount> members = {{
        {"Coin", &SaveData::Coin},
        {"Car", &SaveData::Car},
        {"AdCount", &SaveData::AdCount},
        {"Step1", &SaveData::Step1},
        {"Step2", &SaveData::Step2},
        {"Step3", &SaveData::Step3},
        {"Step4", &SaveData::Step4},
        {"Step5", &SaveData::Step5},
        {"Step6", &SaveData::Step6},
        {"Step7", &SaveData::Step7},
        {"Step8", &SaveData::Step8},
        {"Step9", &SaveData::Step9},
        {"Step1Up", &SaveData::Step1Up},
        {"Step2Up", &SaveData::Step2Up},
        {"Step3Up", &SaveData::Step3Up},
        {"BestPrice", &SaveData::BestPrice},
        {"OfficeChange01", &SaveData::OfficeChange01},
        {"OfficeChange02", &SaveData::OfficeChange02},
        {"OfficeChange03", &SaveData::OfficeChange03},
    }};
    return members;
}

}  // namespace Tycoon
