#pragma once
// The word's letter standing on the track: the letter's mesh, the sparkle it vanishes in, and the trigger
// that reports the hero or one of its monsters running through it.
//
//     letter.ResetView();                // standing: mesh at full size, trigger on
//     letter.SetMesh(service.GetCurrentLetterMesh());
//     letter.Triggered.AddListener({this, &WordsLettersController::OnLetterTriggered});
//
// Lifetime: a pooled copy of the letter template under the level's letter place; its parts are followed by
// checked handles.
#include "engine/assets/ModelData.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "framework/signals/Signal.h"
#include "game/gameplay/collectables/ParticleEffect.h"

namespace Game {

class WordsLetterView : public qv::Component, public qv::ContactListener {
public:
    void SetParts(qv::MeshRenderer* meshFilter, ParticleEffect collectFX, qv::Collider* collider);

    /// Shows the letter of `model` (its first mesh); an empty model shows nothing.
    void SetMesh(const qv::ModelPtr& model);
    /// The mesh's world roll, in degrees.
    void Rotate(float angle);
    /// Standing again: mesh at unit scale, trigger on.
    void ResetView();
    void DisableCollider();
    void PlayCollectFX();
    /// The mesh's scale on all three axes.
    void SetLocalScale(float scale);
    /// The letter stands and can be taken.
    bool IsCollectable() const;
    const qv::ModelPtr& Mesh() const { return _model; }

    /// The hero or a monster ran into it.
    Zelmo::Signal<> Triggered;

    void OnTriggerEnter(qv::Collider& self, qv::Collider& other) override;

private:
    qv::Handle<qv::MeshRenderer> _meshFilter;
    ParticleEffect _collectFX;
    qv::Handle<qv::Collider> _collider;
    qv::Handle<qv::GameObject> _meshTransform;
    qv::ModelPtr _model;
};

}  // namespace Game
