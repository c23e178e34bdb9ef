#include "game/gameplay/monsters/MonsterEvolutionView.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace Game {

namespace {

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

float MonsterEvolutionView::ColliderRadius() const {
    const float radius = _parts.Collider ? _parts.Collider->Radius() : 0.5f;
    return radius * Owner().LocalScale().z;
}

qv::GameObject& MonsterEvolutionView::HeadPoint() const { return _parts.HeadPoint ? *_parts.HeadPoint : Owner(); }
qv::GameObject& MonsterEvolutionView::ShotPoint() const { return _parts.ShotPoint ? *_parts.ShotPoint : Owner(); }

void MonsterEvolutionView::CalculateOutlineThickness() {
    const float scale = Owner().LocalScale().x;
    // Authored outlines are thickness 1 at unit scale; a larger model would otherwise draw a fatter line.
    const float factor = scale > 0 ? DefaultOutline / scale / DefaultOutline : 1.0f;
    for (auto* renderer : _parts.Renderers) renderer->Properties().SetFloat(qv::MaterialProperty::kOutline, factor);
    _capturedBlocks.clear();
    for (auto* renderer : _parts.Renderers) _capturedBlocks.push_back(renderer->Properties());
}

void MonsterEvolutionView::InitAnimations(const MonsterEvolutionData& data) {
    std::map<AnimationTrigger, Clip> clips;
    for (auto [type, trigger] : kTriggers) {
        const auto& animation = data.GetAnimationData(type);
        clips[trigger] = {animation.Clip, animation.Speed};
    }
    if (_parts.Animator)
        for (const auto& [trigger, clip] : clips)
            if (!_parts.Animator->HasClip(clip.Name))
                throw std::invalid_argument("MonsterEvolutionView " + data.Model + ": the model has no clip " + clip.Name);
    _clips = std::move(clips);
}

void MonsterEvolutionView::Play(AnimationTrigger trigger, float fade, std::optional<bool> loop) {
    auto found = _clips.find(trigger);
    if (found == _clips.end())
        throw std::out_of_range("MonsterEvolutionView: no clip for trigger " + std::string(AnimationTriggerName(trigger)));
    _current = trigger;
    if (!_parts.Animator) return;
    _parts.Animator->speed = found->second.Speed;
    _parts.Animator->Play(found->second.Name, fade, loop);
}

void MonsterEvolutionView::PlayAnimation(AnimationTrigger trigger) { Play(trigger, DefaultFade); }

void MonsterEvolutionView::PlayAnimationImmediately(AnimationTrigger trigger) { Play(trigger, 0); }

qv::Routine MonsterEvolutionView::WaitForCurrentAnimation() {
    qv::Handle<qv::Animator> animator(_parts.Animator);
    if (!animator) co_return;
    const uint64_t serial = animator->PlaySerial();
    co_await qv::Until([animator, serial] { return !animator || animator->PlaySerial() != serial || animator->IsDone(); });
}

qv::Routine MonsterEvolutionView::PlayAnimationSequence(AnimationTrigger first, AnimationTrigger second) {
    return Sequence(this, first, second);
}

qv::Routine MonsterEvolutionView::Sequence(qv::Handle<MonsterEvolutionView> view, AnimationTrigger first,
                                          AnimationTrigger second) {
    if (!view) co_return;
    // An awaited clip must end, whatever the clip itself says.
    view->Play(first, DefaultFade, false);
    qv::Handle<qv::Animator> animator(view->_parts.Animator);
    const uint64_t serial = animator ? animator->PlaySerial() : 0;
    if (animator) co_await qv::Until([animator, serial] { return !animator || animator->PlaySerial() != serial || animator->IsDone(); });
    else co_await qv::NextTick();
    // Someone else chose a clip meanwhile: theirs stands.
    if (!view || (animator && animator->PlaySerial() != serial)) co_return;
    view->PlayAnimation(second);
}

void MonsterEvolutionView::SetAnimationSpeed(float speed) {
    if (_parts.Animator) _parts.Animator->speed = speed;
}

void MonsterEvolutionView::StopAnimations() {
    if (_parts.Animator) _parts.Animator->speed = 0;
    _current = AnimationTrigger::Unknown;
}

void MonsterEvolutionView::ResetView() {
    for (size_t i = 0; i < _parts.Renderers.size() && i < _capturedBlocks.size(); ++i)
        _parts.Renderers[i]->Properties() = _capturedBlocks[i];
}

}  // namespace Game
