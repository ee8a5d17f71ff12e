/*
 * Draws one delivery box at random and shows it.
 */
#include "game/bonus/random_box.hpp"

#include <string>

#include "platform/log/log.hpp"

namespace Tycoon {

int ShowRandomBox(Engine::RandomSource& random,
                  const std::vector<Engine::Ref<Engine::SceneObject>>& boxes,
                  std::string_view owner) {
    if (boxes.empty()) {
        Engine::Log::Error(std::string(owner) + ": no delivery boxes are set in the scene");
        return -1;
    }
    // Range excludes its upper end, so three boxes give 0 to 2.
    const int index = random.Range(0, static_cast<int>(boxes.size()));
    if (Engine::SceneObject* box = boxes[static_cast<std::size_t>(index)].Get()) {
        box->SetActive(true);
    }
    // The index is returned even when the drawn reference is empty.
    return index;
}

}  // namespace Tycoon
