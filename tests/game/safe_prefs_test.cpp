/*
 * Covers the encrypted preferences from both sides: what the typed getters give back, and what the
 * plain store holds meanwhile. Names are encrypted as well as values, so an entry can be found
 * only under the key that wrote it. That key is shared state, taken from Initialize, the
 * environment, the config file or the built-in default, and ReloadKey starts the choice over.
 */
#include "game/safe_prefs.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "game/aes_ecb.hpp"
#include "tests/game/save_test_fixture.hpp"

namespace Tycoon {
namespace {

using SafePrefsTest = Testing::SaveTest;

// Hello: entries go in and come out as text, while the store holds neither in clear.
TEST_F(SafePrefsTest, HelloEncryptedRoundTrip) {
    SafePrefs::SetString("savedata", R"({"Coin":{"Value":250,"HasValue":true}})");
    EXPECT_TRUE(SafePrefs::HasKey("savedata"));
    EXPECT_EQ(SafePrefs::GetString("savedata", ""), R"({"Coin":{"Value":250,"HasValue":true}})");

    auto keys = Store().Keys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].size(), 24u) << "8 bytes make one block, 24 Base64 characters";
    EXPECT_EQ(keys[0].find("savedata"), std::string::npos);
    EXPECT_EQ(Store().GetString(keys[0], "").find("Coin"), std::string::npos);

    SafePrefs::DeleteKey("savedata");
    EXPECT_FALSE(SafePrefs::HasKey("savedata"));
}

TEST_F(SafePrefsTest, EncryptedLengthIsWholeBlocksWithPadding) {
    // Padding adds 1 to 16 bytes, so 15 bytes fill one block while 16 need a second. Base64 then
    // turns 16, 32 and 48 bytes into 24, 44 and 64 characters.
    const std::pair<size_t, size_t> lengths[] = {{0, 24}, {15, 24}, {16, 44}, {31, 44}, {32, 64}};
    for (auto [plain, base64] : lengths) {
        SCOPED_TRACE(plain);
        Store().DeleteAll();
        SafePrefs::SetString("k", std::string(plain, 'a'));
        EXPECT_EQ(Store().GetString(Store().Keys()[0], "").size(), base64);
        EXPECT_EQ(SafePrefs::GetString("k", "default"), std::string(plain, 'a'));
    }
}

// The default is handed back as it is. If it went through decryption like a stored value, this
// text would raise an error.
TEST_F(SafePrefsTest, AMissingEntryGivesTheDefaultUntouched) {
    EXPECT_EQ(SafePrefs::GetString("never written", "not Base64 at all!"), "not Base64 at all!");
    EXPECT_FALSE(SafePrefs::HasKey("never written"));
}

// Works because equal names encrypt to equal stored names. With a random part in the encryption,
// the second write would add an entry.
TEST_F(SafePrefsTest, WritingANameTwiceKeepsOneEntry) {
    SafePrefs::SetString("savedata", "first");
    SafePrefs::SetString("savedata", "second");
    EXPECT_EQ(Store().Keys().size(), 1u);
    EXPECT_EQ(SafePrefs::GetString("savedata", ""), "second");
}

TEST_F(SafePrefsTest, TypedValuesTravelAsText) {
    SafePrefs::SetInt("int", 5);
    EXPECT_EQ(SafePrefs::GetInt("int", 0), 5);
    EXPECT_EQ(SafePrefs::GetString("int", ""), "5");
    // Lies outside the int32 range, so a detour through 32 bits would change it.
    SafePrefs::SetInt64("long", -9000000000LL);
    EXPECT_EQ(SafePrefs::GetInt64("long", 0), -9000000000LL);
    // 0.25 is exact in binary, so a plain equality check is enough.
    SafePrefs::SetFloat("float", 0.25f);
    EXPECT_EQ(SafePrefs::GetFloat("float", 1.0f), 0.25f);
    SafePrefs::SetBool("bool", true);
    EXPECT_EQ(SafePrefs::GetString("bool", ""), "True");
    EXPECT_TRUE(SafePrefs::GetBool("bool", false));
    EXPECT_EQ(SafePrefs::GetInt("missing", 7), 7);
}

TEST_F(SafePrefsTest, StoredTextIsParsedOrGivesTheDefault) {
    struct Case {
        const char* stored;
        std::int32_t asInt;  // default -1
        int asBool;          // default: -1 means "gave the default"
    };
    // Numbers may have a sign and surrounding spaces but no other characters, so 4x gives the
    // default, as does 99999999999, which does not fit in int32. Booleans ignore case and spaces,
    // but yes and 42 are not accepted.
    const Case cases[] = {
        {"42", 42, -1},  {" +42 ", 42, -1},  {"-7", -7, -1},          {"abc", -1, -1},
        {"4x", -1, -1},  {"", -1, -1},       {"99999999999", -1, -1}, {"true", -1, 1},
        {"TRUE", -1, 1}, {" False ", -1, 0}, {"yes", -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SafePrefs::SetString("value", c.stored);
        EXPECT_EQ(SafePrefs::GetInt("value", -1), c.asInt);
        // Asks twice with opposite defaults. Equal answers mean that the text was parsed.
        // Different ones mean that each call returned its own default, as for yes, and count as
        // -1.
        bool fromTrue = SafePrefs::GetBool("value", true);
        bool fromFalse = SafePrefs::GetBool("value", false);
        int asBool = fromTrue == fromFalse ? static_cast<int>(fromTrue) : -1;
        EXPECT_EQ(asBool, c.asBool);
    }
}

TEST_F(SafePrefsTest, ADamagedOrForeignValueIsAnError) {
    SafePrefs::SetString("savedata", "x");
    const std::string name = SafePrefs::StoredName("savedata");
    // Three stages of failure: characters that are not Base64, valid Base64 of just 3 bytes, which
    // is no whole block, and a full block of 16 bytes that does not decrypt to a proper value.
    for (const char* stored : {"not base64!", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        SCOPED_TRACE(stored);
        Store().SetString(name, stored);
        // An error and not the default, so that a damaged save is never taken for a missing one
        // and started afresh.
        EXPECT_THROW(SafePrefs::GetString("savedata", ""), SafePrefsError);
        EXPECT_THROW(SafePrefs::GetInt("savedata", 0), SafePrefsError);
    }
}

TEST_F(SafePrefsTest, DeleteAllRemovesPlainEntriesToo) {
    SafePrefs::SetString("savedata", "x");
    // Written past SafePrefs, under a readable name. Clearing empties the whole store and not just
    // the encrypted entries.
    Store().SetString("Roadside TycoonSound", "Off");
    SafePrefs::DeleteAll();
    EXPECT_TRUE(Store().Keys().empty());
}

TEST_F(SafePrefsTest, TheKeyComesFromTheSettingAndInitializeWinsOnce) {
    SafePrefs::SetString("savedata", "default key");
    const std::string defaultName = SafePrefs::StoredName("savedata");

    // The file must be in place before the data folder is set and the key reloaded, as it is the
    // source of the next key.
    std::ofstream(dir / "config.json") << R"({"save_key": "ConfigKey0123456789abcdefghijklm"})";
    Engine::Services::UseDataFolder(dir.Path());
    SafePrefs::ReloadKey();
    EXPECT_NE(SafePrefs::StoredName("savedata"), defaultName);
    EXPECT_FALSE(SafePrefs::HasKey("savedata")) << "another key cannot find the entry";
    const std::string configName = SafePrefs::StoredName("savedata");

    {
        // The variable exists only inside this block, so the reload after it no longer sees it.
        Engine::Testing::ScopedEnv env("TYCOON_SAVE_KEY", "EnvKey0123456789abcdefghijklmnop");
        SafePrefs::ReloadKey();
        EXPECT_NE(SafePrefs::StoredName("savedata"), configName) << "the environment wins";
    }

    // Makes room for a new Initialize, which takes precedence over the config file still in the
    // folder. The second Initialize is ignored, so the entry written at the top under the default
    // key can be read again.
    SafePrefs::ReloadKey();
    SafePrefs::Initialize(SafePrefs::kDefaultKey, "salt is not used");
    SafePrefs::Initialize("Another0123456789abcdefghijklmno", "");
    EXPECT_EQ(SafePrefs::GetString("savedata", ""), "default key");
}

TEST_F(SafePrefsTest, AKeyOfTheWrongLengthFailsEveryEncryption) {
    // Accepted here without complaint; the error comes at first use. Even HasKey fails, because it
    // must encrypt the name before it can search for it.
    SafePrefs::Initialize("short", "");
    EXPECT_THROW(SafePrefs::SetString("a", "b"), CipherKeyError);
    EXPECT_THROW(SafePrefs::HasKey("a"), CipherKeyError);
    // Without this the short key would stay in force, since a later Initialize does not replace
    // it. The 16 characters that follow select AES-128.
    SafePrefs::ReloadKey();
    SafePrefs::Initialize("0123456789abcdef", "");
    SafePrefs::SetString("a", "AES-128 works too");
    EXPECT_EQ(SafePrefs::GetString("a", ""), "AES-128 works too");
}

TEST_F(SafePrefsTest, WithEncryptionOffEntriesPassThrough) {
    // Names and values now reach the store as they are, though numbers are still written as text.
    SafePrefs::USE_SECURE = false;
    SafePrefs::SetInt("plain", 3);
    EXPECT_EQ(Store().GetString("plain", ""), "3");
    EXPECT_EQ(SafePrefs::GetString("missing", "d"), "d");
}

}  // namespace
}  // namespace Tycoon
