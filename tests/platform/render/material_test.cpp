/*
 * Checks how a material pairs its colours with the shader it draws with. The tests look shaders up
 * by name, hand them to a material and read colours back through it, so lookup, storage and the
 * derived draw colours are tested together. Colours stay with the material when the shader
 * changes, while the shader decides which of them is drawn.
 */
#include "platform/render/material.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Engine::Material;
using Engine::Shader;

TEST(Material, ShadersDeclareTheirColourProperty) {
    struct Case {
        const char* shader;
        bool color;
        bool tint;
    };
    for (const Case& c : {Case{"Standard", true, false}, Case{"Unlit/Transparent", true, false},
                          Case{"Legacy Shaders/Particles/Additive", false, true}}) {
        Material m(Shader::Find(c.shader));
        EXPECT_EQ(m.HasProperty("_Color"), c.color) << c.shader;
        EXPECT_EQ(m.HasProperty("_TintColor"), c.tint) << c.shader;
    }
}

TEST(Material, ColoursReadWhiteUntilSetAndSurviveAShaderSwitch) {
    Material m(Shader::Find("Standard"));
    EXPECT_EQ(m.GetMainColor(), Color::White());
    m.SetMainColor(Color(0.2f, 0.4f, 0.6f, 1));
    m.SetShader(Shader::Find("Transparent/Diffuse"));
    EXPECT_EQ(m.GetShader()->name, "Transparent/Diffuse");
    EXPECT_EQ(m.GetMainColor(), Color(0.2f, 0.4f, 0.6f, 1));
    // A null shader is ignored, so the material still names the one set before.
    m.SetShader(nullptr);
    EXPECT_EQ(m.GetShader()->name, "Transparent/Diffuse");
}

TEST(Material, TheDrawnColoursFollowEveryChange) {
    Material m(Shader::Find("Standard"));
    EXPECT_EQ(m.DrawColor(), Color::White());
    EXPECT_EQ(m.Emission(), Color::Black());
    m.SetColor("_EmissionColor", Color(0.5f, 0, 0, 1));
    m.SetMainColor(Color(0, 0, 1, 1));
    // The Standard shader does not draw with _TintColor, but the material keeps the value and the
    // particle shader set below picks it up.
    m.SetColor("_TintColor", Color(0, 1, 0, 1));
    EXPECT_EQ(m.DrawColor(), Color(0, 0, 1, 1));
    EXPECT_EQ(m.Emission(), Color(0.5f, 0, 0, 1));
    // A particle shader draws with its tint.
    m.SetShader(Shader::Find("Legacy Shaders/Particles/Additive"));
    EXPECT_EQ(m.DrawColor(), Color(0, 1, 0, 1));
    const Material copy = m;
    EXPECT_EQ(copy.DrawColor(), Color(0, 1, 0, 1));
}

TEST(Material, UnknownShaderNamesFindNothing) {
    EXPECT_EQ(Shader::Find("No/Such/Shader"), nullptr);
    // Where Find returns null, Create falls back to the Standard shader.
    EXPECT_EQ(Material::Create("No/Such/Shader")->GetShader()->name, "Standard");
}

TEST(Material, ShaderFromSourceIsFoundByItsName) {
    auto shader = Shader::FromSource(
        "Shader \"Lines/Test Blended\" {SubShader { Pass { Blend SrcAlpha OneMinusSrcAlpha }}}");
    EXPECT_EQ(shader->name, "Lines/Test Blended");
    EXPECT_EQ(shader->blend, Engine::BlendMode::AlphaBlend);
    EXPECT_FALSE(shader->lit);
    // FromSource also registers the shader: Find returns the very same object, not an equal one.
    EXPECT_EQ(Shader::Find("Lines/Test Blended"), shader);
    EXPECT_THROW(Shader::FromSource("Shader {}"), std::invalid_argument);
}

}  // namespace
