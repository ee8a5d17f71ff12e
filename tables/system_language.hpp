#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace TBL {

// The device language as the platform numbers it (0 Afrikaans ... 39 Vietnamese,
// 42 unknown), here taken from the locale of the environment (LC_ALL, LC_MESSAGES, LANG).
int32_t SystemLanguage();
// The number of a locale such as "fr_FR.UTF-8"; 42 when the language is not known.
int32_t LanguageFromLocale(std::string_view locale);
// The two-letter code of a language number, "EN" for any number without one.
std::string LanguageCode(int32_t language, bool upper);

}  // namespace TBL
