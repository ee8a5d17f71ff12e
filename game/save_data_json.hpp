#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/save_data.hpp"

namespace Tycoon {

class SaveDataFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The stored form of the record: one compact JSON object whose members are the fields in
// declaration order, each {"Value": <int32>, "HasValue": true}.
std::string SaveDataToJson(const SaveData& record);

// A record with its defaults, then every known member of `json` applied; unknown members
// are ignored and missing ones keep their default. Throws SaveDataFormatError naming what
// is wrong when the text is not such a record.
SaveData SaveDataFromJson(std::string_view json);

}  // namespace Tycoon
