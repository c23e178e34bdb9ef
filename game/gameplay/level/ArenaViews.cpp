/*
 * Gives the arena views their behaviour: they raise the signal when the hero enters, swap the
 * floor model, fit the trigger to a model and play the win effects. They work on parts handed in
 * by the builders, and most calls do nothing while the part they need is unset.
 */
#include "game/gameplay/level/ArenaViews.h"

#include "engine/assets/ModelInstance.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/MeshRenderer.h"

namespace Game {

namespace {
/// Metres: the trigger reaches above the hero and the squad.
constexpr float kTriggerHeight = 3;
}  // namespace

qv::MeshRenderer* SimpleArenaView::MeshRenderer() const {
    return _floor ? _floor->GetComponentInChildren<qv::MeshRenderer>(true) : nullptr;
}

void SimpleArenaView::OnTriggerEnter(qv::Collider&, qv::Collider& other) {
    if (other.Owner().Tag() == "Hero") Triggered.Invoke();
}

void MainArenaView::SetMesh(const qv::ModelPtr& model) {
    qv::GameObject* floor = Floor();
    if (!floor || !model) return;
    // Counts down from the last child, so the indices still to visit stay valid even if a child
    // leaves the list at once.
    for (size_t i = floor->ChildCount(); i-- > 0;) floor->Child(i).Destroy();
    qv::InstantiateModel(model, *floor);
}

void MainArenaView::SetColliderMesh(const qv::ModelPtr& model) {
    if (!_trigger || !model) return;
    qv::Vec3 lo(0), hi(0);
    bool any = false;
    for (const auto& mesh : model->meshes)
        for (const auto& primitive : mesh.primitives) {
            if (!primitive.mesh) continue;
            // The first primitive seeds the box; starting from zero would stretch it to the
            // origin. Bounds of x 2 to 6 give width 4 and centre 4.
            lo = any ? glm::min(lo, primitive.mesh->boundsMin) : primitive.mesh->boundsMin;
            hi = any ? glm::max(hi, primitive.mesh->boundsMax) : primitive.mesh->boundsMax;
            any = true;
        }
    if (!any) return;
    const qv::Vec3 size = hi - lo;
    _trigger->SetSize({size.x, kTriggerHeight, size.z});
    _trigger->SetCenter({(lo.x + hi.x) * 0.5f, kTriggerHeight * 0.5f, (lo.z + hi.z) * 0.5f});
}

void MainArenaView::SetCenterPositionZ(float z) {
    qv::GameObject& center = CenterTransform();
    const qv::Vec3 p = center.LocalPosition();
    center.SetLocalPosition({p.x, p.y, z});
}

void MainArenaView::SetStadiumActive(bool active) {
    if (_stadium) _stadium->SetActive(active);
}

bool MainArenaView::IsStadiumActive() const { return _stadium && _stadium->ActiveSelf(); }

void MiddleArenaView::PlayWinEffects() {
    for (qv::ParticleEmitter* effect : _winEffects) effect->Burst(40);
}

}  // namespace Game
