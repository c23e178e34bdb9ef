#pragma once
// A joint that ties the Rigidbody on its object to another body: the ragdoll's hips, knees and neck.
//
//     auto& knee = shin.AddComponent<qv::PhysicsJoint>(qv::JointKind::Hinge, thighBody);
//     knee.anchor = {0, 0.25f, 0};          // at the top of the shin, in the shin's local space
//     knee.axis = {1, 0, 0};
//     knee.lowerDegrees = -120; knee.upperDegrees = 0;
//
// The joint is built at the next physics step after both bodies exist, from the bodies' poses at that
// moment, and reads its settings then: set them before. It is removed while either body or the joint is
// disabled, and built anew when all are enabled again. The two bodies it ties never collide with each other.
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

class PhysicsJoint : public Component {
public:
    PhysicsJoint(JointKind kind, Handle<Rigidbody> connected) : kind(kind), connected(connected) {}
    ~PhysicsJoint() override;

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

    static const std::vector<PhysicsJoint*>& Live();
    /// Rises with every enable, disable or destruction of any joint.
    static uint64_t LiveVersion();
    /// Given anew at each enable; joints are built in this order.
    uint64_t EnableSerial() const { return _enableSerial; }

private:
    void OnEnable() override;
    void OnDisable() override;
    int _liveIndex = -1;
    uint64_t _enableSerial = 0;
};

}  // namespace qv
