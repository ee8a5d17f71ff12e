// Feeds arbitrary text to the save record's decoder. Every refusal must be a
// SaveDataFormatError; a record that decodes must survive its own round trip, and the
// domain must bring every field into its range. Anything else, or a sanitizer report, is
// a bug.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/save_data_json.hpp"
#include "game/save_domain.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Tycoon;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SaveData record;
    try {
        record = SaveDataFromJson(text);
    } catch (const SaveDataFormatError&) {
        return 0;
    }
    const SaveData again = SaveDataFromJson(SaveDataToJson(record));
    const auto& members = SaveData::Members();
    for (const auto& member : members) {
        if ((record.*member.field).Value() != (again.*member.field).Value()) {
            std::abort();
        }
    }
    const SaveDomain domain = RecordDomain();
    BringIntoDomain(record, domain);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const std::int32_t value = (record.*members[i].field).Value();
        if (value < domain[i].min || value > domain[i].max) {
            std::abort();
        }
    }
    return 0;
}
