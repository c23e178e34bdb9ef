/*
 * Changes part of a scene object's placement by reading the current vector, replacing or
 * offsetting components and writing the whole vector back. Nothing is cached here, so each call
 * starts from the object's current values. Names with Local work on the pose relative to the
 * parent, the other position and rotation calls on the world pose; scale is local throughout. To
 * change several axes, a combined call does with one write what single-axis calls do with several.
 */
#pragma once
// Set, add or read one axis of a scene object's position, scale or rotation.
//
//     using namespace Zelmo::TransformExtensions;
//     SetY(hero, 0);                 // world position y, keeping x and z
//     AddLocalRotationY(wheel, 90);  // degrees
//     float yaw = GetRotationY(hero); // 0..360
//
// Rotations are Euler degrees read back in 0..360 (z, then x, then y); setting one angle reads the other two
// and writes all three.
#include "engine/scene/GameObject.h"

namespace Zelmo::TransformExtensions {

using qv::GameObject;
using qv::Vec3;

// The position is copied before the write, so the two untouched axes go back exactly as they were
// read.
inline void SetX(GameObject& t, float x) { Vec3 p = t.Position(); t.SetPosition({x, p.y, p.z}); }
inline void SetY(GameObject& t, float y) { Vec3 p = t.Position(); t.SetPosition({p.x, y, p.z}); }
inline void SetZ(GameObject& t, float z) { Vec3 p = t.Position(); t.SetPosition({p.x, p.y, z}); }
// Only z is read, since x and y are both replaced: (1, 2, 3) with x 5 and y 6 becomes (5, 6, 3).
inline void SetXY(GameObject& t, float x, float y) { t.SetPosition({x, y, t.Position().z}); }
inline void SetXZ(GameObject& t, float x, float z) { t.SetPosition({x, t.Position().y, z}); }
// The same read and write in the parent's space.
inline void SetLocalX(GameObject& t, float x) { Vec3 p = t.LocalPosition(); t.SetLocalPosition({x, p.y, p.z}); }
inline void SetLocalY(GameObject& t, float y) { Vec3 p = t.LocalPosition(); t.SetLocalPosition({p.x, y, p.z}); }
inline void SetLocalZ(GameObject& t, float z) { Vec3 p = t.LocalPosition(); t.SetLocalPosition({p.x, p.y, z}); }
inline void SetLocalXY(GameObject& t, float x, float y) { t.SetLocalPosition({x, y, t.LocalPosition().z}); }
inline void SetLocalXZ(GameObject& t, float x, float z) { t.SetLocalPosition({x, t.LocalPosition().y, z}); }

// Moves along the world axis, whichever way the object is turned; a negative amount moves it back.
inline void AddX(GameObject& t, float x) { t.SetPosition(t.Position() + Vec3(x, 0, 0)); }
inline void AddY(GameObject& t, float y) { t.SetPosition(t.Position() + Vec3(0, y, 0)); }
inline void AddZ(GameObject& t, float z) { t.SetPosition(t.Position() + Vec3(0, 0, z)); }
inline void AddXY(GameObject& t, float x, float y) { t.SetPosition(t.Position() + Vec3(x, y, 0)); }
// The offset follows the parent's axes, not the object's own rotated ones.
inline void AddLocalX(GameObject& t, float x) { t.SetLocalPosition(t.LocalPosition() + Vec3(x, 0, 0)); }
inline void AddLocalY(GameObject& t, float y) { t.SetLocalPosition(t.LocalPosition() + Vec3(0, y, 0)); }
inline void AddLocalZ(GameObject& t, float z) { t.SetLocalPosition(t.LocalPosition() + Vec3(0, 0, z)); }
inline void AddLocalXY(GameObject& t, float x, float y) { t.SetLocalPosition(t.LocalPosition() + Vec3(x, y, 0)); }

// One number fills all three components, so 2 gives (2, 2, 2) and any uneven scale is lost.
inline void SetScale(GameObject& t, float value) { t.SetLocalScale(Vec3(value)); }
inline void SetScale(GameObject& t, float x, float y, float z) { t.SetLocalScale({x, y, z}); }
// Stretching one axis makes the scale uneven; GetScale then still reports x alone.
inline void SetScaleX(GameObject& t, float x) { Vec3 s = t.LocalScale(); t.SetLocalScale({x, s.y, s.z}); }
inline void SetScaleY(GameObject& t, float y) { Vec3 s = t.LocalScale(); t.SetLocalScale({s.x, y, s.z}); }
inline void SetScaleZ(GameObject& t, float z) { Vec3 s = t.LocalScale(); t.SetLocalScale({s.x, s.y, z}); }
inline void SetScaleXY(GameObject& t, float x, float y) { t.SetLocalScale({x, y, t.LocalScale().z}); }
/// The local scale's x.
inline float GetScale(const GameObject& t) { return t.LocalScale().x; }

inline Vec3 GetRotation(const GameObject& t) { return t.EulerAngles(); }
// Each axis reader fetches the whole triple and keeps one angle, so call GetRotation once when
// several are needed. An angle set to -90 reads back as 270.
inline float GetRotationX(const GameObject& t) { return t.EulerAngles().x; }
inline float GetRotationY(const GameObject& t) { return t.EulerAngles().y; }
inline float GetRotationZ(const GameObject& t) { return t.EulerAngles().z; }
inline Vec3 GetLocalRotation(const GameObject& t) { return t.LocalEulerAngles(); }
inline float GetLocalRotationX(const GameObject& t) { return t.LocalEulerAngles().x; }
inline float GetLocalRotationY(const GameObject& t) { return t.LocalEulerAngles().y; }
inline float GetLocalRotationZ(const GameObject& t) { return t.LocalEulerAngles().z; }

// Nothing is read here: all three angles are replaced, so this does not depend on the earlier
// orientation.
inline void SetRotation(GameObject& t, Vec3 euler) { t.SetEulerAngles(euler); }
inline void SetRotation(GameObject& t, float x, float y, float z) { t.SetEulerAngles({x, y, z}); }
// The kept angles are those the object reports, which need not be the numbers last set: one
// orientation has several Euler triples. For example, (100, 0, 0) is the same rotation as (80,
// 180, 180).
inline void SetRotationX(GameObject& t, float x) { Vec3 e = t.EulerAngles(); t.SetEulerAngles({x, e.y, e.z}); }
inline void SetRotationY(GameObject& t, float y) { Vec3 e = t.EulerAngles(); t.SetEulerAngles({e.x, y, e.z}); }
inline void SetRotationZ(GameObject& t, float z) { Vec3 e = t.EulerAngles(); t.SetEulerAngles({e.x, e.y, z}); }
inline void SetRotationXY(GameObject& t, float x, float y) { t.SetEulerAngles({x, y, t.EulerAngles().z}); }
inline void SetLocalRotation(GameObject& t, Vec3 euler) { t.SetLocalEulerAngles(euler); }
inline void SetLocalRotation(GameObject& t, float x, float y, float z) { t.SetLocalEulerAngles({x, y, z}); }
// The local versions keep the other two angles relative to the parent, and the same warning about
// equivalent triples applies.
inline void SetLocalRotationX(GameObject& t, float x) { Vec3 e = t.LocalEulerAngles(); t.SetLocalEulerAngles({x, e.y, e.z}); }
inline void SetLocalRotationY(GameObject& t, float y) { Vec3 e = t.LocalEulerAngles(); t.SetLocalEulerAngles({e.x, y, e.z}); }
inline void SetLocalRotationZ(GameObject& t, float z) { Vec3 e = t.LocalEulerAngles(); t.SetLocalEulerAngles({e.x, e.y, z}); }
inline void SetLocalRotationXY(GameObject& t, float x, float y) { t.SetLocalEulerAngles({x, y, t.LocalEulerAngles().z}); }

// Adds to the Euler angle, which on a tilted object is not the same as turning it about its own
// axis. The sum may pass a full turn: 350 plus 20 writes 370, the orientation of 10 degrees.
inline void AddRotationX(GameObject& t, float x) { t.SetEulerAngles(t.EulerAngles() + Vec3(x, 0, 0)); }
inline void AddRotationY(GameObject& t, float y) { t.SetEulerAngles(t.EulerAngles() + Vec3(0, y, 0)); }
inline void AddRotationZ(GameObject& t, float z) { t.SetEulerAngles(t.EulerAngles() + Vec3(0, 0, z)); }
// Adds all three angles in one read and one write; the single-axis versions below pass zeros for
// the others.
inline void AddLocalRotation(GameObject& t, Vec3 euler) { t.SetLocalEulerAngles(t.LocalEulerAngles() + euler); }
inline void AddLocalRotationX(GameObject& t, float x) { AddLocalRotation(t, {x, 0, 0}); }
inline void AddLocalRotationY(GameObject& t, float y) { AddLocalRotation(t, {0, y, 0}); }
inline void AddLocalRotationZ(GameObject& t, float z) { AddLocalRotation(t, {0, 0, z}); }

/// Destroys every child, last first, at the end of the tick.
inline void RemoveChildren(GameObject& t) {
    // The test runs before the decrement, so the unsigned index stops after 0 and an object
    // without children is left untouched.
    for (size_t i = t.ChildCount(); i-- > 0;) t.Child(i).Destroy();
}

}  // namespace Zelmo::TransformExtensions
