/*
 * Keeps the scenes in one process-wide list that owns them and answers lookups by name from it.
 * Registration runs the lookup first, so names stay unique. Callers get plain pointers into the
 * list's entries.
 */
#include "app/scene_registry.hpp"

#include <algorithm>
#include <iostream>
#include <memory>

namespace Tycoon::App {

namespace {

// Built on first use: scenes register from static initialisers in other files.
std::vector<std::unique_ptr<SceneEntry>>& Entries() {
    static std::vector<std::unique_ptr<SceneEntry>> entries;
    return entries;
}

}  // namespace

bool RegisterScene(SceneEntry entry) {
    if (FindScene(entry.name) != nullptr) {
        std::cerr << "tycoon: a scene named '" << entry.name
                  << "' is registered twice; the second one is ignored\n";
        return false;
    }
    // Each entry has its own heap block, so pointers given out earlier stay valid when the vector
    // grows.
    Entries().push_back(std::make_unique<SceneEntry>(std::move(entry)));
    return true;
}

const SceneEntry* FindScene(const std::string& name) {
    for (const auto& entry : Entries()) {
        if (entry->name == name) {
            return entry.get();
        }
    }
    return nullptr;
}

std::vector<const SceneEntry*> AllScenes() {
    std::vector<const SceneEntry*> all;
    for (const auto& entry : Entries()) {
        all.push_back(entry.get());
    }
    // Sorts only the copied pointers; the list itself stays in registration order.
    std::sort(all.begin(), all.end(),
              [](const SceneEntry* a, const SceneEntry* b) { return a->name < b->name; });
    return all;
}

}  // namespace Tycoon::App
