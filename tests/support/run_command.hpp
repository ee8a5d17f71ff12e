#pragma once

#include <string>

namespace Engine::Testing {

struct CommandResult {
    // The exit code, or -1 when the command could not start or did not exit normally.
    int status = -1;
    std::string output;
};

// Runs `command` through the shell and returns its standard output and exit code. A command
// that cannot start fails the test.
CommandResult RunCommand(const std::string& command);

}  // namespace Engine::Testing
