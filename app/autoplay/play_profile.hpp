#pragma once

#include <optional>
#include <string_view>

namespace Tycoon::AutoPlay {

// How often the scripted player is at the game.
// - Active: plays all the time.
// - Casual: plays as the active player for the first minute of every ten and leaves the
//   game running in between.
// - Idle: checks in for the first minute of every hour, buys what it can and never boosts.
enum class PlayProfile { Active, Casual, Idle };

// Whether a player of `profile` is at the game `gameSeconds` after the run started.
bool Playing(PlayProfile profile, double gameSeconds);

// Whether a player of `profile` taps the boost meter while playing.
bool Boosts(PlayProfile profile);

// "active", "casual" or "idle"; nothing for another name.
std::optional<PlayProfile> ParsePlayProfile(std::string_view name);
std::string_view PlayProfileName(PlayProfile profile);

}  // namespace Tycoon::AutoPlay
