/*
 * Looks the pose up through the owner on every call and keeps no pointer between calls.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/animation/SkinPose.h"
#include "engine/scene/GameObject.h"

namespace qv {

SkinPose* SkinnedMeshRenderer::FindPose() const { return Owner().GetComponentInParent<SkinPose>(); }

}  // namespace qv
