#pragma once
// One size of a monster: its model with its animator, collider radius, head point and shot point.
//
//     auto& small = view.AddEvolution(evolutionObject.AddComponent<MonsterEvolutionView>(parts), MonsterSize::Small);
//     small.InitAnimations(settings.GetMonsterData(type).Evolutions[0]);
//     small.PlayAnimation(AnimationTrigger::Running);              // cross-faded
//     co_await small.PlayAnimationSequence(AnimationTrigger::Attack, AnimationTrigger::Idle);
//
// Clips play through an animation player over the model's animator, by trigger: Attack, BattleCry, Damage,
// Dying, Idle and Running, each cross-faded over the player's default fade (PlayAnimationImmediately cuts).
// Lifetime: a component of the evolution's object, made once by the monsters factory and kept with its
// monster. The renderers' material values it captured at creation are what ResetView writes back.
#include "engine/routines/Routine.h"
#include "game/gameplay/hero/AnimationPlayerController.h"
#include "engine/scene/Component.h"
#include "game/foundation/datatypes/PresentationEnums.h"
#include "game/foundation/settings/MonstersSettings.h"

#include <map>
#include <memory>
#include <vector>

namespace qv {
class Animator;
class MaterialPropertyBlock;
class MeshRenderer;
class SphereCollider;
}  // namespace qv

namespace Game {

class MonsterEvolutionView : public qv::Component {
public:
    /// Outline thickness at unit scale; divided by the model's scale so every size draws one line width.
    static constexpr float DefaultOutline = 0.01f;

    /// The authored parts of an evolution. The animator may be null (a model without a skin).
    struct Parts {
        std::vector<qv::MeshRenderer*> Renderers;
        qv::Animator* Animator = nullptr;
        qv::SphereCollider* Collider = nullptr;
        qv::GameObject* HeadPoint = nullptr;
        qv::GameObject* ShotPoint = nullptr;
    };

    explicit MonsterEvolutionView(Parts parts);

    /// The sphere collider's radius times the view's own z scale; 0.5 without a collider.
    float ColliderRadius() const;
    /// The head and shot point objects; the view's own object when it has none.
    qv::GameObject& HeadPoint() const;
    qv::GameObject& ShotPoint() const;
    const std::vector<qv::MeshRenderer*>& Renderers() const { return _parts.Renderers; }
    qv::Animator* Animator() const { return _parts.Animator; }
    /// Null until InitAnimations, and for a model without an animator.
    AnimationPlayerController* AnimationPlayer() const { return _player.get(); }

    /// Sets the renderers' outline factor so the outline keeps one thickness at every model scale.
    void CalculateOutlineThickness();
    /// Registers the six clips; throws std::out_of_range before registering any when one type is missing.
    void InitAnimations(const MonsterEvolutionData& data);
    void PlayAnimation(AnimationTrigger trigger);
    void PlayAnimationImmediately(AnimationTrigger trigger);
    /// Plays `first`, waits until its clip has ended (or was replaced), then plays `second`.
    qv::Routine PlayAnimationSequence(AnimationTrigger first, AnimationTrigger second);
    /// Ends when the clip of the trigger last played has ended, or another clip replaced it.
    qv::Routine WaitForCurrentAnimation();
    void SetAnimationSpeed(float speed);
    void StopAnimations();
    AnimationTrigger CurrentTrigger() const { return _player ? _player->CurrentTrigger() : AnimationTrigger::Unknown; }
    /// Writes the material values captured at creation back to the renderers.
    void ResetView();

private:
    AnimationPlayerController& RequirePlayer() const;
    static qv::Routine Wait(AnimationPlayState state);

    Parts _parts;
    std::unique_ptr<AnimationPlayerController> _player;
    /// Playback rate by trigger, as registered.
    std::map<AnimationTrigger, float> _speeds;
    /// Stopped by a size switch or a park: the next cut must restart the clock, which a cut leaves alone.
    bool _stopped = false;
    std::vector<qv::MaterialPropertyBlock> _capturedBlocks;
};

}  // namespace Game
