#include "game/gameplay/gates/GateOcclusion.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Game {

void GateOcclusion::SetParts(std::vector<qv::GameObject*> parts) {
    Apply(0);
    _parts.clear();
    for (qv::GameObject* part : parts)
        if (part) _parts.push_back({part, part->LocalPosition()});
}

float GateOcclusion::SinkFor(const qv::Camera* camera) const {
    if (!camera) return 0;
    // The line of sight through the middle of the screen, at the height the hero is framed.
    constexpr int kScreen = 1000;
    const qv::Camera::Ray sight = camera->ScreenPointToRay(
        {kScreen * 0.5f, kScreen * HeroScreenHeight}, {kScreen, kScreen});
    // In the gate's own frame: the gate faces +z, its plane is z = 0 and the road y = 0.
    const qv::Mat4 toGate = Owner().WorldToLocal();
    const qv::Vec3 from = qv::Vec3(toGate * qv::Vec4(sight.origin, 1));
    const qv::Vec3 along = qv::Vec3(toGate * qv::Vec4(sight.direction, 0));
    if (from.z >= 0 || along.z <= 1e-4f) return 0;
    const float height = from.y + along.y * (-from.z / along.z);
    return std::clamp(height / SinkSpan, 0.0f, 1.0f);
}

void GateOcclusion::LateUpdate() { Apply(SinkFor(qv::Camera::Main(Owner().GetWorld()))); }

void GateOcclusion::OnDisable() { Apply(0); }

void GateOcclusion::Apply(float sunk) {
    if (sunk == _sunk) return;
    _sunk = sunk;
    // Eased, so the arch drops away quickly once the hero is through and settles at the bottom.
    const float eased = 1 - (1 - sunk) * (1 - sunk);
    for (const Part& part : _parts)
        if (qv::GameObject* object = part.object.Get())
            object->SetLocalPosition(part.base - qv::Vec3(0, SinkDepth * eased, 0));
}

}  // namespace Game
