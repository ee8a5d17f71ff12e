/*
 * Counts heap allocations by replacing the global operator new and delete for the whole
 * executable. Each form of new goes through Allocate(), which notes the call and then takes memory
 * from the C library. Noting does nothing until an AllocationCount is constructed, which resets
 * the shared counters and switches counting on; its destructor switches it off. Since that state
 * is global, two counts must not overlap: the second would reset the first, and whichever ends
 * first would stop both.
 */
#include "tests/app/idle/allocation_count.hpp"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <sstream>

namespace {

std::atomic<bool> counting{false};
std::atomic<std::size_t> allocations{0};
// Return addresses of the first counted allocation, at most 12 deep. A fixed array, because
// storing them must not allocate.
std::array<void*, 12> firstStack{};
int firstDepth = 0;

void Note() {
    if (!counting.load(std::memory_order_relaxed)) {
        return;
    }
    // fetch_add returns the value before the addition, so exactly one thread sees 0 and records
    // the stack, even when several allocate at once.
    if (allocations.fetch_add(1, std::memory_order_relaxed) == 0) {
        firstDepth = backtrace(firstStack.data(), static_cast<int>(firstStack.size()));
    }
}

// Returns null on failure and leaves it to the caller to throw or pass the null on. Ordinary
// alignments use malloc; larger ones need posix_memalign, whose memory free() accepts as well.
void* Allocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
    Note();
    void* memory = nullptr;
    if (alignment <= alignof(std::max_align_t)) {
        // A request for 0 bytes must still yield a distinct non-null pointer, which malloc(0) does
        // not promise, so one byte is asked for.
        memory = std::malloc(size == 0 ? 1 : size);
    } else if (posix_memalign(&memory, alignment, size == 0 ? 1 : size) != 0) {
        // After a failure the pointer's value cannot be relied on, so it is set to null.
        memory = nullptr;
    }
    return memory;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
    if (void* memory = Allocate(size, alignment)) {
        return memory;
    }
    throw std::bad_alloc();
}

// "_Z..." from a backtrace line "binary(_Z...+0x12) [0x...]", demangled when it can be.
std::string Readable(const char* line) {
    std::string text = line;
    const auto open = text.find('(');
    // When there is no parenthesis this search starts past the end and finds nothing either, so
    // one check covers both.
    const auto plus = text.find('+', open);
    if (open == std::string::npos || plus == std::string::npos) {
        return text;
    }
    const std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    // The demangler returns a malloc'ed buffer, hence free() as the deleter. "game(_Z3foov+0x12)"
    // yields "_Z3foov" and then "foo()"; a name it refuses leaves the whole line as it was.
    std::unique_ptr<char, decltype(&std::free)> plain(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? std::string(plain.get()) : text;
}

}  // namespace

void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}
// The nothrow forms report failure as null, so they call Allocate() directly.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
// All forms of delete can share free(), because both ways of allocating above return memory that
// it accepts. The size and alignment arguments are not needed.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace Tycoon::Testing {

AllocationCount::AllocationCount() {
    // The first backtrace loads the unwinder, which allocates; do it before counting.
    std::array<void*, 1> warm{};
    backtrace(warm.data(), 1);
    firstDepth = 0;
    allocations.store(0);
    // Switched on last, after the warm-up and the resets, so that neither leaves a trace in the
    // count.
    counting.store(true);
}

AllocationCount::~AllocationCount() {
    counting.store(false);
}

std::size_t AllocationCount::Count() const {
    return allocations.load();
}

// Turns the recorded addresses into text, which itself allocates strings. Counting is therefore
// paused meanwhile and then put back as it was, so asking does not change Count().
std::string AllocationCount::FirstCaller() const {
    const bool was = counting.exchange(false);
    std::ostringstream text;
    if (firstDepth > 0) {
        std::unique_ptr<char*, decltype(&std::free)> lines(
            backtrace_symbols(firstStack.data(), firstDepth), &std::free);
        // The symbol array is null when it could not be allocated; the text then stays empty. One
        // free() releases the array together with its strings.
        for (int i = 0; lines && i < firstDepth; ++i) {
            text << "  " << Readable(lines.get()[i]) << "\n";
        }
    }
    counting.store(was);
    return text.str();
}

}  // namespace Tycoon::Testing
