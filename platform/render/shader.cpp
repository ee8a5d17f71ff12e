/*
 * Keeps a process-wide table of shaders by name. Find looks names up in it, and FromSource adds
 * shaders described by text. A mutex guards each lookup and insertion, and shaders are handed out
 * as shared pointers to const, so one stays valid for its holders after its table entry is
 * replaced.
 */
#include "platform/render/shader.hpp"

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>

namespace Engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const Shader>, std::less<>> shaders;

    Registry() {
        auto add = [&](std::string name, bool lit, BlendMode blend,
                       std::vector<std::string> colors = {"_Color"}) {
            // The name is copied here because the next line still needs it as the key.
            auto s = std::make_shared<Shader>(Shader{name, lit, blend, std::move(colors)});
            shaders.emplace(std::move(name), std::move(s));
        };
        add("Standard", true, BlendMode::Opaque, {"_Color", "_EmissionColor"});
        add("Unlit/Color", false, BlendMode::Opaque);
        add("Unlit/Texture", false, BlendMode::Opaque);
        add("Unlit/Transparent", false, BlendMode::AlphaBlend);
        add("Transparent/Diffuse", true, BlendMode::AlphaBlend);
        add("Sprites/Default", false, BlendMode::AlphaBlend);
        add("UI/Default", false, BlendMode::AlphaBlend);
        add("Legacy Shaders/Particles/Additive", false, BlendMode::Additive, {"_TintColor"});
        add("Legacy Shaders/Particles/Alpha Blended", false, BlendMode::AlphaBlend, {"_TintColor"});
        add("Lines/Colored Blended", false, BlendMode::AlphaBlend);
    }
};

Registry& Shaders() {
    // Built on the first call, which C++ makes happen once even when threads race, so the built-in
    // names are present before any lookup.
    static Registry registry;
    return registry;
}

}  // namespace

bool Shader::HasColorProperty(std::string_view property) const {
    return std::find(colorProperties.begin(), colorProperties.end(), property) !=
           colorProperties.end();
}

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    auto& r = Shaders();
    std::lock_guard lock(r.mutex);
    auto it = r.shaders.find(name);
    return it == r.shaders.end() ? nullptr : it->second;
}

std::shared_ptr<const Shader> Shader::FromSource(std::string_view source) {
    const auto open = source.find('"');
    // A missing opening quote carries npos over into close, so the check below covers both quotes;
    // close == open + 1 means an empty name.
    const auto close = open == std::string_view::npos ? open : source.find('"', open + 1);
    if (close == std::string_view::npos || close == open + 1) {
        throw std::invalid_argument(
            "shader source has no quoted name: write Shader \"Name\" {...}");
    }
    auto shader = std::make_shared<Shader>();
    // For Shader "Glow" {...} the quotes are at 7 and 12, so 4 characters are taken from 8.
    shader->name = std::string(source.substr(open + 1, close - open - 1));
    shader->lit = false;
    // An exact text search over the whole source: different spacing or another blend mode gives an
    // opaque shader.
    shader->blend = source.find("Blend SrcAlpha OneMinusSrcAlpha") != std::string_view::npos
                        ? BlendMode::AlphaBlend
                        : BlendMode::Opaque;
    auto& r = Shaders();
    std::lock_guard lock(r.mutex);
    // Replaces a shader of the same name, built-in ones included; materials already holding the
    // old one keep it.
    r.shaders[shader->name] = shader;
    return shader;
}

}  // namespace Engine
