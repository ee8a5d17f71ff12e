/*
 * Works out which values each field of the save record may hold and clamps a record to them. The
 * ranges come from the last keys of the balance tables where these have rows, and from int32
 * limits otherwise, so they reflect the tables as they are at the time of the call. Ranges and
 * fields are matched purely by position in SaveData::Members(), which both steps walk in the same
 * order.
 */
#include "game/save_domain.hpp"

#include <algorithm>
#include <limits>
#include <optional>

#include "tables/drive_unit_tables.hpp"

namespace Tycoon {
namespace {

namespace Tables = TBL::DriveUnit;

constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
// The office looks the office screen offers: variants 0 to 5.
constexpr std::int32_t kLastOfficeLook = 5;

// Finds the largest key by visiting all rows, so it does not rely on the map's order; an empty
// table gives nullopt, which leaves the callers' fallback range in place.
template <typename Table>
std::optional<std::int32_t> LastKey() {
    std::optional<std::int32_t> last;
    for (const auto& [key, row] : Table::map) {
        last = std::max(last.value_or(key), key);
    }
    return last;
}

// The last level of a station: its level L reads row L + 1 of its type's table.
FieldRange LevelRange(int station) {
    // With this fallback the highest level is 2147483645, and adding 2 gives exactly the int32
    // maximum.
    FieldRange range{-1, kInt32Max - 2, "the game's arithmetic"};
    // `station` counts from 0, so without a Base row stations 0 to 2 get type 1, 3 to 5 type 2 and
    // 6 to 8 type 3. Base is keyed from 1, hence the + 1 in the lookup, and its row overrides this
    // guess.
    std::int32_t type = station / 3 + 1;
    if (auto base = Tables::Base::map.find(station + 1); base != Tables::Base::map.end()) {
        type = base->second->type;
    }
    const auto last = type == 1   ? LastKey<Tables::Type1>()
                      : type == 2 ? LastKey<Tables::Type2>()
                                  : LastKey<Tables::Type3>();
    const char* table = type == 1 ? "Type1" : type == 2 ? "Type2" : "Type3";
    if (last) {
        // If the last row is 50, the highest level is 49, which reads row 50. The lower bound of
        // -1 keeps min <= max, which std::clamp requires.
        range.max = std::max(-1, *last - 1);
        range.source = std::string("the levels of table ") + table;
    }
    return range;
}

FieldRange UnlockRange() {
    FieldRange range{0, kInt32Max - 1, "the game's arithmetic"};
    if (auto last = LastKey<Tables::Upgrade>()) {
        // A last key of 10 allows unlock levels 0 to 9; the outer max keeps the range valid for a
        // last key below 1.
        range.max = std::max(0, *last - 1);
        range.source = "the keys of table Upgrade";
    }
    return range;
}

FieldRange BestPriceRange() {
    FieldRange range{0, kInt32Max - 1, "the game's arithmetic"};
    if (auto last = LastKey<Tables::BestPrice>()) {
        // Unlike the unlock levels, the last key itself is allowed: a last key of 10 gives 0 to
        // 10.
        range.max = std::max(0, *last);
        range.source = "the finds of table BestPrice";
    }
    return range;
}

}  // namespace

SaveDomain RecordDomain() {
    using Field = SaveData::Field SaveData::*;
    // The order matters: a field's position here is the station number passed to LevelRange, so
    // Step4 at index 3 is station 3.
    constexpr std::array<Field, 9> levels = {&SaveData::Step1, &SaveData::Step2, &SaveData::Step3,
                                             &SaveData::Step4, &SaveData::Step5, &SaveData::Step6,
                                             &SaveData::Step7, &SaveData::Step8, &SaveData::Step9};
    constexpr std::array<Field, 3> unlocks = {&SaveData::Step1Up, &SaveData::Step2Up,
                                              &SaveData::Step3Up};
    constexpr std::array<Field, 3> looks = {&SaveData::OfficeChange01, &SaveData::OfficeChange02,
                                            &SaveData::OfficeChange03};
    auto contains = [](const auto& fields, Field field) {
        return std::find(fields.begin(), fields.end(), field) != fields.end();
    };
    SaveDomain domain;
    const auto& members = SaveData::Members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Field field = members[i].field;
        if (auto level = std::find(levels.begin(), levels.end(), field); level != levels.end()) {
            domain[i] = LevelRange(static_cast<int>(level - levels.begin()));
        } else if (contains(unlocks, field)) {
            domain[i] = UnlockRange();
        } else if (contains(looks, field)) {
            domain[i] = {0, kLastOfficeLook, "the office looks"};
        } else if (field == &SaveData::BestPrice) {
            domain[i] = BestPriceRange();
        } else {
            // A field in none of the groups above lands here, so a new member that needs a tighter
            // bound must get its own branch.
            domain[i] = {0, kInt32Max, "a count"};
        }
    }
    return domain;
}

// Expects `domain` in Members() order with min <= max in each range. A value already in range is
// neither set nor reported.
std::vector<std::string> BringIntoDomain(SaveData& record, const SaveDomain& domain) {
    std::vector<std::string> changes;
    const auto& members = SaveData::Members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        auto& field = record.*members[i].field;
        const FieldRange& range = domain[i];
        const std::int32_t value = field.Value();
        const std::int32_t kept = std::clamp(value, range.min, range.max);
        if (kept != value) {
            changes.push_back(std::string("save record: ") + members[i].name + " " +
                              std::to_string(value) + " is outside " + std::to_string(range.min) +
                              " to " + std::to_string(range.max) + " (" + range.source +
                              "); it is now " + std::to_string(kept));
            field.SetValue(kept);
        }
    }
    return changes;
}

}  // namespace Tycoon
