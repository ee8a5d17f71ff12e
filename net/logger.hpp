#pragma once

#include <any>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace Vorel {

// Copies the process's console lines into rolling log files:
//   <program folder>/Log/<process>/<YYYY-MM-DD>/<process>_<HH>-<MM>-<pid>.xml
// Each timer callback opens (or continues) the file of the current minute.
class Logger {
public:
    // Local calendar time of "now"; tests inject their own.
    using LocalClock = std::function<std::tm()>;

    // The process-wide instance, created on first use.
    static Logger& Instance();
    static void Init();
    // Stops the instance's timer when it was started; no further callbacks follow.
    static void Dispose();

    // programPath: the running program; its folder holds "Log", its stem names the files.
    explicit Logger(std::filesystem::path programPath = RunningProgram(),
                    LocalClock clock = SystemLocalTime);
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    // Rolls the output to the file of the current minute. The state is not used.
    void OnTimer(const std::any& stateInfo = {});

    // Calls OnTimer at once and then every period on a timer thread.
    void StartTimer(std::chrono::milliseconds period);
    void StopTimer();
    bool TimerStarted() const;

    // The file that console lines go to now; empty before the first callback.
    std::filesystem::path CurrentFile() const;

    static std::filesystem::path FileFor(const std::filesystem::path& programPath,
                                         const std::tm& local, long processId);
    static std::filesystem::path RunningProgram();
    static std::tm SystemLocalTime();

private:
    void WriteLine(std::string_view line);
    void TimerLoop(std::chrono::milliseconds period);

    std::filesystem::path programPath_;
    LocalClock clock_;
    int sinkId_;

    mutable std::mutex writerMutex_;
    std::unique_ptr<std::ofstream> writer;
    std::filesystem::path currentFile_;

    mutable std::mutex timerMutex_;
    std::condition_variable timerWake_;
    bool timerStop_ = false;
    std::thread timer;
};

}  // namespace Vorel
