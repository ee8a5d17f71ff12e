#pragma once

#include <string>

#include "tools/art/canvas.hpp"
#include "tools/art/font.hpp"

namespace Art {

// A gold coin seen from the front, with a "$" stamped on it.
void DrawCoinFace(Canvas& canvas, const Font& font, Point center, float radius);
// A stack of `count` lying coins whose lowest coin sits at `base`.
void DrawCoinStack(Canvas& canvas, Point base, float radius, int count);

// The prize picture of a coin amount: a pile that grows with the amount, and the
// amount on a ribbon ("1,000$").
Canvas DrawCoinPrize(const Font& font, int amount, int sizePx);

// "#,##0" followed by "$", as the game writes coin amounts.
std::string CoinText(int amount);

}  // namespace Art
