#pragma once
// One size of a monster: its model with its animator, collider radius, head point and shot point.
//
//     auto& small = view.AddEvolution(evolutionObject.AddComponent<MonsterEvolutionView>(parts), MonsterSize::Small);
//     small.InitAnimations(settings.GetMonsterData(type).Evolutions[0]);
//     small.PlayAnimation(AnimationTrigger::Running);              // cross-faded
//     co_await small.PlayAnimationSequence(AnimationTrigger::Attack, AnimationTrigger::Idle);
//
// Clips play on the model's animator by trigger: Attack, BattleCry, Damage, Dying, Idle and Running, each
// cross-faded over DefaultFade from whatever played before (PlayAnimationImmediately cuts).
// Lifetime: a component of the evolution's object, made once by the monsters factory and kept with its
// monster. The renderers' material values it captured at creation are what ResetView writes back.
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/foundation/datatypes/PresentationEnums.h"
#include "game/foundation/settings/MonstersSettings.h"

#include <map>
#include <optional>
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
    /// Seconds of the cross-fade between two triggers.
    static constexpr float DefaultFade = 0.25f;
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

    /// Sets the renderers' outline factor so the outline keeps one thickness at every model scale.
    void CalculateOutlineThickness();
    /// Registers the six clips; throws std::out_of_range before registering any when one type is missing.
    void InitAnimations(const MonsterEvolutionData& data);
    void PlayAnimation(AnimationTrigger trigger);
    void PlayAnimationImmediately(AnimationTrigger trigger);
    /// Plays `first`, waits until its clip has ended, then plays `second` (nothing when `first` was replaced).
    qv::Routine PlayAnimationSequence(AnimationTrigger first, AnimationTrigger second);
    /// Ends when the clip of the trigger last played has ended, or another clip replaced it.
    qv::Routine WaitForCurrentAnimation();
    void SetAnimationSpeed(float speed);
    void StopAnimations();
    AnimationTrigger CurrentTrigger() const { return _current; }
    /// Writes the material values captured at creation back to the renderers.
    void ResetView();

private:
    struct Clip {
        std::string Name;
        float Speed = 1;
    };
    void Play(AnimationTrigger trigger, float fade, std::optional<bool> loop = {});
    static qv::Routine Sequence(qv::Handle<MonsterEvolutionView> view, AnimationTrigger first, AnimationTrigger second);

    Parts _parts;
    std::map<AnimationTrigger, Clip> _clips;
    std::vector<qv::MaterialPropertyBlock> _capturedBlocks;
    AnimationTrigger _current = AnimationTrigger::Unknown;
};

}  // namespace Game
