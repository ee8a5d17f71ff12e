#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace WindowedTest {

// A program started by the test and ended with it: output to a log file, extra
// environment on top of the test's own. Descriptors without close-on-exec stay open in it.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                 const std::filesystem::path& log);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Running();
    // Waits up to `patience` for the program to end by itself; then ends it. Returns its
    // exit code, or -signal when a signal ended it.
    int Stop(std::chrono::milliseconds patience = std::chrono::milliseconds(0));
    int ExitCode() const { return exitCode_; }

private:
    bool Reap(bool wait);

    int pid_ = -1;
    int exitCode_ = 0;
};

// Runs a short command to its end; returns its standard output, with its exit code in `code`.
std::string RunCommand(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                       int& code);

// True when the program is on the PATH.
bool Installed(const std::string& program);

}  // namespace WindowedTest
