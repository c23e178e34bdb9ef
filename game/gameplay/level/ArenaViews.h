#pragma once
// The arenas: the main arena at the end of the track and the middle arenas of gym levels. Each has a centre
// (whose world pose the arena controllers record as the arena's place), a floor, and a trigger that raises
// Triggered when the hero runs in.
//
//     MainArenaView& arena = BuildMainArenaView(scene, nullptr, models);
//     arena.Triggered.AddListener({this, &MainArenaController::OnArenaReached});
//     arena.SetCenterPositionZ(0.5f);              // the centre's depth within the arena
//     MiddleArenaView& middle = BuildMiddleArenaView(scene, parent);   // the "ArenaView" template
//
// Passive; colliders that are not tagged "Hero" are ignored.
// Lifetime: the main arena lives as long as the scene; middle arenas are pooled by the object factory.
#include "engine/assets/ModelData.h"
#include "engine/assets/ModelLoader.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/signals/Signal.h"

#include <vector>

namespace qv {
class MeshRenderer;
class ParticleEmitter;
}  // namespace qv

namespace Game {

class SimpleArenaView : public qv::Component, public qv::ContactListener {
public:
    void SetCenterTransform(qv::GameObject& center) { _center = &center; }
    qv::GameObject& CenterTransform() const { return _center ? *_center : Owner(); }
    /// The floor's renderer (the environment's arena look goes on it); null before a floor is built.
    qv::MeshRenderer* MeshRenderer() const;
    /// The object under which the floor model lies.
    void SetFloor(qv::GameObject& floor) { _floor = &floor; }
    qv::GameObject* Floor() const { return _floor; }

    Zelmo::Signal<> Triggered;

    void OnTriggerEnter(qv::Collider& self, qv::Collider& other) override;

private:
    qv::GameObject* _center = nullptr;
    qv::GameObject* _floor = nullptr;
};

class MainArenaView : public SimpleArenaView {
public:
    /// The floor model (normal or large arena); it replaces the one shown.
    void SetMesh(const qv::ModelPtr& model);
    /// The trigger takes the model's footprint, a little taller than a hero.
    void SetColliderMesh(const qv::ModelPtr& model);
    void SetCenterPositionZ(float z);
    void SetStadiumActive(bool active);
    void SetParts(qv::BoxCollider& trigger, qv::GameObject& stadium) {
        _trigger = &trigger;
        _stadium = &stadium;
    }
    bool IsStadiumActive() const;

private:
    qv::BoxCollider* _trigger = nullptr;
    qv::GameObject* _stadium = nullptr;
};

class MiddleArenaView : public SimpleArenaView {
public:
    void AddWinEffect(qv::ParticleEmitter& effect) { _winEffects.push_back(&effect); }
    /// Every win effect, in order.
    void PlayWinEffects();

private:
    std::vector<qv::ParticleEmitter*> _winEffects;
};

/// The main arena: floor, trigger, centre and the gym levels' stadium (off).
MainArenaView& BuildMainArenaView(qv::Scene& scene, qv::GameObject* parent, qv::ModelCache& models);
/// A gym level's middle arena; the baked arena model is loaded once for every copy.
MiddleArenaView& BuildMiddleArenaView(qv::Scene& scene, qv::GameObject* parent);

}  // namespace Game
