/*
 * Receives log lines through a sink and appends them to the file that OnTimer opened last; lines
 * that come before the first OnTimer are dropped. A timer thread can call OnTimer periodically.
 * writerMutex_ guards the stream and its path, timerMutex_ the thread and its stop flag.
 */
#include "net/logger.hpp"

#include "platform/log/log.hpp"

#include <unistd.h>

#include <cstdio>
#include <system_error>

namespace Vorel {
namespace fs = std::filesystem;

namespace {

// Pads with zeros, so 7 at width 2 gives "07".
std::string Digits(int value, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

}  // namespace

Logger& Logger::Instance() {
    static Logger logger;
    return logger;
}

void Logger::Init() {
    Instance();
}

// Only the timer ends; the sink keeps writing to the current file.
void Logger::Dispose() {
    Instance().StopTimer();
}

Logger::Logger(fs::path programPath, LocalClock clock)
    : programPath_(std::move(programPath)), clock_(std::move(clock)) {
    // The sink captures this, so the destructor must remove it.
    sinkId_ =
        Engine::Log::AddSink([this](Engine::LogLevel, std::string_view line) { WriteLine(line); });
}

Logger::~Logger() {
    // The timer goes first, since its callback uses the members.
    StopTimer();
    Engine::Log::RemoveSink(sinkId_);
}

fs::path Logger::RunningProgram() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() / "program" : exe;
}

std::tm Logger::SystemLocalTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// Hour 7, minute 9, process 42 and program "tool" give "tool_07-09-42.xml".
fs::path Logger::FileFor(const fs::path& programPath, const std::tm& local, long processId) {
    const std::string process = programPath.stem().string();
    const std::string day = Digits(local.tm_year + 1900, 4) + "-" + Digits(local.tm_mon + 1, 2) +
                            "-" + Digits(local.tm_mday, 2);
    const std::string file = process + "_" + Digits(local.tm_hour, 2) + "-" +
                             Digits(local.tm_min, 2) + "-" + std::to_string(processId) + ".xml";
    return programPath.parent_path() / "Log" / process / day / file;
}

void Logger::OnTimer(const std::any&) {
    const fs::path path = FileFor(programPath_, clock_(), static_cast<long>(getpid()));
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // Append mode keeps earlier lines when two callbacks fall in the same minute.
    auto next = std::make_unique<std::ofstream>(path, std::ios::app);
    if (error || !*next) {
        // Logged without writerMutex_, because the line can return through the sink to WriteLine,
        // which locks it.
        Engine::Log::Error("Logger: cannot open the log file " + path.string() + " (" +
                           (error ? error.message() : "open failed") +
                           "); console lines stay in the previous file. Check that the folder "
                           "is writable.");
        return;
    }
    // Declared outside the lock so that the old file closes after its release.
    std::unique_ptr<std::ofstream> previous;
    {
        std::lock_guard lock(writerMutex_);
        previous = std::move(writer);
        writer = std::move(next);
        currentFile_ = path;
    }
}

void Logger::WriteLine(std::string_view line) {
    std::lock_guard lock(writerMutex_);
    if (writer) {
        *writer << line << '\n';
        writer->flush();
    }
}

fs::path Logger::CurrentFile() const {
    std::lock_guard lock(writerMutex_);
    return currentFile_;
}

void Logger::StartTimer(std::chrono::milliseconds period) {
    // Assigning over a running std::thread would terminate the process.
    StopTimer();
    std::lock_guard lock(timerMutex_);
    timerStop_ = false;
    timer = std::thread([this, period] { TimerLoop(period); });
}

// Joins outside the lock, because TimerLoop needs timerMutex_ to finish. It must not be called
// from the timer thread, which cannot join itself.
void Logger::StopTimer() {
    std::thread stopping;
    {
        std::lock_guard lock(timerMutex_);
        timerStop_ = true;
        stopping = std::move(timer);
    }
    timerWake_.notify_all();
    if (stopping.joinable()) {
        stopping.join();
    }
}

bool Logger::TimerStarted() const {
    std::lock_guard lock(timerMutex_);
    return timer.joinable();
}

void Logger::TimerLoop(std::chrono::milliseconds period) {
    std::unique_lock lock(timerMutex_);
    while (!timerStop_) {
        lock.unlock();
        OnTimer();
        lock.lock();
        // The predicate also catches a stop requested while OnTimer ran unlocked.
        timerWake_.wait_for(lock, period, [this] { return timerStop_; });
    }
}

}  // namespace Vorel
