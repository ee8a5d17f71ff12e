#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Vorel {

// A byte array that grows to exactly the length a write needs and never shrinks.
// Starts with 1024 zero bytes. Bytes that were never written read as 0.
class ResizableByteArray {
public:
    static constexpr int32_t kInitialSize = 1024;

    ResizableByteArray();

    // The array's length (its capacity), not the number of meaningful bytes.
    int32_t Count() const { return static_cast<int32_t>(_ByteList.size()); }

    // The byte at an index inside the array; throws std::out_of_range outside it.
    uint8_t operator[](int32_t index) const {
        if (index < 0 || index >= Count()) {
            ThrowOutOfRange(index);
        }
        return _ByteList[static_cast<std::size_t>(index)];
    }
    // Stores a byte, growing the array to index + 1 first when needed.
    void Set(int32_t index, uint8_t value) {
        if (index < 0 || index >= Count()) {
            GrowFor(index);
        }
        _ByteList[static_cast<std::size_t>(index)] = value;
        dirtyEnd_ = std::max(dirtyEnd_, static_cast<std::size_t>(index) + 1);
    }
    // Copies the first `size` bytes of `data` to index ... index + size - 1, growing as needed.
    bool Relpace(int32_t index, std::span<const uint8_t> data, int32_t size);
    // Sets every byte to 0; the capacity stays.
    void Init();
    // The internal array itself.
    const std::vector<uint8_t>& ToArray() const { return _ByteList; }
    const uint8_t* Data() const { return _ByteList.data(); }
    // Room for `size` bytes at `index` (growing as needed) that the caller fills in.
    uint8_t* WritableRange(int32_t index, int32_t size);
    // Room for the first `size` bytes, which the caller fills in; the bytes after them
    // read 0 again, as after Init.
    uint8_t* Rewrite(int32_t size) {
        if (size < 0 || size > Count() || dirtyEnd_ > static_cast<std::size_t>(size)) {
            return RewriteSlow(size);
        }
        dirtyEnd_ = static_cast<std::size_t>(size);
        return _ByteList.data();
    }

private:
    [[noreturn]] void ThrowOutOfRange(int32_t index) const;
    uint8_t* RewriteSlow(int32_t size);
    void GrowFor(int32_t index);
    void GrowTo(int64_t length);

    std::vector<uint8_t> _ByteList;
    // Bytes at and past this position have not been written since the last Init, so
    // Init only zeroes what was touched.
    std::size_t dirtyEnd_ = 0;
};

}  // namespace Vorel
