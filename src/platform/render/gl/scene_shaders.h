// Private to the render/gl module.
// GLSL of the 3D passes (written once for GLSL 3.30 core and ES 3.00).
#pragma once

namespace vorn::gl::shaders {

// Per-instance values reach the fragments flat: few values interpolated means little set-up per
// triangle, which is much of what a software rasteriser spends on a city of small meshes. The
// light-space position is interpolated all the same: the sun's map is orthographic, so it is
// exact, and a software rasteriser runs the shadow lookup's code for every fragment, lit or not
// (it runs both sides of a branch), so a matrix product per vertex saves one per fragment.
inline constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iExtra;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vWorld;
out vec3 vLight;  // in the shadow map: xy texture coordinates, z depth
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
flat out float vReceive;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPos, 1.0);
  vWorld = world.xyz;
  vLight = (uLightViewProj * world).xyz * 0.5 + 0.5;
  vNormal = mat3(model) * aNormal;
  vUv = aUv * iExtra.xy;
  vColor = iColor;
  vReceive = iExtra.z;
  gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vLight;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
flat in float vReceive;
uniform sampler2D uTex;
uniform sampler2DShadow uShadow;
uniform vec3 uLightDir;      // the direction light travels
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uShadowStrength;
uniform float uShadowOn;
uniform vec3 uFogColor;
uniform vec2 uFog;           // start, end (end <= start: no fog)
uniform vec3 uEye;
out vec4 fragColor;

float shadowFactor(vec3 n) {
  if (uShadowOn < 0.5 || vReceive < 0.5) return 1.0;
  vec3 p = vLight;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float slope = 1.0 - clamp(dot(n, -uLightDir), 0.0, 1.0);
  float ref = p.z - (0.0015 + 0.004 * slope);
  // One filtered 2x2 percentage-closer compare: soft enough at a decimetre a texel, and a
  // software rasteriser spent a sixth of a city frame on three more taps.
  float lit = texture(uShadow, vec3(p.xy, ref));
  return mix(1.0 - uShadowStrength, 1.0, lit);
}

void main() {
  vec4 base = texture(uTex, vUv) * vColor;
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  float diffuse = max(dot(n, -uLightDir), 0.0);
  float sky = 0.75 + 0.25 * n.y;  // a touch of sky light from above
  // Faces turned from the sun are unlit anyway: only lit ones look the shadow map up.
  float sun = diffuse > 0.0 ? diffuse * shadowFactor(n) : 0.0;
  vec3 lit = base.rgb * (uAmbient * sky + uLightColor * sun);
  float fog = uFog.y > uFog.x ? clamp((distance(uEye, vWorld) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0) : 0.0;
  fragColor = vec4(mix(lit, uFogColor, fog), base.a);
}
)";

// Position and model matrix sit at the same locations as in the lit vertex shader, so one vertex
// layout feeds both; the locations must change together. Normals, texture coordinates and colours
// are left out because only depth is kept.
inline constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
uniform mat4 uLightViewProj;
void main() {
  gl_Position = uLightViewProj * (mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPos, 1.0));
}
)";

// The colour goes nowhere, as the shadow framebuffer has no colour buffer; the depth is written by
// GL itself.
inline constexpr const char* kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Unlit world-space triangles: lines and particles (particles fade where they meet geometry).
inline constexpr const char* kEffectVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
  vWorld = aPos;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// eyeDepth undoes the perspective projection to get a distance along the view: with near 1 and far
// 100, a stored 0 gives 1 and a stored 1 gives 100. The soft fade compares two such distances:
// with uSoft 2, a fragment at 9 before geometry at 10 keeps half its alpha. uTarget must match the
// size of the picture being drawn, or the depth is read from the wrong pixel. Fog changes only the
// colour, so a distant effect keeps its alpha.
inline constexpr const char* kEffectFragment = R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform highp sampler2D uDepth;  // the scene's depth under the effects
uniform vec2 uTarget;            // its size in pixels
uniform vec2 uNearFar;
uniform float uSoft;             // fade distance where a quad meets geometry; 0: none
uniform float uTestDepth;        // 1: no depth buffer is bound, test against uDepth here
uniform vec3 uFogColor;
uniform vec2 uFog;
uniform vec3 uEye;
out vec4 fragColor;
float eyeDepth(float d) {
  float z = d * 2.0 - 1.0;
  return 2.0 * uNearFar.x * uNearFar.y / (uNearFar.y + uNearFar.x - z * (uNearFar.y - uNearFar.x));
}
void main() {
  vec4 c = texture(uTex, vUv) * vColor;
  float sceneDepth = texture(uDepth, gl_FragCoord.xy / uTarget).r;
  if (uTestDepth > 0.5 && gl_FragCoord.z > sceneDepth) discard;
  if (uSoft > 0.0) c.a *= clamp((eyeDepth(sceneDepth) - eyeDepth(gl_FragCoord.z)) / uSoft, 0.0, 1.0);
  float fog = uFog.y > uFog.x ? clamp((distance(uEye, vWorld) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0) : 0.0;
  fragColor = vec4(mix(c.rgb, uFogColor, fog), c.a);
}
)";

// The sky: a full-screen triangle shaded from the horizon colour up to the sky colour.
inline constexpr const char* kSkyVertex = R"(
uniform mat4 uInvViewProj;
out vec3 vDir;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);
  vec4 near = uInvViewProj * vec4(p, -1.0, 1.0);
  vDir = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(p, 1.0, 1.0);  // the far plane: only pixels nothing covered pass
}
)";

// The direction is normalised per fragment because interpolation changes its length. Both
// gradients finish at a height of 0.25, about 14 degrees from the horizon. The square root makes
// the upper one leave the horizon colour quickly: at y = 0.0625 it is already halfway to the sky
// colour, while the lower one, being linear, is halfway at y = -0.125.
inline constexpr const char* kSkyFragment = R"(
in vec3 vDir;
uniform vec3 uSky;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
  float y = normalize(vDir).y;
  vec3 c = y >= 0.0 ? mix(uHorizon, uSky, sqrt(clamp(y * 4.0, 0.0, 1.0)))
                    : mix(uHorizon, uGround, clamp(-y * 4.0, 0.0, 1.0));
  fragColor = vec4(c, 1.0);
}
)";

}  // namespace vorn::gl::shaders
