/*
 * Implements the growing and clearing paths of a zero-filled byte buffer. Writes go through
 * GrowTo, which extends the storage, and then raise dirtyEnd_, the end of the region that may hold
 * nonzero bytes. Init and RewriteSlow rely on that mark to zero just the used part, so any new way
 * of writing must raise it too.
 */
#include "serialization/resizable_byte_array.hpp"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

namespace Vorel {

ResizableByteArray::ResizableByteArray() : _ByteList(kInitialSize, 0) {}

void ResizableByteArray::ThrowOutOfRange(int32_t index) const {
    throw std::out_of_range("byte index " + std::to_string(index) + " is outside the array of " +
                            std::to_string(Count()) + " bytes");
}

void ResizableByteArray::GrowFor(int32_t index) {
    if (index < 0) {
        throw std::out_of_range("byte index " + std::to_string(index) + " is negative");
    }
    // Widened before adding 1: index 2147483647 gives 2147483648, which GrowTo rejects, instead of
    // overflowing int32_t.
    GrowTo(static_cast<int64_t>(index) + 1);
}

bool ResizableByteArray::Relpace(int32_t index, std::span<const uint8_t> data, int32_t size) {
    if (index < 0 || size < 0 || static_cast<std::size_t>(size) > data.size()) {
        throw std::out_of_range("cannot copy " + std::to_string(size) + " of " +
                                std::to_string(data.size()) + " bytes to index " +
                                std::to_string(index));
    }
    const int64_t end = static_cast<int64_t>(index) + size;
    GrowTo(end);
    // An empty span may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (size > 0) {
        std::memcpy(_ByteList.data() + index, data.data(), static_cast<std::size_t>(size));
    }
    dirtyEnd_ = std::max(dirtyEnd_, static_cast<std::size_t>(end));
    return true;
}

uint8_t* ResizableByteArray::WritableRange(int32_t index, int32_t size) {
    if (index < 0 || size < 0) {
        throw std::out_of_range("cannot reserve " + std::to_string(size) + " bytes at index " +
                                std::to_string(index));
    }
    const int64_t end = static_cast<int64_t>(index) + size;
    GrowTo(end);
    dirtyEnd_ = std::max(dirtyEnd_, static_cast<std::size_t>(end));
    // Valid until the next growth, which may move the storage. The range already counts as
    // written, but bytes the caller leaves unfilled keep their old values.
    return _ByteList.data() + index;
}

uint8_t* ResizableByteArray::RewriteSlow(int32_t size) {
    if (size < 0) {
        throw std::out_of_range("cannot rewrite " + std::to_string(size) + " bytes");
    }
    GrowTo(size);
    const auto end = static_cast<std::size_t>(size);
    // With dirtyEnd_ at 300 and a size of 100, bytes 100 to 299 are zeroed. Bytes 0 to 99 keep
    // their old content until the caller overwrites them.
    if (dirtyEnd_ > end) {
        std::fill(_ByteList.begin() + static_cast<std::ptrdiff_t>(end),
                  _ByteList.begin() + static_cast<std::ptrdiff_t>(dirtyEnd_), uint8_t{0});
    }
    dirtyEnd_ = end;
    return _ByteList.data();
}

void ResizableByteArray::Init() {
    std::fill_n(_ByteList.begin(), std::min(dirtyEnd_, _ByteList.size()), uint8_t{0});
    dirtyEnd_ = 0;
}

void ResizableByteArray::GrowTo(int64_t length) {
    // Count() reports the length as an int32_t, so 2147483647 is the largest length accepted.
    if (length > std::numeric_limits<int32_t>::max()) {
        throw std::length_error("a byte array cannot grow past 2 GiB (" + std::to_string(length) +
                                " bytes requested)");
    }
    if (length > Count()) {
        _ByteList.resize(static_cast<std::size_t>(length), 0);
    }
}

}  // namespace Vorel
