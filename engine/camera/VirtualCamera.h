#pragma once
// A place the camera can be: follows and looks at targets with damping. The CameraBrain moves the real
// Camera to the live virtual camera of highest priority, blending when that changes.
//
//     auto& run = world.CreateObject("RunCam").AddComponent<qv::VirtualCamera>();
//     run.priority = 10;
//     run.follow = &hero;                  run.followOffset = {0, 6, -8};
//     run.lookAt = &hero;                  run.lookAtOffset = {0, 1, 6};
//     run.positionDamping = 0.15f;
//     battleCam.priority = 20;             // enabling it later makes the brain blend there
//
// The virtual camera writes its own object's pose each Late phase (while live), so its object shows where
// it wants the camera. Without a follow target it stays where its object is; without a look-at target it
// keeps its object's rotation (or the follow target's, with `followRotation`).
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <cstdint>
#include <vector>

namespace qv {

class VirtualCamera : public Component {
public:
    ~VirtualCamera() override;

    /// The brain uses the live camera with the highest priority; ties go to the one enabled last.
    int priority = 0;
    Handle<GameObject> follow;
    /// Metres from the follow target: in its local axes (turning with it) when `offsetInTargetSpace`, else world.
    Vec3 followOffset{0, 5, -8};
    bool offsetInTargetSpace = false;
    /// Take the follow target's rotation when there is no look-at target.
    bool followRotation = false;
    Handle<GameObject> lookAt;
    /// Metres from the look-at target, in world axes.
    Vec3 lookAtOffset{0};
    /// Seconds to close about 63 % of the distance to the wanted position (rotation); 0 snaps. Large values
    /// make the camera lag far behind a fast hero and lose it off screen.
    float positionDamping = 0.1f;
    float rotationDamping = 0.05f;
    /// Vertical field of view in degrees given to the Camera.
    float fovDegrees = 50;

    /// Moves this object towards where the camera should be; `seconds` is the scaled tick. Called by the brain.
    void UpdatePose(float seconds);
    /// Jumps to the wanted pose with no damping (at a cut, or after teleporting a target).
    void Snap();
    uint64_t EnableSerial() const { return _enableSerial; }

    static const std::vector<VirtualCamera*>& Live();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Wanted(Vec3& position, Quat& rotation) const;

    bool _snapNext = true;  // first update after an enable does not lag behind
    uint64_t _enableSerial = 0;
    int _liveIndex = -1;
};

}  // namespace qv
