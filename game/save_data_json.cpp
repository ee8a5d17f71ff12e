#include "game/save_data_json.hpp"

#include <nlohmann/json.hpp>

#include <limits>

namespace Tycoon {

using Json = nlohmann::ordered_json;

std::string SaveDataToJson(const SaveData& record) {
    Json json = Json::object();
    for (const auto& member : SaveData::Members()) {
        json[member.name] = {{"Value", (record.*member.field).Value()}, {"HasValue", true}};
    }
    return json.dump();
}

namespace {

std::int32_t ReadValue(const char* name, const Json& field) {
    auto fail = [name](const std::string& what) {
        return SaveDataFormatError(std::string("member \"") + name + "\" " + what);
    };
    if (!field.is_object()) {
        throw fail("is not an object with a \"Value\"");
    }
    auto value = field.find("Value");
    if (value == field.end()) {
        throw fail("has no \"Value\"");
    }
    if (!value->is_number_integer()) {
        throw fail("has a \"Value\" that is not an integer");
    }
    bool inRange = value->is_number_unsigned()
                       ? value->get<std::uint64_t>() <=
                             static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                       : value->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                             value->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!inRange) {
        throw fail("has a \"Value\" outside the 32-bit integer range");
    }
    auto number = value->get<std::int64_t>();
    return static_cast<std::int32_t>(number);
}

}  // namespace

SaveData SaveDataFromJson(std::string_view json) {
    Json parsed;
    try {
        parsed = Json::parse(json);
    } catch (const Json::exception& e) {
        throw SaveDataFormatError(std::string("not valid JSON: ") + e.what());
    }
    if (!parsed.is_object()) {
        throw SaveDataFormatError("not a JSON object of record members");
    }
    SaveData record;
    for (const auto& member : SaveData::Members()) {
        if (auto field = parsed.find(member.name); field != parsed.end()) {
            (record.*member.field).SetValue(ReadValue(member.name, *field));
        }
    }
    return record;
}

}  // namespace Tycoon
