/*
 * Writes a plain-text report from the live save record, followed by the counters of the scripted
 * player if the scene has one. Without a record the report ends after the game time, so the
 * station and player lines are both left out.
 */
#include "app/autoplay/autoplay_summary.hpp"

#include <ostream>

#include "app/autoplay/auto_player.hpp"
#include "app/autoplay/station_choice.hpp"
#include "game/bonus/office_fields.hpp"
#include "game/economy/coin_format.hpp"
#include "game/economy/save_access.hpp"
#include "platform/core/scene.hpp"

namespace Tycoon::AutoPlay {

namespace {

void PrintStations(SaveData& record, std::ostream& out) {
    out << "  stations:";
    for (int station = 0; station < kStations; ++station) {
        const std::int32_t level = StepLevel(record, station)->Value();
        // Stations count from 0 here but print from 1. The bar goes before stations 4 and 7, which
        // splits the nine into groups of three.
        out << (station % 3 == 0 && station > 0 ? " |" : "") << " " << station + 1 << ":";
        if (level < 0) {
            out << "closed";
        } else {
            // Stored levels start at 0 for a station that has just opened, so 0 prints as Lv.1.
            out << "Lv." << level + 1;
        }
    }
    out << "\n";
}

void PrintStats(const AutoPlayStats& stats, std::ostream& out) {
    out << "  player: " << stats.openings << " stations opened, " << stats.levelUps
        << " level-ups, " << stats.boostTaps << " boost taps, " << stats.freeCoins
        << " free coins, " << stats.droneTaps << " drone taps, " << stats.boxTaps << " box taps, "
        << stats.boxesOpened << " bonus boxes opened, " << stats.variantsChosen
        << " variants chosen\n";
}

}  // namespace

void PrintSummary(const Engine::Scene& scene, double gameSeconds, std::ostream& out) {
    out << "autoplay summary\n";
    // The cast drops the fraction: 59.9 prints as 59.
    out << "  game time: " << static_cast<long long>(gameSeconds) << " s\n";
    SaveData* record = LiveRecord();
    if (record == nullptr) {
        out << "  no save record in this scene\n";
        return;
    }
    out << "  coins: " << FormatCoins(record->Coin.Value()) << "\n";
    out << "  cars served: " << record->Car.Value() << "\n";
    PrintStations(*record, out);
    out << "  unlock levels:";
    for (const auto unlock : kOfficeUnlock) {
        out << " " << (record->*unlock).Value();
    }
    out << "\n  best prices: " << record->BestPrice.Value() << "\n";
    if (const auto* player = scene.FindComponent<AutoPlayer>()) {
        PrintStats(player->Stats(), out);
    }
}

}  // namespace Tycoon::AutoPlay
