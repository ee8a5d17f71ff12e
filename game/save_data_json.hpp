#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/save_data.hpp"

namespace Tycoon {

class SaveDataFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The largest record text that is read: a real record is about 700 bytes.
inline constexpr std::size_t kMaxRecordBytes = std::size_t{1024} * 1024;

// The stored form of the record: one compact JSON object whose members are the fields in
// declaration order, each {"Value": <int32>, "HasValue": true}.
std::string SaveDataToJson(const SaveData& record);

// A record with its defaults, then every known member of `json` applied; unknown members
// are ignored, missing ones keep their default and a repeated one counts as its last.
// Reads the text once, keeping nothing but the known values, so its time is linear in its
// size. Throws SaveDataFormatError naming what is wrong when the text is not such a record
// or is longer than kMaxRecordBytes.
SaveData SaveDataFromJson(std::string_view json);

// As SaveDataFromJson, and also refuses a text with no member of the record (an empty
// object, another program's settings), which would otherwise read as the default record.
SaveData SaveDataFromExport(std::string_view json);

}  // namespace Tycoon
