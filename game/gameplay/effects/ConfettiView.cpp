/*
 * Holds three lists of particle effects and fires one of them as a timed routine. PlayEffects
 * wakes the view's object and starts the routine there, and Hide ends it, empties the emitters and
 * puts the object back to sleep. BuildConfettiView creates the emitters, sorts them into the lists
 * and leaves the view inactive until the first PlayEffects.
 */
#include "game/gameplay/effects/ConfettiView.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Game {

void ConfettiView::SetEffects(std::vector<Effect> regular, std::vector<Effect> bonus, std::vector<Effect> boss) {
    _regular = std::move(regular);
    _bonus = std::move(bonus);
    _boss = std::move(boss);
}

const std::vector<ConfettiView::Effect>& ConfettiView::Effects(LevelType type) const {
    switch (type) {
    case LevelType::Regular:
    case LevelType::Creative: return _regular;
    case LevelType::Bonus: return _bonus;
    case LevelType::Boss: return _boss;
    // Other types get a list that nothing fills, so callers can loop over the result without a
    // check.
    default: return _none;
    }
}

void ConfettiView::PlayEffects(LevelType type, std::optional<ConfettiPreset> preset) {
    if (!preset) return;
    Owner().SetActive(true);
    StartRoutine(Fire(this, type, *preset));
}

// The preset comes by value because the routine runs on after PlayEffects has returned and its
// argument is gone.
qv::Routine ConfettiView::Fire(ConfettiView* self, LevelType type, ConfettiPreset preset) {
    co_await qv::Seconds(preset.Delay);
    self->Started.Invoke();
    bool first = true;
    // The loop holds its place in the view's own list across the waits, so SetEffects must not
    // replace the lists while a run is under way.
    for (const auto& effect : self->Effects(type)) {
        // The wait stands before every effect but the first. With a delay of 0.5 and an interval
        // of 0.1, three effects fire at about 0.5, 0.6 and 0.7 seconds.
        if (!first) co_await qv::Seconds(preset.Interval);
        first = false;
        if (effect.emitter->settings.rate > 0) effect.emitter->SetEmitting(true);
        if (effect.burst > 0) effect.emitter->Burst(effect.burst);
    }
}

void ConfettiView::Hide() {
    // Ends a run still waiting for its delay or interval, so its remaining effects don't fire
    // after the clean-up.
    Owner().StopAllRoutines();
    // The view doesn't remember which type it played, so all three lists are cleared.
    for (const auto* list : {&_regular, &_bonus, &_boss})
        for (const auto& effect : *list) {
            effect.emitter->SetEmitting(false);
            effect.emitter->Clear();
        }
    Owner().SetActive(false);
}

ConfettiView& BuildConfettiView(qv::Scene& scene, qv::GameObject* parent) {
    auto& root = parent ? parent->CreateChild("Confetti") : scene.CreateObject("Confetti");
    // Settings are taken by value: each cannon sets its own direction on a copy, and one template
    // such as paper serves several cannons.
    auto cannon = [&root](const char* name, qv::Vec3 at, qv::Vec3 direction, qv::ParticleSettings settings, int burst) {
        auto& object = root.CreateChild(name);
        object.SetLocalPosition(at);
        settings.direction = glm::normalize(direction);
        return ConfettiView::Effect{&object.AddComponent<qv::ParticleEmitter>(std::move(settings)), burst};
    };
    qv::ParticleSettings paper = qv::ParticleEmitter::Confetti();
    paper.spreadDegrees = 22;
    paper.speed = 15;
    paper.maxParticles = 500;
    qv::ParticleSettings shower = qv::ParticleEmitter::Confetti();
    shower.shape = qv::ParticleShape::Box;
    shower.shapeSize = {5, 1.5f, 4};
    shower.speed = 3;  // a puff outwards before it rains, so it never reads as a flat band
    shower.maxParticles = 400;
    qv::ParticleSettings rockets = qv::ParticleEmitter::Fireworks();

    // Two cannons either side of the track cross their streams above the boss, then paper rains on it.
    std::vector<ConfettiView::Effect> regular{cannon("CannonLeft", {-5, 0, 0}, {0.35f, 1, 0.15f}, paper, 140),
                                              cannon("CannonRight", {5, 0, 0}, {-0.35f, 1, 0.15f}, paper, 140),
                                              cannon("Shower", {0, 8, 0}, {0, 1, 0}, shower, 220)};
    std::vector<ConfettiView::Effect> bonus{cannon("BonusLeft", {-3.5f, 0, 0}, {0.25f, 1, 0}, paper, 110),
                                            cannon("BonusRight", {3.5f, 0, 0}, {-0.25f, 1, 0}, paper, 110)};
    std::vector<ConfettiView::Effect> boss{cannon("BossLeft", {-5, 0, 0}, {0.3f, 1, 0.1f}, paper, 160),
                                           cannon("BossRight", {5, 0, 0}, {-0.3f, 1, 0.1f}, paper, 160),
                                           cannon("Fireworks", {0, 0, 4}, {0, 1, 0}, rockets, 6)};
    auto& view = root.AddComponent<ConfettiView>();
    view.SetEffects(std::move(regular), std::move(bonus), std::move(boss));
    root.SetActive(false);
    return view;
}

}  // namespace Game
