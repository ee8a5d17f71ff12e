/*
 * Appends the dollar sign after the platform's digit grouping.
 */
#include "game/economy/coin_format.hpp"

namespace Tycoon {

std::string FormatCoins(std::int64_t value) {
    return FormatGrouped(value) + "$";
}

}  // namespace Tycoon
