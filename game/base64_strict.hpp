#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace Tycoon {

// How many "=" end `text` when it is whole groups of the Base64 alphabet with at most two
// of them as padding; none when it is anything else.
std::optional<std::size_t> StrictBase64Padding(std::string_view text);

}  // namespace Tycoon
