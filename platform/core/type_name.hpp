#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// Readable C++ name of a type, for log lines.
std::string DemangledName(const std::type_info& type);

}  // namespace Engine
