#pragma once

namespace Engine {

// Where console lines (Log::Console) are echoed: the process's standard output, or standard
// error for programs whose standard output is their data (the command-line tools).
enum class ConsoleStream { StandardOutput, StandardError };

void SetConsoleStream(ConsoleStream stream);

}  // namespace Engine
