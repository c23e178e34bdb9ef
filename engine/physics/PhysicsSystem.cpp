#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

namespace qv {

namespace {

btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

std::map<const World*, PhysicsSystem*>& Systems() {
    static std::map<const World*, PhysicsSystem*> systems;
    return systems;
}

// Smallest shape dimension Bullet is given, in metres; a collider scaled below it never touches anything.
constexpr float kMinSize = 1e-4f;

}  // namespace

struct PhysicsSystem::Impl {
    // One a live collider, keyed by the collider's enable serial so iteration order never depends on addresses.
    struct Body {
        Handle<Collider> collider;
        uint64_t serial = 0;
        uint64_t config = 0;
        Handle<Rigidbody> rigidbody;  // set when this collider is simulated by a dynamic body
        Handle<Rigidbody> kinematic;  // set when it is a kinematic body's: moved by its object, with a velocity
        bool hasRigidbody = false;    // any Rigidbody on the object
        uint64_t bodyConfig = 0;
        int layer = 0;
        uint32_t ignoreGroup = 0;
        Vec3 scale{1};
        bool degenerate = false;
        uint64_t poseVersion = 0;
        Vec3 velocityBefore{0};  // at the start of the step: a hit reports the speed it struck at
        bool moved = true;  // built, simulated or moved since the last step: its contacts must be tested again
        int stillSteps = 0;  // kinematic: syncs in a row that found its object where it was
        std::unique_ptr<btCollisionShape> childShape;  // under a compound when the centre is offset
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btDefaultMotionState> motion;
        std::unique_ptr<btCollisionObject> object;
        bool Dynamic() const { return static_cast<bool>(rigidbody); }
    };
    struct BuiltJoint {
        Handle<PhysicsJoint> joint;
        uint64_t bodyA = 0, bodyB = 0;  // collider serials of the bodies it ties
        std::unique_ptr<btTypedConstraint> constraint;
    };
    struct PairKey {
        uint64_t a, b;  // collider serials, a < b
        auto operator<=>(const PairKey&) const = default;
    };
    struct PairState {
        bool trigger;
    };
    struct Touch {
        bool touching = false;
        float depth = 0;
        Vec3 point{0}, normal{0, 1, 0};  // normal from b towards a
    };
    // A pair touching after a step; lists of them are kept sorted by key, which is the order contacts report in.
    struct Pair {
        PairKey first;
        PairState second;
        Touch touch{};  // a solid pair's deepest contact
    };
    static bool ByKey(const Pair& p, const PairKey& key) { return p.first < key; }
    static const Pair* FindPair(const std::vector<Pair>& list, const PairKey& key) {
        auto it = std::lower_bound(list.begin(), list.end(), key, &ByKey);
        return it != list.end() && it->first == key ? &*it : nullptr;
    }

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::map<uint64_t, std::unique_ptr<Body>> bodies;
    std::map<uint64_t, BuiltJoint> joints;  // keyed by joint enable serial
    std::vector<Pair> pairs;
    // Scratch lists of one step, kept to spare their allocations.
    std::vector<Pair> solidScratch, nowScratch;
    // The world's live colliders by serial, rescanned only when some collider or body was enabled,
    // disabled or changed its settings.
    std::vector<Collider*> live;
    uint64_t colliderVersion = UINT64_MAX, bodyVersion = UINT64_MAX;
    // Joints are matched to the bodies again only when a joint came or went, a body was built or removed, or a
    // joint still waits for its bodies.
    uint64_t jointVersion = UINT64_MAX;
    bool jointsStale = true;

    // Colliders of one ignore group never become a pair, so neither Bullet nor the contact pass ever sees them.
    struct GroupFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) || !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
                return false;
            auto* a = static_cast<const Body*>(static_cast<btCollisionObject*>(p0->m_clientObject)->getUserPointer());
            auto* b = static_cast<const Body*>(static_cast<btCollisionObject*>(p1->m_clientObject)->getUserPointer());
            return !a || !b || a->ignoreGroup == 0 || a->ignoreGroup != b->ignoreGroup;
        }
    } groupFilter;

    Impl() {
        dispatcher.setNearCallback(&NearCallback);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&groupFilter);
        // Bare colliders sleep as far as Bullet knows, and their bounds are refreshed only when they move.
        world.setForceUpdateAllAabbs(false);
    }

    // Bullet's own narrowphase only runs where it must push bodies apart: a dynamic body against a solid.
    // Every other pair is tested by the contact pass alone, and only when one of its colliders moved.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
        auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (!a->hasContactResponse() || !b->hasContactResponse()) return;
        if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return;
        btCollisionDispatcher::defaultNearCallback(pair, d, info);
    }

    ~Impl() {
        for (auto& [k, j] : joints) world.removeConstraint(j.constraint.get());
        for (auto& [k, b] : bodies) RemoveFromWorld(*b);
    }

    void RemoveFromWorld(Body& b) {
        if (!b.object) return;
        if (auto* rb = btRigidBody::upcast(b.object.get())) world.removeRigidBody(rb);
        else world.removeCollisionObject(b.object.get());
    }

    static std::unique_ptr<btCollisionShape> MakeShape(const Collider& c, Vec3 scale, bool& degenerate) {
        Vec3 s = glm::abs(scale);
        degenerate = false;
        auto guard = [&](float v) {
            if (!std::isfinite(v) || v < kMinSize) {
                degenerate = true;
                return kMinSize;
            }
            return v;
        };
        switch (c.Shape()) {
        case ColliderShape::Box: {
            Vec3 half = static_cast<const BoxCollider&>(c).Size() * s * 0.5f;
            btVector3 h(guard(half.x), guard(half.y), guard(half.z));
            auto box = std::make_unique<btBoxShape>(h);
            box->setMargin(std::min(0.04f, h.minAxis() == 0 ? h.x() : h[h.minAxis()] * 0.5f));
            return box;
        }
        case ColliderShape::Sphere: {
            float r = static_cast<const SphereCollider&>(c).Radius() * std::max({s.x, s.y, s.z});
            return std::make_unique<btSphereShape>(guard(r));
        }
        case ColliderShape::Capsule: {
            auto& cap = static_cast<const CapsuleCollider&>(c);
            float r = guard(cap.Radius() * std::max(s.x, s.z));
            float cylinder = std::max(0.0f, cap.Height() * s.y - 2 * r);
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
        }
        return nullptr;
    }

    // Pose of the shape's centre in the world.
    static btTransform ShapePose(const Collider& c) {
        const GameObject& o = c.Owner();
        btTransform t;
        t.setOrigin(ToBt(o.TransformPoint(c.Center())));
        t.setRotation(ToBt(glm::normalize(o.Rotation())));
        return t;
    }
    static btTransform ObjectPose(const GameObject& o) {
        btTransform t;
        t.setOrigin(ToBt(o.Position()));
        t.setRotation(ToBt(glm::normalize(o.Rotation())));
        return t;
    }

    void Build(Body& b, Collider& c, Rigidbody* rb, Vec3 gravity) {
        jointsStale = true;
        b.config = c.ConfigVersion();
        b.layer = c.Owner().Layer();
        b.ignoreGroup = c.IgnoreGroup();
        b.scale = c.Owner().LossyScale();
        b.hasRigidbody = rb != nullptr;
        // The first collider on the object is the body's; any others only follow the object's pose.
        bool first = rb && c.Owner().GetComponent<Collider>() == &c;
        bool dynamic = first && !rb->IsKinematic();
        b.rigidbody = dynamic ? rb : nullptr;
        b.kinematic = first && !dynamic ? rb : nullptr;
        b.bodyConfig = rb ? rb->ConfigVersion() : 0;
        b.shape = MakeShape(c, b.scale, b.degenerate);
        b.childShape.reset();
        int group = static_cast<int>(1u << (static_cast<unsigned>(b.layer) & 31u));
        int mask = static_cast<int>(c.CollisionMask());
        if (dynamic) {
            if (c.Center() != Vec3{0}) {
                auto compound = std::make_unique<btCompoundShape>();
                btTransform local;
                local.setIdentity();
                local.setOrigin(ToBt(c.Center() * b.scale));
                compound->addChildShape(local, b.shape.get());
                b.childShape = std::move(b.shape);
                b.shape = std::move(compound);
            }
            btVector3 inertia(0, 0, 0);
            b.shape->calculateLocalInertia(rb->Mass(), inertia);
            b.motion = std::make_unique<btDefaultMotionState>(ObjectPose(c.Owner()));
            btRigidBody::btRigidBodyConstructionInfo info(rb->Mass(), b.motion.get(), b.shape.get(), inertia);
            info.m_linearDamping = rb->Drag();
            info.m_angularDamping = rb->AngularDrag();
            auto body = std::make_unique<btRigidBody>(info);  // may fall asleep once it rests
            body->setLinearVelocity(ToBt(rb->Velocity()));
            body->setAngularVelocity(ToBt(rb->AngularVelocity()));
            body->setUserPointer(&b);
            world.addRigidBody(body.get(), group, mask);
            body->setGravity(rb->UsesGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
            b.object = std::move(body);
        } else if (b.kinematic) {
            // Bullet derives a kinematic body's velocity from its motion between steps, so what it pushes
            // takes up that speed.
            b.motion = std::make_unique<btDefaultMotionState>(ShapePose(c));
            btRigidBody::btRigidBodyConstructionInfo info(0, b.motion.get(), b.shape.get());
            auto body = std::make_unique<btRigidBody>(info);
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // Awake while it moves, asleep once still (see Sync): an awake kinematic body wakes everything that
            // touches it, so one that never slept kept a resting ragdoll or a heap of bricks simulated for good.
            body->setActivationState(ACTIVE_TAG);
            body->setUserPointer(&b);
            world.addRigidBody(body.get(), group, mask);
            b.object = std::move(body);
        } else {
            b.motion.reset();
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(b.shape.get());
            object->setWorldTransform(ShapePose(c));
            // A kinematic body's other colliders wake what they touch only in a step they moved (see Sync); a bare
            // collider lets dynamic bodies sleep on it.
            object->setCollisionFlags((rb ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT) |
                                      (c.IsTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
            object->setActivationState(ISLAND_SLEEPING);
            object->setUserPointer(&b);
            world.addCollisionObject(object.get(), group, mask);
            b.object = std::move(object);
        }
        if (c.IsTrigger())
            b.object->setCollisionFlags(b.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        b.poseVersion = c.Owner().PoseVersion();
        b.moved = true;
        b.stillSteps = 0;
    }

    void RemoveJointsOf(uint64_t serial) {
        for (auto it = joints.begin(); it != joints.end();)
            if (it->second.bodyA == serial || it->second.bodyB == serial) {
                world.removeConstraint(it->second.constraint.get());
                it = joints.erase(it);
            } else {
                ++it;
            }
    }

    void RemoveBody(std::map<uint64_t, std::unique_ptr<Body>>::iterator it) {
        jointsStale = true;
        RemoveJointsOf(it->first);
        RemoveFromWorld(*it->second);
        bodies.erase(it);
    }

    // Adds, rebuilds and removes bodies to match the live colliders, and moves everything that is not
    // simulated to its object's pose.
    void Sync(const World& owner, Vec3 gravity) {
        const bool rescan = colliderVersion != Collider::LiveVersion() || bodyVersion != Rigidbody::LiveVersion();
        if (rescan) {
            colliderVersion = Collider::LiveVersion();
            bodyVersion = Rigidbody::LiveVersion();
            live.clear();
            for (Collider* c : Collider::Live())
                if (&c->Owner().GetWorld() == &owner) live.push_back(c);
            std::sort(live.begin(), live.end(), [](Collider* a, Collider* b) { return a->EnableSerial() < b->EnableSerial(); });
        }

        // Bodies of colliders no longer live go first (their contacts end silently).
        for (auto it = bodies.begin(); rescan && it != bodies.end();) {
            Collider* c = it->second->collider.Get();
            if (!c || !c->IsActiveAndEnabled() || c->EnableSerial() != it->first) {
                uint64_t gone = it->first;
                auto next = std::next(it);
                RemoveBody(it);
                it = next;
                std::erase_if(pairs, [gone](const auto& p) { return p.first.a == gone || p.first.b == gone; });
            } else {
                ++it;
            }
        }
        auto refresh = [&](Collider* c, std::map<uint64_t, std::unique_ptr<Body>>::iterator it) {
            Rigidbody* rb = c->AttachedRigidbody();
            if (it != bodies.end()) {
                Body& b = *it->second;
                bool first = rb && c->Owner().GetComponent<Collider>() == c;
                bool wantDynamic = first && !rb->IsKinematic();
                Vec3 scale = c->Owner().LossyScale();
                bool stale = b.config != c->ConfigVersion() || b.layer != c->Owner().Layer() || b.hasRigidbody != (rb != nullptr) ||
                             b.Dynamic() != wantDynamic || (wantDynamic && b.rigidbody.Get() != rb) ||
                             (rb && b.bodyConfig != rb->ConfigVersion()) || glm::any(glm::notEqual(scale, b.scale));
                if (!stale) return;
                // Rebuilt in place: the serial, and so the contacts, carry on.
                if (b.Dynamic()) {
                    if (auto* old = btRigidBody::upcast(b.object.get()); old && b.rigidbody) {
                        b.rigidbody->_velocity = FromBt(old->getLinearVelocity());
                        b.rigidbody->_angularVelocity = FromBt(old->getAngularVelocity());
                    }
                }
                RemoveJointsOf(it->first);
                RemoveFromWorld(b);
                Build(b, *c, rb, gravity);
            } else {
                auto b = std::make_unique<Body>();
                b->collider = c;
                b->serial = c->EnableSerial();
                Build(*b, *c, rb, gravity);
                bodies.emplace(b->serial, std::move(b));
            }
        };
        if (rescan) {
            for (Collider* c : live) refresh(c, bodies.find(c->EnableSerial()));
        } else {
            // The same colliders as at the last step, each with its body: only a collider's own settings, layer or
            // scale can have changed. Walked by body, rather than looking each collider up among the bodies.
            for (auto it = bodies.begin(); it != bodies.end(); ++it) {
                Body& b = *it->second;
                Collider* c = b.collider.Get();
                if (!c || (b.config == c->ConfigVersion() && b.layer == c->Owner().Layer() &&
                           !glm::any(glm::notEqual(c->Owner().LossyScale(), b.scale))))
                    continue;
                refresh(c, it);
            }
        }
        for (auto& [serial, b] : bodies) {
            Collider& c = *b->collider;
            if (!b->Dynamic()) {
                if (b->kinematic) {
                    // The step reads the motion state and measures the velocity from the last step's pose; the
                    // world transform is set too, so raycasts between steps see the body where it is. A body
                    // whose object stayed put keeps both, and its velocity comes out zero all the same; its
                    // trigger pairs touch as they did (a wall's bricks stand in its trigger for the whole finale).
                    auto* body = btRigidBody::upcast(b->object.get());
                    if (c.Owner().PoseVersion() == b->poseVersion) {
                        // Still through a whole step, which measured it at rest: it sleeps, so that what rests
                        // on it may sleep too. Asleep, Bullet no longer measures its velocity: it is zero.
                        if (b->stillSteps < 2 && ++b->stillSteps == 2) {
                            body->setLinearVelocity(btVector3(0, 0, 0));
                            body->setAngularVelocity(btVector3(0, 0, 0));
                            body->forceActivationState(ISLAND_SLEEPING);
                        }
                        continue;
                    }
                    // Woken before it moves: the step measures its velocity from its last pose and wakes what it pushes.
                    b->stillSteps = 0;
                    body->activate(true);
                    btTransform t = ShapePose(c);
                    b->motion->setWorldTransform(t);
                    b->object->setWorldTransform(t);
                    b->poseVersion = c.Owner().PoseVersion();
                    b->moved = true;
                } else if (c.Owner().PoseVersion() != b->poseVersion) {
                    b->object->setWorldTransform(ShapePose(c));
                    world.updateSingleAabb(b->object.get());
                    if (b->hasRigidbody) b->object->forceActivationState(ACTIVE_TAG);
                    b->poseVersion = c.Owner().PoseVersion();
                    b->moved = true;
                } else if (b->hasRigidbody && b->object->getActivationState() != ISLAND_SLEEPING) {
                    b->object->forceActivationState(ISLAND_SLEEPING);
                }
                continue;
            }
            auto* body = btRigidBody::upcast(b->object.get());
            Rigidbody& rb = *b->rigidbody;
            bool woken = false;
            if (c.Owner().PoseVersion() != b->poseVersion) {  // moved by its transform: teleport
                btTransform t = ObjectPose(c.Owner());
                body->setWorldTransform(t);
                body->setInterpolationWorldTransform(t);
                b->motion->setWorldTransform(t);
                b->poseVersion = c.Owner().PoseVersion();
                woken = true;
            }
            if (rb._velocityDirty) {
                body->setLinearVelocity(ToBt(rb._velocity));
                body->setAngularVelocity(ToBt(rb._angularVelocity));
                rb._velocityDirty = false;
                woken = true;
            }
            if (rb._pendingForce != Vec3{0}) body->applyCentralForce(ToBt(rb._pendingForce));
            if (rb._pendingTorqueImpulse != Vec3{0}) body->applyTorqueImpulse(ToBt(rb._pendingTorqueImpulse));
            woken = woken || rb._pendingForce != Vec3{0} || rb._pendingTorqueImpulse != Vec3{0};
            rb._pendingForce = rb._pendingTorqueImpulse = Vec3{0};
            if (woken) body->activate(true);
            // A resting body that fell asleep neither moves nor needs its contacts tested again.
            b->moved = b->moved || body->isActive();
        }
    }

    void SyncJoints(const World& owner) {
        if (!jointsStale && jointVersion == PhysicsJoint::LiveVersion()) return;
        jointVersion = PhysicsJoint::LiveVersion();
        jointsStale = false;
        std::unordered_map<const Rigidbody*, Body*> byRigidbody;
        for (auto& [serial, b] : bodies)
            if (b->Dynamic()) byRigidbody[b->rigidbody.Get()] = b.get();
        std::vector<PhysicsJoint*> live;
        for (PhysicsJoint* j : PhysicsJoint::Live())
            if (&j->Owner().GetWorld() == &owner) live.push_back(j);
        std::sort(live.begin(), live.end(), [](PhysicsJoint* a, PhysicsJoint* b) { return a->EnableSerial() < b->EnableSerial(); });
        for (auto it = joints.begin(); it != joints.end();) {
            PhysicsJoint* j = it->second.joint.Get();
            if (!j || !j->IsActiveAndEnabled() || j->EnableSerial() != it->first) {
                world.removeConstraint(it->second.constraint.get());
                it = joints.erase(it);
            } else {
                ++it;
            }
        }
        for (PhysicsJoint* j : live) {
            if (joints.count(j->EnableSerial())) continue;
            auto* own = j->Owner().GetComponent<Rigidbody>();
            auto a = own ? byRigidbody.find(own) : byRigidbody.end();
            auto b = j->connected ? byRigidbody.find(j->connected.Get()) : byRigidbody.end();
            if (a == byRigidbody.end() || b == byRigidbody.end() || a->second == b->second) {
                jointsStale = true;  // tried again at the next step, as its bodies may come
                continue;
            }
            auto* bodyA = btRigidBody::upcast(a->second->object.get());
            auto* bodyB = btRigidBody::upcast(b->second->object.get());
            const GameObject& oa = j->Owner();
            const GameObject& ob = b->second->collider->Owner();
            Vec3 pivotA = j->anchor * oa.LossyScale();
            Vec3 worldPivot = oa.TransformPoint(j->anchor);
            Vec3 pivotB = glm::inverse(ob.Rotation()) * (worldPivot - ob.Position());
            Vec3 axisA = glm::length(j->axis) > 0 ? glm::normalize(j->axis) : kRight;
            Vec3 axisB = glm::inverse(ob.Rotation()) * (oa.Rotation() * axisA);
            std::unique_ptr<btTypedConstraint> constraint;
            switch (j->kind) {
            case JointKind::Ball:
                constraint = std::make_unique<btPoint2PointConstraint>(*bodyA, *bodyB, ToBt(pivotA), ToBt(pivotB));
                break;
            case JointKind::Hinge: {
                auto hinge = std::make_unique<btHingeConstraint>(*bodyA, *bodyB, ToBt(pivotA), ToBt(pivotB), ToBt(axisA), ToBt(axisB));
                if (j->lowerDegrees <= j->upperDegrees) hinge->setLimit(j->lowerDegrees * kDegToRad, j->upperDegrees * kDegToRad);
                constraint = std::move(hinge);
                break;
            }
            case JointKind::Cone: {
                // The cone's frames put their x axis along the joint's axis.
                Quat ra = glm::rotation(kRight, axisA);
                Quat rbq = glm::rotation(kRight, glm::normalize(axisB));
                btTransform fa, fb;
                fa.setOrigin(ToBt(pivotA));
                fa.setRotation(ToBt(ra));
                fb.setOrigin(ToBt(pivotB));
                fb.setRotation(ToBt(rbq));
                auto cone = std::make_unique<btConeTwistConstraint>(*bodyA, *bodyB, fa, fb);
                cone->setLimit(j->swingDegrees * kDegToRad, j->swingDegrees * kDegToRad, j->twistDegrees * kDegToRad);
                constraint = std::move(cone);
                break;
            }
            }
            world.addConstraint(constraint.get(), /*disableCollisionsBetweenLinkedBodies*/ true);
            joints.emplace(j->EnableSerial(), BuiltJoint{j, a->second->serial, b->second->serial, std::move(constraint)});
        }
    }

    void WriteBack() {
        for (auto& [serial, b] : bodies) {
            if (Rigidbody* k = b->kinematic.Get()) {
                k->_sleeping = b->object->getActivationState() == ISLAND_SLEEPING;
                if (!k->_velocityDirty) {
                    auto* body = btRigidBody::upcast(b->object.get());
                    k->_velocity = FromBt(body->getLinearVelocity());
                    k->_angularVelocity = FromBt(body->getAngularVelocity());
                }
                continue;
            }
            if (!b->Dynamic()) continue;
            auto* body = btRigidBody::upcast(b->object.get());
            b->rigidbody->_sleeping = !body->isActive();
            if (!body->isActive() && !b->moved) continue;
            GameObject& o = b->collider->Owner();
            const btTransform& t = body->getWorldTransform();
            o.SetPosition(FromBt(t.getOrigin()));
            o.SetRotation(FromBt(t.getRotation()));
            b->poseVersion = o.PoseVersion();
            b->rigidbody->_velocity = FromBt(body->getLinearVelocity());
            b->rigidbody->_angularVelocity = FromBt(body->getAngularVelocity());
        }
    }

    // Whether a trigger pair's shapes overlap or touch. A trigger is told no contact point, so for two convex
    // shapes GJK's yes or no is enough: the full contact test also works out how deep each pair lies inside the
    // other, which for the triggers a hero runs through took most of a step's trigger checks.
    bool Overlaps(btCollisionObject* a, btCollisionObject* b) {
        const btCollisionShape* sa = a->getCollisionShape();
        const btCollisionShape* sb = b->getCollisionShape();
        if (sa->isConvex() && sb->isConvex()) {
            const auto* ca = static_cast<const btConvexShape*>(sa);
            const auto* cb = static_cast<const btConvexShape*>(sb);
            const btTransform& ta = a->getWorldTransform();
            const btTransform& tb = b->getWorldTransform();
            btGjkEpaSolver2::sResults result;
            // The cores, without their margins: the shapes touch when the cores come within both margins.
            if (btGjkEpaSolver2::Distance(ca, ta, cb, tb, tb.getOrigin() - ta.getOrigin(), result))
                return result.distance <= ca->getMargin() + cb->getMargin();
            if (result.status == btGjkEpaSolver2::sResults::Penetrating) return true;
        }
        TouchCallback touch(a);
        world.contactPairTest(a, b, touch);
        return touch.touch.touching;
    }

    struct TouchCallback : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* a;
        Touch touch;
        explicit TouchCallback(const btCollisionObject* a) : a(a) {}
        btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper*, int, int) override {
            float d = p.getDistance();
            if (d > 0) return 0;
            if (!touch.touching || d < touch.depth) {
                touch.touching = true;
                touch.depth = d;
                bool aFirst = w0->getCollisionObject() == a;
                touch.point = FromBt(aFirst ? p.getPositionWorldOnA() : p.getPositionWorldOnB());
                // The manifold's normal points from B to A.
                touch.normal = FromBt(aFirst ? p.m_normalWorldOnB : -p.m_normalWorldOnB);
            }
            return 0;
        }
    };
};

PhysicsSystem::PhysicsSystem(World& world) : _world(world), _impl(std::make_unique<Impl>()) {
    _impl->world.setGravity(ToBt(_gravity));
    Systems()[&world] = this;
    _world.AddSystem(*this);
}

PhysicsSystem::~PhysicsSystem() {
    _world.RemoveSystem(*this);
    if (auto it = Systems().find(&_world); it != Systems().end() && it->second == this) Systems().erase(it);
}

PhysicsSystem* PhysicsSystem::Of(const World& world) {
    auto it = Systems().find(&world);
    return it == Systems().end() ? nullptr : it->second;
}

void PhysicsSystem::SetGravity(Vec3 gravity) {
    _gravity = gravity;
    _impl->world.setGravity(ToBt(gravity));
    for (auto& [serial, b] : _impl->bodies)
        if (b->Dynamic())
            btRigidBody::upcast(b->object.get())->setGravity(b->rigidbody->UsesGravity() ? ToBt(gravity) : btVector3(0, 0, 0));
}

size_t PhysicsSystem::ContactCount() const { return _impl->pairs.size(); }

namespace {

enum class ContactKind { Enter, Stay, Exit, CollisionEnter };

struct ContactEvent {
    ContactKind kind;
    uint64_t a, b;  // serials, a < b
    Handle<Collider> ca, cb;
    Vec3 point{0}, normal{0};
};

bool Live(const Handle<Collider>& h, uint64_t serial) {
    Collider* c = h.Get();
    return c && c->IsActiveAndEnabled() && c->EnableSerial() == serial;
}

template <class F>
void ForEachListener(GameObject& object, F&& call) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        auto* listener = ComponentCast<ContactListener>(&component);
        if (!listener || !component.IsActiveAndEnabled()) continue;
        try {
            call(*listener);
        } catch (const std::exception& e) {
            Log::Error("[Physics] contact callback on '{}' failed: {}", object.Name(), e.what());
        }
    }
}

}  // namespace

void PhysicsSystem::FixedStep(float seconds) {
    Impl& m = *_impl;
    m.Sync(_world, _gravity);
    m.SyncJoints(_world);
    for (auto& [serial, b] : m.bodies)
        if (b->Dynamic()) b->velocityBefore = FromBt(btRigidBody::upcast(b->object.get())->getLinearVelocity());
    m.world.stepSimulation(seconds, 0, seconds);
    _simulated += seconds;
    m.WriteBack();

    // A dynamic body's contacts come from the step's own manifolds: a fast hit is pushed apart within the
    // step, so testing the poses after it would miss it. A point counts if it touches or the solver pushed on it.
    std::vector<Impl::Pair>& solid = m.solidScratch;
    solid.clear();
    for (int i = 0; i < m.dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = m.dispatcher.getManifoldByIndexInternal(i);
        auto* b0 = static_cast<Impl::Body*>(manifold->getBody0()->getUserPointer());
        auto* b1 = static_cast<Impl::Body*>(manifold->getBody1()->getUserPointer());
        if (!b0 || !b1 || b0 == b1) continue;
        bool flip = b0->serial > b1->serial;
        Impl::Touch touch;
        for (int k = 0; k < manifold->getNumContacts(); ++k) {
            const btManifoldPoint& p = manifold->getContactPoint(k);
            if (p.getDistance() > 1e-3f && !(p.getAppliedImpulse() > 0)) continue;
            if (!touch.touching || p.getDistance() < touch.depth) {
                touch.touching = true;
                touch.depth = p.getDistance();
                touch.point = FromBt(flip ? p.getPositionWorldOnB() : p.getPositionWorldOnA());
                // The manifold's normal points from body 1 to body 0; ours from the higher serial to the lower.
                touch.normal = FromBt(flip ? -p.m_normalWorldOnB : p.m_normalWorldOnB);
            }
        }
        if (touch.touching)
            solid.push_back({flip ? Impl::PairKey{b1->serial, b0->serial} : Impl::PairKey{b0->serial, b1->serial}, {false}, touch});
    }
    // Of two manifolds of one pair, the later one's contact is taken.
    std::stable_sort(solid.begin(), solid.end(), [](const Impl::Pair& x, const Impl::Pair& y) { return x.first < y.first; });
    auto solidOf = [&](const Impl::PairKey& key) -> const Impl::Pair* {
        auto it = std::upper_bound(solid.begin(), solid.end(), key, [](const Impl::PairKey& k, const Impl::Pair& p) { return k < p.first; });
        return it != solid.begin() && std::prev(it)->first == key ? &*std::prev(it) : nullptr;
    };

    // Overlaps from the broadphase, confirmed by the narrowphase, keyed and ordered by serial.
    // Each broadphase pair is met once, so keys do not repeat.
    std::vector<Impl::Pair>& now = m.nowScratch;
    now.clear();
    auto& overlapping = m.broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < overlapping.size(); ++i) {
        auto* oa = static_cast<btCollisionObject*>(overlapping[i].m_pProxy0->m_clientObject);
        auto* ob = static_cast<btCollisionObject*>(overlapping[i].m_pProxy1->m_clientObject);
        auto* ba = static_cast<Impl::Body*>(oa->getUserPointer());
        auto* bb = static_cast<Impl::Body*>(ob->getUserPointer());
        if (!ba || !bb || ba->degenerate || bb->degenerate) continue;
        Collider& ca = *ba->collider;
        Collider& cb = *bb->collider;
        if (&ca.Owner() == &cb.Owner()) continue;
        bool trigger = ca.IsTrigger() || cb.IsTrigger();
        if (!trigger && !ba->hasRigidbody && !bb->hasRigidbody) continue;
        if (ba->serial > bb->serial) {
            std::swap(ba, bb);
            std::swap(oa, ob);
        }
        Impl::PairKey key{ba->serial, bb->serial};
        if (!trigger && (ba->Dynamic() || bb->Dynamic())) {
            if (const Impl::Pair* touching = solidOf(key)) now.push_back({key, {false}, touching->touch});
            continue;
        }
        // Two solids neither of which the simulation moves cannot push each other: such a pair has no contact
        // to report. Testing them anyway took a quarter of a finale's tick, the walls' kinematic bricks packed together.
        if (!trigger) continue;
        if (!ba->moved && !bb->moved) {  // nothing changed: the pair touches as it did
            if (Impl::FindPair(m.pairs, key)) now.push_back({key, {trigger}});
            continue;
        }
        if (m.Overlaps(oa, ob)) now.push_back({key, {trigger}});
    }
    std::sort(now.begin(), now.end(), [](const Impl::Pair& x, const Impl::Pair& y) { return x.first < y.first; });

    std::vector<ContactEvent> events;
    auto handleOf = [&](uint64_t serial) {
        auto it = m.bodies.find(serial);
        return it == m.bodies.end() ? Handle<Collider>() : it->second->collider;
    };
    auto oldIt = m.pairs.begin();
    auto newIt = now.begin();
    while (oldIt != m.pairs.end() || newIt != now.end()) {
        bool takeOld = newIt == now.end() || (oldIt != m.pairs.end() && oldIt->first < newIt->first);
        bool takeNew = oldIt == m.pairs.end() || (newIt != now.end() && newIt->first < oldIt->first);
        if (takeOld) {
            if (oldIt->second.trigger)
                events.push_back({ContactKind::Exit, oldIt->first.a, oldIt->first.b, handleOf(oldIt->first.a), handleOf(oldIt->first.b)});
            ++oldIt;
        } else if (takeNew) {
            const auto& t = newIt->touch;
            events.push_back({newIt->second.trigger ? ContactKind::Enter : ContactKind::CollisionEnter, newIt->first.a, newIt->first.b,
                              handleOf(newIt->first.a), handleOf(newIt->first.b), t.point, t.normal});
            ++newIt;
        } else {
            // Still touching; a pair that turned from solid to trigger (or back) starts anew.
            if (newIt->second.trigger && oldIt->second.trigger)
                events.push_back({ContactKind::Stay, newIt->first.a, newIt->first.b, handleOf(newIt->first.a), handleOf(newIt->first.b)});
            else if (newIt->second.trigger != oldIt->second.trigger)
                events.push_back({newIt->second.trigger ? ContactKind::Enter : ContactKind::CollisionEnter, newIt->first.a, newIt->first.b,
                                  handleOf(newIt->first.a), handleOf(newIt->first.b), newIt->touch.point, newIt->touch.normal});
            ++oldIt;
            ++newIt;
        }
    }
    std::swap(m.pairs, now);
    for (auto& [serial, b] : m.bodies) b->moved = false;

    for (const ContactEvent& e : events) {
        for (int side = 0; side < 2; ++side) {
            if (!Live(e.ca, e.a) || !Live(e.cb, e.b)) break;
            Collider& self = side == 0 ? *e.ca : *e.cb;
            Collider& other = side == 0 ? *e.cb : *e.ca;
            const uint64_t selfSerial = side == 0 ? e.a : e.b;
            const uint64_t otherSerial = side == 0 ? e.b : e.a;
            Handle<Collider> selfHandle = &self, otherHandle = &other;
            auto stillLive = [&] { return Live(selfHandle, selfSerial) && Live(otherHandle, otherSerial); };
            GameObject& object = self.Owner();
            switch (e.kind) {
            case ContactKind::Enter:
                self.triggerEntered.Emit(stillLive, other);
                if (stillLive()) ForEachListener(object, [&](ContactListener& l) { if (stillLive()) l.OnTriggerEnter(self, other); });
                break;
            case ContactKind::Stay:
                self.triggerStayed.Emit(stillLive, other);
                if (stillLive()) ForEachListener(object, [&](ContactListener& l) { if (stillLive()) l.OnTriggerStay(self, other); });
                break;
            case ContactKind::Exit:
                self.triggerExited.Emit(stillLive, other);
                if (stillLive()) ForEachListener(object, [&](ContactListener& l) { if (stillLive()) l.OnTriggerExit(self, other); });
                break;
            case ContactKind::CollisionEnter: {
                Collision c;
                c.other = &other;
                c.point = e.point;
                c.normal = side == 0 ? e.normal : -e.normal;
                auto velocityOf = [&](Collider& collider, uint64_t serial) {
                    auto it = m.bodies.find(serial);
                    if (it != m.bodies.end() && it->second->Dynamic()) return it->second->velocityBefore;
                    Rigidbody* rb = collider.AttachedRigidbody();
                    return rb ? rb->Velocity() : Vec3{0};
                };
                c.relativeVelocity = velocityOf(self, selfSerial) - velocityOf(other, otherSerial);
                self.collided.Emit(stillLive, c);
                if (stillLive()) ForEachListener(object, [&](ContactListener& l) { if (stillLive()) l.OnCollisionEnter(self, c); });
                break;
            }
            }
        }
    }
}

std::optional<RaycastHit> PhysicsSystem::Raycast(Vec3 origin, Vec3 direction, float maxDistance, bool hitTriggers, uint32_t layerMask) {
    float len = glm::length(direction);
    if (!(len > 0) || !(maxDistance > 0) || !std::isfinite(maxDistance)) return std::nullopt;
    Impl& m = *_impl;
    m.Sync(_world, _gravity);
    m.world.updateAabbs();
    Vec3 dir = direction / len;
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
    struct Callback : btCollisionWorld::ClosestRayResultCallback {
        bool triggers;
        uint32_t layers;
        Callback(const btVector3& a, const btVector3& b, bool triggers, uint32_t layers)
            : ClosestRayResultCallback(a, b), triggers(triggers), layers(layers) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            auto* b = static_cast<Impl::Body*>(o->getUserPointer());
            if (!b || b->degenerate) return false;
            Collider* c = b->collider.Get();
            if (!c || !c->IsActiveAndEnabled()) return false;
            if (c->IsTrigger() && !triggers) return false;
            return (layers >> (static_cast<unsigned>(b->layer) & 31u)) & 1u;
        }
    } cb(from, to, hitTriggers, layerMask);
    m.world.rayTest(from, to, cb);
    if (!cb.hasHit()) return std::nullopt;
    auto* body = static_cast<const Impl::Body*>(cb.m_collisionObject->getUserPointer());
    RaycastHit hit;
    hit.collider = body->collider.Get();
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = glm::normalize(FromBt(cb.m_hitNormalWorld));
    hit.distance = cb.m_closestHitFraction * maxDistance;
    return hit;
}

}  // namespace qv
