/*
 * Runs a real vsftpd for as long as one object lives. Construction opens up the temporary folder,
 * creates a throwaway system user who owns a home in it, then writes a configuration and starts
 * the server, moving on to another attempt when a port does not work out. Outside programs go
 * through one spawn helper, and a thin wrapper waits for those that finish by themselves. The
 * server's process id doubles as its group id, and both the shutdown and a failed start rely on
 * that. Destruction runs the other way round: the server first, then its user.
 */
#include "tests/net/local_ftp_server.hpp"

#include <arpa/inet.h>
#include <crypt.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace NetTest {
namespace fs = std::filesystem;

namespace {

constexpr const char* kServerProgram = "/usr/sbin/vsftpd";
constexpr const char* kUserPrefix = "tycftp";

// Each character carries 4 random bits, so the 20 characters of the password hold 80. Hex digits
// are also valid in a crypt salt, which the other caller needs.
std::string RandomHex(std::size_t length) {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        text += "0123456789abcdef"[digit(device)];
    }
    return text;
}

// Starts args[0], which must be a full path since PATH is not searched, with its output discarded.
// The caller has to collect the returned process with waitpid.
pid_t Spawn(const std::vector<std::string>& args, bool ownGroup) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& arg : args) {
        // These pointers borrow the strings of args, which stay alive until posix_spawn has
        // returned.
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (ownGroup) {
        // Group 0 makes the child the leader of a new group numbered like its own pid, so one
        // kill(-pid) also reaches the processes it forks.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
    }
    pid_t pid = -1;
    const int error = posix_spawn(&pid, argv[0], &files, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    // posix_spawn returns the error number itself, so errno is not consulted.
    if (error != 0) {
        throw std::runtime_error("cannot start " + args[0] + " (" + std::strerror(error) +
                                 "); run scripts/setup to install it");
    }
    return pid;
}

bool Run(const std::vector<std::string>& args) {
    // If waitpid fails, -1 stays in place and does not read as a normal exit, so the result is
    // false.
    int status = -1;
    const pid_t pid = Spawn(args, false);
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A single probe: true once something listens on the port, false when the connection is refused.
bool Accepts(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

// Users of earlier runs whose process died before cleaning up ("tycftp<pid>").
void RemoveAbandonedUsers() {
    std::vector<std::string> abandoned;
    setpwent();
    while (const passwd* entry = getpwent()) {
        // getpwent may reuse its buffer on the next call, hence the copy. Removal waits until
        // endpwent, because userdel changes the database being walked here.
        const std::string name = entry->pw_name;
        if (name.rfind(kUserPrefix, 0) != 0) {
            continue;
        }
        const std::string digits = name.substr(std::strlen(kUserPrefix));
        // For "tycftp123" this asks about process 123. Signal 0 delivers nothing, and ESRCH means
        // no such process exists, so the user of a run that is still going stays.
        if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos &&
            kill(static_cast<pid_t>(std::stol(digits)), 0) != 0 && errno == ESRCH) {
            abandoned.push_back(name);
        }
    }
    endpwent();
    for (const std::string& name : abandoned) {
        Run({"/usr/sbin/userdel", name});
    }
}

}  // namespace

bool LocalFtpServer::CanRun() {
    // Creating users and handing over the home folder both need root.
    return geteuid() == 0 && access(kServerProgram, X_OK) == 0;
}

LocalFtpServer::LocalFtpServer()
    : home_(folder_.Path() / "home"),
      user_(kUserPrefix + std::to_string(getpid())),
      password_(RandomHex(20)) {
    // The server's own user must reach its home below the private temporary folder.
    fs::permissions(folder_.Path(), fs::perms::owner_all | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read |
                                        fs::perms::others_exec);
    fs::create_directories(home_);
    fs::create_directories(folder_.Path() / "empty");
    CreateUser();
    // A port that was free when picked can be taken before vsftpd binds it, so a failed start asks
    // for a port again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (TryStart(FreeLoopbackPort())) {
            return;
        }
    }
    throw std::runtime_error("vsftpd did not start on a loopback port after 5 attempts");
}

LocalFtpServer::~LocalFtpServer() {
    // Without a server the value is -1, and kill(-server_) would then signal process 1.
    if (server_ > 0) {
        kill(-server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
    if (!userCreated_) {
        return;
    }
    try {
        // The server is stopped by now, as userdel can refuse a user who still has running
        // processes. Run throws when the program cannot be started, and an exception leaving a
        // destructor would end the test program.
        Run({"/usr/sbin/userdel", user_});
    } catch (const std::exception& error) {
        std::cerr << "local FTP server: the test user " << user_
                  << " was not removed (userdel failed: " << error.what() << ")\n";
    }
}

void LocalFtpServer::CreateUser() {
    RemoveAbandonedUsers();
    auto data = std::make_unique<crypt_data>();
    const std::string salt = "$6$" + RandomHex(16);
    // useradd expects the hashed form, not the password. The result points into data, which
    // therefore has to live until useradd has run.
    const char* hash = crypt_r(password_.c_str(), salt.c_str(), data.get());
    // crypt_r reports failure either as null or as a string that begins with '*'.
    if (hash == nullptr || hash[0] == '*') {
        throw std::runtime_error("cannot hash the FTP test password");
    }
    userCreated_ = Run({"/usr/sbin/useradd", "--no-create-home", "--home-dir", home_.string(),
                        "--shell", "/usr/sbin/nologin", "--password", hash, user_});
    // useradd picked the ids, so they are looked up before the home folder is given to the user.
    const passwd* entry = getpwnam(user_.c_str());
    if (!userCreated_ || entry == nullptr || chown(home_.c_str(), entry->pw_uid, entry->pw_gid)) {
        throw std::runtime_error("cannot create the throwaway FTP user " + user_);
    }
}

bool LocalFtpServer::TryStart(int port) {
    const fs::path config = folder_.Path() / "vsftpd.conf";
    // The PAM service name is one without a file of its own, so the system's default
    // rules apply: password check only, no shell or ftpusers lists.
    std::ofstream(config) << "listen=YES\nlisten_ipv6=NO\nlisten_address=127.0.0.1\n"
                          << "listen_port=" << port << "\n"
                          << "background=NO\nanonymous_enable=NO\nlocal_enable=YES\n"
                          << "write_enable=YES\nlocal_umask=022\nchroot_local_user=YES\n"
                          << "allow_writeable_chroot=YES\n"
                          << "secure_chroot_dir=" << (folder_.Path() / "empty").string() << "\n"
                          << "pam_service_name=tycoon-ftp-test\nseccomp_sandbox=NO\n"
                          << "pasv_enable=YES\npasv_min_port=40000\npasv_max_port=49999\n"
                          << "pasv_address=127.0.0.1\nport_enable=YES\nconnect_from_port_20=NO\n"
                          << "xferlog_enable=NO\nsyslog_enable=NO\nuserlist_enable=NO\n";
    // The configuration stream was a temporary, so the file is closed and complete here.
    // background=NO keeps vsftpd in the spawned process, which makes this pid the one to watch and
    // to signal.
    server_ = Spawn({kServerProgram, config.string()}, true);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (Accepts(port)) {
            port_ = std::to_string(port);
            return true;
        }
        // The server ended by itself, and this call has already collected it. The id is forgotten
        // so that it is not signalled later, when it may belong to another process.
        if (waitpid(server_, nullptr, WNOHANG) == server_) {
            server_ = -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Still not accepting after 10 seconds: the whole group is killed and collected before the
    // next attempt rewrites the configuration.
    kill(-server_, SIGKILL);
    waitpid(server_, nullptr, 0);
    server_ = -1;
    return false;
}

}  // namespace NetTest
