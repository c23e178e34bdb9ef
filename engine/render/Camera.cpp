/*
 * Turns a camera's pose and lens fields into matrices, and uses those to map world points to
 * pixels and pixels to rays. Nothing is cached, so a changed pose or field counts from the next
 * call. Enabling and disabling keep one process-wide list current, and Main searches it for the
 * camera of one world.
 */
#include "engine/render/Camera.h"

#include "engine/render/LiveList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace qv {

namespace {
LiveList<Camera>& Registry() {
    static LiveList<Camera> list;
    return list;
}
}  // namespace

Camera::~Camera() { Registry().Remove(_liveIndex); }

Mat4 Camera::ViewMatrix() const {
    const GameObject& o = Owner();
    Vec3 eye = o.Position();
    Quat r = o.Rotation();
    // Inverse of the rigid pose, ignoring scale: a scaled camera object must not squash the picture.
    Mat4 rot = glm::mat4_cast(glm::conjugate(r));
    return rot * glm::translate(Mat4(1), -eye);
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    float fov = std::clamp(fovDegrees, 1.0f, 179.0f) * kDegToRad;
    float n = std::max(nearClip, 1e-4f);
    // The far plane stays beyond the near one, as equal planes would divide by zero in the
    // projection.
    float f = std::max(farClip, n * 1.001f);
    // Written as a negation so that NaN falls back to 1 too.
    if (!(aspect > 0)) aspect = 1;
    return glm::perspectiveLH_NO(fov, aspect, n, f);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, IVec2 size) const {
    float aspect = size.y > 0 ? float(size.x) / float(size.y) : 1.0f;
    Vec4 view = ViewMatrix() * Vec4(world, 1);
    Vec4 clip = ProjectionMatrix(aspect) * view;
    // Here w equals the view depth. Behind the camera it is negative and mirrors the point: at 90
    // degrees and 100 x 100 pixels, view point (1, 0, -2) lands at x = 25, left of centre, so
    // callers must check the returned z.
    float w = std::fabs(clip.w) > 1e-9f ? clip.w : 1e-9f;
    Vec2 ndc = Vec2(clip) / w;
    return {(ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y, view.z};
}

Camera::Ray Camera::ScreenPointToRay(Vec2 screen, IVec2 size) const {
    float aspect = size.y > 0 ? float(size.x) / float(size.y) : 1.0f;
    Vec2 ndc{size.x > 0 ? screen.x / size.x * 2 - 1 : 0, size.y > 0 ? screen.y / size.y * 2 - 1 : 0};
    Mat4 inv = glm::inverse(ProjectionMatrix(aspect) * ViewMatrix());
    // Depths -1 and 1 are the near and far planes in this projection's clip range.
    Vec4 a = inv * Vec4(ndc, -1, 1);
    Vec4 b = inv * Vec4(ndc, 1, 1);
    Vec3 pa = Vec3(a) / a.w, pb = Vec3(b) / b.w;
    Vec3 dir = pb - pa;
    float len = glm::length(dir);
    return {Owner().Position(), len > 0 ? dir / len : Owner().Forward()};
}

const std::vector<Camera*>& Camera::Live() { return Registry().Items(); }

Camera* Camera::Main(const World& world) {
    Camera* best = nullptr;
    for (Camera* c : Registry().Items()) {
        if (&c->Owner().GetWorld() != &world) continue;
        // The strict comparison lets the earliest listed camera win a tie.
        if (!best || c->depth < best->depth) best = c;
    }
    return best;
}

void Camera::OnEnable() { Registry().Add(this, _liveIndex); }
void Camera::OnDisable() { Registry().Remove(_liveIndex); }

}  // namespace qv
