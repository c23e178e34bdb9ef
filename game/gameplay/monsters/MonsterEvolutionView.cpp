/*
 * Drives the model of one monster size: its clips, outline width, collider radius and material
 * values. InitAnimations builds the player that the play methods go through, so on a model with an
 * animator it must run before any of them, or RequirePlayer throws. A model without an animator
 * accepts the same calls and plays nothing. CalculateOutlineThickness and ResetView share the
 * captured material blocks, which are matched to the renderers by index.
 */
#include "game/gameplay/monsters/MonsterEvolutionView.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace Game {

namespace {

// InitAnimations walks this table, so a trigger without a row here gets no clip and no entry in
// the speed map.
constexpr std::pair<MonsterAnimationType, AnimationTrigger> kTriggers[] = {
    {MonsterAnimationType::Attack, AnimationTrigger::Attack}, {MonsterAnimationType::BattleCry, AnimationTrigger::BattleCry},
    {MonsterAnimationType::Damage, AnimationTrigger::Damage}, {MonsterAnimationType::Die, AnimationTrigger::Dying},
    {MonsterAnimationType::Idle, AnimationTrigger::Idle},     {MonsterAnimationType::Running, AnimationTrigger::Running},
};

}  // namespace

MonsterEvolutionView::MonsterEvolutionView(Parts parts) : _parts(std::move(parts)) {
    // Captured at construction, not at first activation: ResetView may run on a view that was never shown.
    for (auto* renderer : _parts.Renderers) _capturedBlocks.push_back(renderer->Properties());
}

// With no collider and a z scale of 2 the result is 0.5 * 2 = 1.
float MonsterEvolutionView::ColliderRadius() const {
    const float radius = _parts.Collider ? _parts.Collider->Radius() : 0.5f;
    return radius * Owner().LocalScale().z;
}

qv::GameObject& MonsterEvolutionView::HeadPoint() const { return _parts.HeadPoint ? *_parts.HeadPoint : Owner(); }
qv::GameObject& MonsterEvolutionView::ShotPoint() const { return _parts.ShotPoint ? *_parts.ShotPoint : Owner(); }

// The factor comes down to 1 / scale: a model at scale 2 gets 0.5, one at scale 0.5 gets 2. A zero
// or negative scale falls back to 1 and avoids the division. The blocks are captured again
// afterwards, since ResetView would otherwise write back the values from before the factor was
// set.
void MonsterEvolutionView::CalculateOutlineThickness() {
    const float scale = Owner().LocalScale().x;
    // Authored outlines are thickness 1 at unit scale; a larger model would otherwise draw a fatter line.
    const float factor = scale > 0 ? DefaultOutline / scale / DefaultOutline : 1.0f;
    for (auto* renderer : _parts.Renderers) renderer->Properties().SetFloat(qv::MaterialProperty::kOutline, factor);
    _capturedBlocks.clear();
    for (auto* renderer : _parts.Renderers) _capturedBlocks.push_back(renderer->Properties());
}

void MonsterEvolutionView::InitAnimations(const MonsterEvolutionData& data) {
    // Every type is looked up before anything is registered: a missing clip leaves the view untouched.
    std::vector<std::pair<AnimationTrigger, const MonsterAnimationData*>> clips;
    for (auto [type, trigger] : kTriggers) clips.emplace_back(trigger, &data.GetAnimationData(type));
    // Leaving after the lookup means that incomplete data still throws for a model without an
    // animator.
    if (!_parts.Animator) return;
    // Checked for all clips before the player exists, so a failure here leaves no half-registered
    // player behind.
    for (const auto& [trigger, clip] : clips)
        if (!_parts.Animator->HasClip(clip->Clip))
            throw std::invalid_argument("MonsterEvolutionView " + data.Model + ": the model has no clip " + clip->Clip);
    _player = std::make_unique<AnimationPlayerController>(*_parts.Animator);
    for (const auto& [trigger, clip] : clips) {
        _player->RegisterAnimation(trigger, clip->Clip, clip->Speed);
        _speeds[trigger] = clip->Speed;
    }
}

AnimationPlayerController& MonsterEvolutionView::RequirePlayer() const {
    if (!_player) throw std::logic_error("MonsterEvolutionView: animations were never set up");
    return *_player;
}

void MonsterEvolutionView::PlayAnimation(AnimationTrigger trigger) {
    if (!_parts.Animator) return;
    RequirePlayer().Play(trigger);
    _stopped = false;
}

void MonsterEvolutionView::PlayAnimationImmediately(AnimationTrigger trigger) {
    if (!_parts.Animator) return;
    // Unlike the cross-fade, a cut may follow a stop, for example when a parked monster returns;
    // the stop flag decides whether the clip's registered speed has to be put back.
    RequirePlayer().PlayImmediately(trigger);
    // A cut keeps the playback rate; after a stop the clip plays at its own speed again.
    if (_stopped) _player->SetSpeed(_speeds.at(trigger));
    _stopped = false;
}

qv::Routine MonsterEvolutionView::WaitForCurrentAnimation() { return Wait(_player ? _player->LastState() : AnimationPlayState{}); }

// Static, with the state taken by value: the suspended routine keeps its own copy and touches no
// member of the view.
qv::Routine MonsterEvolutionView::Wait(AnimationPlayState state) {
    while (state.IsRunning()) co_await qv::NextTick();
}

// Not a coroutine itself, so a missing player throws here at the call and not when the routine is
// first resumed.
qv::Routine MonsterEvolutionView::PlayAnimationSequence(AnimationTrigger first, AnimationTrigger second) {
    if (!_parts.Animator) return Wait({});
    return RequirePlayer().PlaySequence(first, second);
}

// Leaves the registered speeds alone, so a cut after a stop returns to the registered speed and
// not to this one.
void MonsterEvolutionView::SetAnimationSpeed(float speed) {
    if (_player) _player->SetSpeed(speed);
}

void MonsterEvolutionView::StopAnimations() {
    if (!_player) return;
    _player->Stop();
    _stopped = true;
}

void MonsterEvolutionView::ResetView() {
    for (size_t i = 0; i < _parts.Renderers.size() && i < _capturedBlocks.size(); ++i)
        _parts.Renderers[i]->Properties() = _capturedBlocks[i];
}

}  // namespace Game
