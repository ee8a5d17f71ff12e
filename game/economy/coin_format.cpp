#include "game/economy/coin_format.hpp"

#include <cstdlib>

namespace Tycoon {

std::string FormatGrouped(std::int64_t value) {
    const bool negative = value < 0;
    std::string digits = std::to_string(value);
    if (negative) {
        digits.erase(0, 1);
    }
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 1);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped.push_back(',');
        }
        grouped.push_back(digits[i]);
    }
    return negative ? "-" + grouped : grouped;
}

std::string FormatCoins(std::int64_t value) {
    return FormatGrouped(value) + "$";
}

}  // namespace Tycoon
