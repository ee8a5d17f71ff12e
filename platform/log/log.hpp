#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// Process-wide log. Game code writes debug lines; libraries write console lines.
// Lines below the threshold are dropped; every line reaches every sink.
// Safe to call from any thread.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    // The console of the libraries: always written, at info level.
    static void Console(std::string_view line) { Write(LogLevel::Info, line, true); }

    static void Write(LogLevel level, std::string_view line, bool console = false);

    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // Echo of lines (on by default): console lines to standard output, or where
    // SetConsoleStream sends them; every other line to standard error.
    static void SetEcho(bool on);

    // Adds a sink that sees every line at or above the threshold; returns its id.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    static std::string_view LevelName(LogLevel level);
};

// Adds a sink for the lifetime of this object.
class ScopedLogSink {
public:
    explicit ScopedLogSink(Log::Sink sink) : id_(Log::AddSink(std::move(sink))) {}
    ~ScopedLogSink() { Log::RemoveSink(id_); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    int id_;
};

}  // namespace Engine
