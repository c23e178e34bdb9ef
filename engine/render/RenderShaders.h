#pragma once
// GLSL ES 3.00 sources of the renderer's programs. Each vertex source begins after a "#version" and
// "#define" prelude that the renderer adds (SKINNED selects skinning), so one text serves both variants.
//
// Vertex attribute locations, shared by every mesh program: 0 position, 1 normal, 2 colour, 3 uv, 4 joints,
// 5 weights. Per-instance values come from the uniform block "Instances" (binding 1), an array of
// INSTANCES_PER_DRAW entries that the prelude defines; joint matrices from "Joints" (binding 0).
namespace qv::shaders {

extern const char* const kMeshCommon;     // attributes, skinning and the instance inputs
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kOutlineVertex;
extern const char* const kOutlineFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace qv::shaders
