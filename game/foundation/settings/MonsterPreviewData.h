#pragma once
// How a monster stands in the interface's previews: the three evolutions side by side in the monster-unlock
// popup, and the small single preview. Authored per monster type inside MonstersSettings.
//
//     const MonsterPreviewData& preview = settings.GetMonsterData(type).PreviewData3D;
//     MonsterPreviewPose pose = preview.Pose(preview.CenterTransform);
//     evolution.SetLocalPosition(pose.Position); evolution.SetLocalRotation(pose.Rotation); ...
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"

namespace Game {

/// One evolution's place in a preview, in the preview's local space (metres, as the models are). Written
/// [x, y, z] and, for the rotation, [x, y, z, w].
struct MonsterPreviewTransformData {
    qv::Vec3 Position{0};
    qv::Quat Rotation = qv::IdentityQuat();
    /// Uniform; multiplies the preview's own Scale.
    float Scale = 1;
    /// Seconds into the idle clip at which still pictures of the preview freeze the pose.
    float Time = 0;
    QV_FIELDS(MonsterPreviewTransformData, Position, Rotation, Scale, Time);
};

struct MonsterPreviewPose {
    qv::Vec3 Position{0};
    qv::Quat Rotation = qv::IdentityQuat();
    float Scale = 1;
};

struct MonsterPreviewData {
    MonsterPreviewTransformData LeftTransform;
    MonsterPreviewTransformData CenterTransform;
    MonsterPreviewTransformData RightTransform;
    float Scale = 1;
    /// Added to every evolution's position.
    qv::Vec3 Offset{0};
    QV_FIELDS(MonsterPreviewData, LeftTransform, CenterTransform, RightTransform, Scale, Offset);

    /// Where one evolution stands: its position plus Offset, its scale times Scale, and its rotation turned a
    /// further half turn about the vertical, since models face +z and a preview faces the camera. A rotation
    /// written unnormalised is normalised; one of all zeros is none.
    MonsterPreviewPose Pose(const MonsterPreviewTransformData& transform) const {
        const float length = glm::length(transform.Rotation);
        const qv::Quat rotation = length > 0 ? transform.Rotation / length : qv::IdentityQuat();
        const qv::Quat halfTurn = glm::angleAxis(glm::pi<float>(), qv::Vec3(0, 1, 0));
        return {transform.Position + Offset, halfTurn * rotation, transform.Scale * Scale};
    }
};

}  // namespace Game
