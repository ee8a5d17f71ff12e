/*
 * Asks a web server for a file's headers alone and judges from the length it announces whether the
 * file exists. libcurl hands the header lines to OnHeaderLine while WebFileExists blocks in
 * curl_easy_perform; the length ends up in a HeadAnswer on the caller's stack, which is read once
 * the transfer has succeeded.
 */
#include <curl/curl.h>

#include <cctype>
#include <charconv>
#include <memory>
#include <optional>
#include <string_view>

#include "mathlib/utility/web_probe.hpp"
#include "platform/curl/curl_library.hpp"

namespace GameCore {

namespace {

constexpr long kMaxRedirects = 5;

struct HeadAnswer {
    std::optional<long long> contentLength;
};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i]))) {
            return false;
        }
    }
    return true;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// The whole text must be a number: "120" gives 120, while "120 bytes", an empty text or a value
// too large for long long gives nothing instead of a partial result.
std::optional<long long> ParseInteger(std::string_view text) {
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Keeps the "Content-Length" of the last response (a redirect starts a new one).
std::size_t OnHeaderLine(char* data, std::size_t size, std::size_t count, void* user) {
    auto* answer = static_cast<HeadAnswer*>(user);
    const std::string_view line(data, size * count);
    constexpr std::string_view kName = "content-length:";
    if (StartsWithNoCase(line, "HTTP/")) {
        answer->contentLength.reset();
    } else if (StartsWithNoCase(line, kName)) {
        answer->contentLength = ParseInteger(Trim(line.substr(kName.size())));
    }
    // libcurl takes a different count as a failed write and aborts the transfer, so lines of no
    // interest return their full size too.
    return size * count;
}

}  // namespace

bool WebProbe::WebFileExists(const std::string& uri, std::chrono::milliseconds timeout) {
    Engine::UseCurl();
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(),
                                                                   &curl_easy_cleanup);
    if (!curl) {
        return false;
    }
    HeadAnswer answer;
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, uri.c_str());
    curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    // Makes a status of 400 or above fail the transfer, so an error page with a length of its own
    // does not count as the file.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    // Only web addresses are probed, also across redirects: no local files or other schemes.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeaderLine);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &answer);
    if (curl_easy_perform(handle) != CURLE_OK) {
        return false;
    }
    // A missing, unreadable, zero or negative length counts as no file.
    return answer.contentLength.value_or(0) > 0;
}

}  // namespace GameCore
