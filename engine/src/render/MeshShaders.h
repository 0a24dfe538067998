#pragma once
// The shader bodies of lit meshes and of shadow casters (the #version line is added at run time).

namespace engine::shaders {

inline constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec4 vColor;
#if FLAT
// A face whose corners share one normal is lit the same all over: the sun's share and the ambient
// light are worked out at its corners, not again in every pixel.
uniform vec3 uTowardSun;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
out float vSun;
out vec3 vAmbient;
#else
out vec3 vNormal;
#endif
#if TEXTURED
out vec2 vUv;
#endif
#if SHADOWS
uniform mat4 uLightViewProjection;
uniform float uNormalOffset;
out vec3 vShadowCoord;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec3 normal = normalize(aNormalMatrix * aNormal);
    vWorldPosition = world.xyz;
#if FLAT
    vSun = max(dot(normal, uTowardSun), 0.0);
    vAmbient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
#else
    vNormal = normal;
#endif
    vColor = aColor;
#if TEXTURED
    vUv = aUv;
#endif
#if SHADOWS
    // Looking the shadow up a little off the surface keeps lit faces out of their own shadow.
    vec4 shadow = uLightViewProjection * vec4(world.xyz + normal * uNormalOffset, 1.0);
    vShadowCoord = shadow.xyz * 0.5 + 0.5;
#endif
    gl_Position = uViewProjection * world;
}
)";

// A software rasteriser runs both sides of every branch, so each choice that holds for a whole draw
// (the fog's formula, shadows received, a texture) is made when the shader is compiled: the variant's
// defines FOG_MODE (0 off, 1 linear, 2 exp, 3 exp2), SHADOWS, TEXTURED and FLAT (every face of the
// mesh flat: lit at its corners, which light its front: back faces are culled), each 0 or 1.
inline constexpr const char* kLitFragment = R"(
in vec3 vWorldPosition;
in vec4 vColor;
out vec4 fragColor;
uniform vec4 uColor;
uniform vec3 uEmissive;
uniform vec3 uSunColor;
#if FLAT
in float vSun;
in vec3 vAmbient;
#else
in vec3 vNormal;
uniform vec3 uTowardSun;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
#endif
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec4 uFog;     // unused, start, end, density
#if TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#if SHADOWS
in vec3 vShadowCoord;
uniform sampler2DShadow uShadowMap;
uniform vec4 uShadow;  // strength, unused, fade start, fade end

float sunVisibility() {
    vec3 c = vShadowCoord;
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
    // One filtered tap: the sampler's linear compare blends the 2x2 texels around it. Each further tap
    // cost a quarter of a frame on a two-thread software rasteriser.
    return texture(uShadowMap, c);
}
#endif

float fogAmount(float distance) {
#if FOG_MODE == 1
    return clamp((distance - uFog.y) / max(uFog.z - uFog.y, 0.001), 0.0, 1.0);
#elif FOG_MODE == 2
    return 1.0 - exp(-distance * uFog.w);
#elif FOG_MODE == 3
    float d = distance * uFog.w;
    return 1.0 - exp(-d * d);
#else
    return 0.0;
#endif
}

void main() {
    vec4 albedo = uColor * vColor;
#if TEXTURED
    albedo *= texture(uTexture, vUv);
#endif
#if FLAT
    float sun = vSun;
    vec3 ambient = vAmbient;
#else
    vec3 n = normalize(vNormal);
    n = gl_FrontFacing ? n : -n;
    float sun = max(dot(n, uTowardSun), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
#endif
    float distance = length(vWorldPosition - uCameraPosition);
#if SHADOWS
    // Shadows fade out before the shadow distance instead of ending at a line.
    float strength = uShadow.x * (1.0 - smoothstep(uShadow.z, uShadow.w, distance));
    sun *= 1.0 - strength * (1.0 - sunVisibility());
#endif
    vec3 lit = albedo.rgb * (ambient + uSunColor * sun) + uEmissive;
    fragColor = vec4(mix(lit, uFogColor, fogAmount(distance)), albedo.a);
}
)";

// Position and model matrix sit at the same locations as in kLitVertex, so the same mesh and
// instance buffers serve both. The matrix uniform receives the light's view here, not the
// camera's.
inline constexpr const char* kCasterVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0)); }
)";

// The colour is a constant because the shadow lookup compares depth, which is written without the
// shader's help.
inline constexpr const char* kCasterFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

}  // namespace engine::shaders
