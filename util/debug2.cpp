#include "util/debug2.hpp"

#include <stdexcept>

namespace Utilities {

void Debug2::Assert(bool condition) {
    if (!condition) {
        throw std::logic_error("Assertion failed");
    }
}

}  // namespace Utilities
