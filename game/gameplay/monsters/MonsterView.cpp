/*
 * Fronts a monster's interchangeable bodies: evolutions are registered by size, SetSize switches
 * one on and the former off, and animation, head and shot calls go to the one shown. An evolution
 * must be added before its size is set, and one must be shown before animations are played or
 * material values fetched. Material changes go in pairs: GetPropertyBlock to read and edit, then
 * ApplyPropertyBlock to write to the shown renderers.
 */
#include "game/gameplay/monsters/MonsterView.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/gameplay/finale/OrbView.h"
#include "game/gameplay/finale/ProjectileView.h"

#include <stdexcept>
#include <string>

namespace Game {

MonsterView::MonsterView(Parts parts) : _parts(parts) {}

MonsterView::~MonsterView() = default;

void MonsterView::OnCreate() {
    if (_parts.Collider)
        _parts.Collider->triggerEntered.Add(this, [this](qv::Collider& other) { Triggered.Invoke(&other); });
}

qv::GameObject& MonsterView::Container() const { return _parts.Container ? *_parts.Container : Owner(); }

void MonsterView::AddEvolution(MonsterEvolutionView& view, MonsterSize size) {
    // On a duplicate, emplace keeps the first view, and the throw comes before the list is
    // touched, so map and list stay in step.
    if (!_evolutionViewBySize.emplace(size, &view).second)
        throw std::invalid_argument("MonsterView " + Owner().Name() + ": a second evolution for size " +
                                    std::string(qv::EnumName(size)));
    _evolutions.push_back(&view);
}

void MonsterView::SetSize(MonsterSize size) {
    // The lookup comes first, so a size without an evolution throws while the current one is still
    // shown.
    auto found = _evolutionViewBySize.find(size);
    if (found == _evolutionViewBySize.end())
        throw std::out_of_range("MonsterView " + Owner().Name() + ": no evolution of size " + std::string(qv::EnumName(size)));
    if (_active) {
        _active->StopAnimations();
        _active->Owner().SetActive(false);
    }
    _active = found->second;
    _active->Owner().SetActive(true);
    _propertyBlock.reset();  // the block belongs to the shown evolution's renderers
    // Only the radius follows the evolution; the capsule keeps its height.
    if (_parts.Collider) _parts.Collider->SetSize(_active->ColliderRadius(), _parts.Collider->Height());
}

MonsterEvolutionView& MonsterView::RequireActive() const {
    if (!_active) throw std::logic_error("MonsterView " + Owner().Name() + ": no evolution is shown");
    return *_active;
}

void MonsterView::PlayAnimation(AnimationTrigger trigger) { RequireActive().PlayAnimation(trigger); }
void MonsterView::PlayAnimationImmediately(AnimationTrigger trigger) { RequireActive().PlayAnimationImmediately(trigger); }
qv::Routine MonsterView::PlayAnimationSequence(AnimationTrigger first, AnimationTrigger second) {
    return RequireActive().PlayAnimationSequence(first, second);
}
qv::Routine MonsterView::WaitForCurrentAnimation() {
    if (!_active) return qv::Routine{};
    return _active->WaitForCurrentAnimation();
}
void MonsterView::StopAnimations() {
    if (_active) _active->StopAnimations();
}

void MonsterView::SetPosition(qv::Vec3 position) { Owner().SetPosition(position); }

void MonsterView::SetRotation(float yaw) {
    qv::Vec3 euler = Owner().EulerAngles();
    Owner().SetEulerAngles({euler.x, yaw, euler.z});
}

void MonsterView::SetWorldRotation(qv::Quat rotation) { Owner().SetRotation(rotation); }
void MonsterView::SetScale(float value) { Owner().SetLocalScale(qv::Vec3(value)); }
void MonsterView::SetContainerScale(float value) { Container().SetLocalScale(qv::Vec3(value)); }

void MonsterView::PlayUpgradeFX() {
    if (!_parts.UpgradeFX) return;
    for (auto* emitter : _parts.UpgradeFX->Owner().GetComponentsInChildren<qv::ParticleEmitter>(true)) emitter->Burst(28);
}

qv::MaterialPropertyBlock& MonsterView::GetPropertyBlock() {
    auto& active = RequireActive();
    if (!_propertyBlock) _propertyBlock.emplace();
    // The block is refilled from the first renderer on each call, so edits must be applied before
    // the next call or they are overwritten.
    if (!active.Renderers().empty()) *_propertyBlock = active.Renderers().front()->Properties();
    return *_propertyBlock;
}

void MonsterView::ApplyPropertyBlock() {
    if (!_propertyBlock || !_active) return;
    // The whole block is copied to each renderer, so values that differed between them become
    // those of the block.
    for (auto* renderer : _active->Renderers()) renderer->Properties() = *_propertyBlock;
}

qv::Vec3 MonsterView::RootPosition() const { return Owner().Position(); }

qv::GameObject& MonsterView::GetHeadPoint() const { return _active ? _active->HeadPoint() : Owner(); }
qv::GameObject& MonsterView::GetShotPoint() const { return _active ? _active->ShotPoint() : Owner(); }

void MonsterView::ResetView() {
    Owner().SetActive(true);
    Owner().SetLocalScale(qv::Vec3(1));
    Container().SetLocalScale(qv::Vec3(1));
    if (_projectile) _projectile->Clear();
    if (_orb) _orb->Clear();
    for (auto* evolution : _evolutions) evolution->ResetView();
    // Dropping the block keeps a later ApplyPropertyBlock from writing old values over the
    // restored look.
    _propertyBlock.reset();
}

}  // namespace Game
