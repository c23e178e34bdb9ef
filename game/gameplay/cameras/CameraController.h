#pragma once
// Chooses which camera framing is live at each moment of a level and moves the pointer the framings follow:
// with the hero along the road, gliding to the arena and to the boss, riding with the flying boss.
//
//     context.BindController<CameraController>();   // after the camera view, the model and the road
//
// Events choose the framing through a table (event, camera type, the level types it applies to), plus a
// few rules (revive, gym arenas, the character popup). Listeners of one event run in the order they were
// added, so a table row acts before a rule on the same event. Every load and restart cuts back to Idle
// without a blend and stops the glides.
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "framework/core/ZelmoEvent.h"
#include "game/foundation/datatypes/LevelEnums.h"
#include "game/foundation/datatypes/PresentationEnums.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/RoadService.h"
#include "game/foundation/settings/CameraSettings.h"
#include "game/gameplay/cameras/CameraView.h"

#include <functional>
#include <vector>

namespace Game {

class CameraController : public Zelmo::Controller, public Zelmo::IFixedUpdatable {
public:
    /// Width over height at or above which the character popup uses the wider tablet framing.
    static constexpr float TabletAspectFactor = 0.69f;

    CameraController(CameraView& view, GameModel& model, CameraSettings& settings, RoadService& road);

    void UpdateFixed() override;

    GameCameraType CurrentCamera() const { return _currentCamera; }
    void ChangeCamera(GameCameraType type);
    /// On the event, change to `type` (when the level is one of `levelTypes`; each listing counts).
    void RegisterEvent(const Zelmo::ZelmoEvent<>& event, GameCameraType type);
    void RegisterEvent(const Zelmo::ZelmoEvent<>& event, GameCameraType type, std::vector<LevelType> levelTypes);

private:
    void Reset();
    void OnArenaReached();
    void OnBossFocus();
    void OnRevive();
    void OnGrowth(const float& value) { _growth = value; }
    void OnBigBossBattleFailed();
    void OnCharacterPopupOpened();
    void OnGymArenaWin();
    void ApplyGymCamera();
    void UpdateFollowOffset();
    qv::Routine Glide(float duration, std::function<qv::Vec3()> target);
    qv::Routine GymArenaWinRoutine();
    float FixedDelta() const;

    CameraView& _view;
    GameModel& _model;
    CameraSettings& _settings;
    RoadService& _road;
    GameCameraType _currentCamera = GameCameraType::Idle;
    qv::Vec2 _offset{0};
    qv::Vec3 _followOffset{0};
    float _growth = 0;
};

}  // namespace Game
