#pragma once
// Sinks a gate's arch and its signs into the road while the camera looks past it, so that the arch does not
// cover the hero and the squad in the moments after they run through it.
//
//     root.AddComponent<GateOcclusion>().SetParts({&model, &counter.Owner()});
//
// Only the drawn parts move: the gate's volumes and triggers stay where they are. The sink is worked out
// afresh every frame from the live camera, so a restart (the camera cut back) or a gate taken again from a
// pool stands up at once.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace qv {
class Camera;
}  // namespace qv

namespace Game {

class GateOcclusion final : public qv::Component {
public:
    /// Metres the parts go down when fully sunk: the whole arch and the count above it go under the road.
    static constexpr float SinkDepth = 5.5f;
    /// Share of the screen's height, from the bottom, at which the running camera frames the hero's feet.
    static constexpr float HeroScreenHeight = 0.28f;
    /// Height at which the line of sight to that place crosses the gate's plane when the sink is complete.
    static constexpr float SinkSpan = 1.5f;

    /// The parts that sink, each from its present local position.
    void SetParts(std::vector<qv::GameObject*> parts);
    /// 0 standing, 1 fully sunk, as last applied.
    float Sunk() const { return _sunk; }
    /// How far `camera` has the gate sunk: 0 while its line of sight to the hero's place on the screen meets
    /// the road before the gate's plane (or it looks away, or stands past the gate), rising to 1 as that
    /// line crosses the plane higher up, once the hero is through.
    float SinkFor(const qv::Camera* camera) const;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Apply(float sunk);

    struct Part {
        qv::Handle<qv::GameObject> object;
        qv::Vec3 base;
    };
    std::vector<Part> _parts;
    float _sunk = 0;
};

}  // namespace Game
