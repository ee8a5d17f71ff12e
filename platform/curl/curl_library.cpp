/*
 * Starts libcurl once per process and logs a failure without reporting it to the caller.
 */
#include "platform/curl/curl_library.hpp"

#include <curl/curl.h>

#include <string>

#include "platform/log/log.hpp"

namespace Engine {

void UseCurl() {
    // Threads arriving during the start wait for it; a failed start is not retried.
    static const CURLcode started = [] {
        const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (code != CURLE_OK) {
            Log::Error(std::string("libcurl did not start (") + curl_easy_strerror(code) +
                       "); web and FTP requests fail");
        }
        return code;
    }();
    (void)started;
}

}  // namespace Engine
