/*
 * Turns a schema into the text of one C++ header and one matching source. EmitHeader and
 * EmitSource walk the declarations in schema order, choose an emitter by the kind of declaration
 * and append to one string stream; the small helpers build the type names, statements and
 * expressions those emitters paste in. The generated write and read code both follow the order of
 * the fields, with no tags between them, so reordering fields in a schema changes the wire format.
 */
#include "serialization/idlgen/cpp_emitter.hpp"

#include <algorithm>
#include <sstream>

namespace IdlGen {
namespace {

std::string PrimitiveName(Primitive primitive) {
    switch (primitive) {
        case Primitive::Bool:
            return "bool";
        case Primitive::Char:
            return "char16_t";
        case Primitive::Byte:
            return "uint8_t";
        case Primitive::Int16:
            return "int16_t";
        case Primitive::UInt16:
            return "uint16_t";
        case Primitive::Int32:
            return "int32_t";
        case Primitive::UInt32:
            return "uint32_t";
        case Primitive::Int64:
            return "int64_t";
        case Primitive::UInt64:
            return "uint64_t";
        case Primitive::Float:
            return "float";
        case Primitive::Double:
            return "double";
        case Primitive::String:
            return "std::string";
    }
    // Reached just for a value outside the cases above. A question mark is no C++ type, so the
    // generated code fails to compile instead of using a wrong type.
    return "?";
}

// The leading colons start the lookup at global scope. Generated code sits inside namespaces,
// where a nested namespace with the same first name could otherwise capture the reference.
std::string Qualified(const std::string& cppName) {
    return "::" + cppName;
}

std::string CppType(const Type& type) {
    return type.kind == TypeKind::Primitive ? PrimitiveName(type.primitive)
                                            : Qualified(type.cppName);
}

// The calls are spelled with the full ::Vorel::Protocol prefix because each generated message has
// a static Write and Read of its own, and those names hide the base class overloads. An Int32
// field hp gives "::Vorel::Protocol::Write(packet, value.hp);".
std::string WriteStatement(const Type& type, const std::string& expr) {
    switch (type.kind) {
        case TypeKind::Primitive:
            return "::Vorel::Protocol::Write(packet, " + expr + ");";
        case TypeKind::Enum:
            // The cast selects the overload of the enum's wire primitive, so the width written is
            // the one ReadStatement reads back.
            return "::Vorel::Protocol::Write(packet, static_cast<" + PrimitiveName(type.primitive) +
                   ">(" + expr + "));";
        case TypeKind::Compound:
            break;
    }
    return Qualified(type.cppName) + "::Write(packet, " + expr + ");";
}

std::string ReadStatement(const Type& type, const std::string& target) {
    switch (type.kind) {
        case TypeKind::Primitive:
            return "::Vorel::Protocol::Read(packet, " + target + ");";
        case TypeKind::Enum:
            // The integer is read into a temporary because the reader fills a variable of the wire
            // type, not of the enum. The braces keep the name wire local, so several enum fields
            // can be read in one function body.
            return "{\n        " + PrimitiveName(type.primitive) +
                   " wire{};\n        ::Vorel::Protocol::Read(packet, wire);\n        " + target +
                   " = static_cast<" + Qualified(type.cppName) + ">(wire);\n    }";
        case TypeKind::Compound:
            break;
    }
    return Qualified(type.cppName) + "::Read(packet, " + target + ");";
}

// Bytes of a fixed-width field on the wire; 0 for strings and compound types.
int32_t FixedSize(const Type& type) {
    // A result of 0 is what ends a run in EmitReadBody, so a type whose length depends on its
    // content has to return it here.
    if (type.kind == TypeKind::Compound ||
        (type.kind == TypeKind::Primitive && type.primitive == Primitive::String)) {
        return 0;
    }
    // Enums reach this switch too and are measured by their wire primitive: one carried as Int16
    // counts 2 bytes.
    switch (type.primitive) {
        case Primitive::Int16:
        case Primitive::UInt16:
            return 2;
        case Primitive::Int32:
        case Primitive::UInt32:
        case Primitive::Float:
            return 4;
        case Primitive::Int64:
        case Primitive::UInt64:
        case Primitive::Double:
            return 8;
        default:
            return 1;
    }
}

// The offset is in bytes from the start of the run, so a UInt32 behind one Int32 becomes
// "::Vorel::Wire::Load<uint32_t>(run + 4)". Valid just for types with a non-zero FixedSize, since
// the caller has checked that many bytes.
std::string LoadExpression(const Type& type, int32_t offset) {
    const std::string load = "::Vorel::Wire::Load<" + PrimitiveName(type.primitive) + ">(run + " +
                             std::to_string(offset) + ")";
    return type.kind == TypeKind::Enum
               ? "static_cast<" + Qualified(type.cppName) + ">(" + load + ")"
               : load;
}

bool IsString(const Type& type) {
    return type.kind == TypeKind::Primitive && type.primitive == Primitive::String;
}

// Reads the fields of `value` in order. A run of fixed-width fields, with the byte count
// of a string right after them, is bounds-checked once and read in place; when the
// payload is too short for the run, the fields are read one by one so the error names
// the first one that does not fit.
void EmitReadBody(std::ostringstream& out, const std::vector<Field>& fields) {
    // Here i is the first field not yet emitted; the body moves it on, by one field or by a whole
    // run. For Int32, Int16, String, Int64 the first pass finds 6 fixed bytes and a string, takes
    // 10 bytes, loads at offsets 0 and 4 and the text length at 6; the second pass reads the Int64
    // alone.
    for (std::size_t i = 0; i < fields.size();) {
        std::size_t end = i;
        int32_t bytes = 0;
        while (end < fields.size() && FixedSize(fields[end].type) > 0) {
            bytes += FixedSize(fields[end].type);
            ++end;
        }
        // A string can close a run but not continue it: its characters follow the length, so the
        // offset of a later field is not known when the code is generated.
        const bool text = end < fields.size() && IsString(fields[end].type);
        const std::size_t last = text ? end + 1 : end;
        // A single field gains nothing from a shared bounds check. This path also takes a
        // compound, for which the run is empty and last equals i; without the step of one field
        // the loop would not end.
        if (last - i < 2) {
            out << "    " << ReadStatement(fields[i].type, "value." + fields[i].name) << "\n";
            ++i;
            continue;
        }
        // The extra 4 bytes are the int32 length in front of the string's characters. The
        // characters themselves are not part of this check.
        out << "    if (const uint8_t* run = packet.TryTake(" << bytes + (text ? 4 : 0) << ")) {\n";
        int32_t offset = 0;
        for (std::size_t k = i; k < end; ++k) {
            out << "        value." << fields[k].name << " = "
                << LoadExpression(fields[k].type, offset) << ";\n";
            offset += FixedSize(fields[k].type);
        }
        if (text) {
            // The length has already been taken with the run, so ReadText is given it as an
            // argument and goes on with the characters.
            out << "        ::Vorel::Protocol::ReadText(packet, ::Vorel::Wire::Load<int32_t>(run + "
                << offset << "), value." << fields[end].name << ");\n";
        }
        out << "    } else {\n";
        // Starts again from the first field of the run, which relies on TryTake leaving the read
        // position alone when it returns null. The string is included, so this branch covers the
        // same fields as the fast one.
        for (std::size_t k = i; k < last; ++k) {
            out << "        " << ReadStatement(fields[k].type, "value." + fields[k].name) << "\n";
        }
        out << "    }\n";
        i = last;
    }
}

std::string InitStatement(const Type& type, const std::string& target) {
    if (type.kind == TypeKind::Compound) {
        return target + ".Init();";
    }
    // Empty braces give zero for numbers and enums, false for bool and an empty string. An enum
    // gets 0 even when none of its named values is 0.
    return target + " = {};";
}

std::string CopyStatement(const Type& type, const std::string& target, const std::string& source) {
    // Generated messages and lists both offer Init, CopyFrom and Compare in the same form, so the
    // helpers need not tell the two apart.
    if (type.kind == TypeKind::Compound) {
        return target + ".CopyFrom(" + source + ");";
    }
    return target + " = " + source + ";";
}

std::string EqualExpression(const Type& type, const std::string& a, const std::string& b) {
    if (type.kind == TypeKind::Compound) {
        return a + ".Compare(" + b + ")";
    }
    // Plain equality also serves float and double, so an object that holds a NaN does not compare
    // equal even to itself.
    return a + " == " + b;
}

// True when a new object already holds what Init sets, so reading one needs no Init.
bool NewIsInitialised(const MessageDecl& decl) {
    // A message without fields counts as initialised, since none_of is true for an empty range.
    return std::none_of(decl.fields.begin(), decl.fields.end(),
                        [](const Field& field) { return field.type.initDiffers; });
}

// Opens and closes the namespace of each declaration.
class NamespaceScope {
public:
    // A name without a namespace leaves ns_ empty, and then neither the opening nor the closing
    // line is written.
    NamespaceScope(std::ostringstream& out, const std::string& cppName)
        : out_(out), ns_(NamespaceOf(cppName)) {
        if (!ns_.empty()) {
            out_ << "namespace " << ns_ << " {\n\n";
        }
    }
    // Closing in the destructor puts the brace after everything the emitter has written, so the
    // scope object must be the function's first step and live to its end.
    ~NamespaceScope() {
        if (!ns_.empty()) {
            out_ << "}  // namespace " << ns_ << "\n\n";
        }
    }
    // A copy would write a second closing brace when destroyed.
    NamespaceScope(const NamespaceScope&) = delete;
    NamespaceScope& operator=(const NamespaceScope&) = delete;

private:
    std::ostringstream& out_;
    std::string ns_;
};

void EmitEnumHeader(std::ostringstream& out, const EnumDecl& decl) {
    NamespaceScope scope(out, decl.cppName);
    // A plain enum puts its value names into the surrounding namespace as well, so two enums of
    // one namespace cannot share a value name.
    out << "enum " << SimpleNameOf(decl.cppName) << " : int32_t {\n";
    for (const auto& value : decl.values) {
        out << "    " << value.name << " = " << value.value << ",\n";
    }
    out << "};\n\n";
}

void EmitMessageHeader(std::ostringstream& out, const MessageDecl& decl) {
    NamespaceScope scope(out, decl.cppName);
    const std::string name = SimpleNameOf(decl.cppName);
    // The nested Factory uses kRepositoryId before the line that declares it; that compiles
    // because member function bodies see the complete class. The inline static selfInstance gives
    // the program one pointer per message however many sources include the header, and it stays
    // null until Factory::Init has run.
    out << "class " << name << " : public ::Vorel::Protocol {\n"
        << "public:\n"
        << "    class Factory : public ::Vorel::ProtocolFactory {\n"
        << "    public:\n"
        << "        static inline std::shared_ptr<Factory> selfInstance;\n\n"
        << "        // Registers the factory once; later calls do nothing.\n"
        << "        static void Init();\n"
        << "        static std::shared_ptr<Factory> Instance() { return selfInstance; }\n"
        << "        std::string repository_id() const override { return kRepositoryId; }\n"
        << "        std::shared_ptr<::Vorel::Protocol> Create() const override;\n"
        << "        std::shared_ptr<::Vorel::Protocol> ReadPacket(::Vorel::Packet& packet) const "
           "override;\n"
        << "    };\n\n"
        << "    static constexpr const char* kRepositoryId = \"" << decl.repositoryId << "\";\n"
        << "    static constexpr int32_t kObjectIndex = " << decl.index << ";\n\n";
    for (const auto& field : decl.fields) {
        // The braces matter for numbers and enums, which would otherwise hold indeterminate values
        // in a new object. NewIsInitialised builds on this when it lets the reader skip Init.
        out << "    " << CppType(field.type) << " " << field.name << "{};\n";
    }
    if (!decl.fields.empty()) {
        out << "\n";
    }
    // The virtual functions forward to the static ones or add the packet framing around them. The
    // static Write and Read handle the fields alone, so a message nested in another adds no header
    // of its own.
    out << "    // A new object from the registered factory.\n"
        << "    static std::shared_ptr<" << name << "> CreateInstance();\n"
        << "    std::shared_ptr<::Vorel::Protocol> Create() const override;\n"
        << "    std::string repository_id() const override { return kRepositoryId; }\n"
        << "    void Init() override { Init(*this); }\n"
        << "    static void Init(" << name << "& self);\n"
        << "    std::shared_ptr<::Vorel::ProtocolFactory> factoryObject() const override {\n"
        << "        return Factory::selfInstance;\n"
        << "    }\n"
        << "    void CopyFrom(const " << name << "& other);\n"
        << "    bool Compare(const " << name << "& other) const;\n"
        << "    void WritePacket(::Vorel::Packet& packet) const override;\n"
        << "    void ReadPacket(::Vorel::Packet& packet) override { Read(packet, *this); }\n"
        << "    // The fields alone, for use inside another object's body.\n"
        << "    static void Write(::Vorel::Packet& packet, const " << name << "& value);\n"
        << "    static void Read(::Vorel::Packet& packet, " << name << "& value);\n"
        << "};\n\n";
}

void EmitListHeader(std::ostringstream& out, const ListDecl& decl) {
    NamespaceScope scope(out, decl.cppName);
    const std::string name = SimpleNameOf(decl.cppName);
    // A list does not derive from Protocol and has no factory or repository id, so it travels as a
    // field or element inside some other body.
    out << "class " << name << " {\n"
        << "public:\n"
        << "    std::vector<" << CppType(decl.element) << "> elementVector;\n\n"
        << "    void Init() { elementVector.clear(); }\n"
        << "    void CopyFrom(const " << name << "& other);\n"
        << "    bool Compare(const " << name << "& other) const;\n"
        << "    // int32 element count, then each element's fields.\n"
        << "    static void Write(::Vorel::Packet& packet, const " << name << "& value);\n"
        << "    static void Read(::Vorel::Packet& packet, " << name << "& value);\n"
        << "};\n\n";
}

void EmitParserHeader(std::ostringstream& out, const Schema& schema) {
    NamespaceScope scope(out, schema.parserName);
    const auto messages = schema.MessagesByIndex();
    out << "// Dispatches objects of the set \"" << schema.setName
        << "\" to typed handlers; override the handlers of the objects you take.\n"
        << "template <typename T>\n"
        << "class " << SimpleNameOf(schema.parserName) << " {\n"
        << "public:\n"
        << "    virtual ~" << SimpleNameOf(schema.parserName) << "() = default;\n\n"
        << "    bool ProtocolParse(::Vorel::Protocol& protocol, T arg) {\n"
        << "        const std::string id = protocol.repository_id();\n";
    for (const auto* message : messages) {
        const std::string type = Qualified(message->cppName);
        // The id is compared first, and the cast then guards against an object that reports this
        // id but has another type: it falls through to the log line and a result of false. A true
        // result means a handler was called, even when that was the default one, which just logs.
        out << "        if (id == " << type << "::kRepositoryId) {\n"
            << "            if (auto* object = dynamic_cast<" << type << "*>(&protocol)) {\n"
            << "                Parse" << SimpleNameOf(message->cppName) << "(*object, arg);\n"
            << "                return true;\n"
            << "            }\n"
            << "        }\n";
    }
    out << "        ::Engine::Log::Console(\"no parser \" + id);\n"
        << "        return false;\n"
        << "    }\n\n";
    for (const auto* message : messages) {
        // The handlers have a body instead of being pure virtual, so a derived parser compiles
        // with just the ones it needs.
        out << "    virtual void Parse" << SimpleNameOf(message->cppName) << "("
            << Qualified(message->cppName) << "& protocol, T) {\n"
            << "        ::Engine::Log::Console(\"no parser \" + protocol.repository_id());\n"
            << "    }\n";
    }
    out << "};\n\n";
}

void EmitInitHeader(std::ostringstream& out, const Schema& schema) {
    NamespaceScope scope(out, schema.initName);
    // Just the declaration goes into the header; EmitSource writes the body under the same
    // condition, a non-empty initName, so the two stay paired.
    out << "// Registers the factories of the set \"" << schema.setName
        << "\" in object index order.\n"
        << "struct " << SimpleNameOf(schema.initName) << " {\n"
        << "    static void Init();\n"
        << "};\n\n";
}

// Sources are at global scope, where names need no leading "::" (which would bind to a
// preceding return type).
void EmitMessageSource(std::ostringstream& out, const Schema& schema, const MessageDecl& decl) {
    const std::string& type = decl.cppName;
    // The generated Init keeps the factory the broker returns, not necessarily the one it has just
    // made, and the static cast assumes that it is of this Factory type. If registration throws,
    // call_once leaves the flag unset and a later call tries again.
    out << "void " << type << "::Factory::Init() {\n"
        << "    static std::once_flag once;\n"
        << "    std::call_once(once, [] {\n"
        << "        selfInstance = std::static_pointer_cast<Factory>(\n"
        << "            ::Vorel::ProtocolBroker::registProtocolFactory(\"" << schema.setName
        << "\", kObjectIndex, std::make_shared<Factory>()));\n"
        << "    });\n"
        << "}\n\n"
        << "std::shared_ptr<::Vorel::Protocol> " << type << "::Factory::Create() const {\n"
        << "    return ::Vorel::MakePooled<" << type << ">();\n"
        << "}\n\n"
        << "std::shared_ptr<::Vorel::Protocol> " << type
        << "::Factory::ReadPacket(::Vorel::Packet& packet) const {\n"
        << "    auto object = ::Vorel::MakePooled<" << type << ">();\n"
        << (NewIsInitialised(decl) ? "" : "    " + type + "::Init(*object);\n");
    // The fields are read right here rather than through Read, which saves a call per packet.
    if (!decl.fields.empty()) {
        // The name value makes the text from EmitReadBody fit both here and in the static Read,
        // whose parameter has that name. Without fields the reference would be unused, so it is
        // not written.
        out << "    " << type << "& value = *object;\n";
        EmitReadBody(out, decl.fields);
    }
    // The generated ReadPacket returns null when WholePayloadRead reports false, so its callers
    // must test the result. CreateInstance throws instead when no factory is registered, and its
    // message names the set whose registration has to run first.
    out << "    if (!WholePayloadRead(packet)) {\n"
        << "        return nullptr;\n"
        << "    }\n"
        << "    return object;\n"
        << "}\n\n"
        << "std::shared_ptr<" << type << "> " << type << "::CreateInstance() {\n"
        << "    if (!Factory::selfInstance) {\n"
        << "        throw ::Vorel::ProtocolError(std::string(kRepositoryId) +\n"
        << "                                     \" has no registered factory: run the "
        << "registration routine of the set " << schema.setName << " first\");\n"
        << "    }\n"
        << "    return std::static_pointer_cast<" << type
        << ">(Factory::selfInstance->getProtocol());\n"
        << "}\n\n"
        << "std::shared_ptr<::Vorel::Protocol> " << type << "::Create() const {\n"
        << "    ::Engine::Log::Console(\"ProtocolCreate\");\n"
        << "    return ::Vorel::MakePooled<" << type << ">();\n"
        << "}\n\n";
    // Without fields the bodies use none of their parameters; leaving the names out keeps the
    // generated source free of unused parameter warnings.
    const char* selfName = decl.fields.empty() ? "" : " self";
    const char* otherName = decl.fields.empty() ? "" : " other";
    const char* valueName = decl.fields.empty() ? "" : " value";
    out << "void " << type << "::Init(" << type << "&" << selfName << ") {\n";
    // Every field is reset, whatever its initDiffers flag says, because Init also serves objects
    // that have been used before.
    for (const auto& field : decl.fields) {
        out << "    " << InitStatement(field.type, "self." + field.name) << "\n";
    }
    out << "}\n\n"
        << "void " << type << "::CopyFrom(const " << type << "&" << otherName << ") {\n";
    for (const auto& field : decl.fields) {
        out << "    " << CopyStatement(field.type, field.name, "other." + field.name) << "\n";
    }
    // Starting from true lets each field add its test in the same form, with no special case for
    // the first. Fields a and b give "return true && a == other.a && b == other.b;", and two
    // messages without fields are equal.
    out << "}\n\n"
        << "bool " << type << "::Compare(const " << type << "&" << otherName << ") const {\n"
        << "    return true";
    for (const auto& field : decl.fields) {
        out << " &&\n           " << EqualExpression(field.type, field.name, "other." + field.name);
    }
    // WritePacket writes the Protocol part before the fields, while the generated read functions
    // begin at the first field. Whatever that first call puts into the packet must therefore be
    // consumed before they run.
    out << ";\n}\n\n"
        << "void " << type << "::WritePacket(::Vorel::Packet& packet) const {\n"
        << "    ::Vorel::Protocol::Write(packet, static_cast<const ::Vorel::Protocol&>(*this));\n"
        << "    Write(packet, *this);\n"
        << "}\n\n"
        << "void " << type << "::Write(::Vorel::Packet&" << (decl.fields.empty() ? "" : " packet")
        << ", const " << type << "&" << valueName << ") {\n";
    for (const auto& field : decl.fields) {
        out << "    " << WriteStatement(field.type, "value." + field.name) << "\n";
    }
    out << "}\n\n"
        << "void " << type << "::Read(::Vorel::Packet&" << (decl.fields.empty() ? "" : " packet")
        << ", " << type << "&" << valueName << ") {\n";
    // Unlike the factory's ReadPacket, Read neither resets the object nor checks for the end of
    // the payload: it also reads nested messages, after which more fields may follow.
    EmitReadBody(out, decl.fields);
    out << "}\n\n";
}

void EmitListSource(std::ostringstream& out, const ListDecl& decl) {
    const std::string& type = decl.cppName;
    const std::string element = CppType(decl.element);
    const bool compound = decl.element.kind == TypeKind::Compound;
    out << "void " << type << "::CopyFrom(const " << type << "& other) {\n";
    if (compound) {
        // Compound elements offer CopyFrom for copying, so each one is copied into a fresh object
        // and then moved into the vector. Primitives and enums are left to vector assignment.
        out << "    elementVector.clear();\n"
            << "    for (const auto& source : other.elementVector) {\n"
            << "        " << element << " copy;\n"
            << "        copy.CopyFrom(source);\n"
            << "        elementVector.push_back(std::move(copy));\n"
            << "    }\n";
    } else {
        out << "    elementVector = other.elementVector;\n";
    }
    out << "}\n\n"
        << "bool " << type << "::Compare(const " << type << "& other) const {\n";
    if (compound) {
        // The size test comes first because the loop indexes both vectors by the length of this
        // one.
        out << "    if (elementVector.size() != other.elementVector.size()) {\n"
            << "        return false;\n"
            << "    }\n"
            << "    for (std::size_t i = 0; i < elementVector.size(); ++i) {\n"
            << "        if (!elementVector[i].Compare(other.elementVector[i])) {\n"
            << "            return false;\n"
            << "        }\n"
            << "    }\n"
            << "    return true;\n";
    } else {
        out << "    return elementVector == other.elementVector;\n";
    }
    // The count is written even for an empty list, which then takes just those 4 bytes; three
    // Int32 elements take 4 + 12 = 16. Read clears the vector before it asks for the count, so a
    // reused list does not keep old elements, and a count of 0 leaves it empty.
    out << "}\n\n"
        << "void " << type << "::Write(::Vorel::Packet& packet, const " << type << "& value) {\n"
        << "    ::Vorel::Protocol::Write(packet, "
           "static_cast<int32_t>(value.elementVector.size()));\n"
        << "    for (const " << element << "& element : value.elementVector) {\n"
        << "        " << WriteStatement(decl.element, "element") << "\n"
        << "    }\n"
        << "}\n\n"
        << "void " << type << "::Read(::Vorel::Packet& packet, " << type << "& value) {\n"
        << "    value.elementVector.clear();\n"
        << "    const int32_t count = ::Vorel::Protocol::ReadCount(packet);\n"
        << "    for (int32_t i = 0; i < count; ++i) {\n"
        << "        " << element << " element{};\n"
        << "        " << ReadStatement(decl.element, "element") << "\n"
        << "        value.elementVector.push_back(std::move(element));\n"
        << "    }\n"
        << "}\n\n";
}

std::string Banner(const std::string& schemaName) {
    return "// Generated by idlgen from " + schemaName + ". Edit the schema, not this file.\n";
}

}  // namespace

std::string EmitHeader(const Schema& schema, const std::string& schemaName) {
    std::ostringstream out;
    out << Banner(schemaName) << "#pragma once\n\n"
        << "#include <cstdint>\n#include <memory>\n#include <string>\n#include <vector>\n\n"
        << "#include \"platform/log/log.hpp\"\n"
        << "#include \"serialization/packet.hpp\"\n"
        << "#include \"serialization/protocol.hpp\"\n"
        << "#include \"serialization/protocol_factory.hpp\"\n";
    // The schema's own includes come after the fixed ones and before the declarations, since those
    // may use types from them.
    for (const auto& include : schema.includes) {
        out << "#include \"" << include << "\"\n";
    }
    out << "\n";
    // Schema order is kept as it is. Fields are held by value, so a message or list must be
    // declared before the one that contains it, or the header does not compile.
    for (const auto& declaration : schema.declarations) {
        if (const auto* e = std::get_if<EnumDecl>(&declaration)) {
            EmitEnumHeader(out, *e);
        } else if (const auto* m = std::get_if<MessageDecl>(&declaration)) {
            EmitMessageHeader(out, *m);
        } else if (const auto* l = std::get_if<ListDecl>(&declaration)) {
            EmitListHeader(out, *l);
        }
    }
    if (!schema.initName.empty()) {
        EmitInitHeader(out, schema);
    }
    // The parser comes last because its template body names the message classes and their ids,
    // which C++ looks up where the template is defined.
    if (!schema.parserName.empty()) {
        EmitParserHeader(out, schema);
    }
    return out.str();
}

std::string EmitSource(const Schema& schema, const std::string& schemaName,
                       const std::string& headerInclude) {
    std::ostringstream out;
    out << Banner(schemaName) << "#include \"" << headerInclude << "\"\n\n"
        << "#include <mutex>\n\n"
        << "#include \"serialization/errors.hpp\"\n"
        << "#include \"serialization/pooled_allocator.hpp\"\n"
        << "#include \"serialization/protocol_broker.hpp\"\n\n";
    // Enums are skipped here, as the header already holds all there is of them.
    for (const auto& declaration : schema.declarations) {
        if (const auto* m = std::get_if<MessageDecl>(&declaration)) {
            EmitMessageSource(out, schema, *m);
        } else if (const auto* l = std::get_if<ListDecl>(&declaration)) {
            EmitListSource(out, *l);
        }
    }
    if (!schema.initName.empty()) {
        out << "void " << schema.initName << "::Init() {\n";
        // Registration follows the object index and not the order of declaration, so moving a
        // message within the schema leaves the order of these calls as it was.
        for (const auto* message : schema.MessagesByIndex()) {
            out << "    " << Qualified(message->cppName) << "::Factory::Init();\n";
        }
        out << "}\n";
    }
    return out.str();
}

}  // namespace IdlGen
