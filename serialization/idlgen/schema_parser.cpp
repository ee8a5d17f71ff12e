/*
 * Turns schema text into a Schema, stopping at the first error with an exception that names the
 * file and line. ParseSchema runs a Parser, whose scanner keeps one token of lookahead in
 * current_. The statement loop picks a routine by keyword, and that routine checks and consumes
 * tokens through the Expect helpers. Declared types collect in types_, where later fields and list
 * elements look them up, so a type must come before its use. Rules that span the whole schema,
 * such as gapless object indices, are checked after the last statement.
 */
#include "serialization/idlgen/schema_parser.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <map>
#include <set>

namespace IdlGen {
namespace {

// Keywords have no kind of their own. They arrive as Word, so a field may be called list or set.
enum class TokenKind { Word, Number, String, Symbol, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;
    int line = 0;
};

const std::map<std::string, Primitive, std::less<>> kPrimitives = {
    {"bool", Primitive::Bool},     {"char", Primitive::Char},     {"byte", Primitive::Byte},
    {"int16", Primitive::Int16},   {"uint16", Primitive::UInt16}, {"int32", Primitive::Int32},
    {"uint32", Primitive::UInt32}, {"int64", Primitive::Int64},   {"uint64", Primitive::UInt64},
    {"float", Primitive::Float},   {"double", Primitive::Double}, {"string", Primitive::String},
};

// The colon counts so that A::B::C is scanned as one word. The cast is needed because isalnum is
// undefined for negative char values.
bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':';
}

// Good for one Parse call, since that call moves the finished schema out.
class Parser {
public:
    // The text is kept as a view, so the caller's buffer must outlive the parser. Scanning the
    // first token here gives every later routine a filled current_.
    Parser(std::string_view text, std::string fileName)
        : text_(text), fileName_(std::move(fileName)) {
        Advance();
    }

    Schema Parse() {
        while (current_.kind != TokenKind::End) {
            const Token keyword = Expect(TokenKind::Word, "a statement");
            if (keyword.text == "set") {
                ParseSet(keyword);
            } else if (keyword.text == "use") {
                ParseUse();
            } else if (keyword.text == "init") {
                schema_.initName = ExpectName("the name of the registration routine");
            } else if (keyword.text == "parser") {
                schema_.parserName = ExpectName("the name of the parser class");
            } else if (keyword.text == "enum") {
                ParseEnum();
            } else if (keyword.text == "message") {
                ParseMessage(keyword);
            } else if (keyword.text == "list") {
                ParseList();
            } else {
                Fail(keyword.line,
                     "unknown statement '" + keyword.text +
                         "' (expected set, use, init, parser, enum, message or list)");
            }
        }
        // Must run before the move, because it reads the declarations still held in schema_.
        CheckWhole();
        return std::move(schema_);
    }

private:
    [[noreturn]] void Fail(int line, const std::string& message) const {
        throw SchemaError(fileName_ + ":" + std::to_string(line) + ": " + message);
    }

    // Skips whitespace and # comments, then scans one token into current_. A comment stops short
    // of its newline, so the loop above still counts that line.
    void Advance() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++pos_;
            } else if (c == '#') {
                while (pos_ < text_.size() && text_[pos_] != '\n') {
                    ++pos_;
                }
            } else {
                break;
            }
        }
        // Set first, so that running out of text leaves an End token carrying the last line
        // number.
        current_ = Token{TokenKind::End, "", line_};
        if (pos_ >= text_.size()) {
            return;
        }
        const char c = text_[pos_];
        const std::size_t start = pos_;
        if (c == '"') {
            ++pos_;
            // A string has to close on its own line. There are no escapes: a backslash is an
            // ordinary character, and the next quote ends the string.
            while (pos_ < text_.size() && text_[pos_] != '"' && text_[pos_] != '\n') {
                ++pos_;
            }
            if (pos_ >= text_.size() || text_[pos_] != '"') {
                Fail(line_, "unterminated string");
            }
            current_ = Token{TokenKind::String,
                             std::string(text_.substr(start + 1, pos_ - start - 1)), line_};
            ++pos_;
        } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '-') {
            // Accepts a leading minus without requiring a digit after it; a lone "-" is turned
            // down later by ExpectNumber.
            ++pos_;
            while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
                ++pos_;
            }
            current_ =
                Token{TokenKind::Number, std::string(text_.substr(start, pos_ - start)), line_};
        } else if (IsWordChar(c) && c != ':') {
            // Takes in any colon that touches the word. "Color : byte" gives three tokens, but
            // "Color: byte" starts with the word "Color:", which ExpectName rejects, so an enum
            // needs the space.
            while (pos_ < text_.size() && IsWordChar(text_[pos_])) {
                ++pos_;
            }
            current_ =
                Token{TokenKind::Word, std::string(text_.substr(start, pos_ - start)), line_};
        } else if (c == '{' || c == '}' || c == ':' || c == '=') {
            ++pos_;
            current_ = Token{TokenKind::Symbol, std::string(1, c), line_};
        } else {
            Fail(line_, std::string("unexpected character '") + c + "'");
        }
    }

    Token Expect(TokenKind kind, const std::string& what) {
        if (current_.kind != kind) {
            Fail(current_.line,
                 "expected " + what +
                     (current_.kind == TokenKind::End ? ", found the end of the file"
                                                      : ", found '" + current_.text + "'"));
        }
        // Copied before Advance overwrites current_, so callers keep the text and line of the
        // consumed token.
        Token token = current_;
        Advance();
        return token;
    }

    void ExpectSymbol(const std::string& symbol) {
        if (current_.kind != TokenKind::Symbol || current_.text != symbol) {
            Fail(current_.line, "expected '" + symbol + "', found '" + current_.text + "'");
        }
        Advance();
    }

    bool AtSymbol(const std::string& symbol) const {
        return current_.kind == TokenKind::Symbol && current_.text == symbol;
    }

    // A C++ name, possibly qualified: A::B::C.
    std::string ExpectName(const std::string& what) {
        const Token token = Expect(TokenKind::Word, what);
        std::size_t start = 0;
        while (true) {
            const auto end = token.text.find("::", start);
            // For the last part `end` is npos, and substr cuts the oversized length at the end of
            // the text. "A::B" gives "A", then "B"; "A::" ends in an empty part and "A:B" keeps
            // its colon, so both fail below.
            const std::string part = token.text.substr(start, end - start);
            if (part.empty() || std::isdigit(static_cast<unsigned char>(part[0])) ||
                part.find(':') != std::string::npos) {
                Fail(token.line, "'" + token.text + "' is not a valid C++ name");
            }
            if (end == std::string::npos) {
                break;
            }
            start = end + 2;
        }
        return token.text;
    }

    int64_t ExpectNumber(const std::string& what) {
        const Token token = Expect(TokenKind::Number, what);
        int64_t value = 0;
        const auto [end, error] =
            std::from_chars(token.text.data(), token.text.data() + token.text.size(), value);
        // Catches values beyond int64_t as well as text that was not consumed to its end.
        if (error != std::errc() || end != token.text.data() + token.text.size()) {
            Fail(token.line, "'" + token.text + "' is not a whole number in range");
        }
        return value;
    }

    // Primitives and declared types share one set of names. emplace leaves an existing entry alone
    // and reports false, which is how a duplicate is noticed.
    void DeclareType(const std::string& name, Type type, int line) {
        if (kPrimitives.count(name) != 0 || !types_.emplace(name, std::move(type)).second) {
            Fail(line, "type '" + name + "' is already declared");
        }
    }

    // Resolves a name to a copy of its Type, trying primitives first. Only types declared further
    // up are found, so forward references fail.
    Type ExpectType() {
        const int line = current_.line;
        const std::string name = ExpectName("a type");
        if (const auto it = kPrimitives.find(name); it != kPrimitives.end()) {
            return Type{TypeKind::Primitive, it->second, "", false};
        }
        const auto it = types_.find(name);
        if (it == types_.end()) {
            Fail(line, "unknown type '" + name + "': declare it above, or bring it in with: use " +
                           name + " from \"header.hpp\"");
        }
        return it->second;
    }

    void ParseSet(const Token& keyword) {
        if (!schema_.setName.empty()) {
            Fail(keyword.line, "the object set is already named '" + schema_.setName + "'");
        }
        schema_.setName = Expect(TokenKind::Word, "the object set's name").text;
    }

    void ParseUse() {
        const int line = current_.line;
        const std::string name = ExpectName("the name of a type with static Write and Read");
        if (Expect(TokenKind::Word, "'from'").text != "from") {
            Fail(line, "expected: use " + name + " from \"header.hpp\"");
        }
        const std::string header = Expect(TokenKind::String, "the header of " + name).text;
        // Several types may come from one header, which is then listed once, at the position of
        // its first use.
        if (std::find(schema_.includes.begin(), schema_.includes.end(), header) ==
            schema_.includes.end()) {
            schema_.includes.push_back(header);
        }
        // The type's own code is not visible here, so it is taken to write at least one byte and
        // to differ after Init from a new value.
        DeclareType(name, Type{TypeKind::Compound, Primitive::Int32, name, false, true}, line);
    }

    void ParseEnum() {
        const int line = current_.line;
        EnumDecl decl;
        decl.cppName = ExpectName("the enumeration's name");
        ExpectSymbol(":");
        const Token wire = Expect(TokenKind::Word, "the wire type byte or char");
        if (wire.text != "byte" && wire.text != "char") {
            Fail(wire.line, "an enumeration travels as byte or char, not '" + wire.text + "'");
        }
        decl.wire = wire.text == "byte" ? Primitive::Byte : Primitive::Char;
        ExpectSymbol("{");
        std::set<std::string> names;
        // At the end of the file this is still true, and the loop ends because ExpectName then
        // fails on the End token.
        while (!AtSymbol("}")) {
            const int valueLine = current_.line;
            Enumerator value;
            value.name = ExpectName("an enumerator");
            ExpectSymbol("=");
            value.value = ExpectNumber("the value of " + value.name);
            if (value.value < 0 || value.value > 255) {
                Fail(valueLine, "enumerator " + value.name + " = " + std::to_string(value.value) +
                                    " does not fit the one-byte wire form (0 to 255)");
            }
            // Only names must be unique; two enumerators may share a value.
            if (!names.insert(value.name).second) {
                Fail(valueLine, "enumerator " + value.name + " is declared twice");
            }
            decl.values.push_back(std::move(value));
        }
        ExpectSymbol("}");
        if (decl.values.empty()) {
            Fail(line, "enumeration " + decl.cppName + " has no enumerators");
        }
        // Comes before the move below, which would leave decl.cppName unspecified.
        DeclareType(decl.cppName, Type{TypeKind::Enum, decl.wire, decl.cppName, false}, line);
        schema_.declarations.emplace_back(std::move(decl));
    }

    void ParseMessage(const Token& keyword) {
        if (schema_.setName.empty()) {
            Fail(keyword.line, "name the object set (set NAME) before the first message");
        }
        MessageDecl decl;
        decl.cppName = ExpectName("the message's name");
        const int64_t index = ExpectNumber("the object index of " + decl.cppName);
        // Checked while still 64 bits wide, so a huge number cannot wrap into the valid range when
        // narrowed.
        if (index < 0 || index > std::numeric_limits<int16_t>::max()) {
            Fail(keyword.line, "object index " + std::to_string(index) + " is outside 0 to 32767");
        }
        decl.index = static_cast<int32_t>(index);
        decl.repositoryId = Expect(TokenKind::String, "the repository id of " + decl.cppName).text;
        if (!repositoryIds_.insert(decl.repositoryId).second) {
            Fail(keyword.line, "repository id \"" + decl.repositoryId + "\" is used twice");
        }
        if (!indices_.insert(decl.index).second) {
            Fail(keyword.line, "object index " + std::to_string(decl.index) + " is used twice");
        }
        ExpectSymbol("{");
        std::set<std::string> names;
        // Starts true and stays true only while each field may itself be empty. A message without
        // fields may be empty, and so may one holding only that message; adding an int32 makes it
        // false.
        bool mayBeEmpty = true;
        // Works the other way round: one field that differs is enough to mark the whole message.
        bool initDiffers = false;
        while (!AtSymbol("}")) {
            const int fieldLine = current_.line;
            Field field;
            field.type = ExpectType();
            field.name = ExpectName("a field name");
            // ExpectName allows qualified names, but a field has to be a plain one, so colons are
            // refused here.
            if (field.name.find(':') != std::string::npos || !names.insert(field.name).second) {
                Fail(fieldLine, "field name '" + field.name + "' is invalid or used twice");
            }
            mayBeEmpty = mayBeEmpty && field.type.mayBeEmpty;
            initDiffers = initDiffers || field.type.initDiffers;
            decl.fields.push_back(std::move(field));
        }
        ExpectSymbol("}");
        // Registered only after the body has been read, so a message cannot contain itself: its
        // name is still unknown to ExpectType.
        DeclareType(
            decl.cppName,
            Type{TypeKind::Compound, Primitive::Int32, decl.cppName, mayBeEmpty, initDiffers},
            keyword.line);
        schema_.declarations.emplace_back(std::move(decl));
    }

    void ParseList() {
        const int line = current_.line;
        ListDecl decl;
        decl.cppName = ExpectName("the list's name");
        if (Expect(TokenKind::Word, "'of'").text != "of") {
            Fail(line, "expected: list " + decl.cppName + " of TYPE");
        }
        decl.element = ExpectType();
        // Refuses, for example, a list of a message without fields.
        if (decl.element.mayBeEmpty) {
            Fail(line, "list " + decl.cppName + " of " + decl.element.cppName +
                           ": its elements carry no bytes, so the list cannot be read back");
        }
        // The list itself is marked as never empty on the wire, so a list of lists is accepted,
        // and a message with a list field counts as carrying bytes.
        DeclareType(decl.cppName, Type{TypeKind::Compound, Primitive::Int32, decl.cppName, false},
                    line);
        schema_.declarations.emplace_back(std::move(decl));
    }

    void CheckWhole() const {
        const auto messages = schema_.MessagesByIndex();
        for (std::size_t i = 0; i < messages.size(); ++i) {
            // Indices are unique and not negative, so once sorted the first mismatch is the gap.
            // With 0, 1 and 3, position 2 holds 3 and index 2 is reported missing.
            if (messages[i]->index != static_cast<int32_t>(i)) {
                Fail(line_, "object indices must run 0, 1, 2, ... without gaps: index " +
                                std::to_string(i) + " is missing");
            }
        }
        // A schema of only enums, lists or used types passes, as long as it names neither init nor
        // parser.
        if (messages.empty() && (!schema_.initName.empty() || !schema_.parserName.empty())) {
            Fail(line_, "init and parser need at least one message");
        }
    }

    std::string_view text_;
    std::string fileName_;
    std::size_t pos_ = 0;
    int line_ = 1;
    Token current_;
    Schema schema_;
    // Types from use, enum, message and list statements, keyed by the full name as written;
    // ExpectType does not search enclosing namespaces.
    std::map<std::string, Type, std::less<>> types_;
    std::set<std::string> repositoryIds_;
    std::set<int32_t> indices_;
};

}  // namespace

// `fileName` serves only as the prefix of error messages; nothing is opened here.
Schema ParseSchema(std::string_view text, const std::string& fileName) {
    return Parser(text, fileName).Parse();
}

}  // namespace IdlGen
