#pragma once

namespace WindowedTest {

// Widgets of the game's screens that more than one windowed test clicks or reads, by
// their path in the widget map.
inline constexpr const char* kStart = "Start button";
inline constexpr const char* kCoins = "Coins/Value";
inline constexpr const char* kFreeCoins = "Free coin button";
inline constexpr const char* kOpen = "Slot 2/Open button";
inline constexpr const char* kClosedCover = "Slot 2/Closed cover";
inline constexpr const char* kLeave = "Exit dialog/Card/Yes";

}  // namespace WindowedTest
