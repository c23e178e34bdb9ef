/*
 * Each Late call poses this world's virtual cameras, picks a winner and gives its pose to the
 * Camera's object. Between calls the brain keeps the last unshaken pose, the winner's enable
 * serial and the blend time left; when the winner changes, that pose becomes the start of the
 * blend.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/CameraImpulse.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace qv {

namespace {
// Maps blend progress to a weight, both 0 to 1: a progress of 0.25 gives 0.25 for Linear and
// 0.15625 for EaseInOut.
float Ease(CameraEase ease, float t) {
    t = Clamp01(t);
    switch (ease) {
    case CameraEase::Cut: return 1;
    case CameraEase::Linear: return t;
    case CameraEase::EaseInOut: return t * t * (3 - 2 * t);
    }
    return t;
}
}  // namespace

CameraBrain::CameraBrain(World& world, Camera& camera) : _world(world), _camera(&camera) { _world.AddSystem(*this); }

CameraBrain::~CameraBrain() { _world.RemoveSystem(*this); }

void CameraBrain::Late() {
    const float dt = _world.GetClock().Delta();
    std::vector<VirtualCamera*> live;
    for (VirtualCamera* v : VirtualCamera::Live())
        if (&v->Owner().GetWorld() == &_world) live.push_back(v);
    std::sort(live.begin(), live.end(), [](VirtualCamera* a, VirtualCamera* b) { return a->EnableSerial() < b->EnableSerial(); });
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : live) {
        v->UpdatePose(dt);
        if (!best || v->priority >= best->priority) best = v;  // later enables win ties
    }
    Camera* camera = _camera.Get();
    if (!camera || !best) return;
    GameObject& rig = camera->Owner();
    if (_cutNext) {
        _cutNext = false;
        _active = best;
        _activeSerial = best->EnableSerial();
        _blendLeft = _blendTotal = 0;
    }

    // The serial also catches the same camera being disabled and enabled again, which counts as a
    // new pick.
    if (_active.Get() != best || _activeSerial != best->EnableSerial()) {
        bool first = !_active && _activeSerial == 0;
        _active = best;
        _activeSerial = best->EnableSerial();
        if (first || !(blendSeconds > 0) || ease == CameraEase::Cut) {
            _blendLeft = _blendTotal = 0;
        } else {
            // From the unshaken pose the camera had, which is a blended pose when a blend is cut short.
            _fromPosition = _pose;
            _fromRotation = _rotation;
            _fromFov = camera->fovDegrees;
            _blendLeft = _blendTotal = blendSeconds;
        }
    }
    Vec3 position = best->Owner().Position();
    Quat rotation = best->Owner().Rotation();
    float fov = best->fovDegrees;
    if (_blendLeft > 0) {
        // Time comes off before the weight is taken, so a blend already moves in its first tick
        // and ends exactly on the target at weight 1.
        _blendLeft = std::max(0.0f, _blendLeft - dt);
        float t = Ease(ease, 1 - _blendLeft / _blendTotal);
        position = glm::mix(_fromPosition, position, t);
        // q and -q are the same rotation; the sign nearer the start gives the shorter turn.
        if (glm::dot(_fromRotation, rotation) < 0) rotation = -rotation;
        rotation = glm::normalize(glm::slerp(_fromRotation, rotation, t));
        fov = Lerp(_fromFov, fov, t);
    }
    _pose = position;
    _rotation = rotation;
    rig.SetPosition(position);
    rig.SetRotation(rotation);
    camera->fovDegrees = fov;
    // Offset() measures distance from the rig's position, so the unshaken pose must be set first.
    if (auto* shake = rig.GetComponent<CameraImpulseListener>(); shake && shake->IsActiveAndEnabled()) rig.SetPosition(position + shake->Offset());
}

}  // namespace qv
