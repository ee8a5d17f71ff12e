#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/color.hpp"
#include "platform/render/shader.hpp"
#include "platform/render/texture.hpp"

namespace Engine {

// A shader with its colour properties and main texture. Properties the shader declares
// read white until set; others exist only once set.
class Material {
public:
    explicit Material(std::shared_ptr<const Shader> shader);
    // The material of the built-in shader of that name; "Standard" when it is unknown.
    static std::shared_ptr<Material> Create(std::string_view shaderName,
                                            Color color = Color::White());

    std::string name;
    std::shared_ptr<Texture2D> mainTexture;

    const std::shared_ptr<const Shader>& GetShader() const { return shader_; }
    // A null shader is refused (the old one stays).
    void SetShader(std::shared_ptr<const Shader> shader);

    bool HasProperty(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color color);
    // The "_Color" property.
    Color GetMainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color c) { SetColor("_Color", c); }
    // What the backend draws with, kept up to date as colours and the shader change:
    // "_TintColor" where the shader has it, else "_Color"; and "_EmissionColor".
    Color DrawColor() const { return drawColor_; }
    Color Emission() const { return emission_; }

private:
    void ResolveDrawColors();

    std::shared_ptr<const Shader> shader_;
    std::map<std::string, Color, std::less<>> colors_;
    Color drawColor_;
    Color emission_;
};

}  // namespace Engine
