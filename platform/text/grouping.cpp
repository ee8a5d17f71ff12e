/*
 * Inserts commas into the decimal text of an integer, so even the smallest int64 needs no
 * negation.
 */
#include "platform/text/grouping.hpp"

namespace Engine {

std::string FormatGrouped(std::int64_t value) {
    std::string digits = std::to_string(value);
    const std::size_t sign = value < 0 ? 1 : 0;
    std::string grouped = digits.substr(0, sign);
    grouped.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = sign; i < digits.size(); ++i) {
        // A comma goes before a digit when the count from it to the end is a multiple of three: in
        // "-1500" that is i = 2, giving "-1,500". The i > sign test keeps "100" from becoming
        // ",100".
        if (i > sign && (digits.size() - i) % 3 == 0) {
            grouped.push_back(',');
        }
        grouped.push_back(digits[i]);
    }
    return grouped;
}

}  // namespace Engine
