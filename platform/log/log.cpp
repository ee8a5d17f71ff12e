/*
 * Keeps one process-wide log state and sends each accepted line to the echo stream and then to the
 * registered sinks. Writers, setters and sink registration take the same mutex, so lines come out
 * whole and one at a time.
 */
#include "platform/log/log.hpp"

#include "platform/log/console_stream.hpp"

#include <cstdio>
#include <map>
#include <mutex>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel level = LogLevel::Info;
    bool echo = true;
    ConsoleStream console = ConsoleStream::StandardOutput;
    int nextId = 1;
    std::map<int, Log::Sink> sinks;
};

// The state is built on first use, so logging already works from constructors of other static
// objects.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view line, bool console) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Console lines skip the threshold: with the level at Error, an Info console line still passes
    // and a plain Warning is dropped.
    if (!console && level < s.level) {
        return;
    }
    if (s.echo && console) {
        std::fprintf(s.console == ConsoleStream::StandardError ? stderr : stdout, "%.*s\n",
                     static_cast<int>(line.size()), line.data());
    } else if (s.echo) {
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LevelName(level).size()),
                     LevelName(level).data(), static_cast<int>(line.size()), line.data());
    }
    // Sinks run in id order while the mutex is held, so a sink must not call back into Log.
    for (auto& [id, sink] : s.sinks) {
        sink(level, line);
    }
}

void Log::SetLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().level = level;
}

LogLevel Log::Level() {
    std::lock_guard lock(State().mutex);
    return State().level;
}

void Log::SetEcho(bool on) {
    std::lock_guard lock(State().mutex);
    State().echo = on;
}

void SetConsoleStream(ConsoleStream stream) {
    std::lock_guard lock(State().mutex);
    State().console = stream;
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

// Waits for a running Write, so the sink is no longer in use on return; an unknown id changes
// nothing.
void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(id);
}

}  // namespace Engine
