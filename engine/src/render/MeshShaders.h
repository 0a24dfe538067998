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
uniform mat4 uLightViewProjection;
uniform float uNormalOffset;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vShadowCoord;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec3 normal = normalize(aNormalMatrix * aNormal);
    vWorldPosition = world.xyz;
    vNormal = normal;
    vUv = aUv;
    vColor = aColor;
    // Looking the shadow up a little off the surface keeps lit faces out of their own shadow.
    vec4 shadow = uLightViewProjection * vec4(world.xyz + normal * uNormalOffset, 1.0);
    vShadowCoord = shadow.xyz * 0.5 + 0.5;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kLitFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vShadowCoord;
out vec4 fragColor;
uniform vec4 uColor;
uniform vec3 uEmissive;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform float uReceiveShadows;
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec4 uFog;     // mode (0 off, 1 linear, 2 exp, 3 exp2), start, end, density
uniform vec4 uShadow;  // strength (0: no shadows this frame), texel size in the map, fade start, fade end

float sunVisibility() {
    vec3 c = vShadowCoord;
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
    // Four filtered taps (each a 2x2 blend) half a texel apart: together a tent two texels wide, a
    // soft edge without the steps that taps further apart leave.
    float t = uShadow.y * 0.5;
    float lit = texture(uShadowMap, vec3(c.xy + vec2(-t, -t), c.z));
    lit += texture(uShadowMap, vec3(c.xy + vec2(t, -t), c.z));
    lit += texture(uShadowMap, vec3(c.xy + vec2(-t, t), c.z));
    lit += texture(uShadowMap, vec3(c.xy + vec2(t, t), c.z));
    return lit * 0.25;
}

float fogAmount(float distance) {
    if (uFog.x < 0.5) return 0.0;
    if (uFog.x < 1.5) return clamp((distance - uFog.y) / max(uFog.z - uFog.y, 0.001), 0.0, 1.0);
    float d = distance * uFog.w;
    if (uFog.x < 2.5) return 1.0 - exp(-d);
    return 1.0 - exp(-d * d);
}

void main() {
    vec4 albedo = uColor * vColor * texture(uTexture, vUv);
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float facing = max(dot(n, uTowardSun), 0.0);
    float distance = length(vWorldPosition - uCameraPosition);
    // Shadows fade out before the shadow distance instead of ending at a line.
    float strength = uShadow.x * uReceiveShadows * (1.0 - smoothstep(uShadow.z, uShadow.w, distance));
    float sun = facing;
    if (facing > 0.0 && strength > 0.0) sun *= 1.0 - strength * (1.0 - sunVisibility());
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 lit = albedo.rgb * (ambient + uSunColor * sun) + uEmissive;
    float fog = fogAmount(distance);
    fragColor = vec4(mix(lit, uFogColor, fog), albedo.a);
}
)";

inline constexpr const char* kCasterVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0)); }
)";

inline constexpr const char* kCasterFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

}  // namespace engine::shaders
