#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/object.hpp"

namespace Engine {

// Handed to Component::Remap while a copy is made from a template: every reference passed to
// it that points into the copied hierarchy (an object, its transform or one of its
// components) is redirected to the matching part of the copy; references to anything outside
// the hierarchy stay as they are.
class ReferenceRemap {
public:
    using Map = std::unordered_map<const Object*, Object*>;
    explicit ReferenceRemap(const Map& map) : map_(map) {}

    template <class T>
    void operator()(Ref<T>& reference) const {
        if (T* copy = Find(reference.Get())) {
            reference = copy;
        }
    }

    template <class T>
    requires std::is_base_of_v<Object, T>
    void operator()(T*& pointer) const {
        if (T* copy = Find(pointer)) {
            pointer = copy;
        }
    }

    template <class T>
    void operator()(std::vector<T>& references) const {
        for (auto& reference : references) {
            (*this)(reference);
        }
    }

    template <class T, std::size_t N>
    void operator()(std::array<T, N>& references) const {
        for (auto& reference : references) {
            (*this)(reference);
        }
    }

    // The copy of an original inside the copied hierarchy, or null.
    template <class T>
    T* Find(const T* original) const {
        if (original == nullptr) {
            return nullptr;
        }
        const auto it = map_.find(static_cast<const Object*>(original));
        return it == map_.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    const Map& map_;
};

}  // namespace Engine
