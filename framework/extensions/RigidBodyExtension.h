/*
 * Reads and writes a body's pose through its owner object. Position, SetPosition, GetRotation and
 * the Vec3 form of SetRotation are the functions that touch the owner; the others build on them. A
 * partial setter reads the current vector, replaces the named components and writes the whole
 * vector back, so even a one-axis change is a full pose write.
 */
#pragma once
// One axis of a physics body's position or rotation. The body follows its object's pose (writing it
// teleports the body), so these write the object's world pose.
//
//     using namespace Zelmo::RigidBodyExtension;
//     SetY(brick, 0.5f);
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace Zelmo::RigidBodyExtension {

using qv::Rigidbody;
using qv::Vec3;

inline void SetPosition(Rigidbody& b, Vec3 p) { b.Owner().SetPosition(p); }
inline Vec3 Position(const Rigidbody& b) { return b.Owner().Position(); }
// With the body at (1, 2, 3), SetX(b, 5) writes (5, 2, 3).
inline void SetX(Rigidbody& b, float x) { Vec3 p = Position(b); SetPosition(b, {x, p.y, p.z}); }
inline void SetY(Rigidbody& b, float y) { Vec3 p = Position(b); SetPosition(b, {p.x, y, p.z}); }
inline void SetZ(Rigidbody& b, float z) { Vec3 p = Position(b); SetPosition(b, {p.x, p.y, z}); }
// Makes one write where SetX followed by SetY would teleport the body twice.
inline void SetXY(Rigidbody& b, float x, float y) { SetPosition(b, {x, y, Position(b).z}); }
inline void SetXZ(Rigidbody& b, float x, float z) { SetPosition(b, {x, Position(b).y, z}); }
// The offset runs along the world axis, whatever the body's rotation.
inline void AddX(Rigidbody& b, float x) { SetPosition(b, Position(b) + Vec3(x, 0, 0)); }
inline void AddY(Rigidbody& b, float y) { SetPosition(b, Position(b) + Vec3(0, y, 0)); }
inline void AddZ(Rigidbody& b, float z) { SetPosition(b, Position(b) + Vec3(0, 0, z)); }
inline void AddXY(Rigidbody& b, float x, float y) { SetPosition(b, Position(b) + Vec3(x, y, 0)); }

/// Euler degrees of the body's rotation, each in 0..360.
inline Vec3 GetRotation(const Rigidbody& b) { return b.Owner().EulerAngles(); }
inline float GetRotationX(const Rigidbody& b) { return GetRotation(b).x; }
inline float GetRotationY(const Rigidbody& b) { return GetRotation(b).y; }
inline float GetRotationZ(const Rigidbody& b) { return GetRotation(b).z; }
inline void SetRotation(Rigidbody& b, Vec3 euler) { b.Owner().SetEulerAngles(euler); }
inline void SetRotation(Rigidbody& b, float x, float y, float z) { SetRotation(b, {x, y, z}); }
// The two kept angles are read back in 0..360, so a y that was set as -90 is written again as 270.
inline void SetRotationX(Rigidbody& b, float x) { Vec3 e = GetRotation(b); SetRotation(b, {x, e.y, e.z}); }
inline void SetRotationY(Rigidbody& b, float y) { Vec3 e = GetRotation(b); SetRotation(b, {e.x, y, e.z}); }
inline void SetRotationZ(Rigidbody& b, float z) { Vec3 e = GetRotation(b); SetRotation(b, {e.x, e.y, z}); }
inline void SetRotationXY(Rigidbody& b, float x, float y) { SetRotation(b, {x, y, GetRotation(b).z}); }
// Adds to the Euler component and does not wrap the sum: 350 plus 20 is written as 370, the same
// turn as 10.
inline void AddRotationX(Rigidbody& b, float x) { SetRotation(b, GetRotation(b) + Vec3(x, 0, 0)); }
inline void AddRotationY(Rigidbody& b, float y) { SetRotation(b, GetRotation(b) + Vec3(0, y, 0)); }
inline void AddRotationZ(Rigidbody& b, float z) { SetRotation(b, GetRotation(b) + Vec3(0, 0, z)); }

}  // namespace Zelmo::RigidBodyExtension
