/*
 * Enabling a camera lists it process-wide, gives it a fresh serial and arms a snap; disabling or
 * destroying it takes it off the list. UpdatePose eases the object's own transform towards the
 * pose Wanted() computes, so that transform is the state carried between ticks.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/render/LiveList.h"

#include <cmath>

namespace qv {

namespace {
LiveList<VirtualCamera>& Registry() {
    static LiveList<VirtualCamera> list;
    return list;
}
// Raised before use, so the first serial is 1 and 0 means never enabled.
uint64_t gNextSerial = 0;

// Share of the remaining distance closed in `seconds` by a lag of time constant `damping`.
float Approach(float seconds, float damping) {
    // A damping of zero, below zero, NaN or infinity closes the whole distance at once.
    if (!(damping > 0) || !std::isfinite(damping)) return 1;
    // Exponential, so tick length does not matter for a still target: at damping 0.1, one tick of
    // 0.1 s or two of 0.05 s both leave about 37 %.
    return 1 - std::exp(-seconds / damping);
}
}  // namespace

VirtualCamera::~VirtualCamera() { Registry().Remove(_liveIndex); }

const std::vector<VirtualCamera*>& VirtualCamera::Live() { return Registry().Items(); }

void VirtualCamera::OnEnable() {
    _enableSerial = ++gNextSerial;
    _snapNext = true;
    Registry().Add(this, _liveIndex);
}

void VirtualCamera::OnDisable() { Registry().Remove(_liveIndex); }

void VirtualCamera::Snap() { _snapNext = true; }

void VirtualCamera::Wanted(Vec3& position, Quat& rotation) const {
    GameObject& self = Owner();
    if (GameObject* f = follow.Get()) position = f->Position() + (offsetInTargetSpace ? f->Rotation() * followOffset : followOffset);
    else position = self.Position();
    if (GameObject* l = lookAt.Get()) {
        Vec3 dir = l->Position() + lookAtOffset - position;
        // A target practically at the camera gives no direction to look in, so the rotation is
        // kept.
        rotation = glm::length(dir) > 1e-5f ? LookRotation(dir) : self.Rotation();
    } else if (GameObject* f = follow.Get(); f && followRotation) {
        rotation = f->Rotation();
    } else {
        rotation = self.Rotation();
    }
}

void VirtualCamera::UpdatePose(float seconds) {
    GameObject& self = Owner();
    Vec3 position;
    Quat rotation;
    Wanted(position, rotation);
    if (_snapNext) {
        _snapNext = false;
        self.SetPosition(position);
        self.SetRotation(rotation);
        return;
    }
    Vec3 now = glm::mix(self.Position(), position, Approach(seconds, positionDamping));
    self.SetPosition(now);
    // Aim from where the camera now is, so a lagging camera still frames its target.
    Wanted(position, rotation);
    Quat current = self.Rotation();
    if (glm::dot(current, rotation) < 0) rotation = -rotation;
    self.SetRotation(glm::normalize(glm::slerp(current, rotation, Approach(seconds, rotationDamping))));
}

}  // namespace qv
