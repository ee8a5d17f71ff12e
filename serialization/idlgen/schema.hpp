#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace IdlGen {

enum class Primitive {
    Bool,
    Char,
    Byte,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Float,
    Double,
    String
};

enum class TypeKind { Primitive, Enum, Compound };

// A field or list element type. Enums carry their wire type in `primitive`; compound
// types (messages, lists, types brought in with `use`) have static Write and Read.
struct Type {
    TypeKind kind = TypeKind::Primitive;
    Primitive primitive = Primitive::Int32;
    std::string cppName;
    // True when a value may encode to no bytes at all (a message without data fields).
    bool mayBeEmpty = false;
    // True when a new value may differ from one after Init: a type brought in with `use`,
    // or a message with such a field.
    bool initDiffers = false;
};

struct Field {
    Type type;
    std::string name;
};

struct Enumerator {
    std::string name;
    int64_t value = 0;
};

struct EnumDecl {
    std::string cppName;
    Primitive wire = Primitive::Byte;
    std::vector<Enumerator> values;
};

struct MessageDecl {
    std::string cppName;
    int32_t index = 0;
    std::string repositoryId;
    std::vector<Field> fields;
};

struct ListDecl {
    std::string cppName;
    Type element;
};

using Declaration = std::variant<EnumDecl, MessageDecl, ListDecl>;

struct Schema {
    std::string setName;
    std::vector<std::string> includes;
    // In schema order, which is also the order of the generated C++.
    std::vector<Declaration> declarations;
    std::string initName;
    std::string parserName;

    // Messages sorted by object index (0, 1, ...).
    std::vector<const MessageDecl*> MessagesByIndex() const;
};

// "A::B::C" -> "A::B" and "C".
std::string NamespaceOf(const std::string& cppName);
std::string SimpleNameOf(const std::string& cppName);

}  // namespace IdlGen
