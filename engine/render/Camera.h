#pragma once
// A perspective camera at its object's pose, looking along the object's forward (+z).
//
//     auto& cam = world.CreateObject("Camera").AddComponent<qv::Camera>();
//     cam.Owner().SetPosition({0, 6, -8});
//     cam.Owner().LookAt({0, 1, 6});
//     cam.fovDegrees = 55;
//
// The renderer draws through the active, enabled camera with the lowest `depth` (ties: the earliest in Live()).
// Screen points are in pixels with the origin at the bottom left, as the interface uses them.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace qv {

enum class CameraClear {
    Sky,    // the environment's sky gradient
    Color,  // `clearColor`
};

class Camera : public Component {
public:
    ~Camera() override;

    /// Vertical field of view in degrees; kept in [1, 179] when used.
    float fovDegrees = 50;
    /// Metres. A near plane much below 0.1 wastes depth precision and makes far surfaces flicker.
    float nearClip = 0.3f;
    float farClip = 600;
    CameraClear clear = CameraClear::Sky;
    Vec4 clearColor{0.5f, 0.7f, 1.0f, 1};
    /// Lower draws; the renderer uses the lowest of the live cameras.
    int depth = 0;

    Mat4 ViewMatrix() const;
    /// `aspect` is width over height of the screen.
    Mat4 ProjectionMatrix(float aspect) const;
    /// Screen pixels (origin bottom left) and depth in metres along the view (negative: behind the camera).
    Vec3 WorldToScreenPoint(Vec3 world, IVec2 screenSize) const;
    struct Ray {
        Vec3 origin;
        Vec3 direction;  // unit length
    };
    /// The ray from the camera through a screen pixel (origin bottom left).
    Ray ScreenPointToRay(Vec2 screen, IVec2 screenSize) const;

    /// Every active and enabled camera of every world.
    static const std::vector<Camera*>& Live();
    /// The camera the renderer draws `world` through, or null.
    static Camera* Main(const class World& world);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _liveIndex = -1;
};

}  // namespace qv
