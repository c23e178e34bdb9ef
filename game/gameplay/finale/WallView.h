#pragma once
// One breakable multiplier wall: bricks that fall when the boss breaks through, and a label with its multiplier.
//
//     WallView& wall = BuildWallView(scene, &row, settings, models);   // see WallsLayout.cpp
//     wall.CacheBricksPositions();
//     wall.SetMultiplier(1.4f);                      // the label reads "X1.4"
//     wall.SetMainColliderEnabled(true);             // solid: the boss's body bounces off it
//     wall.Triggered.AddListener({this, &WallsController::OnWallTriggered});
//
// The wall's object holds a solid box (the main collider) and a trigger box; each brick is a child with a
// Rigidbody and a box. A collider tagged "Boss" entering the trigger raises Triggered; a body tagged "Ragdoll"
// hitting the main collider raises Collided. Bricks are kinematic until a break or a hit frees them; a freed
// brick that falls off the arena is put away once it is far below it, until the next reset.
// While no brick has moved, one mesh of them all is drawn in their place (one draw for every standing wall,
// with coarser copies far away); a break or a hit hands the picture back to the bricks themselves.
//
// Lifetime: passive; WallsController runs the routines it hands out (HideMultiplier).
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "framework/datatypes/FloatRange.h"
#include "framework/signals/Signal.h"

#include <vector>

namespace qv {
class MeshRenderer;
class Rigidbody;
}

namespace Zelmo {
class Tween;
}

namespace Game {

class WallLabel;

class WallView : public qv::Component, public qv::ContactListener {
public:
    struct Parts {
        qv::BoxCollider* mainCollider = nullptr;
        qv::BoxCollider* trigger = nullptr;
        std::vector<qv::Rigidbody*> bricks;
        /// Indices into `bricks` of those that burst off when the boss's body hits the wall.
        std::vector<size_t> burstBricks;
        WallLabel* label = nullptr;
        /// Shrinks the label away, played in real time by HideMultiplier; null hides nothing.
        Zelmo::Tween* hideMultiplierTween = nullptr;
        /// Every brick in one mesh, as they stand in the wall, and the bricks' own renderers; with no standing
        /// mesh the bricks always draw themselves.
        qv::MeshRenderer* standingBricks = nullptr;
        std::vector<qv::MeshRenderer*> brickRenderers;
    };
    /// Throws std::out_of_range for a burst index past the bricks.
    void SetParts(Parts parts);

    float Multiplier() const { return _multiplier; }
    void SetMultiplier(float value);

    /// Records every brick's place within the wall: a reset puts it back there.
    void CacheBricksPositions();
    /// Bricks back in place, turned like the arena, still and kinematic; the wall hidden; the label full size.
    void ResetView(qv::Quat arenaRotation);
    /// Every brick dynamic with gravity, or kinematic without.
    void SetPhysicsEnabled(bool isEnabled);
    /// Solid: the main collider on and the bricks' own colliders off; passable: the reverse.
    void SetMainColliderEnabled(bool isEnabled);
    bool IsSolid() const;
    /// Passable, and the burst bricks dynamic, brick i flying along `normal` at a speed drawn from `range` by a
    /// generator seeded with i: the same wall always scatters the same way, and the shared generator is untouched.
    void SetPartPhysicsEnabled(qv::Vec3 normal, Zelmo::FloatRange range);
    /// Shrinks the label away; runs in real time.
    qv::Routine HideMultiplier();

    const std::vector<qv::Rigidbody*>& Bricks() const { return _bricks; }
    /// The bricks that burst off on a hit, in the order of their speeds' seeds.
    const std::vector<qv::Rigidbody*>& BricksPart() const { return _bricksPart; }
    WallLabel* Label() const { return _multiplierText; }
    /// Whether the one mesh of the standing bricks is drawn in their place.
    bool ShowsStandingBricks() const;

    Zelmo::Signal<WallView*> Triggered;
    Zelmo::Signal<WallView*> Collided;

    void OnTriggerEnter(qv::Collider& self, qv::Collider& other) override;
    void OnCollisionEnter(qv::Collider& self, const qv::Collision& collision) override;

    /// Metres below the wall's foot at which a falling brick is put away: by then it has dropped past the
    /// city's tallest roofs, and simulating it on, unseen, until the next reset took much of a finale's physics.
    static constexpr float kFallenMetres = 30;

protected:
    void FixedUpdate() override;

private:
    void ShowStandingBricks(bool standing);

    WallLabel* _multiplierText = nullptr;
    qv::MeshRenderer* _standingBricks = nullptr;
    std::vector<qv::MeshRenderer*> _brickRenderers;
    Zelmo::Tween* _hideMultiplierTween = nullptr;
    qv::BoxCollider* _mainCollider = nullptr;
    qv::BoxCollider* _trigger = nullptr;
    std::vector<qv::Rigidbody*> _bricks;
    std::vector<qv::Rigidbody*> _bricksPart;
    /// The bricks' own boxes, one a brick (null for a brick without one).
    std::vector<qv::BoxCollider*> _bricksColliders;
    std::vector<qv::Vec3> _cachedPositions;  // local to the wall
    float _multiplier = 0;
    bool _loose = false;  // some brick was freed since the last reset
};

}  // namespace Game
