/*
 * Runs FTP transfers, listings and file commands, each through its own FtpSession that lives only
 * for that call. An operation clears lastError_, rejects names with line breaks or NUL before
 * connecting, sets its options on the session's handle, performs the request and turns a failure
 * into text through Fail. Data moves through the callbacks at the top, which libcurl calls on the
 * caller's thread during Perform, so the download events are raised there too.
 */
#include "net/ftp_utility.hpp"

#include "net/ftp_session.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace Pellisk {
namespace fs = std::filesystem;

namespace {

// Feeds an upload from the open file, at most kBlockSize bytes a call: 5000 bytes go out as 2048,
// 2048 and 904. The short read at the end sets eof and fail but not bad, so gcount still delivers
// the rest, and a count of 0 means the end.
size_t ReadBlock(char* buffer, size_t size, size_t count, void* user) {
    auto* in = static_cast<std::ifstream*>(user);
    in->read(buffer, static_cast<std::streamsize>(std::min(size * count, FTPUtility::kBlockSize)));
    return in->bad() ? CURL_READFUNC_ABORT : static_cast<size_t>(in->gcount());
}

size_t AppendText(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// Splits server text at line feeds and drops one trailing carriage return per line. "a\r\nb\r\n"
// gives "a" and "b": the final line break adds no empty entry, while a blank line in the middle is
// kept as one. Empty text gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// The trailing slash makes libcurl treat the URL as a folder to list and not a file to fetch. An
// empty folder stays empty, which means the login folder.
std::string FolderPath(const std::string& folder) {
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

// State handed to WriteBlocks as its user pointer. It owns only the output stream; ftp and curl
// are borrowed and must outlive the transfer.
struct DownloadTarget {
    FTPUtility* ftp;
    CURL* curl;
    std::ofstream out;
    bool announced = false;

    void Announce() {
        // Stays -1 when libcurl has no length to give.
        curl_off_t length = -1;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        announced = true;
        ftp->ftpDNTotalSizeEvt.Raise(static_cast<std::int64_t>(length));
    }
};

// Splits whatever libcurl hands over into pieces of at most kBlockSize, so a 5000-byte chunk
// raises sizes 2048, 2048 and 904. The total is announced before the first piece. Each size event
// comes before its write, so it counts received bytes, not stored ones.
size_t WriteBlocks(char* data, size_t size, size_t count, void* user) {
    auto* target = static_cast<DownloadTarget*>(user);
    if (!target->announced) {
        target->Announce();
    }
    const size_t total = size * count;
    for (size_t offset = 0; offset < total; offset += FTPUtility::kBlockSize) {
        const size_t block = std::min(FTPUtility::kBlockSize, total - offset);
        target->ftp->ftpDNRcvSizeEvt.Raise(static_cast<std::int32_t>(block));
        target->out.write(data + offset, static_cast<std::streamsize>(block));
        if (!target->out) {
            // A count below total tells libcurl to abort, and Perform then fails.
            return 0;
        }
    }
    return total;
}

}  // namespace

FTPUtility::FTPUtility(std::string ip, std::string id, std::string pw, std::string port)
    : ftpServerIP(std::move(ip)),
      ftpUserID(std::move(id)),
      ftpPassword(std::move(pw)),
      ftpPort(std::move(port)) {}

// Returns false so that a bool operation can record the message and leave in one statement; the
// others ignore the result.
bool FTPUtility::Fail(std::string what) {
    lastError_ = std::move(what);
    return false;
}

// Only the last part of the local path is used remotely: folder "in" and file "data/a.txt" give
// "in/a.txt". The size is read up front because libcurl is told how many bytes to expect.
bool FTPUtility::Upload(const std::string& folder, const std::string& filename) {
    lastError_.clear();
    const fs::path local(filename);
    const std::string remote = FolderPath(folder) + local.filename().string();
    if (!FtpSession::SafeName(remote)) {
        return Fail("upload of " + filename + ": the name holds a line break; rename it");
    }
    std::error_code error;
    const auto size = fs::file_size(local, error);
    std::ifstream in(local, std::ios::binary);
    if (error || !in) {
        return Fail("upload: cannot read the local file " + filename +
                    "; check that it exists and is readable");
    }
    FtpSession session(ftpServerIP, ftpPort, ftpUserID, ftpPassword, usePassive);
    session.Target(remote);
    CURL* curl = session.Handle();
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadBlock);
    curl_easy_setopt(curl, CURLOPT_READDATA, &in);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    std::string why;
    // Perform fills why before the right side is evaluated, so the message can use it.
    return session.Perform(why) || Fail("upload of " + filename + " to " + remote + ": " + why);
}

// Fetches into the ".part" file beside the destination and renames it over the old file only after
// the transfer and the closing of the stream have both succeeded. On a failed transfer or rename
// the partial file is removed.
bool FTPUtility::Download(const std::string& localFullPathFile,
                          const std::string& serverFullPathFile) {
    lastError_.clear();
    if (!FtpSession::SafeName(serverFullPathFile)) {
        return Fail("download of " + serverFullPathFile + ": the name holds a line break");
    }
    if (!checkDir(localFullPathFile)) {
        return Fail("download: cannot create the folder of " + localFullPathFile +
                    "; check its permissions");
    }
    // The transfer goes to a scratch file first so a failed download leaves the old file intact.
    const fs::path local(localFullPathFile);
    const fs::path partial = local.string() + ".part";
    std::string why;
    bool ok = false;
    {
        // This scope ends the session and closes the stream before the file is renamed or removed.
        FtpSession session(ftpServerIP, ftpPort, ftpUserID, ftpPassword, usePassive);
        DownloadTarget target{this, session.Handle(),
                              std::ofstream(partial, std::ios::binary | std::ios::trunc)};
        if (!target.out) {
            return Fail("download: cannot write " + partial.string() + "; check its permissions");
        }
        session.Target(serverFullPathFile);
        curl_easy_setopt(target.curl, CURLOPT_BUFFERSIZE, static_cast<long>(kBlockSize));
        curl_easy_setopt(target.curl, CURLOPT_WRITEFUNCTION, WriteBlocks);
        curl_easy_setopt(target.curl, CURLOPT_WRITEDATA, &target);
        ok = session.Perform(why);
        // An empty file may bring no data callback, so its size is announced here.
        if (ok && !target.announced) {
            target.Announce();
        }
        // Closing flushes the last buffered bytes, so a full disk may show up only now; the stream
        // is checked again afterwards.
        target.out.close();
        if (ok && !target.out) {
            ok = false;
            why = "writing " + partial.string() + " failed";
        }
    }
    std::error_code error;
    if (ok) {
        fs::rename(partial, local, error);
        if (!error) {
            return true;
        }
        // The text is built before the removal below, which overwrites error.
        why = "cannot replace " + localFullPathFile + " (" + error.message() + ")";
    }
    fs::remove(partial, error);
    return Fail("download of " + serverFullPathFile + ": " + why);
}

// Gives no result, so callers look at LastError(), which is empty after success. The name goes
// into the command as it is, without the URL escaping that Target applies.
void FTPUtility::DeleteFTP(const std::string& fileName) {
    lastError_.clear();
    if (!FtpSession::SafeName(fileName)) {
        Fail("delete of " + fileName + ": the name holds a line break");
        return;
    }
    FtpSession session(ftpServerIP, ftpPort, ftpUserID, ftpPassword, usePassive);
    session.Commands({"DELE " + fileName});
    std::string why;
    if (!session.Perform(why)) {
        Fail("delete of " + fileName + ": " + why);
    }
}

// Asks for the time without fetching the file. dt is written only on success.
bool FTPUtility::GetFilesInfo(const std::string& filename,
                              std::chrono::system_clock::time_point& dt) {
    lastError_.clear();
    if (!FtpSession::SafeName(filename)) {
        return Fail("modification time of " + filename + ": the name holds a line break");
    }
    FtpSession session(ftpServerIP, ftpPort, ftpUserID, ftpPassword, usePassive);
    session.Target(filename);
    curl_easy_setopt(session.Handle(), CURLOPT_NOBODY, 1L);
    curl_easy_setopt(session.Handle(), CURLOPT_FILETIME, 1L);
    std::string why;
    if (!session.Perform(why)) {
        return Fail("modification time of " + filename + ": " + why);
    }
    curl_off_t seconds = -1;
    curl_easy_getinfo(session.Handle(), CURLINFO_FILETIME_T, &seconds);
    if (seconds < 0) {
        return Fail("modification time of " + filename + ": the server reported none");
    }
    dt = std::chrono::system_clock::from_time_t(static_cast<std::time_t>(seconds));
    return true;
}

// Returns the server's listing lines unparsed. After a failed transfer it returns the lines that
// had arrived, so LastError() must be checked to tell a complete listing from a broken one.
std::vector<std::string> FTPUtility::GetFilesDetailList(const std::string& subFolder) {
    lastError_.clear();
    if (!FtpSession::SafeName(subFolder)) {
        Fail("listing of " + subFolder + ": the name holds a line break");
        return {};
    }
    FtpSession session(ftpServerIP, ftpPort, ftpUserID, ftpPassword, usePassive);
    session.Target(FolderPath(subFolder));
    std::string text;
    curl_easy_setopt(session.Handle(), CURLOPT_WRITEFUNCTION, AppendText);
    curl_easy_setopt(session.Handle(), CURLOPT_WRITEDATA, &text);
    std::string why;
    if (!session.Perform(why)) {
        Fail("listing of " + subFolder + ": " + why);
    }
    return Lines(text);
}

// An empty folder and a failure both give nullopt; only the failure leaves text in LastError().
std::optional<std::vector<std::string>> FTPUtility::GetFileList(const std::string& subFolder) {
    lastError_.clear();
    if (!FtpSession::SafeName(subFolder)) {
        Fail("names in " + subFolder + ": the name holds a line break");
        return std::nullopt;
    }
    FtpSession session(ftpServerIP, ftpPort, ftpUserID, ftpPassword, usePassive);
    session.Target(FolderPath(subFolder));
    std::string text;
    curl_easy_setopt(session.Handle(), CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(session.Handle(), CURLOPT_WRITEFUNCTION, AppendText);
    curl_easy_setopt(session.Handle(), CURLOPT_WRITEDATA, &text);
    std::string why;
    if (!session.Perform(why)) {
        Fail("names in " + subFolder + ": " + why);
        return std::nullopt;
    }
    std::vector<std::string> names = Lines(text);
    if (names.empty()) {
        return std::nullopt;
    }
    return names;
}

// Returns 0 for an empty file and for a failure alike; LastError() tells them apart.
std::int64_t FTPUtility::GetFileSize(const std::string& filename) {
    lastError_.clear();
    if (!FtpSession::SafeName(filename)) {
        Fail("size of " + filename + ": the name holds a line break");
        return 0;
    }
    FtpSession session(ftpServerIP, ftpPort, ftpUserID, ftpPassword, usePassive);
    session.Target(filename);
    curl_easy_setopt(session.Handle(), CURLOPT_NOBODY, 1L);
    std::string why;
    if (!session.Perform(why)) {
        Fail("size of " + filename + ": " + why);
        return 0;
    }
    curl_off_t size = -1;
    curl_easy_getinfo(session.Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    if (size < 0) {
        Fail("size of " + filename + ": the server reported none");
        return 0;
    }
    return static_cast<std::int64_t>(size);
}

void FTPUtility::Rename(const std::string& currentFilename, const std::string& newFilename) {
    lastError_.clear();
    if (!FtpSession::SafeName(currentFilename) || !FtpSession::SafeName(newFilename)) {
        Fail("rename of " + currentFilename + ": a name holds a line break");
        return;
    }
    FtpSession session(ftpServerIP, ftpPort, ftpUserID, ftpPassword, usePassive);
    // Both commands must run in this order on one connection, as the server ties RNTO to the RNFR
    // just before it. If RNFR is refused, libcurl stops and RNTO is not sent.
    session.Commands({"RNFR " + currentFilename, "RNTO " + newFilename});
    std::string why;
    if (!session.Perform(why)) {
        Fail("rename of " + currentFilename + " to " + newFilename + ": " + why);
    }
}

void FTPUtility::MakeDir(const std::string& dirName) {
    lastError_.clear();
    if (!FtpSession::SafeName(dirName)) {
        Fail("making folder " + dirName + ": the name holds a line break");
        return;
    }
    FtpSession session(ftpServerIP, ftpPort, ftpUserID, ftpPassword, usePassive);
    session.Commands({"MKD " + dirName});
    std::string why;
    if (!session.Perform(why)) {
        Fail("making folder " + dirName + ": " + why);
    }
}

// Creates the missing parent folders of a file, not the file itself: "out/day/a.bin" makes
// "out/day". A bare file name has no parent to create and succeeds at once.
bool FTPUtility::checkDir(const std::string& localFullPathFile) {
    const fs::path local(localFullPathFile);
    std::error_code error;
    if (fs::exists(local, error) || local.parent_path().empty()) {
        return true;
    }
    fs::create_directories(local.parent_path(), error);
    return !error;
}

}  // namespace Pellisk
