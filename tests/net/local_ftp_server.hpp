#pragma once

#include "tests/net/free_port.hpp"
#include "tests/support/temp_folder.hpp"

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace NetTest {

// A vsftpd on a free loopback port with its own generated configuration and a throwaway
// system user (random password, home in a temporary folder). The server stops and the
// user is deleted with the object. Needs root, as CI has.
class LocalFtpServer {
public:
    LocalFtpServer();
    ~LocalFtpServer();
    LocalFtpServer(const LocalFtpServer&) = delete;
    LocalFtpServer& operator=(const LocalFtpServer&) = delete;

    static bool CanRun();

    const std::string& Port() const { return port_; }
    const std::string& User() const { return user_; }
    const std::string& Password() const { return password_; }
    // The user's home folder (the FTP root) on this machine's disk.
    const std::filesystem::path& Home() const { return home_; }

private:
    void CreateUser();
    bool TryStart(int port);

    Engine::Testing::TempFolder folder_;
    std::filesystem::path home_;
    std::string user_;
    std::string password_;
    std::string port_;
    bool userCreated_ = false;
    pid_t server_ = -1;
};

}  // namespace NetTest
