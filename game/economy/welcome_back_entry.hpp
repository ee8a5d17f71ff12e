#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "game/economy/welcome_back.hpp"

namespace Tycoon {

// Wall-clock seconds since the Unix epoch: the system clock, or the source set last.
std::int64_t WallClockNow();
// Replaces the wall clock (a test that moves it); an empty source is the system clock.
void SetWallClock(std::function<std::int64_t()> source);

// The away entry (SaveManager::AWAY_DATA) as this run knows it: the value kept beside the
// record, else the stored one with its values brought into range (one warning line
// each); nothing when there is none or the text is not an away record.
std::optional<AwayRecord> LatestAway();

// Keeps `away` beside the record, so the next save writes it with the record in one
// store transaction. Its time never goes back before the entry's latest time: a clock
// set back cannot open an absence that was already paid.
void KeepAway(AwayRecord away);

}  // namespace Tycoon
