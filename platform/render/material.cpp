/*
 * Combines a shader with colour overrides and caches the two colours used for drawing. The
 * constructor, SetShader and SetColor all finish with ResolveDrawColors; any new code that changes
 * the shader or the colours must do so too, or the cache goes stale.
 */
#include "platform/render/material.hpp"

#include <stdexcept>

namespace Engine {

Material::Material(std::shared_ptr<const Shader> shader) : shader_(std::move(shader)) {
    if (!shader_) {
        throw std::invalid_argument("a material needs a shader");
    }
    ResolveDrawColors();
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName, Color color) {
    auto shader = Shader::Find(shaderName);
    auto material = std::make_shared<Material>(shader ? shader : Shader::Find("Standard"));
    // Keeps the requested name even when the "Standard" shader was used instead.
    material->name = std::string(shaderName);
    material->SetColor(
        material->GetShader()->HasColorProperty("_TintColor") ? "_TintColor" : "_Color", color);
    return material;
}

void Material::SetShader(std::shared_ptr<const Shader> shader) {
    if (shader) {
        // Colours already set are kept, so they apply again under any shader that uses the same
        // property names.
        shader_ = std::move(shader);
        ResolveDrawColors();
    }
}

bool Material::HasProperty(std::string_view property) const {
    return shader_->HasColorProperty(property) || colors_.contains(property);
}

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    if (it != colors_.end()) {
        return it->second;
    }
    // Emission is the exception to the white default: left unset it reads black, so a material
    // does not glow unless asked to.
    return shader_->HasColorProperty(property) && property != "_EmissionColor" ? Color::White()
                                                                               : Color::Black();
}

void Material::SetColor(std::string_view property, Color color) {
    auto it = colors_.find(property);
    if (it != colors_.end()) {
        it->second = color;
    } else {
        colors_.emplace(std::string(property), color);
    }
    ResolveDrawColors();
}

void Material::ResolveDrawColors() {
    drawColor_ = GetColor(shader_->HasColorProperty("_TintColor") ? "_TintColor" : "_Color");
    emission_ = GetColor("_EmissionColor");
}

}  // namespace Engine
