// The stored form is checked against the openssl command line, a tool we did not write.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "game/safe_prefs.hpp"
#include "tests/game/save_test_fixture.hpp"
#include "tests/support/run_command.hpp"

namespace Tycoon {
namespace {

class SafePrefsOpensslTest : public Testing::SaveTest {
protected:
    // The -K option takes the key as hex digits. The buffer holds two digits and the terminating
    // zero, and unsigned char keeps a byte above 0x7f from being widened to a negative number with
    // more digits.
    static std::string KeyHex() {
        std::string hex;
        char digits[3];
        for (unsigned char c : SafePrefs::kDefaultKey) {
            std::snprintf(digits, sizeof digits, "%02x", c);
            hex += digits;
        }
        return hex;
    }

    // Runs `openssl enc` on `input` ("-d" to decrypt) and returns its output.
    std::string Openssl(const std::string& input, bool decrypt) {
        const auto file = dir / "openssl-input";
        std::ofstream(file, std::ios::binary) << input;
        // With -A the Base64 text is one line in both directions. Error output is merged in, so a
        // failed run shows its message in the comparison.
        std::string command = "openssl enc -aes-256-ecb -K " + KeyHex() + " -base64 -A" +
                              (decrypt ? " -d" : "") + " -in '" + file.string() + "' 2>&1";
        std::string output = Engine::Testing::RunCommand(command).output;
        // Drops a line end only from Base64 text. After decryption it would belong to the content.
        if (!decrypt && !output.empty() && output.back() == '\n') {
            output.pop_back();
        }
        return output;
    }
};

// The letters outside ASCII take more than one byte each, so a length counted in characters would
// not fit.
const std::string kRecord =
    R"({"Coin":{"Value":250,"HasValue":true},"Car":{"Value":3,"HasValue":true}} ünïcode)";

TEST_F(SafePrefsOpensslTest, OpensslDecryptsWhatWeStore) {
    SafePrefs::SetString("savedata", kRecord);
    auto keys = Store().Keys();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(Openssl(keys[0], true), "savedata");
    EXPECT_EQ(Openssl(Store().GetString(keys[0], ""), true), kRecord);
}

TEST_F(SafePrefsOpensslTest, WeReadWhatOpensslEncrypts) {
    const std::string name = Openssl("savedata", false);
    // A name must encrypt to the same text every time, since that text is what a lookup searches
    // for.
    EXPECT_EQ(name, SafePrefs::StoredName("savedata"));
    Store().SetString(name, Openssl(kRecord, false));
    EXPECT_EQ(SafePrefs::GetString("savedata", ""), kRecord);
    Store().SetString(name, Openssl("", false));
    EXPECT_EQ(SafePrefs::GetString("savedata", "default"), "");
}

}  // namespace
}  // namespace Tycoon
