/*
 * Checks how the save record is turned into JSON and read back. SaveDataToJson writes out the
 * fields; SaveDataFromJson starts from the defaults, fills in the known members it finds, and
 * throws SaveDataFormatError with a reason when the text is no record. Most comparisons of whole
 * records go through Values, which walks SaveData::Members(), so a field listed there joins the
 * round trip by itself. The defaults and the stored text are spelled out by hand and must be
 * extended with it.
 */
#include "game/save_data.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include "game/save_data_json.hpp"
#include "tests/support/byte_sizes.hpp"

namespace Tycoon {
namespace {

using Engine::Testing::kMiB;

// Reads the fields through the member pointers in Members(), so the values come in that list's
// order.
std::vector<std::int32_t> Values(const SaveData& record) {
    std::vector<std::int32_t> values;
    for (const auto& member : SaveData::Members()) {
        values.push_back((record.*member.field).Value());
    }
    return values;
}

// Hello: a new record has three open stations and every counter at 0, and is stored as
// compact JSON with one {"Value", "HasValue"} object per field, in declaration order.
TEST(SaveData, HelloDefaultsAndTheirStoredForm) {
    SaveData record;
    // In order: Coin, Car and AdCount, then Step1 to Step9, where Step1, Step4 and Step7 are open
    // at 0 and the rest closed at -1, then the seven remaining counters.
    EXPECT_EQ(Values(record), (std::vector<std::int32_t>{0, 0, 0, 0, -1, -1, 0, -1, -1, 0, -1, -1,
                                                         0, 0, 0, 0, 0, 0, 0}));
    record.Coin.SetValue(250);
    EXPECT_EQ(SaveDataToJson(record),
              R"({"Coin":{"Value":250,"HasValue":true},"Car":{"Value":0,"HasValue":true},)"
              R"("AdCount":{"Value":0,"HasValue":true},"Step1":{"Value":0,"HasValue":true},)"
              R"("Step2":{"Value":-1,"HasValue":true},"Step3":{"Value":-1,"HasValue":true},)"
              R"("Step4":{"Value":0,"HasValue":true},"Step5":{"Value":-1,"HasValue":true},)"
              R"("Step6":{"Value":-1,"HasValue":true},"Step7":{"Value":0,"HasValue":true},)"
              R"("Step8":{"Value":-1,"HasValue":true},"Step9":{"Value":-1,"HasValue":true},)"
              R"("Step1Up":{"Value":0,"HasValue":true},"Step2Up":{"Value":0,"HasValue":true},)"
              R"("Step3Up":{"Value":0,"HasValue":true},"BestPrice":{"Value":0,"HasValue":true},)"
              R"("OfficeChange01":{"Value":0,"HasValue":true},)"
              R"("OfficeChange02":{"Value":0,"HasValue":true},)"
              R"("OfficeChange03":{"Value":0,"HasValue":true}})");
}

TEST(SaveData, EveryFieldSurvivesTheRoundTrip) {
    SaveData record;
    // Each field gets a value of its own, so two swapped fields would show: odd `n` gives n * 1000
    // - n, even `n` gives n * 1000 + n, thus 999, 2002, 2997 and so on.
    std::int32_t n = 1;
    for (const auto& member : SaveData::Members()) {
        (record.*member.field).SetValue(n * 1000 + (n % 2 ? -n : n));
        ++n;
    }
    // The first two fields then take the ends of the int32 range, which must survive as well.
    record.Coin.SetValue(INT32_MAX);
    record.Car.SetValue(INT32_MIN);
    EXPECT_EQ(Values(SaveDataFromJson(SaveDataToJson(record))), Values(record));
}

TEST(SaveData, UnknownMembersAreIgnoredAndMissingOnesKeepDefaults) {
    auto record = SaveDataFromJson(
        R"({"Coin":{"Value":7,"HasValue":false},"Gems":{"Value":99},"Step2":{"Value":3}})");
    EXPECT_EQ(record.Coin.Value(), 7) << "only \"Value\" counts";
    EXPECT_EQ(record.Step2.Value(), 3);
    // Step9 and Step1 are both missing from the text but have different defaults, so a reader that
    // filled gaps with one value would fail here.
    EXPECT_EQ(record.Step9.Value(), -1);
    EXPECT_EQ(record.Step1.Value(), 0);
}

TEST(SaveData, TextThatIsNotARecordIsAClearError) {
    // Each text goes with a part of the message it must cause. 2147483648 and -2147483649 lie one
    // step outside int32. In the repeated "Coin" the last object counts even when it is faulty:
    // the 1 from the first does not stand in for its missing "Value".
    const std::pair<const char*, const char*> cases[] = {
        {"", "not valid JSON"},
        {R"({"Coin":{"Value":1)", "not valid JSON"},
        {"[1,2]", "not a JSON object"},
        {R"({"Coin":5})", "\"Coin\" is not an object"},
        {R"({"Car":{"HasValue":true}})", "\"Car\" has no \"Value\""},
        {R"({"Step1":{"Value":"3"}})", "not an integer"},
        {R"({"Step1":{"Value":1.5}})", "not an integer"},
        {R"({"Coin":{"Value":2147483648}})", "outside the 32-bit"},
        {R"({"Coin":{"Value":-2147483649}})", "outside the 32-bit"},
        {R"({"Coin":{"Value":{"Value":1}}})", "not an integer"},
        {R"({"Coin":{"Value":1},"Coin":{"HasValue":true}})", "\"Coin\" has no \"Value\""},
        {"7", "not a JSON object"},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        try {
            SaveDataFromJson(text);
            ADD_FAILURE() << "accepted";
        } catch (const SaveDataFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
}

// Hostile but well-formed records within the size limit: many members, deep nesting,
// repeated members. The reader keeps only the known values as the text streams past.
TEST(SaveData, ManyNestedOrRepeatedMembersDecode) {
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string many = "{";
    // Writes `i` in base 62 as three characters, lowest digit first, so 63 gives "_bba". There are
    // 238,328 such names, so all 110,000 differ, and the underscore keeps them apart from the real
    // fields.
    for (std::size_t i = 0; i < 110000; ++i) {
        const std::size_t n = letters.size();
        many += std::string("\"_") + letters[i % n] + letters[i / n % n] + letters[i / n / n % n] +
                "\":0,";
    }
    many += R"("Coin":{"Value":9}})";
    // Nine bytes a member make 990,020 in all; past the limit, the record would be refused for its
    // size and its members left untested.
    ASSERT_LE(many.size(), kMaxRecordBytes);
    // A reader that called itself for each of the 200,000 levels could run out of stack. "Car"
    // comes after them to show that reading resumes at the right depth, and the "Value" inside
    // "extra" must not replace Car's own 4.
    const std::string deep = R"({"x":)" + std::string(200000, '[') + std::string(200000, ']') +
                             R"(,"Car":{"Value":4,"HasValue":true,"extra":{"Value":"x"}}})";
    struct Case {
        const char* name;
        std::string text;
        std::int32_t coin;
        std::int32_t car;
    };
    const Case cases[] = {
        {"110,000 unknown members", many, 9, 0},
        {"deeply nested unknown member", deep, 0, 4},
        {"repeated member: the last counts", R"({"Car":{"Value":1},"Car":{"Value":2}})", 0, 2},
    };
    for (const auto& [name, text, coin, car] : cases) {
        SCOPED_TRACE(name);
        const SaveData record = SaveDataFromJson(text);
        EXPECT_EQ(record.Coin.Value(), coin);
        EXPECT_EQ(record.Car.Value(), car);
    }
}

TEST(SaveData, ARecordOverOneMebibyteIsRefusedWithItsSize) {
    // JSON allows blanks after the object, so only the size is wrong with this text.
    const std::string padded = R"({"Coin":{"Value":1}})" + std::string(10 * kMiB, ' ');
    try {
        SaveDataFromJson(padded);
        ADD_FAILURE() << "accepted";
    } catch (const SaveDataFormatError& e) {
        EXPECT_NE(std::string(e.what()).find(std::to_string(padded.size()) + " bytes"),
                  std::string::npos)
            << e.what();
    }
    // Padded to exactly kMaxRecordBytes: the limit itself is still accepted.
    const std::string fits =
        R"({"Coin":{"Value":1}})" +
        std::string(kMaxRecordBytes - std::strlen(R"({"Coin":{"Value":1}})"), ' ');
    EXPECT_EQ(SaveDataFromJson(fits).Coin.Value(), 1);
}

}  // namespace
}  // namespace Tycoon
