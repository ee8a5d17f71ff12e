/*
 * Turns chunks of XML into Start, End and Text calls on a handler. Feed and Finish both go through
 * Parse, during which expat calls the static callbacks, which find their stream through the user
 * data pointer. Exceptions must not cross expat's C frames, so Guard keeps the first in failure_
 * and Parse rethrows it once expat has returned. Feed takes the data in document order, and Finish
 * comes last.
 */
#include "tables/xml_stream.hpp"

#include <expat.h>

#include <limits>

#include "tables/workbook.hpp"

namespace TBL {

namespace {

std::string_view LocalName(std::string_view name) {
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

}  // namespace

// Prefixes are ignored, so "id" also matches "r:id", and the first match wins. The view points
// into the parser's memory, so a handler must copy what it needs beyond its Start call.
std::string_view Attribute(const char** attributes, std::string_view name) {
    for (const char** pair = attributes; pair[0] != nullptr; pair += 2) {
        if (LocalName(pair[0]) == name) {
            return pair[1];
        }
    }
    return {};
}

XmlStream::XmlStream(XmlHandler& handler, std::string source)
    : handler_(handler), source_(std::move(source)), parser_(XML_ParserCreate(nullptr)) {
    if (!parser_) {
        throw WorkbookError(source_ + ": cannot start the XML parser (out of memory)");
    }
    XML_SetUserData(parser_, this);
    XML_SetElementHandler(parser_, &XmlStream::OnStart, &XmlStream::OnEnd);
    XML_SetCharacterDataHandler(parser_, &XmlStream::OnText);
}

XmlStream::~XmlStream() {
    XML_ParserFree(parser_);
}

template <typename Call>
void XmlStream::Guard(Call&& call) {
    // Expat can still deliver some callbacks after XML_StopParser; none of them may reach the
    // handler.
    if (failure_) {
        return;
    }
    try {
        call();
    } catch (...) {
        failure_ = std::current_exception();
        XML_StopParser(parser_, XML_FALSE);
    }
}

void XmlStream::OnStart(void* self, const char* name, const char** attributes) {
    auto& stream = *static_cast<XmlStream*>(self);
    stream.Guard([&] {
        // The 64th open element passes; the 65th throws before the handler sees it.
        if (++stream.depth_ > kMaxDepth) {
            throw WorkbookError(stream.source_ + ": elements nested deeper than " +
                                std::to_string(kMaxDepth) +
                                " levels; the part is not a workbook part");
        }
        stream.handler_.Start(LocalName(name), attributes);
    });
}

void XmlStream::OnEnd(void* self, const char* name) {
    auto& stream = *static_cast<XmlStream*>(self);
    stream.Guard([&] {
        --stream.depth_;
        stream.handler_.End(LocalName(name));
    });
}

void XmlStream::OnText(void* self, const char* text, int length) {
    auto& stream = *static_cast<XmlStream*>(self);
    stream.Guard(
        [&] { stream.handler_.Text(std::string_view(text, static_cast<size_t>(length))); });
}

void XmlStream::Feed(const char* data, size_t size) {
    // XML_Parse takes its length as an int, so larger input is split.
    constexpr size_t kMaxChunk = static_cast<size_t>(std::numeric_limits<int>::max());
    while (size > 0) {
        const size_t chunk = std::min(size, kMaxChunk);
        Parse(data, chunk, false);
        data += chunk;
        size -= chunk;
    }
}

void XmlStream::Finish() {
    // The empty last call makes expat report a document that ended early, such as one with an
    // unclosed element.
    Parse(nullptr, 0, true);
}

void XmlStream::Parse(const char* data, size_t size, bool last) {
    const XML_Status status =
        XML_Parse(parser_, data, static_cast<int>(size), last ? XML_TRUE : XML_FALSE);
    // A stopped parser also returns an error status, so this check comes first; otherwise a
    // handler's own error would be reported as malformed XML.
    if (failure_) {
        std::rethrow_exception(failure_);
    }
    if (status != XML_STATUS_OK) {
        throw WorkbookError(source_ + " is not well-formed XML (" +
                            XML_ErrorString(XML_GetErrorCode(parser_)) + " at line " +
                            std::to_string(XML_GetCurrentLineNumber(parser_)) + ")");
    }
}

}  // namespace TBL
