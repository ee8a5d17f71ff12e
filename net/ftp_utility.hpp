#pragma once

#include "net/event.hpp"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Pellisk {

using FTPDownloadTotalSizeHandle = Event<std::int64_t>::Handler;
using FTPDownloadReceivedSizeHandle = Event<std::int32_t>::Handler;

// Blocking FTP client: every operation is one self-contained session with the
// configured server and credentials. Failures are reported by the return value and
// described by LastError(), which never contains the credentials.
class FTPUtility {
public:
    static constexpr std::size_t kBlockSize = 2048;

    FTPUtility(std::string ip, std::string id, std::string pw, std::string port);

    bool Upload(const std::string& folder, const std::string& filename);
    bool Download(const std::string& localFullPathFile, const std::string& serverFullPathFile);
    void DeleteFTP(const std::string& fileName);
    bool GetFilesInfo(const std::string& filename, std::chrono::system_clock::time_point& dt);
    std::vector<std::string> GetFilesDetailList(const std::string& subFolder);
    std::optional<std::vector<std::string>> GetFileList(const std::string& subFolder);
    std::int64_t GetFileSize(const std::string& filename);
    void Rename(const std::string& currentFilename, const std::string& newFilename);
    void MakeDir(const std::string& dirName);
    static bool checkDir(const std::string& localFullPathFile);

    // What the last failed operation ran into; empty after a success.
    const std::string& LastError() const { return lastError_; }

    bool usePassive = true;
    // Raised once per download with the size the server announced (-1 when unknown).
    Event<std::int64_t> ftpDNTotalSizeEvt;
    // Raised for every received block (at most kBlockSize bytes) with that block's size.
    Event<std::int32_t> ftpDNRcvSizeEvt;

private:
    bool Fail(std::string what);

    std::string ftpServerIP;
    std::string ftpUserID;
    std::string ftpPassword;
    std::string ftpPort;
    std::string lastError_;
};

}  // namespace Pellisk
