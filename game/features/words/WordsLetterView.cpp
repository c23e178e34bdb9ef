/*
 * Drives a letter made of a root with its trigger and a mesh child that is turned and scaled on
 * its own. SetParts has to come first; ResetView and SetMesh then make the letter stand. The
 * renderer, the trigger and the mesh object are looked up through their handles at each use, and a
 * call that finds its part gone skips it.
 */
#include "game/features/words/WordsLetterView.h"

#include "engine/scene/GameObject.h"
#include "framework/extensions/TransformExtensions.h"
#include "game/foundation/datatypes/Tags.h"

namespace Game {

void WordsLetterView::SetParts(qv::MeshRenderer* meshFilter, ParticleEffect collectFX, qv::Collider* collider) {
    _meshFilter = meshFilter;
    _collectFX = collectFX;
    _collider = collider;
    _meshTransform = meshFilter ? &meshFilter->Owner() : nullptr;
}

void WordsLetterView::SetMesh(const qv::ModelPtr& model) {
    // Kept even when there is nothing to draw with, because IsCollectable and Mesh answer from it.
    _model = model;
    qv::MeshRenderer* renderer = _meshFilter.Get();
    if (!renderer) return;
    if (!model || model->meshes.empty() || model->meshes.front().primitives.empty()) {
        renderer->SetMesh(nullptr);
        return;
    }
    const qv::ModelPrimitive& primitive = model->meshes.front().primitives.front();
    renderer->SetMesh(primitive.mesh);
    renderer->SetMaterial(primitive.material);
}

void WordsLetterView::Rotate(float angle) {
    if (qv::GameObject* mesh = _meshTransform.Get()) Zelmo::TransformExtensions::SetRotationZ(*mesh, angle);
}

void WordsLetterView::ResetView() {
    SetLocalScale(1);
    if (qv::Collider* collider = _collider.Get()) collider->SetEnabled(true);
}

void WordsLetterView::DisableCollider() {
    if (qv::Collider* collider = _collider.Get()) collider->SetEnabled(false);
}

void WordsLetterView::PlayCollectFX() { _collectFX.Play(); }

void WordsLetterView::SetLocalScale(float scale) {
    if (qv::GameObject* mesh = _meshTransform.Get()) mesh->SetLocalScale(qv::Vec3(scale));
}

// A switched-off trigger marks a letter as taken: after DisableCollider this stays false until
// ResetView.
bool WordsLetterView::IsCollectable() const {
    const qv::Collider* collider = _collider.Get();
    return collider && collider->Enabled() && Owner().ActiveInHierarchy() && _model;
}

void WordsLetterView::OnTriggerEnter(qv::Collider& self, qv::Collider& other) {
    // Once a trigger is set, contacts reported for another collider of this object are ignored.
    if (_collider && &self != _collider.Get()) return;
    const std::string_view tag = other.Owner().Tag();
    if (tag == Tags::Hero || tag == Tags::Monster) Triggered.Invoke();
}

}  // namespace Game
