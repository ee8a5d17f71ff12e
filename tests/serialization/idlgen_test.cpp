/*
 * Runs schema text through the generator in memory: `ParseSchema` builds the declarations or
 * throws a `SchemaError`, and `EmitSource` turns them into C++ source. The file name passed in is
 * used for messages, so nothing is read from disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "serialization/idlgen/cpp_emitter.hpp"
#include "serialization/idlgen/schema_parser.hpp"

using IdlGen::ParseSchema;
using IdlGen::SchemaError;
using ::testing::HasSubstr;

TEST(Idlgen, ReadsDeclarationsInOrder) {
    // `N::B` comes first in the text but has the higher index, so text order and index order
    // differ. The enum, the two messages and the list count as declarations; `set` and `init` do
    // not.
    const auto schema = ParseSchema(R"(
        set demo            # the set
        enum N::eKind : char { eA = 0 eB = 7 }
        message N::B 1 "N.B" { N::eKind kind }
        message N::A 0 "N.A" { string name  N::B inner }
        list N::AList of N::A
        init demo_Init
    )",
                                    "demo.idl");
    EXPECT_EQ(schema.setName, "demo");
    ASSERT_EQ(schema.declarations.size(), 4u);
    const auto byIndex = schema.MessagesByIndex();
    ASSERT_EQ(byIndex.size(), 2u);
    EXPECT_EQ(byIndex[0]->cppName, "N::A");
    EXPECT_EQ(byIndex[0]->fields[1].type.kind, IdlGen::TypeKind::Compound);
    const auto source = IdlGen::EmitSource(schema, "demo.idl", "demo.hpp");
    EXPECT_LT(source.find("N::A::Factory::Init();"), source.find("N::B::Factory::Init();"))
        << "registration runs in index order";
}

TEST(Idlgen, SchemaErrorsNameTheLineAndTheFault) {
    struct Case {
        const char* schema;
        const char* message;
    };
    const Case cases[] = {
        {"set s\nmessage A 0 \"A\" { int33 x }", "demo.idl:2: unknown type 'int33'"},
        {"message A 0 \"A\" { }", "demo.idl:1: name the object set"},
        {"set s\nmessage A 0 \"A\" {}\nmessage B 2 \"B\" {}", "index 1 is missing"},
        {"set s\nmessage A 0 \"A\" {}\nmessage B 0 \"B\" {}",
         "demo.idl:3: object index 0 is used twice"},
        {"set s\nmessage A 0 \"A\" {}\nmessage B 1 \"A\" {}", "repository id \"A\" is used twice"},
        {"set s\nmessage A 0 \"A\" { int32 x\n int16 x }", "demo.idl:3: field name 'x'"},
        {"set s\nmessage A 0 \"A\" {}\nlist L of A", "its elements carry no bytes"},
        {"enum E : int32 { a = 0 }", "travels as byte or char"},
        {"enum E : byte { a = 256 }", "does not fit the one-byte wire form"},
        {"set s\nmessage A 0 \"A\" { int32 x", "expected a type, found the end of the file"},
        {"set s\nset t", "already named 's'"},
        {"frobnicate", "unknown statement 'frobnicate'"},
        {"set s\nmessage A 0 \"A", "unterminated string"},
        {"init s_Init", "need at least one message"},
        {"set s\nmessage 9A 0 \"A\" {}", "expected the message's name"},
    };
    for (const auto& c : cases) {
        try {
            ParseSchema(c.schema, "demo.idl");
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.schema;
        } catch (const SchemaError& error) {
            // Matches part of the message, so an entry may leave out the file and line.
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.schema;
        }
    }
}
