#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tycoon {

class SafePrefsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The preference store with entry names and values encrypted: AES in ECB mode under
// the save key, PKCS#7 padding, standard Base64. The same name always encrypts to the
// same text, which is what makes it usable as the lookup key. Typed values are kept as
// text. Reading an entry that cannot be decrypted throws SafePrefsError; a key of the
// wrong length throws CipherKeyError from every operation that encrypts.
class SafePrefs {
public:
    // The save key when neither TYCOON_SAVE_KEY nor save_key in config.json is set.
    static constexpr std::string_view kDefaultKey = "1W7wNEsK91vXd6VA3m0Aoy2MUsPRQzKm";
    static constexpr std::string_view kKeySetting = "save_key";

    // Encryption switch; when off, names and values pass through unchanged.
    static bool USE_SECURE;

    // On the first call only, replaces the key by the UTF-8 bytes of newPassword.
    static void Initialize(std::string_view newPassword, std::string_view newSalt);
    // Forgets the key (and a call of Initialize), so the next use reads the setting
    // again: for a program that has just moved its data folder or changed the setting.
    static void ReloadKey();
    // ReloadKey with the encryption switched on again: the state of a fresh process.
    static void Reset();

    static bool HasKey(std::string_view Key);
    static void DeleteKey(std::string_view Key);

    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue);
    static void SetInt(std::string_view key, std::int32_t value);
    static std::int64_t GetInt64(std::string_view key, std::int64_t defaultValue);
    static void SetInt64(std::string_view key, std::int64_t value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetFloat(std::string_view key, float value);
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);

    // Empties the whole preference store, plain entries included.
    static void DeleteAll();
    // Asks the preference store to write everything to disk now.
    static void Save();

    // The name under which `key` is kept in the preference store.
    static std::string StoredName(std::string_view key);
    // The text under which `value` is kept in the preference store.
    static std::string StoredValue(std::string_view value);

private:
    static const std::vector<std::uint8_t>& Password();
    static std::string Encrypt(std::string_view text);
    static std::string Decrypt(std::string_view text);

    static std::vector<std::uint8_t> mPassword;
    static bool passwordLoaded;
    static bool initialized;
};

}  // namespace Tycoon
