#pragma once
// Drives the real Camera from virtual cameras, in the Late phase after components' LateUpdate.
//
//     qv::CameraBrain brain(world, camera);   // joins the world's tick; leaves it when destroyed
//     brain.blendSeconds = 0.8f;
//
// Each Late phase it updates every live VirtualCamera of the world, picks the one of highest priority and
// puts the Camera's object at its pose (and field of view). When the pick changes it blends from wherever
// the camera was to the new one, over `blendSeconds` with an ease in and out; a pick during a blend starts
// a new blend from the blended pose. A CameraImpulseListener on the Camera's object adds its shake last.
// With no live virtual camera the Camera is left where it is.
//
// Lifetime: construct after the world and destroy before it. The camera is held by a weak handle.
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace qv {

class VirtualCamera;

enum class CameraEase { Cut, Linear, EaseInOut };

class CameraBrain : public WorldSystem {
public:
    CameraBrain(World& world, Camera& camera);
    ~CameraBrain() override;
    CameraBrain(const CameraBrain&) = delete;
    CameraBrain& operator=(const CameraBrain&) = delete;

    int Order() const override { return -10; }  // before layout, which reads the camera
    void Late() override;

    /// Seconds of a blend; 0 cuts. Beyond ~1.5 the camera drifts while the action has already moved on.
    float blendSeconds = 0.6f;
    CameraEase ease = CameraEase::EaseInOut;

    void SetCamera(Camera& camera) { _camera = &camera; }
    /// The next Late phase takes the live camera of highest priority at once, ending any blend (a level
    /// load cuts rather than sweeping across the world).
    void Cut() { _cutNext = true; }
    VirtualCamera* ActiveCamera() const { return _active.Get(); }
    bool IsBlending() const { return _blendLeft > 0; }

private:
    World& _world;
    Handle<Camera> _camera;
    Handle<VirtualCamera> _active;
    uint64_t _activeSerial = 0;
    Vec3 _pose{0};  // the last pose given, before shake
    Quat _rotation{1, 0, 0, 0};
    Vec3 _fromPosition{0};
    Quat _fromRotation{1, 0, 0, 0};
    float _fromFov = 50;
    float _blendLeft = 0, _blendTotal = 0;
    bool _cutNext = false;
};

}  // namespace qv
