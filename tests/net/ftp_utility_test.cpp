/*
 * Runs the FTP client against a real vsftpd on the loopback interface. The fixture starts a fresh
 * server and client for each of its tests, and the tests compare what the client reports with
 * files they plant or read directly in the server's home folder. Failures are expected as return
 * values plus text in LastError, not as exceptions. The last two tests do without a server: one
 * uses a port that refuses connections, the other a local file that does not exist.
 */
#include "net/ftp_utility.hpp"

#include "tests/net/local_ftp_server.hpp"
#include "tests/support/temp_folder.hpp"

#include <gtest/gtest.h>
#include <utime.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

namespace {
namespace fs = std::filesystem;
using Pellisk::FTPUtility;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    // A missing file also ends up as an empty string, so a comparison with non-empty content fails
    // on absence too.
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the content is on
    // disk before the caller goes on.
    std::ofstream(path, std::ios::binary) << content;
}

std::string Pattern(std::size_t size) {
    std::string data(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        // The i / 251 term shifts the sequence so it does not repeat every 256 bytes: byte 0 is 0,
        // but byte 256 is (1792 + 1) % 256 = 1. Byte 38 is 266 % 256 = 10, a line feed, and byte
        // 75 is 13, a carriage return, so a transfer that converts line ends changes the data.
        data[i] = static_cast<char>((i * 7 + i / 251) % 256);
    }
    return data;
}

class FtpTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!NetTest::LocalFtpServer::CanRun()) {
            // Skipping in SetUp also skips the test body, so the tests can use server and ftp
            // without a null check.
            GTEST_SKIP() << "starting a private vsftpd with a throwaway user needs root and "
                            "vsftpd (scripts/setup installs it)";
        }
        // The server comes first because it decides the user, password and port that the client is
        // built with.
        server = std::make_unique<NetTest::LocalFtpServer>();
        ftp = std::make_unique<FTPUtility>("127.0.0.1", server->User(), server->Password(),
                                           server->Port());
    }

    const std::filesystem::path& Home() const { return server->Home(); }

    // Declared before the client and therefore destroyed after it.
    std::unique_ptr<NetTest::LocalFtpServer> server;
    std::unique_ptr<FTPUtility> ftp;
    Engine::Testing::TempFolder local;
};

// Hello: upload a local file into a server folder, then read it back.
TEST_F(FtpTest, HelloUploadThenDownload) {
    WriteFile(local.Path() / "report.txt", "hello over ftp\n");
    ftp->MakeDir("inbox");
    ASSERT_TRUE(ftp->Upload("inbox", (local.Path() / "report.txt").string())) << ftp->LastError();
    EXPECT_EQ(ReadAll(Home() / "inbox" / "report.txt"), "hello over ftp\n");

    ASSERT_TRUE(ftp->Download((local.Path() / "copy.txt").string(), "inbox/report.txt"));
    EXPECT_EQ(ReadAll(local.Path() / "copy.txt"), "hello over ftp\n");
}

TEST_F(FtpTest, UploadKeepsBinaryContentExactly) {
    const std::string data = Pattern(70000);
    WriteFile(local.Path() / "blob.bin", data);
    // An empty remote folder means the login folder, and the file keeps its local name there.
    ASSERT_TRUE(ftp->Upload("", (local.Path() / "blob.bin").string())) << ftp->LastError();
    EXPECT_EQ(ReadAll(Home() / "blob.bin"), data);
}

TEST_F(FtpTest, DownloadRaisesBlockSizesThatSumToTheFile) {
    // 20603 bytes is not a multiple of 2048, so at least one block has to be shorter than the
    // limit.
    const std::string data = Pattern(10 * 2048 + 123);
    WriteFile(Home() / "data" / "big.bin", data);
    for (bool passive : {true, false}) {
        SCOPED_TRACE(passive ? "passive" : "active");
        // In passive mode the client opens the data connection, in active mode the server connects
        // back. Both paths must give the same file and events.
        ftp->usePassive = passive;
        std::vector<std::int64_t> totals;
        std::vector<std::int32_t> blocks;
        const auto totalId =
            ftp->ftpDNTotalSizeEvt.Add([&](std::int64_t n) { totals.push_back(n); });
        const auto blockId = ftp->ftpDNRcvSizeEvt.Add([&](std::int32_t n) { blocks.push_back(n); });
        // The local folder does not exist yet: the download creates it.
        const fs::path target = local.Path() / (passive ? "p" : "a") / "nested" / "big.bin";

        ASSERT_TRUE(ftp->Download(target.string(), "data/big.bin")) << ftp->LastError();
        // The handlers refer to this iteration's vectors while the client lives on, so they are
        // removed before the vectors go out of scope.
        ftp->ftpDNTotalSizeEvt.Remove(totalId);
        ftp->ftpDNRcvSizeEvt.Remove(blockId);

        EXPECT_EQ(ReadAll(target), data);
        EXPECT_EQ(totals, (std::vector<std::int64_t>{static_cast<std::int64_t>(data.size())}));
        ASSERT_FALSE(blocks.empty());
        EXPECT_LE(*std::max_element(blocks.begin(), blocks.end()), 2048);
        std::int64_t sum = 0;
        for (auto b : blocks) {
            sum += b;
        }
        EXPECT_EQ(sum, static_cast<std::int64_t>(data.size()));
    }
}

TEST_F(FtpTest, FailedDownloadKeepsTheExistingLocalFile) {
    const fs::path target = local.Path() / "keep.txt";
    WriteFile(target, "precious");
    EXPECT_FALSE(ftp->Download(target.string(), "no-such-file.txt"));
    EXPECT_FALSE(ftp->LastError().empty());
    EXPECT_EQ(ReadAll(target), "precious");
    EXPECT_FALSE(fs::exists(target.string() + ".part"));
}

TEST_F(FtpTest, ListsNamesAndDetails) {
    WriteFile(Home() / "docs" / "a.txt", "a");
    WriteFile(Home() / "docs" / "b.txt", "bb");

    auto names = ftp->GetFileList("docs");
    ASSERT_TRUE(names.has_value()) << ftp->LastError();
    std::sort(names->begin(), names->end());
    EXPECT_EQ(*names, (std::vector<std::string>{"a.txt", "b.txt"}));

    const std::vector<std::string> details = ftp->GetFilesDetailList("docs");
    auto mentions = [&](const std::string& name) {
        return std::any_of(details.begin(), details.end(), [&](const std::string& line) {
            // The space before the name stops a longer name from matching: a line ending in
            // "aa.txt" does not count as "a.txt".
            return line.size() > name.size() && line.ends_with(" " + name);
        });
    };
    EXPECT_TRUE(mentions("a.txt") && mentions("b.txt")) << ::testing::PrintToString(details);
}

TEST_F(FtpTest, EmptyOrMissingFolderGivesNoNames) {
    fs::create_directories(Home() / "empty");
    // An existing but empty folder gives nullopt just as a missing one does, so the result alone
    // cannot tell them apart.
    EXPECT_EQ(ftp->GetFileList("empty"), std::nullopt);
    EXPECT_EQ(ftp->GetFileList("missing"), std::nullopt);
    EXPECT_TRUE(ftp->GetFilesDetailList("missing").empty());
}

TEST_F(FtpTest, SizeAndModificationTime) {
    WriteFile(Home() / "sized.bin", Pattern(4321));
    const std::time_t stamp = 1700000000;  // 2023-11-14 22:13:20 UTC
    utimbuf times{stamp, stamp};
    ASSERT_EQ(utime((Home() / "sized.bin").c_str(), &times), 0);

    ::testing::internal::CaptureStdout();
    EXPECT_EQ(ftp->GetFileSize("sized.bin"), 4321);
    std::chrono::system_clock::time_point dt;
    ASSERT_TRUE(ftp->GetFilesInfo("sized.bin", dt)) << ftp->LastError();
    EXPECT_EQ(std::chrono::system_clock::to_time_t(dt), stamp);
    // The server's answers are not echoed on the program's output.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

    // A missing file reports size 0 rather than an error value, so 0 does not prove that the file
    // exists.
    EXPECT_EQ(ftp->GetFileSize("absent.bin"), 0);
    EXPECT_FALSE(ftp->GetFilesInfo("absent.bin", dt));
}

TEST_F(FtpTest, RenameMakeDirAndDelete) {
    WriteFile(Home() / "old.txt", "content");
    ftp->Rename("old.txt", "new.txt");
    EXPECT_FALSE(fs::exists(Home() / "old.txt"));
    EXPECT_EQ(ReadAll(Home() / "new.txt"), "content");

    ftp->MakeDir("made");
    EXPECT_TRUE(fs::is_directory(Home() / "made"));

    ftp->DeleteFTP("new.txt");
    EXPECT_FALSE(fs::exists(Home() / "new.txt"));

    // Failures are quiet but described.
    ftp->DeleteFTP("new.txt");
    EXPECT_FALSE(ftp->LastError().empty());
}

TEST_F(FtpTest, NamesCannotSmuggleExtraCommands) {
    WriteFile(Home() / "keep.txt", "stay");
    // FTP commands end at a line break, so a name sent unchanged would carry a second command that
    // deletes keep.txt.
    ftp->DeleteFTP("x\r\nDELE keep.txt");
    // The old name is valid here, which leaves the line break in the new name as the only reason
    // to refuse.
    ftp->Rename("keep.txt", "y\r\nDELE keep.txt");
    EXPECT_EQ(ReadAll(Home() / "keep.txt"), "stay");
    EXPECT_NE(ftp->LastError().find("line break"), std::string::npos);
}

TEST_F(FtpTest, WrongPasswordFailsWithoutShowingIt) {
    WriteFile(local.Path() / "f.txt", "x");
    const std::string wrong = "not-" + server->Password();
    FTPUtility intruder("127.0.0.1", server->User(), wrong, server->Port());
    EXPECT_FALSE(intruder.Upload("", (local.Path() / "f.txt").string()));
    EXPECT_FALSE(intruder.LastError().empty());
    EXPECT_EQ(intruder.LastError().find(wrong), std::string::npos);
    EXPECT_FALSE(fs::exists(Home() / "f.txt"));
}

TEST(FtpUnreachable, EveryOperationFailsQuietly) {
    Engine::Testing::TempFolder local;
    std::ofstream(local.Path() / "f.txt") << "x";
    const NetTest::RefusingLoopbackPort refusing;
    FTPUtility ftp("127.0.0.1", "user", "pw", std::to_string(refusing.Port()));
    std::chrono::system_clock::time_point dt;
    // The last three calls return nothing, so for them this block checks only that no exception
    // escapes.
    EXPECT_NO_THROW({
        EXPECT_FALSE(ftp.Upload("", (local.Path() / "f.txt").string()));
        EXPECT_FALSE(ftp.Download((local.Path() / "g.txt").string(), "g.txt"));
        EXPECT_FALSE(ftp.GetFilesInfo("f.txt", dt));
        EXPECT_EQ(ftp.GetFileSize("f.txt"), 0);
        EXPECT_EQ(ftp.GetFileList(""), std::nullopt);
        EXPECT_TRUE(ftp.GetFilesDetailList("").empty());
        ftp.DeleteFTP("f.txt");
        ftp.Rename("f.txt", "g.txt");
        ftp.MakeDir("d");
    });
    EXPECT_FALSE(ftp.LastError().empty());
}

TEST(FtpUpload, MissingLocalFileFails) {
    FTPUtility ftp("127.0.0.1", "user", "pw", "21");
    EXPECT_FALSE(ftp.Upload("", "/nonexistent/file.txt"));
    // The error must name the local path, so the outcome may not depend on whether something
    // listens on port 21.
    EXPECT_NE(ftp.LastError().find("/nonexistent/file.txt"), std::string::npos);
}

}  // namespace
