#pragma once

#include <curl/curl.h>

#include <string>
#include <vector>

namespace Pellisk {

// One libcurl FTP session: the server, the login and the options of one request.
class FtpSession {
public:
    FtpSession(const std::string& host, const std::string& port, const std::string& user,
               const std::string& password, bool passive);
    ~FtpSession();
    FtpSession(const FtpSession&) = delete;
    FtpSession& operator=(const FtpSession&) = delete;

    CURL* Handle() const { return curl_; }
    // Targets path (relative to the login folder); each segment is URL-escaped.
    void Target(const std::string& path);
    // Commands sent after the login, before any transfer.
    void Commands(const std::vector<std::string>& commands);
    // Runs the request; on failure `error` says what went wrong.
    bool Perform(std::string& error);

    // FTP names travel inside command lines: a line break or NUL would start a new command.
    static bool SafeName(const std::string& name);

private:
    std::string base_;
    CURL* curl_;
    curl_slist* commands_ = nullptr;
    char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace Pellisk
