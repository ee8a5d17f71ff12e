#pragma once

#include <string>
#include <string_view>

namespace TBL {

// `text` with every apostrophe doubled, so that it can stand in a SQL string literal.
std::string QuoteSqlText(std::string_view text);

}  // namespace TBL
