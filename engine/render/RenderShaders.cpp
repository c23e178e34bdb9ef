/*
 * Supplies the GLSL text from which the renderer builds its programs. The lit, outline and shadow
 * vertex bodies are appended to kMeshCommon, so they call SkinnedVertex, InstanceModel and
 * WorldNormal without declaring them, while the sky, particle and interface sources stand alone.
 * Surfaces, outlines and sky are computed in linear light and end in ToScreen; particles convert
 * per corner, and interface colours pass through unconverted. InstanceData must match the
 * renderer's Instance struct field by field: a mat4 and six vec4 make 160 bytes in std140, and a
 * field added on one side only would shift what follows it. A stage's outputs and the next stage's
 * inputs must likewise agree in name, type and flat qualifier.
 */
#include "engine/render/RenderShaders.h"

namespace qv::shaders {

// Per-instance values live in a uniform block, read by instance id: on software rasterisers fetching ten
// instanced attributes for every vertex costs more than the shading.
#define INSTANCE_BLOCK R"(
struct InstanceData {
    mat4 model;
    vec4 color;      // _Color
    vec4 highlight;  // _HighlightColor rgb, _Highlight
    vec4 tone;       // _Brightness, _Grayscale, _Saturation, _Desaturate
    vec4 effects;    // _Damage, _Fill, _AlphaStart, _CustomSunAffect
    vec4 outline;    // colour rgb, thickness in reference pixels
    vec4 flags;      // receives shadows
};
layout(std140) uniform Instances { InstanceData uInstances[INSTANCES_PER_DRAW]; };
)"

// Linear light to the screen's gamma, x^(1/2.2), from square roots: within one step of 255 of the power
// everywhere on [0, 1], for a fifth of what log and exp for each channel cost a software rasteriser.
#define SCREEN_GAMMA R"(
vec3 ToScreen(vec3 c) {
    vec3 x = clamp(c, 0.0, 1.0);
    vec3 s1 = sqrt(x), s2 = sqrt(s1), s3 = sqrt(s2);
    return -0.02574 * x + 0.862752 * s1 + 0.220104 * s2 - 0.057241 * s3;
}
)"

const char* const kMeshCommon = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in uvec4 aJoints;
layout(location = 5) in vec4 aWeights;

uniform mat4 uViewProjection;
uniform vec2 uBoundsY;  // the mesh's lowest and highest y, for _Fill and _AlphaStart

#ifdef SKINNED
layout(std140) uniform Joints { mat4 uJoints[128]; };
#endif
)" INSTANCE_BLOCK R"(
mat4 InstanceModel() { return uInstances[gl_InstanceID].model; }

// Position and normal in the model's space, after skinning.
void SkinnedVertex(out vec4 position, out vec3 normal) {
#ifdef SKINNED
    uvec4 j = min(aJoints, uvec4(127u));
    mat4 skin = uJoints[j.x] * aWeights.x + uJoints[j.y] * aWeights.y + uJoints[j.z] * aWeights.z +
                uJoints[j.w] * aWeights.w;
    position = skin * vec4(aPosition, 1.0);
    normal = mat3(skin) * aNormal;
#else
    position = vec4(aPosition, 1.0);
    normal = aNormal;
#endif
}

// Model-to-world for normals without an inverse: for M = R * S, M * S^-2 = R * S^-1.
vec3 WorldNormal(mat4 model, vec3 n) {
    mat3 m = mat3(model);
    vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    return m * (n / max(s2, vec3(1e-8)));
}
)";

// The instance's values reach the pixels as flat outputs: read per pixel from the instance block, they made a
// software rasteriser gather them for every pixel and copy the whole block for every draw. What a variant's
// fragment shader leaves unread is dropped when the two are linked.
const char* const kLitVertex = R"(
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;        // the vertex's colour times the instance's
out vec3 vUvHeight;
flat out vec2 vLight;   // _CustomSunAffect, receives shadows
flat out vec3 vEffects; // _Damage, _Fill, _AlphaStart
flat out vec4 vHighlight;
flat out vec4 vTone;

void main() {
    vec4 p; vec3 n;
    SkinnedVertex(p, n);
    mat4 model = InstanceModel();
    vec4 world = model * p;
    vWorld = world.xyz;
    vNormal = WorldNormal(model, n);
    vColor = aColor * uInstances[gl_InstanceID].color;
    vUvHeight = vec3(aUv, (aPosition.y - uBoundsY.x) / max(uBoundsY.y - uBoundsY.x, 1e-5));
    vec4 effects = uInstances[gl_InstanceID].effects;
    vLight = vec2(effects.w, uInstances[gl_InstanceID].flags.x);
    vEffects = effects.xyz;
    vHighlight = uInstances[gl_InstanceID].highlight;
    vTone = uInstances[gl_InstanceID].tone;
    gl_Position = uViewProjection * world;
}
)";

// Its variants: TEXTURED multiplies in the material's texture, EFFECTS applies the renderer's tone, fill and
// fade, SHADOWED reads the sun's shadow map. Without them the picture is the same for a group that needs none.
const char* const kLitFragment = R"(
precision highp float;
)" SCREEN_GAMMA R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec3 vUvHeight;
flat in vec2 vLight;
flat in vec3 vEffects;
flat in vec4 vHighlight;
flat in vec4 vTone;
out vec4 outColor;

uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;   // the way light travels, unit
uniform vec3 uLightColor;
uniform vec3 uShadowColor;
uniform vec3 uAmbient;
uniform vec3 uRimColor;
uniform vec3 uFogColor;
uniform vec4 uFog;            // start, end, density, haze height (world y below which haze thickens)
uniform vec4 uMaterial;       // gloss, gloss power, rim, unlit
uniform vec2 uGlossBand;      // where the highlight starts and is whole, in cos(normal, half vector)
uniform vec2 uBand;           // threshold, softness
uniform float uHasTexture;
uniform sampler2D uTexture;
uniform float uShadowOn;
uniform highp sampler2D uShadowMap;  // the sun's depths, lit where a receiver's is no deeper
uniform mat4 uShadowMatrix;   // world to shadow map [0, 1]^3
uniform vec2 uShadowTexel;    // 1 / map size, and normal offset in metres

float Luma(vec3 c) { return dot(c, vec3(0.2126, 0.7152, 0.0722)); }

float ShadowAt(vec3 world, vec3 n, float receive) {
    if (uShadowOn < 0.5 || receive < 0.5) return 1.0;
    vec4 s = uShadowMatrix * vec4(world + n * uShadowTexel.y, 1.0);
    vec3 c = s.xyz / s.w;
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
    // Four filtered comparisons half a texel either side of the point, as the nine texels they read: across
    // each axis the three weigh 1 - f, 1 and f (of 2), f being where the point lies within its texel. Read
    // one by one, each texel is fetched once instead of up to four times.
    ivec2 last = textureSize(uShadowMap, 0) - 1;
    vec2 t = c.xy * vec2(last + 1);
    vec2 whole = floor(t);
    vec2 f = t - whole;
    ivec2 at = min(ivec2(whole), last);
    ivec2 lo = max(at - 1, ivec2(0)), hi = min(at + 1, last);
    vec3 ref = vec3(max(c.z, 0.0));
    vec3 across = vec3(1.0 - f.x, 1.0, f.x);
    float sum =
        (1.0 - f.y) * dot(across, step(ref, vec3(texelFetch(uShadowMap, ivec2(lo.x, lo.y), 0).r,
                                                 texelFetch(uShadowMap, ivec2(at.x, lo.y), 0).r,
                                                 texelFetch(uShadowMap, ivec2(hi.x, lo.y), 0).r))) +
        dot(across, step(ref, vec3(texelFetch(uShadowMap, ivec2(lo.x, at.y), 0).r,
                                   texelFetch(uShadowMap, ivec2(at.x, at.y), 0).r,
                                   texelFetch(uShadowMap, ivec2(hi.x, at.y), 0).r))) +
        f.y * dot(across, step(ref, vec3(texelFetch(uShadowMap, ivec2(lo.x, hi.y), 0).r,
                                         texelFetch(uShadowMap, ivec2(at.x, hi.y), 0).r,
                                         texelFetch(uShadowMap, ivec2(hi.x, hi.y), 0).r)));
    float shadow = sum * 0.25;
    // Fade out towards the map's border so the edge of the covered area never shows as a line.
    vec2 edge = min(c.xy, 1.0 - c.xy);
    float fade = smoothstep(0.0, 0.06, min(edge.x, edge.y));
    return mix(1.0, shadow, fade);
}

void main() {
    vec4 base = vColor;
#ifdef TEXTURED
    if (uHasTexture > 0.5) base *= texture(uTexture, vUvHeight.xy);
#endif
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 v = normalize(uCameraPosition - vWorld);
    vec3 l = -uSunDirection;

    float sunAffect = uMaterial.w > 0.5 ? 0.0 : clamp(vLight.x, 0.0, 1.0);
    float ndl = dot(n, l);
    float band = smoothstep(uBand.x - uBand.y, uBand.x + uBand.y, ndl * 0.5 + 0.5);
#ifdef SHADOWED
    float lit = min(band, ShadowAt(vWorld, n, vLight.y));
#else
    float lit = band;
#endif
    vec3 light = mix(uShadowColor, uLightColor, lit) + uAmbient;
    vec3 color = base.rgb * mix(vec3(1.0), light, sunAffect);

    // A small, crisp highlight: a vinyl toy's gloss, only where the sun reaches.
    vec3 h = normalize(l + v);
    float spec = smoothstep(uGlossBand.x, uGlossBand.y, dot(n, h)) * uMaterial.x * lit;
    color += uLightColor * spec * 0.8 * sunAffect;
    // Rim: edges turned away from the camera catch the sky, so only those that face upwards, and more on the
    // lit side; a rim along the bottom reads as a seam against the ground.
    float rim = 1.0 - max(dot(n, v), 0.0);
    float skyward = smoothstep(-0.2, 0.6, n.y);
    rim = smoothstep(0.6, 0.95, rim) * uMaterial.z * skyward * (0.35 + 0.65 * lit);
    color = mix(color, uRimColor, clamp(rim, 0.0, 1.0) * sunAffect * 0.7);

    float alpha = base.a;
#ifdef EFFECTS
    float vHeight = vUvHeight.z;
    // Filling and fading by height of the mesh.
    float fill = vEffects.y;
    if (fill < 1.0) color *= mix(1.0, 0.38, smoothstep(fill - 0.004, fill + 0.004, vHeight));
    float alphaStart = vEffects.z;
    if (alphaStart < 1.0) alpha *= 1.0 - smoothstep(alphaStart, 1.0, vHeight);

    // Per-renderer tone.
    float luma = Luma(color);
    color = max(mix(vec3(luma), color, vTone.z), 0.0);
    color = mix(color, vHighlight.rgb, clamp(vHighlight.a, 0.0, 1.0));
    color = mix(color, vec3(1.0, 0.12, 0.08), clamp(vEffects.x, 0.0, 1.0) * 0.75);
    luma = Luma(color);
    color = mix(color, vec3(luma * 0.55 + 0.08), clamp(vTone.w, 0.0, 1.0));
    color = mix(color, vec3(luma * vTone.x), clamp(vTone.y, 0.0, 1.0));
#endif

    // Fog in the sky's colour; the air thickens below the haze height so the city far below fades.
    float dist = length(uCameraPosition - vWorld);
    float fog = uFog.y > uFog.x ? smoothstep(uFog.x, uFog.y, dist) * uFog.z : 0.0;
    float haze = clamp((uFog.w - vWorld.y) / 60.0, 0.0, 1.0) * 0.75;
    fog = max(fog, haze * smoothstep(uFog.x * 0.5, uFog.x * 1.5, dist));
    color = mix(color, uFogColor, clamp(fog, 0.0, 1.0) * (uMaterial.w > 0.5 ? 0.5 : 1.0));

    outColor = vec4(ToScreen(color), alpha);
}
)";

// Draws the mesh as a slightly larger hull, of which the renderer keeps only the back faces. The
// normal, projected with w = 0, gives a direction in clip space, and multiplying by clip.w cancels
// the later perspective divide, so the width holds at any distance. At 540 pixels wide uPixelScale
// is 0.5: a thickness of 3 becomes 1.5 pixels, or 1.5 * 2 / 540 = 0.0056 of the -1..1 range. A
// normal along the view axis has no screen direction, so the length test avoids dividing by zero.
// Zero thickness sends every vertex to one point outside the view, which removes that instance
// from a mixed group.
const char* const kOutlineVertex = R"(
uniform vec2 uViewport;      // pixels
uniform float uPixelScale;   // pixels per reference pixel
out vec3 vWorld;
flat out vec3 vOutline;

void main() {
    vec4 p; vec3 n;
    SkinnedVertex(p, n);
    mat4 model = InstanceModel();
    vec4 world = model * p;
    vec3 wn = normalize(WorldNormal(model, n));
    vec4 clip = uViewProjection * world;
    vec4 clipN = uViewProjection * vec4(wn, 0.0);
    vec4 outline = uInstances[gl_InstanceID].outline;
    float thickness = outline.w * uPixelScale;
    vec2 dir = clipN.xy;
    float len = length(dir);
    // Push the back faces outwards a fixed number of pixels, whatever the model's scale or distance.
    if (len > 1e-6) clip.xy += dir / len * thickness * 2.0 / uViewport * clip.w;
    clip.z += 0.00035 * clip.w;  // behind the surface it rings, so it never cuts into it
    if (thickness <= 0.0) clip = vec4(2.0, 2.0, 2.0, 1.0);
    vWorld = world.xyz;
    vOutline = outline.rgb;
    gl_Position = clip;
}
)";

// Repeats the lit shader's distance fog, without its height haze, so that a line fades along with
// the surface it rings. vWorld is the position before the hull was pushed out, so thickness does
// not alter the fog. An end not beyond the start switches fog off, because smoothstep is undefined
// for such edges. With start 40, end 80 and density 0.9, a point 60 metres away gets 0.5 * 0.9 =
// 0.45 of the fog colour. The mix comes before ToScreen because both colours are linear. Alpha is
// 1, as outlines are drawn with blending off.
const char* const kOutlineFragment = R"(
precision highp float;
)" SCREEN_GAMMA R"(
in vec3 vWorld;
flat in vec3 vOutline;
out vec4 outColor;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec4 uFog;
void main() {
    float dist = length(uCameraPosition - vWorld);
    float fog = uFog.y > uFog.x ? smoothstep(uFog.x, uFog.y, dist) * uFog.z : 0.0;
    vec3 color = mix(vOutline, uFogColor, fog);
    outColor = vec4(ToScreen(color), 1.0);
}
)";

// Here uViewProjection holds the sun's matrix, not the camera's. Skinning goes through the same
// SkinnedVertex as the lit pass, so a shadow follows the pose, provided the joint buffer was
// filled before the draw. The normal is taken only because SkinnedVertex returns one. ShadowAt
// looks the depths up through uShadowMatrix, which is this same matrix followed by a scale and
// shift of one half: -1 maps to 0 and 1 to 1. Changing the transform here alone would detach
// shadows from their casters. No bias is applied here; it comes from the pass's polygon offset and
// from the receiver's normal offset.
const char* const kShadowVertex = R"(
void main() {
    vec4 p; vec3 n;
    SkinnedVertex(p, n);
    gl_Position = uViewProjection * (InstanceModel() * p);
}
)";

// The body is empty because the shadow framebuffer has only a depth attachment, and depth is
// written without the shader's help; a GLSL ES program still needs a fragment stage to link.
// Nothing is discarded, so a caster's texture, alpha and height fade have no effect on its shadow:
// a half-faded body casts a whole one.
const char* const kShadowFragment = R"(
precision highp float;
void main() {}
)";

// The view ray's ends, in homogeneous world space, come from the corners: they are linear across the screen,
// so each pixel only divides and subtracts them.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
out vec2 vScreen;
out vec4 vFar;
out vec4 vNear;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vScreen = p;
    vFar = uInverseViewProjection * vec4(p * 2.0 - 1.0, 1.0, 1.0);
    vNear = uInverseViewProjection * vec4(p * 2.0 - 1.0, -1.0, 1.0);
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// Each end of the ray is divided by its own w before the subtraction, since homogeneous points
// with different w cannot be subtracted directly. The top colour needs both a high place on the
// screen and a ray that is not well below level, so a camera looking down does not show it at the
// top of the picture. Haze covers 90% where up is -0.3 or less, about 7% at level, and nothing
// from 0.06 upwards. The glow peaks at up = 0.02 and falls to about a third 0.07 to either side.
// ToScreen clamps whatever the glow lifts above 1.
const char* const kSkyFragment = R"(
precision highp float;
)" SCREEN_GAMMA R"(
in vec2 vScreen;
in vec4 vFar;
in vec4 vNear;
out vec4 outColor;
uniform vec3 uSkyTop;
uniform vec3 uSkyBottom;
uniform vec3 uHorizon;     // fog colour: the sky meets the haze there
void main() {
    // By view direction, so the horizon stays put when the camera tilts.
    vec3 dir = normalize(vFar.xyz / vFar.w - vNear.xyz / vNear.w);
    float up = dir.y;
    // The gradient runs up the screen, as a portrait picture wants it; the haze sits on the true horizon.
    vec3 color = mix(uSkyBottom, uSkyTop, smoothstep(0.3, 1.0, vScreen.y) * smoothstep(-0.1, 0.15, up));
    color = mix(color, uHorizon, (1.0 - smoothstep(-0.3, 0.06, up)) * 0.9);
    // A soft glow where the sky meets the haze.
    color += vec3(0.06, 0.05, 0.03) * exp(-abs(up - 0.02) * 14.0);
    outColor = vec4(ToScreen(color), 1.0);
}
)";

// Builds a camera-facing square from the corner, whose -1..1 range times half the edge length
// gives the full size: an edge of 0.4 puts corners 0.2 metres along each axis. A card turns and
// tumbles by one angle: at 30 degrees cos(60) halves its width, at 45 it is held at 8% so that it
// does not vanish, and at 90 it is full width again with the darker shade. The squash precedes the
// rotation, so the narrow side turns with the card. vCorner stays unsquashed because the fragment
// shader draws its shapes in that square. Colours are clamped at 0 because pow is undefined for
// negative bases.
const char* const kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;       // -1..1
layout(location = 1) in vec4 iPositionSize; // world position, edge length in metres
layout(location = 2) in vec4 iColor;
layout(location = 3) in vec4 iShape;        // rotation degrees, look, 0, 0
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
flat out float vLook;
flat out vec3 vPaper;  // a paper card's colour, shaded and in the screen's gamma
void main() {
    float a = radians(iShape.x);
    vec2 c = aCorner;
    float look = iShape.y;
    float shade = 1.0;
    if (look > 1.5) {
        // Paper: a card that tumbles, so its width swings through zero and its shade flips.
        float flip = cos(a * 2.0);
        c.x *= max(abs(flip), 0.08);
        shade = flip > 0.0 ? 1.0 : 0.72;
    }
    vec2 r = vec2(c.x * cos(a) - c.y * sin(a), c.x * sin(a) + c.y * cos(a));
    float half_ = iPositionSize.w * 0.5;
    vec3 world = iPositionSize.xyz + (uCameraRight * r.x + uCameraUp * r.y) * half_;
    vCorner = aCorner;
    // The colour is the particle's own, so it is brought to the screen's gamma here, once a corner, and
    // not for every pixel it covers.
    vColor = vec4(pow(max(iColor.rgb, 0.0), vec3(1.0 / 2.2)), iColor.a);
    vPaper = pow(max(iColor.rgb * shade, 0.0), vec3(1.0 / 2.2));
    vLook = look;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The look is a whole number sent as a float, so it is compared halfway between values. The round
// glow reaches 1.6 at its centre, is clamped to 1, and fades to 0 by radius 1, so the square's
// corners stay hidden. The star is bright along the axes: halfway out on one its ray is about
// 0.27, while at the same distance on a diagonal it is near 0.003. Cards return early with plain
// colour and alpha, because they are drawn with source-alpha blending; the other looks use a
// source factor of one and must be multiplied here. A glow with a = 0.5 leaves 65% of the
// background.
const char* const kParticleFragment = R"(
precision highp float;
in vec2 vCorner;
in vec4 vColor;
flat in float vLook;
flat in vec3 vPaper;
out vec4 outColor;
void main() {
    vec2 p = vCorner;
    float a;
    if (vLook < 0.5) {
        float d2 = dot(p, p);
        a = exp(-d2 * 5.0) * (1.0 - smoothstep(0.8, 1.0, d2));
        a += exp(-d2 * 40.0) * 0.6;
    } else if (vLook < 1.5) {
        vec2 q = abs(p);
        float rays = max(exp(-q.x * 14.0 - q.y * 2.6), exp(-q.y * 14.0 - q.x * 2.6));
        a = rays + exp(-dot(p, p) * 22.0);
        a *= 1.0 - smoothstep(0.85, 1.0, max(q.x, q.y));
    } else {
        outColor = vec4(vPaper, vColor.a);
        return;
    }
    // Premultiplied and half covering: a glow adds light on dark ground and still shows its colour on a
    // bright sky, where purely added light would vanish into white.
    a = clamp(a, 0.0, 1.0) * vColor.a;
    outColor = vec4(vColor.rgb * a, a * 0.7);
}
)";

// Maps pixels with the origin at the bottom left to clip space: on a 1080 x 1920 screen, (540,
// 480) becomes (0, -0.5). The y axis is not flipped, which agrees with the scissor rectangles the
// renderer sets from the same coordinates. uScreen must be in the units of aPosition, and nonzero.
// Depth is constant and the depth test is off for these draws, so later batches cover earlier
// ones. The locations differ from the mesh programs' (uv is 1 and colour is 2), so this shader
// needs the interface's own vertex array. An alpha-only image samples as white with its channel as
// alpha, so glyphs take the vertex colour.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Full precision, like every shader here: software rasterisers emulate medium precision at a high cost.
const char* const kUiFragment = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
uniform sampler2D uTexture;
uniform vec2 uGrey;  // grayscale, brightness
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    float luma = dot(c.rgb, vec3(0.2126, 0.7152, 0.0722));
    c.rgb = mix(c.rgb, vec3(luma * uGrey.y), uGrey.x);
    outColor = c;
}
)";

}  // namespace qv::shaders
