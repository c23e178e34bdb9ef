#pragma once
// A monster in play: a physics body with a capsule trigger, a container holding its three evolutions (one
// shown at a time), its projectile, and for the squad its power orb.
//
//     MonsterView& view = settings.MonsterTemplate.Build(scene, monstersRoot);   // the factory's work
//     view.AddEvolution(small, MonsterSize::Small);   // ... Medium, Large
//     view.ResetView();
//     view.SetSize(MonsterSize::Medium);              // hides Small, shows Medium, capsule takes its radius
//     view.PlayAnimation(AnimationTrigger::Running);
//     view.Triggered.AddListener({this, &MonsterGoodController::OnMonsterTriggered});
//
// The view is passive: controllers move, turn and animate it. Shader values (_Desaturate, _Highlight) go
// through GetPropertyBlock / ApplyPropertyBlock; ResetView writes back what each evolution had when made.
// Lifetime: made once per pooled monster by the monsters factory and kept between levels; the evolution,
// projectile and orb objects are its children and live as long as it.
#include "engine/math/Math.h"
#include "engine/render/MaterialProperties.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "framework/signals/Signal.h"
#include "game/foundation/datatypes/IMonsterView.h"
#include "game/foundation/datatypes/PresentationEnums.h"
#include "game/gameplay/monsters/MonsterEvolutionView.h"

#include <map>
#include <optional>
#include <vector>

namespace qv {
class CapsuleCollider;
class Collider;
class ParticleEmitter;
class Rigidbody;
}  // namespace qv

namespace Game {

class OrbView;
class ProjectileView;

class MonsterView : public qv::Component, public IMonsterView {
public:
    struct Parts {
        qv::GameObject* Container = nullptr;
        qv::Rigidbody* Rigidbody = nullptr;
        qv::CapsuleCollider* Collider = nullptr;
        qv::ParticleEmitter* UpgradeFX = nullptr;
    };

    explicit MonsterView(Parts parts);
    ~MonsterView() override;

    /// Raised by DispatchRevive; the monster's controller answers it.
    Zelmo::Signal<> Revive;
    /// Every collider that enters the monster's trigger, unfiltered.
    Zelmo::Signal<qv::Collider*> Triggered;

    qv::GameObject& Container() const;
    qv::Rigidbody* Rigidbody() const { return _parts.Rigidbody; }
    MonsterEvolutionView* ActiveView() const { return _active; }
    void SetActiveView(MonsterEvolutionView* view) { _active = view; }
    const std::vector<MonsterEvolutionView*>& Evolutions() const { return _evolutions; }
    ProjectileView* Projectile() const { return _projectile; }
    OrbView* Orb() const { return _orb; }
    void SetProjectile(ProjectileView* projectile) { _projectile = projectile; }
    void SetOrb(OrbView* orb) { _orb = orb; }

    /// Throws std::invalid_argument when that size already has a view.
    void AddEvolution(MonsterEvolutionView& view, MonsterSize size);
    /// Hides and stops the shown evolution, then shows that size's; throws std::out_of_range without one.
    void SetSize(MonsterSize size) override;
    /// Throw std::logic_error while no evolution is shown.
    void PlayAnimation(AnimationTrigger trigger);
    void PlayAnimationImmediately(AnimationTrigger trigger);
    qv::Routine PlayAnimationSequence(AnimationTrigger first, AnimationTrigger second);
    /// Ends when the shown evolution's current clip ends (at once when none is shown).
    qv::Routine WaitForCurrentAnimation();
    void StopAnimations();

    void SetPosition(qv::Vec3 position);
    /// Yaw in degrees about the vertical axis.
    void SetRotation(float yaw);
    void SetWorldRotation(qv::Quat rotation);
    void SetScale(float value);
    void SetContainerScale(float value);
    void PlayUpgradeFX();

    /// The shown evolution's material values, to change and apply; throws std::logic_error while none is shown.
    qv::MaterialPropertyBlock& GetPropertyBlock();
    void ApplyPropertyBlock();

    qv::GameObject& GetHeadPoint() const;
    qv::GameObject& GetShotPoint() const;
    qv::Vec3 HeadPosition() const override { return GetHeadPoint().Position(); }
    qv::Vec3 ShotPosition() const override { return GetShotPoint().Position(); }
    qv::Vec3 RootPosition() const override;
    qv::GameObject& Transform() const { return Owner(); }
    bool IsBoss() const { return false; }

    void DispatchRevive() { Revive.Invoke(); }
    /// Active, scale 1, projectile and orb cleared, every evolution's look restored.
    void ResetView();

private:
    void OnCreate() override;
    MonsterEvolutionView& RequireActive() const;

    Parts _parts;
    std::vector<MonsterEvolutionView*> _evolutions;
    std::map<MonsterSize, MonsterEvolutionView*> _evolutionViewBySize;
    MonsterEvolutionView* _active = nullptr;
    ProjectileView* _projectile = nullptr;
    OrbView* _orb = nullptr;
    std::optional<qv::MaterialPropertyBlock> _propertyBlock;
};

}  // namespace Game
