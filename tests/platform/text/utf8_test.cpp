/*
 * Checks conversion between UTF-8, UTF-16 and code points, with malformed input replaced by U+FFFD
 * instead of raising an error. One table of cases drives both the direct decoder and the round
 * trip through UTF-16, so the two paths have to agree.
 */
#include "platform/text/utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* what;
    std::string bytes;
    std::u32string decoded;
};

// Every reader of text (the font atlas, the packet library) decodes through this table.
const Case kCases[] = {
    {"ASCII", "ab", U"ab"},
    {"two bytes at the very end", "caf\xC3\xA9", U"caf\u00E9"},
    {"three bytes", "\xE2\x82\xAC!", U"\u20AC!"},
    {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
    {"the last code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
    {"overlong NUL", "\xC0\x80", U"\uFFFD"},
    {"a surrogate", "\xED\xA0\x80", U"\uFFFD"},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
    {"truncated at the end", "a\xC3", U"a\uFFFD"},
    {"truncated before a letter", "\xE2\x82!", U"\uFFFD!"},
    {"a stray continuation byte", "\x80x", U"\uFFFDx"},
    {"an invalid lead byte",
     "\xFF"
     "b",
     U"\uFFFDb"},
};

// The table also fixes how many replacements appear: the three bytes of an encoded surrogate give
// one U+FFFD, not three, and a valid letter after a broken sequence is kept.
TEST(Utf8, DecodesTheTableOfCases) {
    for (const Case& c : kCases) {
        EXPECT_EQ(Engine::DecodeUtf8(c.bytes), c.decoded) << c.what;
    }
}

TEST(Utf8, ConvertsToUtf16AndBackLikeTheDecoder) {
    for (const Case& c : kCases) {
        const std::u16string units = Engine::Utf8ToUtf16(c.bytes);
        // Compared with the decoded text and not the original bytes, since malformed bytes come
        // back as U+FFFD.
        EXPECT_EQ(Engine::DecodeUtf8(Engine::Utf16ToUtf8(units)), c.decoded) << c.what;
    }
    // U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, give D83D and its lower ten,
    // 0x200, give DE00.
    EXPECT_EQ(Engine::Utf8ToUtf16("\xF0\x9F\x98\x80"), (std::u16string{0xD83D, 0xDE00}));
}

TEST(Utf8, UnpairedSurrogatesInUtf16BecomeReplacementCharacters) {
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xBD escape.
    EXPECT_EQ(Engine::Utf16ToUtf8(std::u16string{u'a', 0xD83D, u'b'}),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Engine::Utf16ToUtf8(std::u16string{0xDE00}), "\xEF\xBF\xBD");
}

}  // namespace
