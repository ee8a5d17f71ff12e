/*
 * Starts other programs with posix_spawnp and collects how they ended. A ChildProcess and
 * RunCommand each build a list of file actions for the child's descriptors and hand it to Spawn,
 * which adds the merged environment. After that a ChildProcess is polled through Reap, with its
 * output in a log file, while RunCommand reads a pipe to its end and then waits. In a
 * ChildProcess, pid_ is the state the methods share: it holds the child's id until the child is
 * reaped and -1 from then on.
 */
#include "tests/app/windowed/child_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace WindowedTest {

namespace {

// The test's environment with `extra` (NAME=value) put over it.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& extra) {
    // The entries of `extra` go in first, and an inherited entry is added when no name there
    // equals its own. With DISPLAY=:5 in `extra` and DISPLAY=:0 inherited, the child gets
    // DISPLAY=:5 alone.
    std::vector<std::string> merged = extra;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string line = *entry;
        const std::string name = line.substr(0, line.find('='));
        bool replaced = false;
        for (const std::string& over : extra) {
            replaced = replaced || over.substr(0, over.find('=')) == name;
        }
        if (!replaced) {
            merged.push_back(line);
        }
    }
    return merged;
}

// The pointers lead into the strings' own buffers, so `strings` must outlive them and stay
// unchanged. The null at the end is how the spawn call finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string& s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Takes over `actions`: they are destroyed here on success and on failure, so a caller must not
// destroy them again.
int Spawn(std::vector<std::string> argv, const std::vector<std::string>& env,
          posix_spawn_file_actions_t& actions) {
    std::vector<std::string> environment = MergedEnvironment(env);
    int pid = -1;
    // posix_spawnp returns the error number itself, which is why the message uses it and not
    // errno. Both temporary pointer lists live until this whole statement ends, so they outlast
    // the call.
    const int failed = posix_spawnp(&pid, argv.front().c_str(), &actions, nullptr,
                                    Pointers(argv).data(), Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        throw std::runtime_error("cannot start " + argv.front() + ": error " +
                                 std::to_string(failed));
    }
    return pid;
}

// The sign tells the two endings apart: exit(3) gives 3, an end by SIGKILL gives -9.
int CodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& env, const std::filesystem::path& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order they were added, so standard output is already the log here
    // and standard error joins it at the same file offset.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_ = Spawn(argv, env, actions);
}

ChildProcess::~ChildProcess() {
    Stop();
}

// Returns true once there is no child left to wait for, also on later calls. Clearing pid_ matters
// because the system may give a reaped id to another process, which a later kill would then hit.
bool ChildProcess::Reap(bool wait) {
    if (pid_ < 0) {
        return true;
    }
    int status = 0;
    const int done = waitpid(pid_, &status, wait ? 0 : WNOHANG);
    if (done == pid_) {
        exitCode_ = CodeOf(status);
        pid_ = -1;
        return true;
    }
    return false;
}

bool ChildProcess::Running() {
    return !Reap(false);
}

// Each Running() call also reaps, so the loops end soon after the child does and exitCode_ is set
// by then. With no patience a running child gets SIGTERM at once; if it lasts 30 more seconds,
// SIGKILL follows and the wait blocks. Calling it again returns the stored code.
int ChildProcess::Stop(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (Running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (Running()) {
        kill(pid_, SIGTERM);
        const auto hard = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Running() && std::chrono::steady_clock::now() < hard) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (pid_ >= 0) {
            kill(pid_, SIGKILL);
            Reap(true);
        }
    }
    return exitCode_;
}

std::string RunCommand(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                       int& code) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        throw std::runtime_error("cannot make a pipe for " + argv.front());
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    const int pid = Spawn(argv, env, actions);
    // The parent's copy of the write end must go, or the read loop below would never see the end
    // of the output.
    close(pipeEnds[1]);
    std::string output;
    std::array<char, 4096> buffer{};
    for (ssize_t n; (n = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;) {
        output.append(buffer.data(), static_cast<size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    // Waiting comes after reading: a child that fills the pipe blocks until someone reads, so the
    // other order could hang.
    waitpid(pid, &status, 0);
    code = CodeOf(status);
    return output;
}

bool Installed(const std::string& program) {
    int code = 0;
    // The name reaches the script as $0 and not as part of its text, so spaces or quotes in it
    // need no escaping.
    RunCommand({"sh", "-c", "command -v \"$0\" >/dev/null", program}, {}, code);
    return code == 0;
}

}  // namespace WindowedTest
