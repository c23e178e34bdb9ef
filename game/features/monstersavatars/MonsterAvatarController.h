#pragma once
// Drives one shown avatar: its bar follows the monster's health at a limited speed, a rise in health pops the
// portrait, the portrait turns grey when the monster dies and regains its colour on a revive.
//
//     root.CreateController<MonsterAvatarController>(Zelmo::Arguments{monster->Model, sprite, view});
//
// Events heard: LevelEvents Revive (every avatar flashes grey and back, alive ones too), and the model's
// HealthChanged signal until disposed. Updated every frame: the bar moves by at most
// MonstersAvatarsSettings::HealthChangeSpeed a frame towards the health.
// Lifetime: a child of MonstersAvatarsRootController, disposed at a restart, a new level or a switch-off.
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "game/features/monstersavatars/MonsterAvatarView.h"
#include "game/foundation/models/MonsterModel.h"
#include "game/foundation/settings/HealthBarsSettings.h"
#include "game/foundation/settings/MonstersAvatarsSettings.h"

#include <memory>

namespace Game {

class MonsterAvatarController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    /// Holds the model: a monster's record may leave the run (its level cleared) before the avatar is dropped.
    MonsterAvatarController(const std::shared_ptr<MonsterModel>& model, const qv::ui::Sprite& sprite,
                            MonsterAvatarView& view, MonstersAvatarsSettings& settings, HealthBarsSettings& healthBars);

    void Update(float deltaTime) override;

    MonsterAvatarView& View() const { return _view; }
    MonsterModel& Model() const { return _model; }
    float TargetHealth() const { return _targetHealth; }
    float CurrentHealth() const { return _currentHealth; }
    bool IsFeedbackPlaying() const { return _isTweenPlaying; }

protected:
    void OnDispose() override;

private:
    void OnHealthChanged(float health);
    void OnRevive();
    void StartGrayscale(float from, float to);
    static qv::Routine Grayscale(MonsterAvatarController* self, float from, float to);

    MonstersAvatarsSettings& _settings;
    std::shared_ptr<MonsterModel> _modelHolder;
    MonsterModel& _model;
    MonsterAvatarView& _view;
    const ColorGradientData& _gradient;
    float _targetHealth = 1;
    float _currentHealth = 1;
    bool _isTweenPlaying = false;
    std::shared_ptr<Zelmo::ZelmoRoutine> _grayscale;
};

}  // namespace Game
