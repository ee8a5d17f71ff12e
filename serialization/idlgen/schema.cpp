/*
 * Small queries over a schema: its messages in index order, and the two halves of a qualified C++
 * name.
 */
#include "serialization/idlgen/schema.hpp"

#include <algorithm>

namespace IdlGen {

// The pointers refer into `declarations`, so they hold only while that vector is alive and
// unchanged.
std::vector<const MessageDecl*> Schema::MessagesByIndex() const {
    std::vector<const MessageDecl*> messages;
    for (const auto& declaration : declarations) {
        if (const auto* message = std::get_if<MessageDecl>(&declaration)) {
            messages.push_back(message);
        }
    }
    std::sort(messages.begin(), messages.end(),
              [](const MessageDecl* a, const MessageDecl* b) { return a->index < b->index; });
    return messages;
}

// Splits at the last "::"; a name without one, such as "C", gives an empty namespace.
std::string NamespaceOf(const std::string& cppName) {
    const auto pos = cppName.rfind("::");
    return pos == std::string::npos ? std::string() : cppName.substr(0, pos);
}

std::string SimpleNameOf(const std::string& cppName) {
    const auto pos = cppName.rfind("::");
    return pos == std::string::npos ? cppName : cppName.substr(pos + 2);
}

}  // namespace IdlGen
