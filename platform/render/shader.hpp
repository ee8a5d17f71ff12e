#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class BlendMode { Opaque, AlphaBlend, Additive };

// What a material's shader asks of the backend: its name, whether it is lit, how it
// blends, and the colour properties its materials carry.
struct Shader {
    std::string name;
    bool lit = true;
    BlendMode blend = BlendMode::Opaque;
    std::vector<std::string> colorProperties{"_Color"};

    bool HasColorProperty(std::string_view property) const;

    // The built-in shader of that name ("Standard", "Unlit/Color", "Unlit/Texture",
    // "Unlit/Transparent", "Transparent/Diffuse", "Sprites/Default", "UI/Default",
    // "Legacy Shaders/Particles/Additive", "Legacy Shaders/Particles/Alpha Blended",
    // "Lines/Colored Blended", or one made from source); null when there is none.
    static std::shared_ptr<const Shader> Find(std::string_view name);
    // A shader from a text `Shader "Name" { ... }`: unlit, alpha-blended when it says
    // "Blend SrcAlpha OneMinusSrcAlpha", found by its name afterwards. Throws
    // std::invalid_argument when the text has no quoted name.
    static std::shared_ptr<const Shader> FromSource(std::string_view source);
};

}  // namespace Engine
