#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "serialization/idlgen/schema.hpp"

namespace IdlGen {

// A schema that cannot be read; the message starts with "file:line: ".
class SchemaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Schema ParseSchema(std::string_view text, const std::string& fileName);

}  // namespace IdlGen
