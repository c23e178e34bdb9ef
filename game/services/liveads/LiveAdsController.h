#pragma once
// The in-world advertising board: made once the saved state is loaded (for players who see advertisements),
// it hovers in front of the game camera with a gentle sway, pops in while a level is played, moves to an
// arena pose when the arena is reached, pops out when a battle or the level ends, and is destroyed for good
// when advertisements are bought away.
//
// The board follows the camera every tick after the camera rig has moved it, once content has arrived,
// visible or not. Each level load or restart switches it off and on, which asks the provider for fresh
// content; it shows as soon as that arrives if the level is being played, else at the next start.
//
// `LiveAdsSettings.Mode` picks the network and its board template: each network is given the game camera
// (and told not to ask for consent itself, where it would); with one network, popups other than "Win" put it
// in menu mode while they are open.
//
// Needs the LiveAdsSettings, GameModel, the game camera and qv::platform::InWorldAdNetworks bound.
// Lifetime: the board lives in the camera's scene and is destroyed with the controller.
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "framework/core/Controller.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/LiveAdsSettings.h"
#include "game/services/liveads/LiveAdsBaseView.h"
#include "platform/InWorldAds.h"

#include <memory>
#include <string>

namespace Game {

class LiveAdsController final : public Zelmo::Controller {
public:
    LiveAdsController(LiveAdsSettings& settings, GameModel& model, qv::Camera& camera,
                      qv::platform::InWorldAdNetworks& networks);
    ~LiveAdsController() override;

    LiveAdsBaseView* View() const { return _view.Get(); }
    bool IsVisible() const { return _isVisible; }
    bool IsLoaded() const { return _isLoaded; }
    const LiveAdsTransform& CurrentTransform() const { return *_currentTransform; }

protected:
    void OnApplicationQuit() override { StopFollowing(); }
    void OnDispose() override;

private:
    /// Runs after the camera rig in the world's late phase.
    class CameraFollower final : public qv::WorldSystem {
    public:
        explicit CameraFollower(LiveAdsController& owner) : _owner(owner) {}
        int Order() const override { return -5; }
        void Late() override { _owner.OnCameraUpdated(); }

    private:
        LiveAdsController& _owner;
    };

    void OnPlayerStateLoaded();
    void CreateBoard();
    template <class View>
    LiveAdsBaseView* Build(const Zelmo::Template<View>& board, qv::platform::InWorldAds& network);
    void OnPopupShow(const std::string& popup);
    void OnPopupHide(const std::string& popup);
    void Reset();
    void OnContentLoaded();
    void Show();
    void Hide();
    void OnArenaReached();
    void OnNoAdsPurchased();
    void OnCameraUpdated();
    void UpdatePose();
    void StopFollowing();
    static qv::Routine ChangePose(LiveAdsController* self, const LiveAdsTransform* from, const LiveAdsTransform* to);

    LiveAdsSettings& _settings;
    GameModel& _model;
    qv::Handle<qv::Camera> _camera;
    qv::platform::InWorldAdNetworks& _networks;
    qv::platform::InWorldAds* _network = nullptr;  // the mode's
    bool _isInitialized = false;
    bool _isAvailable = false;
    bool _isVisible = false;
    bool _isLoaded = false;
    qv::Handle<LiveAdsBaseView> _view;
    const LiveAdsTransform* _currentTransform;
    LiveAdsTransform _transitionTransform;
    LiveAdsTransform _poseStart;  // the pose a change glides from
    std::shared_ptr<Zelmo::ZelmoRoutine> _poseChange;
    std::unique_ptr<CameraFollower> _follower;
    qv::World* _world = nullptr;
};

}  // namespace Game
