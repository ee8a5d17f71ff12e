/*
 * Doubles apostrophes for SQL string literals, turning it's into it''s; the caller adds the
 * surrounding quotes.
 */
#include "tables/sql_text.hpp"

namespace TBL {

std::string QuoteSqlText(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size());
    for (char c : text) {
        quoted.push_back(c);
        if (c == '\'') {
            quoted.push_back('\'');
        }
    }
    return quoted;
}

}  // namespace TBL
