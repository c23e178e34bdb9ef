#pragma once
// The win confetti at the fallen boss (or the opened chest): a few cannons that fire one after another.
//
//     ConfettiView& confetti = BuildConfettiView(scene, nullptr);
//     confetti.PlayEffects(LevelType::Regular, ConfettiPreset{.Delay = 0.5f, .Interval = 0.1f});
//     confetti.Started.AddListener({this, &ConfettiController::OnStarted});
//     confetti.Hide();
//
// PlayEffects activates the view, waits the preset's delay (scaled time), raises Started and fires the effects
// of that level type Interval seconds apart. Without a preset (gym levels) nothing plays.
//
// Lifetime: the firing routine runs on the view's own object, so hiding the view ends it.
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/signals/Signal.h"
#include "game/foundation/datatypes/LevelEnums.h"
#include "game/foundation/settings/PresentationSettings.h"

#include <optional>
#include <vector>

namespace qv {
class ParticleEmitter;
}

namespace Game {

class ConfettiView : public qv::Component {
public:
    struct Effect {
        qv::ParticleEmitter* emitter = nullptr;
        int burst = 0;
    };
    void SetEffects(std::vector<Effect> regular, std::vector<Effect> bonus, std::vector<Effect> boss);
    /// The effects of a level type, in firing order; creative levels use the regular ones, gym levels have none.
    const std::vector<Effect>& Effects(LevelType type) const;

    void PlayEffects(LevelType type, std::optional<ConfettiPreset> preset);
    /// Deactivates the view; every effect stopped and cleared.
    void Hide();

    Zelmo::Signal<> Started;

private:
    static qv::Routine Fire(ConfettiView* self, LevelType type, ConfettiPreset preset);

    std::vector<Effect> _regular, _bonus, _boss, _none;
};

ConfettiView& BuildConfettiView(qv::Scene& scene, qv::GameObject* parent);

}  // namespace Game
