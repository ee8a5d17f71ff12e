/*
 * Keeps one table of layer names for the process, where a name's index is its layer number and an
 * empty name marks a free slot. The public functions take the table's lock, then search or fill
 * it, so threads may call them at the same time.
 */
#include "platform/physics/physics_layers.hpp"

#include <array>
#include <mutex>

namespace Engine {
namespace {

struct LayerTable {
    std::mutex lock;
    std::array<std::string, PhysicsLayers::Count> names{"Default", "EditorOnly"};
};

LayerTable& Table() {
    // Built on first use, so static initialisers elsewhere can already define layers.
    static LayerTable table;
    return table;
}

// The caller must hold the lock. Free slots are skipped, so an empty name finds nothing.
int Lookup(const LayerTable& table, std::string_view name) {
    for (int i = 0; i < PhysicsLayers::Count; ++i) {
        if (!table.names[i].empty() && table.names[i] == name) {
            return i;
        }
    }
    return -1;
}

}  // namespace

int PhysicsLayers::Define(std::string_view name) {
    LayerTable& table = Table();
    std::lock_guard guard(table.lock);
    // Search and claim share one lock, so two threads defining the same name get the same layer.
    // NameToLayer would lock the mutex again, hence Lookup.
    if (const int existing = Lookup(table, name); existing >= 0) {
        return existing;
    }
    for (int i = EditorOnly + 1; i < Count; ++i) {
        if (table.names[i].empty()) {
            table.names[i] = std::string(name);
            return i;
        }
    }
    return -1;
}

int PhysicsLayers::NameToLayer(std::string_view name) {
    LayerTable& table = Table();
    std::lock_guard guard(table.lock);
    return Lookup(table, name);
}

std::string PhysicsLayers::LayerToName(int layer) {
    if (layer < 0 || layer >= Count) {
        return {};
    }
    LayerTable& table = Table();
    std::lock_guard guard(table.lock);
    // Returns a copy, made before the lock is released.
    return table.names[layer];
}

std::uint32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        // An unknown name gives -1, whose mask is 0. Layers 0 and 5 together give 0x21.
        mask |= MaskOf(NameToLayer(name));
    }
    return mask;
}

}  // namespace Engine
