#pragma once

namespace Engine::GlShaders {

// Lit meshes: a sun, a sky/ground ambient, up to four point lights and distance fog.
// Drawn instanced: each instance brings its placement, normal matrix, colour and emission;
// the mesh's vertex colours (white without them) tint the instance's colour. With TEXTURED
// defined the texture tints it too.
inline constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 iModel;
layout(location = 8) in mat3 iNormalMatrix;
layout(location = 11) in vec4 iColor;
layout(location = 12) in vec3 iEmission;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
flat out vec3 vEmission;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(iNormalMatrix * aNormal);
    vUv = aUv;
    vColor = iColor * aColor;
    vEmission = iEmission;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
flat in vec3 vEmission;
uniform sampler2D uTexture;
uniform bool uLit;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform int uPointCount;
uniform vec4 uPointPositionRange[4];
uniform vec3 uPointColor[4];
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 base = vColor * texture(uTexture, vUv);
#else
    vec4 base = vColor;
#endif
    vec3 color = base.rgb;
    if (uLit) {
        vec3 n = normalize(vNormal);
        float hemi = n.y * 0.5 + 0.5;
        vec3 light = mix(uGroundColor, uSkyColor, hemi);
        light += uSunColor * max(dot(n, -uSunDirection), 0.0);
        for (int i = 0; i < uPointCount; ++i) {
            vec3 toLight = uPointPositionRange[i].xyz - vWorld;
            float d = length(toLight);
            float range = uPointPositionRange[i].w;
            float falloff = clamp(1.0 - d / range, 0.0, 1.0);
            light += uPointColor[i] * falloff * falloff * max(dot(n, toLight / max(d, 1e-4)), 0.0);
        }
        color *= light;
    }
    color += vEmission;
    float fog = clamp((length(vWorld - uCameraPosition) - uFogRange.x) /
                      max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
    color = mix(color, uFogColor, fog);
    fragColor = vec4(color, base.a);
}
)";

// Sprites, particles, lines, UI and text: vertex colour times a texture. Glyphs lie in the
// texture as white of their coverage; their vertices ask for the full-size level only
// (no mipmaps, as they were baked), through zero gradients.
inline constexpr const char* kFlatVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMipmapped;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
flat out float vMipmapped;
void main() {
    vUv = aUv;
    vColor = aColor;
    vMipmapped = aMipmapped;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kFlatFragment = R"(
in vec2 vUv;
in vec4 vColor;
flat in float vMipmapped;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * textureGrad(uTexture, vUv, dFdx(vUv) * vMipmapped, dFdy(vUv) * vMipmapped);
}
)";

}  // namespace Engine::GlShaders
