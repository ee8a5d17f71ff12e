#pragma once

#include <string>

#include "serialization/idlgen/schema.hpp"

namespace IdlGen {

// The generated header and source of one schema. `headerInclude` is the path the
// source uses to include the header; `schemaName` is named in the banner.
std::string EmitHeader(const Schema& schema, const std::string& schemaName);
std::string EmitSource(const Schema& schema, const std::string& schemaName,
                       const std::string& headerInclude);

}  // namespace IdlGen
