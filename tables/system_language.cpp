/*
 * Maps between locale names, platform language numbers and two-letter codes. A number is a
 * position in the code table, so inserting or reordering codes would renumber languages; the
 * aliases lead other ISO codes to the same numbers.
 */
#include "tables/system_language.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace TBL {

namespace {

constexpr int32_t kUnknown = 42;

// The codes of the language numbers 0 to 39, and the ISO 639-1 codes a locale uses
// for each (where they differ: Belarusian, Hebrew, Indonesian, Norwegian, Serbo-Croatian).
constexpr std::array<std::string_view, 40> kCodes = {
    "AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL", "EN", "ET", "FO", "FI",
    "FR", "DE", "EL", "IW", "HU", "IS", "IN", "IT", "JA", "KO", "LV", "LT", "NO", "PL",
    "PT", "RO", "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI"};

struct Alias {
    std::string_view locale;
    int32_t language;
};
// The numbers are positions in kCodes: "he_IL" gives 17, whose code there is "IW", so LanguageCode
// returns "IW" and not "HE".
constexpr std::array<Alias, 8> kAliases = {{{"BE", 3},
                                            {"HE", 17},
                                            {"ID", 20},
                                            {"NB", 26},
                                            {"NN", 26},
                                            {"SR", 31},
                                            {"HR", 31},
                                            {"BS", 31}}};

}  // namespace

int32_t LanguageFromLocale(std::string_view locale) {
    if (locale.size() < 2) {
        return kUnknown;
    }
    std::string code{static_cast<char>(std::toupper(static_cast<unsigned char>(locale[0]))),
                     static_cast<char>(std::toupper(static_cast<unsigned char>(locale[1])))};
    // A third letter means a longer language code or a name such as "POSIX". Without this test
    // "fil_PH" would be read as "FI", number 13.
    if (locale.size() > 2 && std::isalpha(static_cast<unsigned char>(locale[2]))) {
        return kUnknown;
    }
    for (const Alias& alias : kAliases) {
        if (alias.locale == code) {
            return alias.language;
        }
    }
    auto it = std::find(kCodes.begin(), kCodes.end(), code);
    return it == kCodes.end() ? kUnknown : static_cast<int32_t>(it - kCodes.begin());
}

int32_t SystemLanguage() {
    // The order is the POSIX precedence. The first variable that is set and not empty decides,
    // even if its language is unknown: LC_ALL=C with LANG=fr_FR gives 42, not 14.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return LanguageFromLocale(value);
        }
    }
    return kUnknown;
}

std::string LanguageCode(int32_t language, bool upper) {
    // The range test comes before the index, so 42 and negative numbers yield "EN"; 14 with upper
    // false yields "fr".
    std::string code(language >= 0 && language < static_cast<int32_t>(kCodes.size())
                         ? kCodes[static_cast<size_t>(language)]
                         : "EN");
    if (!upper) {
        std::transform(code.begin(), code.end(), code.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    return code;
}

}  // namespace TBL
