#pragma once

#include <chrono>
#include <string>

namespace GameCore {

struct WebProbe {
    // Sends a HEAD request and blocks until the answer or the timeout: true only when the
    // server answers with success and a "Content-Length" greater than 0.
    static bool WebFileExists(const std::string& uri,
                              std::chrono::milliseconds timeout = std::chrono::seconds(10));
};

}  // namespace GameCore
