// Float text as stored and shown: the web build's own conversions give the desktop's text.
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

// Without a format or precision, `to_chars` gives the shortest text that reads back as the same
// value. It writes no terminating zero, so the string ends at the returned pointer.
template <typename F>
std::string Text(F value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(result.ec, std::errc());
    return std::string(buffer, result.ptr);
}

// Checking the end pointer as well as the error code matters, because `from_chars` reports success
// even when it stops before the end of the text.
template <typename F>
F Parse(const std::string& text) {
    F value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ec, std::errc()) << text;
    EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
    return value;
}

// Written by the desktop's library (GCC's libstdc++).
struct FloatCase {
    float value;
    const char* text;
};
struct DoubleCase {
    double value;
    const char* text;
};

// The shorter of plain and exponent form wins, and plain wins a tie: 100000 becomes "1e+05" (5
// characters against 6), while 0.001 stays plain because "1e-03" is just as long. Exponents have
// at least two digits.
constexpr FloatCase kFloats[] = {
    {0.0f, "0"},
    {-0.0f, "-0"},
    {1.0f, "1"},
    {0.1f, "0.1"},
    {1.5f, "1.5"},
    {12.34f, "12.34"},
    {100000.0f, "1e+05"},
    {123456.0f, "123456"},
    {0.001f, "0.001"},
    {1e-4f, "1e-04"},
    {7e-5f, "7e-05"},
    {3.4028235e38f, "3.4028235e+38"},
    {1.17549435e-38f, "1.1754944e-38"},
    {1e-45f, "1e-45"},
    {16777216.0f, "16777216"},
    {0.3f, "0.3"},
    {2.675f, "2.675"},
    {1234567.0f, "1234567"},
    {1e7f, "1e+07"},
    {10.0f, "10"},
    {-250.75f, "-250.75"},
};

// Doubles of this size are 16 apart, so 123456789012345678 is held as 123456789012345680, and that
// is the text expected.
constexpr DoubleCase kDoubles[] = {
    {0.1, "0.1"},        {1.0 / 3, "0.3333333333333333"},
    {1e21, "1e+21"},     {123456789012345678.0, "123456789012345680"},
    {5e-324, "5e-324"},  {1.7976931348623157e308, "1.7976931348623157e+308"},
    {0.001, "0.001"},    {100.0, "100"},
    {1e16, "1e+16"},     {9007199254740992.0, "9007199254740992"},
    {2.5e-7, "2.5e-07"}, {123.456, "123.456"},
    {-42.0, "-42"},
};

TEST(FloatText, ShortestTextMatchesTheDesktop) {
    for (const auto& c : kFloats) {
        EXPECT_EQ(Text(c.value), c.text);
        // Zero and negative zero compare equal, so the sign of "-0" is checked by the text
        // comparison above and not here.
        EXPECT_EQ(Parse<float>(c.text), c.value) << c.text;
    }
    for (const auto& c : kDoubles) {
        EXPECT_EQ(Text(c.value), c.text);
        EXPECT_EQ(Parse<double>(c.text), c.value) << c.text;
    }
}

TEST(FloatText, SpecialValues) {
    EXPECT_EQ(Text(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(Text(-std::numeric_limits<float>::infinity()), "-inf");
    // NaN is unequal even to itself, so an equality check could not pass.
    EXPECT_TRUE(std::isnan(Parse<double>("nan")));
}

TEST(FloatText, ParsingRefusesWhatTheStandardRefuses) {
    for (const std::string text : {"", " 1", "+1", "x", "-"}) {
        // A failed match must leave the value untouched, which a start value other than zero makes
        // visible. Leading spaces and a plus sign are refused, unlike with `strtod`.
        double value = 7.0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        EXPECT_EQ(result.ec, std::errc::invalid_argument) << '"' << text << '"';
        EXPECT_EQ(value, 7.0);
    }
    const std::string huge = "1e999";
    double value = 0.0;
    EXPECT_EQ(std::from_chars(huge.data(), huge.data() + huge.size(), value).ec,
              std::errc::result_out_of_range);
    const std::string tail = "2.5kg";
    // Parsing stops at the first character that cannot continue the number: "2.5" is three
    // characters, and "kg" stays unread without an error.
    EXPECT_EQ(std::from_chars(tail.data(), tail.data() + tail.size(), value).ptr, tail.data() + 3);
    EXPECT_EQ(value, 2.5);
}

}  // namespace
