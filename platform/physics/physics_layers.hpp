#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// The process-wide table of named physics layers (indices 0 to 31). "Default" is layer 0
// and "EditorOnly" (objects that take no part in the simulation) layer 1; further names
// are defined by the game at start-up.
class PhysicsLayers {
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int EditorOnly = 1;

    // The layer of that name, defined on first use; -1 when all 32 are taken.
    static int Define(std::string_view name);
    // The layer of that name, or -1 when no such layer is defined.
    static int NameToLayer(std::string_view name);
    // The name of a layer, empty when undefined.
    static std::string LayerToName(int layer);
    // A mask with the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    static constexpr std::uint32_t MaskOf(int layer) {
        return layer >= 0 && layer < Count ? 1u << layer : 0u;
    }
    static constexpr std::uint32_t AllLayers = ~0u;
    // What a ray sees unless told otherwise: every layer but the editor-only one.
    static constexpr std::uint32_t DefaultRaycastLayers = AllLayers & ~(1u << EditorOnly);
};

}  // namespace Engine
