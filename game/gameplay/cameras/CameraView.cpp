/*
 * Holds the rig's parts by handle and selects a framing by priority alone: ChangeCamera lowers one
 * virtual camera and raises another, and the brain does the moving. Setup can be reached from
 * SetParts or from OnCreate; it makes the brain once and records the built poses that
 * ResetTransform later restores. Since handles can turn up empty, each use checks them, and a
 * missing camera makes the call do nothing.
 */
#include "game/gameplay/cameras/CameraView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Game {

void CameraView::SetParts(qv::GameObject* pointer, qv::Camera* camera, std::vector<qv::VirtualCamera*> cameras) {
    _pointer = pointer;
    _camera = camera;
    _cameras.clear();
    for (qv::VirtualCamera* c : cameras) _cameras.emplace_back(c);
    Setup();
}

void CameraView::OnCreate() {
    if (!_brain) Setup();
}

void CameraView::Setup() {
    _runningTransposer = GetCamera(GameCameraType::Running);
    _currentCamera = _cameras.empty() ? nullptr : _cameras.front().Get();
    if (qv::Camera* camera = _camera.Get(); camera && !_brain) {
        _brain = std::make_unique<qv::CameraBrain>(Owner().GetWorld(), *camera);
        _brain->blendSeconds = 0.8f;
    }
    CacheTransforms();
}

void CameraView::OnDestroy() { _brain.reset(); }

// A negative value becomes a huge index in the cast to size_t, so the one bounds check covers both
// ends.
qv::VirtualCamera* CameraView::GetCamera(GameCameraType type) const {
    const auto index = static_cast<size_t>(GameCameraTypeExtensions::ToInt(type));
    return index < _cameras.size() ? _cameras[index].Get() : nullptr;
}

void CameraView::CacheTransforms() {
    if (qv::Camera* camera = _camera.Get()) {
        // Despite its name, the field holds the field of view in degrees, and ResetTransform
        // writes it back as such.
        _initFocalLength = camera->fovDegrees;
        _initPose = {camera->Owner().Position(), camera->Owner().Rotation()};
    }
    _poses.clear();
    for (auto& handle : _cameras) {
        qv::VirtualCamera* c = handle.Get();
        // A missing camera still gets a default pose, which keeps _poses in step with _cameras by
        // index.
        _poses.push_back(c ? Pose{c->Owner().Position(), c->Owner().Rotation()} : Pose{});
    }
}

void CameraView::ResetTransform() {
    if (qv::Camera* camera = _camera.Get()) {
        camera->fovDegrees = _initFocalLength;
        camera->Owner().SetPosition(_initPose.Position);
        camera->Owner().SetRotation(_initPose.Rotation);
    }
    for (size_t i = 0; i < _cameras.size() && i < _poses.size(); ++i) {
        qv::VirtualCamera* c = _cameras[i].Get();
        if (!c) continue;
        // The pose is written while the object is off, so the camera wakes already in its restored
        // place.
        c->Owner().SetActive(false);
        c->Owner().SetPosition(_poses[i].Position);
        c->Owner().SetRotation(_poses[i].Rotation);
        c->Owner().SetActive(true);
    }
}

void CameraView::SetFollowOffset(qv::Vec3 offset) {
    if (qv::VirtualCamera* running = _runningTransposer.Get()) running->followOffset = offset;
}

qv::Vec3 CameraView::FollowOffset() const {
    qv::VirtualCamera* running = _runningTransposer.Get();
    return running ? running->followOffset : qv::Vec3(0);
}

void CameraView::ChangeCamera(GameCameraType type) {
    // Lowered before the new one is raised, so choosing the type that already leads leaves it at
    // the active priority.
    if (qv::VirtualCamera* current = _currentCamera.Get()) current->priority = kIdlePriority;
    _currentCamera = GetCamera(type);
    if (qv::VirtualCamera* next = _currentCamera.Get()) next->priority = kActivePriority;
}

}  // namespace Game
