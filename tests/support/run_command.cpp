/*
 * Starts a shell command with popen, drains its output until end of file, then collects its
 * status.
 */
#include "tests/support/run_command.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

namespace Engine::Testing {

CommandResult RunCommand(const std::string& command) {
    CommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot start " << command;
        return result;
    }
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        result.output += buffer;
    }
    const int status = pclose(pipe);
    // pclose gives a wait status, not an exit code: a shell that exits with 3 gives 3, one killed
    // by a signal gives -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace Engine::Testing
