#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.hpp"

namespace WiringCheck {

template <class T>
bool IsSet(const Engine::Ref<T>& ref) {
    return static_cast<bool>(ref);
}

template <class T>
bool IsSet(const std::shared_ptr<T>& pointer) {
    return pointer != nullptr;
}

inline bool IsSet(const std::string& text) {
    return !text.empty();
}

template <class T>
bool IsSet(const std::vector<Engine::Ref<T>>& refs) {
    for (const auto& ref : refs) {
        if (!ref) {
            return false;
        }
    }
    return !refs.empty();
}

template <class T, std::size_t N>
bool IsSet(const std::array<Engine::Ref<T>, N>& refs) {
    for (const auto& ref : refs) {
        if (!ref) {
            return false;
        }
    }
    return true;
}

}  // namespace WiringCheck

// Each of the fields of a scene wiring aggregate points at something: each reference is
// set, and each list of references holds at least one, all set. Name every field of the
// aggregate with a structured binding, so that a field added later fails to compile here
// until it is checked too:
//
//     const auto& [button, face, price, note] = widgets;
//     ExpectEveryFieldSet("the buy button", button, face, price, note);
template <class... Fields>
void ExpectEveryFieldSet(const std::string& what, const Fields&... fields) {
    std::size_t index = 0;
    const auto check = [&](const auto& field) {
        EXPECT_TRUE(WiringCheck::IsSet(field)) << what << ": field " << index << " is not set";
        ++index;
    };
    (check(fields), ...);
}
