/*
 * Turns the parts given to SetParts into a wall that can stand solid, let the boss through, fall
 * apart and be put back. SetParts comes first, since CacheBricksPositions reads its brick list,
 * and the positions must be cached before ResetView can move the bricks home. The flag _loose
 * links the methods that free bricks to FixedUpdate, which does nothing until it is set. The
 * contact callbacks change no state: they filter by collider and tag and raise a signal, and the
 * listener decides what happens to the wall.
 */
#include "game/gameplay/finale/WallView.h"

#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/animation/Tween.h"
#include "game/foundation/utilities/MultiplierTextUtil.h"
#include "game/gameplay/finale/WallLabel.h"

#include <stdexcept>
#include <string>

namespace Game {

void WallView::SetParts(Parts parts) {
    // Checked before any member is written, so a throw leaves the wall's earlier parts intact.
    // With 12 bricks, index 11 passes and 12 throws.
    for (size_t i : parts.burstBricks)
        if (i >= parts.bricks.size())
            throw std::out_of_range("WallView: burst brick " + std::to_string(i) + " is past the " + std::to_string(parts.bricks.size()) + " bricks");
    _multiplierText = parts.label;
    _hideMultiplierTween = parts.hideMultiplierTween;
    _mainCollider = parts.mainCollider;
    _trigger = parts.trigger;
    _bricks = std::move(parts.bricks);
    _bricksPart.clear();
    // Reads _bricks because parts.bricks has already been moved from.
    for (size_t i : parts.burstBricks) _bricksPart.push_back(_bricks[i]);
    _bricksColliders.clear();
    for (auto* brick : _bricks) _bricksColliders.push_back(brick->Owner().GetComponent<qv::BoxCollider>());
    _standingBricks = parts.standingBricks;
    _brickRenderers = std::move(parts.brickRenderers);
    ShowStandingBricks(true);
}

bool WallView::ShowsStandingBricks() const { return _standingBricks && _standingBricks->Enabled(); }

void WallView::ShowStandingBricks(bool standing) {
    // Without a standing mesh the brick renderers are left alone; switching them off here would
    // leave nothing drawn.
    if (!_standingBricks) return;
    _standingBricks->SetEnabled(standing);
    for (auto* renderer : _brickRenderers) renderer->SetEnabled(!standing);
}

void WallView::SetMultiplier(float value) {
    _multiplier = value;
    if (_multiplierText) _multiplierText->SetText(MultiplierTextUtil::ToMultiplierString(value));
}

void WallView::CacheBricksPositions() {
    _cachedPositions.clear();
    for (auto* brick : _bricks) _cachedPositions.push_back(Owner().InverseTransformPoint(brick->Owner().Position()));
}

void WallView::ResetView(qv::Quat arenaRotation) {
    for (size_t i = 0; i < _bricks.size(); ++i) {
        auto* brick = _bricks[i];
        auto& object = brick->Owner();
        object.SetActive(true);
        // Goes through the wall's present transform, so a row moved since caching still gets its
        // bricks back: local (0, 1, 0) in an unrotated, unscaled wall at z 50 lands at (0, 1, 50).
        if (i < _cachedPositions.size()) object.SetPosition(Owner().TransformPoint(_cachedPositions[i]));
        object.SetRotation(arenaRotation);
        brick->Stop();
    }
    SetPhysicsEnabled(false);
    // Needs its own line, because SetPhysicsEnabled(false) keeps an earlier true.
    _loose = false;
    ShowStandingBricks(true);
    Owner().SetActive(false);
    if (_multiplierText) _multiplierText->Owner().SetLocalScale(qv::Vec3(1));
}

void WallView::SetPhysicsEnabled(bool isEnabled) {
    // Stopped again, the bricks stay where they fell: only a reset stands them back in the wall.
    if (isEnabled) ShowStandingBricks(false);
    _loose = _loose || isEnabled;
    for (auto* brick : _bricks) {
        brick->SetKinematic(!isEnabled);
        brick->SetUseGravity(isEnabled);
    }
}

void WallView::SetMainColliderEnabled(bool isEnabled) {
    if (_mainCollider) _mainCollider->SetEnabled(isEnabled);
    // The bricks' boxes take the opposite state, so the big box and the small ones inside it are
    // not enabled together.
    for (auto* collider : _bricksColliders)
        if (collider) collider->SetEnabled(!isEnabled);
}

bool WallView::IsSolid() const { return _mainCollider && _mainCollider->Enabled(); }

void WallView::SetPartPhysicsEnabled(qv::Vec3 normal, Zelmo::FloatRange range) {
    // Also turns on the bricks' own boxes. Bricks outside _bricksPart stay kinematic and hold
    // their places.
    SetMainColliderEnabled(false);
    ShowStandingBricks(false);
    _loose = true;
    for (size_t i = 0; i < _bricksPart.size(); ++i) {
        auto* brick = _bricksPart[i];
        brick->SetKinematic(false);
        brick->SetUseGravity(true);
        // A generator of its own per brick: reseeding the shared one would make every later draw repeat.
        qv::Random generator(i);
        brick->SetVelocity(normal * range.GetRandomValue(generator));
    }
}

void WallView::FixedUpdate() {
    if (!_loose) return;
    const float below = Owner().Position().y - kFallenMetres;
    for (auto* brick : _bricks) {
        auto& object = brick->Owner();
        // Kinematic bricks are skipped, which covers those a burst left standing and those frozen
        // again. With the wall at height 0, a brick at -29 keeps falling and one at -30 is put
        // away.
        if (brick->IsKinematic() || !object.ActiveSelf() || object.Position().y > below) continue;
        brick->Stop();
        object.SetActive(false);
    }
}

qv::Routine WallView::HideMultiplier() {
    if (_hideMultiplierTween) co_await _hideMultiplierTween->AnimationRoutine();
}

void WallView::OnTriggerEnter(qv::Collider& self, qv::Collider& other) {
    // The wall has two boxes, so self tells which one was touched. This is raised for a solid wall
    // too; the listener has to check IsSolid.
    if (&self == _trigger && other.Owner().Tag() == "Boss") Triggered.Invoke(this);
}

void WallView::OnCollisionEnter(qv::Collider& self, const qv::Collision& collision) {
    if (&self == _mainCollider && collision.other && collision.other->Owner().Tag() == "Ragdoll") Collided.Invoke(this);
}

}  // namespace Game
