#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

struct XML_ParserStruct;

namespace TBL {

// Receives the events of a streamed XML part. Element names come without their
// namespace prefix ("x:row" and "row" alike). A handler may throw WorkbookError; the
// stream stops and Feed or Finish rethrows it.
class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    virtual void Start(std::string_view name, const char** attributes) = 0;
    virtual void End(std::string_view name) = 0;
    virtual void Text(std::string_view text) = 0;
};

// The value of the attribute whose name, without prefix, is `name`; empty when absent.
std::string_view Attribute(const char** attributes, std::string_view name);

// An XML parser fed in chunks (expat), so a part is never held whole in memory.
// Nesting deeper than kMaxDepth fails: no workbook part comes near it, and the
// parser's own stack would otherwise grow with the input.
class XmlStream {
public:
    static constexpr size_t kMaxDepth = 64;

    // `source` names the part in error messages.
    XmlStream(XmlHandler& handler, std::string source);
    ~XmlStream();
    XmlStream(const XmlStream&) = delete;
    XmlStream& operator=(const XmlStream&) = delete;

    void Feed(const char* data, size_t size);
    void Finish();

private:
    static void OnStart(void* self, const char* name, const char** attributes);
    static void OnEnd(void* self, const char* name);
    static void OnText(void* self, const char* text, int length);
    // Runs one handler call; an exception stops the parser and is kept for rethrow.
    template <typename Call>
    void Guard(Call&& call);
    void Parse(const char* data, size_t size, bool last);

    XmlHandler& handler_;
    std::string source_;
    XML_ParserStruct* parser_;
    size_t depth_ = 0;
    std::exception_ptr failure_;
};

}  // namespace TBL
