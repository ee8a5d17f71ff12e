/*
 * Records a run as two CSV files. OnFirstRun opens them, writes the headers and subscribes to the
 * income sources and save values; the callbacks then add to earned_ or write event rows, and
 * OnFrame writes the minute rows. Each row goes through Written, which keeps the first failure in
 * failure_, and once that is set no more rows are started.
 */
#include "app/autoplay/play_record.hpp"

#include <system_error>

#include "app/autoplay/station_choice.hpp"
#include "game/bonus/bonus_manager.hpp"
#include "game/bonus/office_fields.hpp"
#include "game/economy/coin_get.hpp"
#include "game/economy/exit_title.hpp"
#include "game/economy/save_access.hpp"
#include "game/economy/station_levels.hpp"
#include "game/economy/ui_manager.hpp"
#include "platform/core/scene.hpp"
#include "platform/services/services.hpp"
#include "tables/table_manager.hpp"

namespace Tycoon::AutoPlay {

namespace {

constexpr double kMinute = 60.0;

std::int32_t StationType(int station) {
    // The table numbers stations from 1, the code from 0. A station without a row gets type 0.
    const auto base = TBL::TableManager::GetDriveUnit(station + 1);
    return base ? base->type : 0;
}

// The processing time of `station` at `level`; 0 while it is closed.
std::int32_t ProcessingTime(int station, std::int32_t level) {
    if (level < 0) {
        return 0;
    }
    // Level 0, a station just opened, reads its time from row 1, and a missing row counts as 0.
    const auto row = FindLevelRow(StationType(station), level + 1);
    return row ? row->time : 0;
}

// The price of the step from `level` to the next one.
std::int32_t StepPrice(int station, std::int32_t level) {
    // The price of a step is in the row one above the level it starts from: opening a closed
    // station (-1) reads row 0, and going from level 0 to 1 reads row 1.
    const auto row = FindLevelRow(StationType(station), level + 1);
    return row ? row->coin : 0;
}

}  // namespace

bool PlayRecorder::Written(const std::ofstream& stream, const char* file) {
    // After a failure in either file this returns false for both, even if the given stream is
    // still good.
    if (stream && failure_.empty()) {
        return true;
    }
    if (failure_.empty()) {
        failure_ = "cannot write the record file " + (folder_ / file).string() +
                   " (is the disk full?); the run stopped at game minute " +
                   std::to_string(nextMinute_);
        Engine::Services::App().Quit();
    }
    return false;
}

void PlayRecorder::OnFirstRun() {
    minutes_.open(folder_ / kMinutesFile);
    events_.open(folder_ / kEventsFile);
    if (!Written(minutes_, kMinutesFile) || !Written(events_, kEventsFile)) {
        return;
    }
    minutes_ << "minute,coins,earned_cars,earned_free_coins,earned_bonus_boxes,"
                "earned_delivery_boxes,cars_served,stations_open";
    // Adds level_1 to level_9 and then time_1 to time_9. WriteMinute must write its values in the
    // same order as these headers.
    for (const char* column : {"level_", "time_"}) {
        for (int station = 1; station <= kStations; ++station) {
            minutes_ << "," << column << station;
        }
    }
    minutes_ << ",unlock_1,unlock_2,unlock_3,best_prices\n";
    events_ << "seconds,event,station,price,level,time_before,time_after\n";
    SubscribeIncome();
    SubscribeLevels();
}

void PlayRecorder::SubscribeIncome() {
    for (const ExitTitle* label : GetScene().FindComponents<ExitTitle>(true)) {
        label->OnPaidAsStream()
            .Subscribe([this](std::int32_t coins) { earned_.cars += coins; })
            .TieTo(*this);
    }
    for (const CoinGet* popup : GetScene().FindComponents<CoinGet>(true)) {
        popup->OnCoinsAsStream()
            .Subscribe([this](std::int32_t coins) { earned_.deliveryBoxes += coins; })
            .TieTo(*this);
    }
    for (const BonusManager* bonus : GetScene().FindComponents<BonusManager>(true)) {
        bonus->OnCoinPrizeAsStream()
            .Subscribe([this](std::int32_t coins) { earned_.bonusBoxes += coins; })
            .TieTo(*this);
    }
    SaveData* record = LiveRecord();
    if (record == nullptr) {
        return;
    }
    // The free coins pay for the claim count before it rises.
    freeClaims_ = record->AdCount.Value();
    record->AdCount
        .Subscribe([this](std::int32_t count) {
            // Pays for each claim since the last known count. A rise from 2 to 4 adds the base
            // plus 2 steps and then the base plus 3 steps.
            for (; freeClaims_ < count; ++freeClaims_) {
                earned_.freeCoins +=
                    UiManager::kFreeCoinBase + std::int64_t{UiManager::kFreeCoinStep} * freeClaims_;
            }
            // The loop already ends here after a rise; this line matters when the count falls,
            // which adds no coins.
            freeClaims_ = count;
        })
        .TieTo(*this);
    bestPrices_ = record->BestPrice.Value();
    record->BestPrice
        .Subscribe([this](std::int32_t found) {
            // Only a rise makes a row, and the new count goes into the level column, since this
            // event has no station or price.
            if (found > bestPrices_) {
                WriteEvent("best_price", 0, 0, found, 0, 0);
            }
            bestPrices_ = found;
        })
        .TieTo(*this);
}

void PlayRecorder::SubscribeLevels() {
    SaveData* record = LiveRecord();
    if (record == nullptr) {
        return;
    }
    for (int station = 0; station < kStations; ++station) {
        // The starting level is stored before subscribing, so a callback that brings the same
        // level writes no row.
        levels_[static_cast<std::size_t>(station)] = StepLevel(*record, station)->Value();
        StepLevel(*record, station)
            ->Subscribe([this, station](std::int32_t level) { OnLevel(station, level); })
            .TieTo(*this);
    }
}

void PlayRecorder::OnLevel(int station, std::int32_t level) {
    std::int32_t& known = levels_[static_cast<std::size_t>(station)];
    // Writes one row per step, even if several levels arrive at once. From -1 to 1 it writes
    // "open" with level 1 and then "level_up" with level 2, because the file counts levels from 1.
    for (std::int32_t from = known; from < level; ++from) {
        WriteEvent(from < 0 ? "open" : "level_up", station + 1, StepPrice(station, from), from + 2,
                   ProcessingTime(station, from), ProcessingTime(station, from + 1));
    }
    // A drop in level writes nothing, but it becomes the base for the next rise.
    known = level;
}

void PlayRecorder::OnFrame() {
    if (!started_) {
        if (const auto* hub = GetScene().FindComponent<UiManager>(true); hub && hub->GameStart) {
            started_ = true;
            WriteEvent("start", 0, 0, 0, 0, 0);
        }
    }
    // The loop catches up when one frame crosses several minutes; the first of those rows then
    // takes all the earnings so far. Minute 0 is due on the first frame, and the tolerance absorbs
    // rounding in the clock.
    while (failure_.empty() &&
           Time().TimeSinceStart() + 1e-6 >= static_cast<double>(nextMinute_) * kMinute) {
        WriteMinute();
        ++nextMinute_;
    }
}

void PlayRecorder::WriteMinute() {
    SaveData* record = LiveRecord();
    if (record == nullptr) {
        // The caller still advances nextMinute_, so minutes without a save record are skipped and
        // not written later.
        return;
    }
    int open = 0;
    for (int station = 0; station < kStations; ++station) {
        open += StepLevel(*record, station)->Value() >= 0 ? 1 : 0;
    }
    minutes_ << nextMinute_ << "," << record->Coin.Value() << "," << earned_.cars << ","
             << earned_.freeCoins << "," << earned_.bonusBoxes << "," << earned_.deliveryBoxes
             << "," << record->Car.Value() << "," << open;
    for (int station = 0; station < kStations; ++station) {
        // Level columns hold 0 for a closed station and count from 1 for an open one.
        minutes_ << "," << StepLevel(*record, station)->Value() + 1;
    }
    for (int station = 0; station < kStations; ++station) {
        minutes_ << "," << ProcessingTime(station, StepLevel(*record, station)->Value());
    }
    for (const auto unlock : kOfficeUnlock) {
        minutes_ << "," << (record->*unlock).Value();
    }
    minutes_ << "," << record->BestPrice.Value() << std::endl;
    // The flush by std::endl comes first, so a failed write already shows in the stream when it is
    // tested.
    Written(minutes_, kMinutesFile);
    // Cleared after each row, so the next one holds only what was earned since.
    earned_ = {};
}

void PlayRecorder::WriteEvent(const char* event, int station, std::int64_t price,
                              std::int32_t level, std::int32_t timeBefore, std::int32_t timeAfter) {
    if (!failure_.empty()) {
        return;
    }
    events_ << Time().TimeSinceStart() << "," << event << "," << station << "," << price << ","
            << level << "," << timeBefore << "," << timeAfter << std::endl;
    Written(events_, kEventsFile);
}

PlayRecorder* AttachPlayRecorder(Engine::Scene& scene, const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // An existing folder is no error here. Whether the files can be opened in it shows only in
    // OnFirstRun, through Failure().
    if (error || !std::filesystem::is_directory(folder)) {
        return nullptr;
    }
    return &scene.CreateObject("PlayRecorder").AddComponent<PlayRecorder>(folder);
}

}  // namespace Tycoon::AutoPlay
