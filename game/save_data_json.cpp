/*
 * Converts the save record to JSON text and back. Reading has two stages: ReadMembers checks the
 * size and streams the text through RecordReader, which collects values in an array indexed like
 * SaveData::Members(), and Apply then writes them onto a default record. A refused text throws
 * SaveDataFormatError before Apply runs, so no partly read record reaches a caller.
 * SaveDataFromExport adds one check between the stages.
 */
#include "game/save_data_json.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace Tycoon {

using Json = nlohmann::ordered_json;

std::string SaveDataToJson(const SaveData& record) {
    Json json = Json::object();
    for (const auto& member : SaveData::Members()) {
        // The ordered JSON type keeps insertion order, so the text follows Members(). The nested
        // pairs build an object, for example "Coin":{"Value":5,"HasValue":true}.
        json[member.name] = {{"Value", (record.*member.field).Value()}, {"HasValue", true}};
    }
    return json.dump();
}

namespace {

// One past the last index, so it matches no member and must not be used to index values or
// Members().
constexpr std::size_t kNoMember = SaveData::kMemberCount;
// The "Value" of each member the text has.
using MemberValues = std::array<std::optional<std::int32_t>, SaveData::kMemberCount>;

std::size_t MemberIndex(std::string_view name) {
    const auto& members = SaveData::Members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (name == members[i].name) {
            return i;
        }
    }
    return kNoMember;
}

// Reads the parser's events and keeps only the "Value" of each known member at the top
// level; everything else is skipped as it streams past, without building a tree.
class RecordReader final : public nlohmann::json_sax<Json> {
public:
    MemberValues values;

    bool null() override { return Scalar(); }
    bool boolean(bool) override { return Scalar(); }
    bool number_integer(number_integer_t value) override { return Integer(value, value < 0); }
    bool number_unsigned(number_unsigned_t value) override { return Integer(value, false); }
    bool number_float(number_float_t, const string_t&) override { return Scalar(); }
    bool string(string_t&) override { return Scalar(); }
    bool binary(binary_t&) override { return Scalar(); }

    // For {"Coin":{"Value":5}} the root raises depth_ to 1, the key selects Coin, its object sets
    // inMember_ and raises depth_ to 2, and the key "Value" sets atValue_ so that 5 is stored.
    // Objects under unknown names only move the depth.
    bool start_object(std::size_t) override {
        if (depth_ == 1 && member_ != kNoMember) {
            inMember_ = true;
            // Cleared for each member object, so a repeated member needs a "Value" of its own
            // again.
            sawValue_ = false;
        } else if (depth_ == 2 && inMember_ && atValue_) {
            throw Fail("has a \"Value\" that is not an integer");
        }
        ++depth_;
        return true;
    }
    bool end_object() override {
        --depth_;
        // depth_ is already lowered, so 1 means that the object just closed stood directly in the
        // root.
        if (depth_ == 1 && inMember_) {
            if (!sawValue_) {
                throw Fail("has no \"Value\"");
            }
            inMember_ = false;
        }
        if (depth_ == 1) {
            member_ = kNoMember;
        }
        return true;
    }
    bool start_array(std::size_t) override {
        if (depth_ == 0) {
            throw SaveDataFormatError("not a JSON object of record members");
        }
        // Scalar has to run before the depth rises, because it judges the array by where it
        // stands: as a known member or its "Value" it is refused.
        Scalar();
        ++depth_;
        return true;
    }
    bool end_array() override {
        --depth_;
        if (depth_ == 1) {
            member_ = kNoMember;
        }
        return true;
    }
    bool key(string_t& name) override {
        if (depth_ == 1) {
            member_ = MemberIndex(name);
        } else if (depth_ == 2 && inMember_) {
            atValue_ = name == "Value";
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override {
        // Refusals throw and the other callbacks return true, which is why ReadMembers need not
        // look at the result of sax_parse.
        throw SaveDataFormatError(std::string("not valid JSON: ") + error.what());
    }

private:
    SaveDataFormatError Fail(const std::string& what) const {
        return SaveDataFormatError(std::string("member \"") + SaveData::Members()[member_].name +
                                   "\" " + what);
    }

    // A value that is not an integer: fine anywhere but as a member or its "Value".
    bool Scalar() {
        if (depth_ == 0) {
            throw SaveDataFormatError("not a JSON object of record members");
        }
        if (depth_ == 1 && member_ != kNoMember) {
            throw Fail("is not an object with a \"Value\"");
        }
        if (depth_ == 2 && inMember_ && atValue_) {
            throw Fail("has a \"Value\" that is not an integer");
        }
        if (depth_ == 1) {
            member_ = kNoMember;
        }
        return true;
    }

    template <typename Number>
    bool Integer(Number value, bool negative) {
        // An integer anywhere but at a "Value" is treated like other scalars, so "Coin": 5 is
        // refused while "HasValue": 1 passes.
        if (depth_ != 2 || !inMember_ || !atValue_) {
            return Scalar();
        }
        constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
        constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
        // The two signs are compared in different types, since a huge unsigned number cast to a
        // signed type could turn negative and pass. -2147483648 is accepted and 2147483648
        // refused.
        const bool inRange =
            negative ? static_cast<std::int64_t>(value) >= kMin
                     : static_cast<std::uint64_t>(value) <= static_cast<std::uint64_t>(kMax);
        if (!inRange) {
            throw Fail("has a \"Value\" outside the 32-bit integer range");
        }
        values[member_] = static_cast<std::int32_t>(value);
        sawValue_ = true;
        atValue_ = false;
        return true;
    }

    std::size_t depth_ = 0;
    std::size_t member_ = kNoMember;
    bool inMember_ = false;  // inside the object of a known member
    bool atValue_ = false;   // the next value is that member's "Value"
    bool sawValue_ = false;
};

MemberValues ReadMembers(std::string_view json) {
    if (json.size() > kMaxRecordBytes) {
        throw SaveDataFormatError("the text is " + std::to_string(json.size()) +
                                  " bytes; a record is at most " + std::to_string(kMaxRecordBytes) +
                                  " bytes (1 MiB)");
    }
    RecordReader reader;
    Json::sax_parse(json.begin(), json.end(), &reader);
    return reader.values;
}

SaveData Apply(const MemberValues& values) {
    SaveData record;
    const auto& members = SaveData::Members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        // An absent value is not zero: a record without Step2 keeps its default of -1.
        if (values[i]) {
            (record.*members[i].field).SetValue(*values[i]);
        }
    }
    return record;
}

}  // namespace

SaveData SaveDataFromJson(std::string_view json) {
    return Apply(ReadMembers(json));
}

SaveData SaveDataFromExport(std::string_view json) {
    const MemberValues values = ReadMembers(json);
    // One known member is enough; the others take their defaults.
    if (std::none_of(values.begin(), values.end(),
                     [](const auto& value) { return value.has_value(); })) {
        throw SaveDataFormatError("it has none of the record's members (\"Coin\", \"Car\", ...)");
    }
    return Apply(values);
}

}  // namespace Tycoon
