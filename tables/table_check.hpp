#pragma once

#include <string>
#include <vector>

namespace TBL::DriveUnit {

// The rows the game expects of the loaded tables and does not find, and the values it
// cannot use, one line each; empty when the tables are complete:
// - Base: stations 1 to 9, each of type 1, 2 or 3;
// - Type1 to Type3: every level from key 0 (the opening price) up to the last level,
//   with at least level 0 (key 1);
// - Upgrade: keys 0 to the highest office unlock level + 1, the highest unlock level
//   being the most BestPrice finds one office gets;
// - Bonus: boxes 1 to 6, with thresholds coin01 <= coin02 <= coin03 <= coin04;
// - BestPrice: finds 1 to 17.
std::vector<std::string> CheckTables();

}  // namespace TBL::DriveUnit
