#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/component.hpp"

namespace Tycoon::AutoPlay {

inline constexpr const char* kMinutesFile = "minutes.csv";
inline constexpr const char* kEventsFile = "events.csv";

// Writes how a run plays into a folder, for the balance lab:
// - minutes.csv, one row at the start and one every game minute: the coins, the coins
//   earned in that minute by source (cars, free coins, bonus-box prizes, delivery boxes),
//   cars served, stations open, each station's level and processing time, the office
//   unlock levels and the best prices found;
// - events.csv, one row per event: the press of start, each opening and level-up with its
//   price and the processing time before and after, each best-price find.
// Every row is flushed as it is written, so a run cut short keeps what it played. When a
// file cannot be written (a full disk), recording stops and the game is asked to quit.
class PlayRecorder : public Engine::Component {
public:
    explicit PlayRecorder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // What could not be written, naming the file; empty while the record is whole.
    const std::string& Failure() const { return failure_; }

protected:
    void OnFirstRun() override;
    void OnFrame() override;

private:
    struct Earned {
        std::int64_t cars = 0;
        std::int64_t freeCoins = 0;
        std::int64_t bonusBoxes = 0;
        std::int64_t deliveryBoxes = 0;
    };

    void SubscribeIncome();
    void SubscribeLevels();
    void OnLevel(int station, std::int32_t level);
    void WriteMinute();
    void WriteEvent(const char* event, int station, std::int64_t price, std::int32_t level,
                    std::int32_t timeBefore, std::int32_t timeAfter);
    // False, after noting the failure and asking the game to quit, when `stream` failed.
    bool Written(const std::ofstream& stream, const char* file);

    std::filesystem::path folder_;
    std::ofstream minutes_;
    std::ofstream events_;
    Earned earned_;
    std::int64_t nextMinute_ = 0;
    bool started_ = false;
    std::array<std::int32_t, 9> levels_{};
    std::int32_t bestPrices_ = 0;
    std::int32_t freeClaims_ = 0;
    std::string failure_;
};

// Adds a recorder writing into `folder` (created when missing) to a built scene; nullptr
// when the folder cannot be written.
PlayRecorder* AttachPlayRecorder(Engine::Scene& scene, const std::filesystem::path& folder);

}  // namespace Tycoon::AutoPlay
