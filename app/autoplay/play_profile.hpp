#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tycoon::AutoPlay {

// How often the scripted player is at the game.
// - Active: plays all the time.
// - Casual: plays as the active player for a minute about every ten and leaves the game
//   running in between.
// - Idle: checks in for a minute about every hour, buys what it can and never boosts.
// The first visit starts the run; each later one starts within a sixth of the period
// before or after its round time, drawn from the run's seed, as people are not punctual.
enum class PlayProfile { Active, Casual, Idle };

// Game seconds at which visit `visit` (0 = the first, at the start) of a player of
// `profile` begins; the active player's one visit lasts the whole run.
double VisitStart(PlayProfile profile, std::uint32_t seed, std::int64_t visit);

// Whether a player of `profile` is at the game `gameSeconds` after the run started.
bool Playing(PlayProfile profile, std::uint32_t seed, double gameSeconds);

// Whether a player of `profile` taps the boost meter while playing.
bool Boosts(PlayProfile profile);

// "active", "casual" or "idle"; nothing for another name.
std::optional<PlayProfile> ParsePlayProfile(std::string_view name);
std::string_view PlayProfileName(PlayProfile profile);

}  // namespace Tycoon::AutoPlay
