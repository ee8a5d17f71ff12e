#pragma once

#include <cstddef>
#include <string>

namespace Tycoon::Testing {

// Counts the calls of the global operator new, in every form and on every thread, while it
// lives. The executable that uses it replaces operator new and delete (allocation_count.cpp).
class AllocationCount {
public:
    AllocationCount();
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    std::size_t Count() const;
    // The call stack of the first allocation counted, one frame a line; empty when none.
    std::string FirstCaller() const;
};

}  // namespace Tycoon::Testing
