#pragma once

#include <iosfwd>

namespace Engine {
class Scene;
}

namespace Tycoon::AutoPlay {

// The end-of-run report of a scripted run: the game time, the coins and cars of the save
// record, the nine station levels, the office unlock levels, the best prices found and
// what the player did.
void PrintSummary(const Engine::Scene& scene, double gameSeconds, std::ostream& out);

}  // namespace Tycoon::AutoPlay
