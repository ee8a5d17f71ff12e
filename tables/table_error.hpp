#pragma once

#include <stdexcept>

namespace TBL {

// A balance table that cannot be imported, written or loaded; the message says
// which table and row, and what is wrong.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace TBL
