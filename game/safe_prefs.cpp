/*
 * Turns typed settings into text and passes them to the preference store, encrypting both name and
 * value while USE_SECURE is on. The typed getters and setters go through GetString and SetString,
 * which use StoredName for the lookup and StoredValue or Decrypt for the content. The key is
 * shared static state: Password loads it on first use unless Initialize has set it, and ReloadKey
 * drops it. An entry is found again only under the key and switch setting it was written with.
 */
#include "game/safe_prefs.hpp"

#include <cctype>
#include <charconv>

#include "game/aes_ecb.hpp"
#include "game/base64.hpp"
#include "platform/services/services.hpp"

namespace Tycoon {

bool SafePrefs::USE_SECURE = true;
std::vector<std::uint8_t> SafePrefs::mPassword;
bool SafePrefs::passwordLoaded = false;
bool SafePrefs::initialized = false;

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::string_view Trim(std::string_view text) {
    // std::isspace is undefined for negative values, which a plain char holding a UTF-8 byte can
    // have, hence the cast.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Parses the whole text (white space around it allowed) as a number.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes no leading plus, so one is dropped: "+5" reads as 5. "+-5" keeps its
    // plus and is refused.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to fill the whole text: "12x" stops before the end, and 3000000000 read as a
    // 32-bit integer reports an error, so both give nothing and the caller uses its default.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    auto equalsIgnoringCase = [text](std::string_view word) {
        return text.size() == word.size() &&
               std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    if (equalsIgnoringCase("true")) {
        return true;
    }
    if (equalsIgnoringCase("false")) {
        return false;
    }
    return std::nullopt;
}

template <typename T>
std::string FormatNumber(T value) {
    // Ample for a 64-bit integer (at most 20 characters) and for the shortest float form, which
    // reads back as the same float, so the error is not checked.
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

Engine::PreferenceStore& Store() {
    return Engine::Services::Preferences();
}

}  // namespace

const std::vector<std::uint8_t>& SafePrefs::Password() {
    if (!passwordLoaded) {
        auto setting = Engine::Services::Config().Get(kKeySetting);
        mPassword = Bytes(setting.value_or(std::string(kDefaultKey)));
        passwordLoaded = true;
    }
    return mPassword;
}

// A key that Password has already loaded is still replaced, since only an earlier Initialize
// blocks this. Names encrypted before then no longer match, so the call belongs ahead of the first
// access.
void SafePrefs::Initialize(std::string_view newPassword, std::string_view) {
    if (initialized) {
        return;
    }
    initialized = true;
    mPassword = Bytes(newPassword);
    passwordLoaded = true;
}

void SafePrefs::ReloadKey() {
    initialized = false;
    passwordLoaded = false;
    mPassword.clear();
}

void SafePrefs::Reset() {
    ReloadKey();
    USE_SECURE = true;
}

std::string SafePrefs::Encrypt(std::string_view text) {
    return EncodeBase64(EncryptAesEcb(Password(), Bytes(text)));
}

std::string SafePrefs::Decrypt(std::string_view text) {
    auto encrypted = DecodeBase64(text);
    if (!encrypted) {
        throw SafePrefsError("stored value is not valid Base64 text; the entry is damaged");
    }
    auto plain = DecryptAesEcb(Password(), *encrypted);
    if (!plain) {
        throw SafePrefsError(
            "stored value cannot be decrypted with the save key; it was written with another "
            "key (TYCOON_SAVE_KEY or save_key in config.json) or it is damaged");
    }
    return std::string(plain->begin(), plain->end());
}

std::string SafePrefs::StoredName(std::string_view key) {
    return USE_SECURE ? Encrypt(key) : std::string(key);
}

std::string SafePrefs::StoredValue(std::string_view value) {
    return USE_SECURE ? Encrypt(value) : std::string(value);
}

bool SafePrefs::HasKey(std::string_view Key) {
    return Store().HasKey(StoredName(Key));
}

void SafePrefs::DeleteKey(std::string_view Key) {
    Store().DeleteKey(StoredName(Key));
}

std::string SafePrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto stored = Store().Find(StoredName(key));
    if (!stored) {
        return std::string(defaultValue);
    }
    return USE_SECURE ? Decrypt(*stored) : *stored;
}

void SafePrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(StoredName(key), StoredValue(value));
}

// The default travels as text through the same path, so a missing entry parses back to it, and
// text that is no number gives it too. An entry that cannot be decrypted throws instead.
std::int32_t SafePrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return ParseNumber<std::int32_t>(GetString(key, FormatNumber(defaultValue)))
        .value_or(defaultValue);
}

void SafePrefs::SetInt(std::string_view key, std::int32_t value) {
    SetString(key, FormatNumber(value));
}

std::int64_t SafePrefs::GetInt64(std::string_view key, std::int64_t defaultValue) {
    return ParseNumber<std::int64_t>(GetString(key, FormatNumber(defaultValue)))
        .value_or(defaultValue);
}

void SafePrefs::SetInt64(std::string_view key, std::int64_t value) {
    SetString(key, FormatNumber(value));
}

float SafePrefs::GetFloat(std::string_view key, float defaultValue) {
    return ParseNumber<float>(GetString(key, FormatNumber(defaultValue))).value_or(defaultValue);
}

void SafePrefs::SetFloat(std::string_view key, float value) {
    SetString(key, FormatNumber(value));
}

// Case and surrounding white space are ignored, so " true" reads as true, but "1" is neither word
// and gives the default.
bool SafePrefs::GetBool(std::string_view key, bool defaultValue) {
    return ParseBool(GetString(key, defaultValue ? "True" : "False")).value_or(defaultValue);
}

void SafePrefs::SetBool(std::string_view key, bool value) {
    SetString(key, value ? "True" : "False");
}

void SafePrefs::DeleteAll() {
    Store().DeleteAll();
}

void SafePrefs::Save() {
    Store().Flush();
}

}  // namespace Tycoon
