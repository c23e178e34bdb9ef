#pragma once
// The game camera, the rig's brain that moves it, and one virtual camera for each GameCameraType, all
// framing the pointer: an invisible object that the camera controller moves with the hero, to the arena and
// with the flying boss.
//
//     CameraView& cameras = BuildCameraView(scene, nullptr);
//     cameras.ChangeCamera(GameCameraType::Running);      // the brain blends there
//     cameras.SetFollowOffset({0, 9, -11});                // the running camera, metres in the pointer's axes
//     cameras.ResetTransform();                            // every pose back to how it was built
//
// Exactly one virtual camera has priority 10 once the first switch has happened; before it the Idle camera
// leads. Lifetime: the brain is made when the view is first activated and goes with the view.
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/foundation/datatypes/PresentationEnums.h"

#include <memory>
#include <vector>

namespace Game {

class CameraView : public qv::Component {
public:
    /// Priority of the camera that leads, and of the others.
    static constexpr int kActivePriority = 10;
    static constexpr int kIdlePriority = 0;

    /// The parts built by BuildCameraView: one camera per GameCameraType, in the enumeration's order.
    void SetParts(qv::GameObject* pointer, qv::Camera* camera, std::vector<qv::VirtualCamera*> cameras);

    qv::GameObject* Pointer() const { return _pointer.Get(); }
    qv::Camera* Camera() const { return _camera.Get(); }
    qv::CameraBrain* Brain() const { return _brain.get(); }
    /// The virtual camera of `type`, or null when the list lacks it.
    qv::VirtualCamera* GetCamera(GameCameraType type) const;
    qv::VirtualCamera* CurrentCamera() const { return _currentCamera.Get(); }

    /// Remembers the camera's field of view and every pose, for ResetTransform.
    void CacheTransforms();
    /// Restores them; each virtual camera is switched off and on, which restarts its damping.
    void ResetTransform();
    /// The running camera's offset from the pointer, in the pointer's axes (metres).
    void SetFollowOffset(qv::Vec3 offset);
    qv::Vec3 FollowOffset() const;
    /// The current camera drops to priority 0, the new one rises to 10.
    void ChangeCamera(GameCameraType type);

    /// Width over height of the screen; the character popup frames wider on squarer screens.
    float ScreenAspect() const { return _screenAspect; }
    void SetScreenAspect(float aspect) { _screenAspect = aspect; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Setup();

    struct Pose {
        qv::Vec3 Position{0};
        qv::Quat Rotation = qv::IdentityQuat();
    };

    qv::Handle<qv::GameObject> _pointer;
    qv::Handle<qv::Camera> _camera;
    std::vector<qv::Handle<qv::VirtualCamera>> _cameras;
    qv::Handle<qv::VirtualCamera> _currentCamera;
    qv::Handle<qv::VirtualCamera> _runningTransposer;
    std::unique_ptr<qv::CameraBrain> _brain;
    float _initFocalLength = 50;
    Pose _initPose;
    std::vector<Pose> _poses;
    float _screenAspect = 1080.0f / 1920.0f;
};

}  // namespace Game
