#pragma once

#include <gtest/gtest.h>

#include <string>

namespace Engine::Testing {

// Names each case of a parameterised suite by its parameter's `name` field.
struct CaseName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& testCase) const {
        return std::string(testCase.param.name);
    }
};

}  // namespace Engine::Testing
