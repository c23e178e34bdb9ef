#pragma once
// A joint that ties the Rigidbody on its object to another body: the ragdoll's hips, knees and neck.
//
//     auto& knee = shin.AddComponent<qv::Joint>(qv::JointKind::Hinge, thighBody);
//     knee.anchor = {0, 0.25f, 0};          // at the top of the shin, in the shin's local space
//     knee.axis = {1, 0, 0};
//     knee.lowerDegrees = -120; knee.upperDegrees = 0;
//
// The joint is built at the next physics step after both bodies exist, from the bodies' poses at that
// moment; change its settings before then (later changes rebuild it at the next step). It breaks off
// (silently) when either body is disabled.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <vector>

namespace qv {

class Rigidbody;

enum class JointKind {
    Ball,   // free rotation about the anchor
    Hinge,  // rotation about `axis` between lowerDegrees and upperDegrees
    Cone,   // swing within swingDegrees of `axis`, twist about it within twistDegrees
};

class Joint : public Component {
public:
    Joint(JointKind kind, Handle<Rigidbody> connected) : kind(kind), connected(connected) {}
    ~Joint() override;

    JointKind kind;
    Handle<Rigidbody> connected;
    /// Pivot in this object's local space (metres).
    Vec3 anchor{0};
    /// Hinge axis, or the cone's main axis, in this object's local space.
    Vec3 axis{1, 0, 0};
    /// Hinge limits; lower above upper leaves the hinge free.
    float lowerDegrees = -90, upperDegrees = 90;
    /// Cone limits. Values near 0 lock the joint and make it jitter.
    float swingDegrees = 45, twistDegrees = 30;

    static const std::vector<Joint*>& Live();

private:
    void OnEnable() override;
    void OnDisable() override;
    int _liveIndex = -1;
};

}  // namespace qv
