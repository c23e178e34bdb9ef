#pragma once
// One monster's health bar in battles. The monster controllers create one each as a child:
//
//     CreateController<HealthBarController>(Zelmo::Arguments{monsterView, monsterModel});
//
// The bar shows at full when a battle starts, for a monster that fights in it (an enemy of the battle or a
// squad member, active); it follows the monster on the canvas and drains towards the monster's health by a
// fixed fraction of the gap each frame, coloured from the gradient. It never rises during a battle. It fades
// out when the battle ends, at a gym arena's win, in the middle of a boss duel, or when drained empty; a load,
// a restart or the monster's return to its pool hides it at once.
//
// Lifetime: the bar is a copy of the settings' template under the canvas's health bars layer; the controller
// destroys it when it is disposed.
#include "engine/scene/Object.h"
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "game/foundation/datatypes/IMonsterView.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/models/MonsterModel.h"
#include "game/foundation/settings/HealthBarsSettings.h"
#include "game/foundation/utilities/CanvasUtil.h"
#include "game/ui/hud/HealthBarView.h"
#include "game/ui/popups/CanvasView.h"

namespace Game {

class HealthBarController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    /// Fill below which the bar counts as empty.
    static constexpr float MinValue = 0.01f;

    HealthBarController(IMonsterView& monster, MonsterModel& model, CanvasView& canvasView, const HealthBarsSettings& settings,
                        CanvasUtil& canvasUtil, GameModel& gameModel);
    ~HealthBarController() override;

    void Update(float deltaTime) override;
    HealthBarView* Bar() const { return _healthBar.Get(); }
    bool IsFollowing() const { return _isActive; }

protected:
    void OnDisabled() override { Reset(); }
    void OnDispose() override;

private:
    void Reset();
    void Show();
    void Hide();
    bool IsFighting() const;
    static qv::Routine FadeIn(HealthBarController* self);
    static qv::Routine FadeOut(HealthBarController* self);

    const HealthBarsSettings& _settings;
    CanvasUtil& _canvasUtil;
    GameModel& _gameModel;
    IMonsterView& _monster;
    MonsterModel& _model;
    qv::Handle<HealthBarView> _healthBar;
    bool _isActive = false;
    float _offsetY = 0;
    float _currentValue = 1;
};

}  // namespace Game
