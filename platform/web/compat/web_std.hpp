// What the web toolchain's C++ library (Emscripten 3.1.6, libc++ 14) lacks of C++20 and the
// code uses: coroutines in std, std::bit_cast, the three-way comparison of std::array, and
// std::to_chars / std::from_chars for floating point. Included before every source of the web
// build, and only there. The float text is the shortest that reads back as the same value, in the
// form (fixed or scientific) that is shorter, fixed on a tie: the same text the desktop's library
// writes.
#pragma once

#ifdef __cplusplus

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <compare>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <experimental/coroutine>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

namespace std {

using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;

template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

// Element by element, as the standard's: the first elements that differ decide.
template <class T, size_t N>
constexpr auto operator<=>(const array<T, N>& a, const array<T, N>& b) {
    using Order = decltype(declval<const T&>() <=> declval<const T&>());
    for (size_t i = 0; i < N; ++i) {
        if (const Order order = a[i] <=> b[i]; order != 0) {
            return order;
        }
    }
    return Order::equivalent;
}

namespace web_compat {

template <class F>
F ReadBack(const char* text) {
    if constexpr (is_same_v<F, float>) {
        return strtof(text, nullptr);
    } else {
        return strtod(text, nullptr);
    }
}

// Shortest round-trip text of a finite, non-zero magnitude: its digits and decimal exponent.
template <class F>
void ShortestDigits(F value, string& digits, int& exponent) {
    constexpr int kMaxDigits = is_same_v<F, float> ? 9 : 17;
    char text[48];
    for (int precision = 1; precision <= kMaxDigits; ++precision) {
        snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
        if (precision == kMaxDigits || ReadBack<F>(text) == value) {
            break;
        }
    }
    const char* e = strchr(text, 'e');
    digits.clear();
    for (const char* c = text; c != e; ++c) {
        if (*c != '.') {
            digits += *c;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    exponent = atoi(e + 1);
}

inline string Scientific(const string& digits, int exponent) {
    string text(1, digits[0]);
    if (digits.size() > 1) {
        text += '.';
        text.append(digits, 1, string::npos);
    }
    char tail[8];
    snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+',
             exponent < 0 ? -exponent : exponent);
    return text + tail;
}

inline string Fixed(const string& digits, int exponent) {
    const int count = static_cast<int>(digits.size());
    if (exponent < 0) {
        return "0." + string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    if (exponent + 1 >= count) {
        return digits + string(static_cast<size_t>(exponent + 1 - count), '0');
    }
    return digits.substr(0, static_cast<size_t>(exponent + 1)) + '.' +
           digits.substr(static_cast<size_t>(exponent + 1));
}

template <class F>
to_chars_result ToChars(char* first, char* last, F value) {
    string text = signbit(value) ? "-" : "";
    if (isnan(value)) {
        text += "nan";
    } else if (isinf(value)) {
        text += "inf";
    } else if (value == 0) {
        text += "0";
    } else {
        string digits;
        int exponent = 0;
        ShortestDigits(fabs(value), digits, exponent);
        const string fixed = Fixed(digits, exponent);
        const string scientific = Scientific(digits, exponent);
        text += scientific.size() < fixed.size() ? scientific : fixed;
    }
    if (static_cast<size_t>(last - first) < text.size()) {
        return {last, errc::value_too_large};
    }
    memcpy(first, text.data(), text.size());
    return {first + text.size(), errc()};
}

template <class F>
from_chars_result FromChars(const char* first, const char* last, F& value) {
    const char* start = first != last && *first == '-' ? first + 1 : first;
    // Like the standard's: no leading space or '+', and no hexadecimal prefix.
    if (start == last ||
        !(isdigit(static_cast<unsigned char>(*start)) || *start == '.' || *start == 'i' ||
          *start == 'I' || *start == 'n' || *start == 'N') ||
        (last - start > 1 && start[0] == '0' && (start[1] == 'x' || start[1] == 'X'))) {
        return {first, errc::invalid_argument};
    }
    const string text(first, last);
    char* end = nullptr;
    errno = 0;
    const F parsed = is_same_v<F, float> ? strtof(text.c_str(), &end) : strtod(text.c_str(), &end);
    if (end == text.c_str()) {
        return {first, errc::invalid_argument};
    }
    const char* stop = first + (end - text.c_str());
    // The C library says ERANGE for subnormal results too; only overflow and underflow to
    // zero are out of range.
    if (errno == ERANGE && (isinf(parsed) || parsed == 0)) {
        return {stop, errc::result_out_of_range};
    }
    value = parsed;
    return {stop, errc()};
}

}  // namespace web_compat

inline to_chars_result to_chars(char* first, char* last, float value) {
    return web_compat::ToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return web_compat::ToChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return web_compat::FromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return web_compat::FromChars(first, last, value);
}

}  // namespace std

#endif
