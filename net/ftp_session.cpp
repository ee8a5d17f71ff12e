/*
 * Wraps one libcurl FTP request: the constructor sets the login, timeouts and transfer mode,
 * Target or Commands says what to do, and Perform runs it and blocks until it ends. Further
 * options set through Handle() must come before Perform. When no handle could be created, Target
 * leaves things as they are and Perform reports the failure.
 */
#include "net/ftp_session.hpp"

#include "platform/curl/curl_library.hpp"

#include <memory>
#include <string_view>

namespace Pellisk {
namespace {

constexpr long kConnectTimeoutSeconds = 15;
constexpr long kResponseTimeoutSeconds = 60;

// Header lines of size and time queries would otherwise go to standard output.
size_t Discard(char*, size_t size, size_t count, void*) {
    // libcurl takes any other count as a write error and aborts the request.
    return size * count;
}

// Escapes segment by segment so that the slashes stay separators: "a b/c" becomes "a%20b/c". A
// trailing slash survives, as it is added before the last, empty segment.
std::string Escape(CURL* curl, const std::string& path) {
    std::string escaped;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        const std::string segment = path.substr(start, end - start);
        std::unique_ptr<char, decltype(&curl_free)> part(
            curl_easy_escape(curl, segment.c_str(), static_cast<int>(segment.size())), curl_free);
        escaped += part ? part.get() : "";
        if (end < path.size()) {
            escaped += '/';
        }
        start = end + 1;
    }
    return escaped;
}

}  // namespace

FtpSession::FtpSession(const std::string& host, const std::string& port, const std::string& user,
                       const std::string& password, bool passive) {
    Engine::UseCurl();
    curl_ = curl_easy_init();
    // A bare IPv6 host gets brackets so that its colons are not read as the start of the port; a
    // bracketed one is kept.
    const bool ipv6Literal = host.find(':') != std::string::npos && host.front() != '[';
    base_ =
        "ftp://" + (ipv6Literal ? "[" + host + "]" : host) + (port.empty() ? "" : ":" + port) + "/";
    if (!curl_) {
        return;
    }
    // libcurl stores this pointer, not a copy, so the buffer has to live as long as the handle.
    curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, errorText_);
    curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl_, CURLOPT_USERNAME, user.c_str());
    curl_easy_setopt(curl_, CURLOPT_PASSWORD, password.c_str());
    curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(curl_, CURLOPT_SERVER_RESPONSE_TIMEOUT, kResponseTimeoutSeconds);
    curl_easy_setopt(curl_, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(curl_, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, Discard);
    if (!passive) {
        // "-" selects active mode with the machine's default address.
        curl_easy_setopt(curl_, CURLOPT_FTPPORT, "-");
    }
    Target("");
}

FtpSession::~FtpSession() {
    curl_slist_free_all(commands_);
    if (curl_) {
        curl_easy_cleanup(curl_);
    }
}

void FtpSession::Target(const std::string& path) {
    if (curl_) {
        curl_easy_setopt(curl_, CURLOPT_URL, (base_ + Escape(curl_, path)).c_str());
    }
}

// libcurl does not copy the list either, so it stays allocated until the destructor.
void FtpSession::Commands(const std::vector<std::string>& commands) {
    for (const std::string& command : commands) {
        commands_ = curl_slist_append(commands_, command.c_str());
    }
    if (curl_) {
        curl_easy_setopt(curl_, CURLOPT_QUOTE, commands_);
        curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
    }
}

bool FtpSession::Perform(std::string& error) {
    if (!curl_) {
        error = "could not create an FTP transfer handle (out of memory?)";
        return false;
    }
    const CURLcode result = curl_easy_perform(curl_);
    if (result == CURLE_OK) {
        return true;
    }
    error = curl_easy_strerror(result);
    if (errorText_[0] != '\0') {
        error += std::string(": ") + errorText_;
    }
    return false;
}

bool FtpSession::SafeName(const std::string& name) {
    // The explicit length keeps the NUL in the set; a plain literal would end before it.
    return name.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

}  // namespace Pellisk
