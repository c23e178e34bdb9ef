/*
 * Decides when the advertising board exists, where it hangs and when it is seen. The saved state's
 * arrival creates it and subscribes to the level, battle and purchase events; those start the
 * view's routines, while a world system updates the pose after the camera. Visibility needs both
 * loaded content and a level in play, in whichever order they come. The current pose is a pointer
 * that moves between the fixed poses in the settings and a scratch pose filled during a glide, so
 * the pose update need not know which is in use.
 */
#include "game/services/liveads/LiveAdsController.h"

#include "engine/time/Clock.h"
#include "framework/animation/Tweener.h"
#include "framework/extensions/ZelmoMath.h"
#include "framework/popups/PopupsEvents.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/BigBossEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

#include <fmt/format.h>

namespace Game {

// The pose pointer is set from the start, because CurrentTransform dereferences it even before a
// board exists. Until the saved state arrives, this is the only event listened to.
LiveAdsController::LiveAdsController(LiveAdsSettings& settings, GameModel& model, qv::Camera& camera,
                                     qv::platform::InWorldAdNetworks& networks)
    : _settings(settings), _model(model), _camera(&camera), _networks(networks), _currentTransform(&settings.DefaultTransform) {
    AddListener(GameEvents::PlayerStateLoaded, {this, &LiveAdsController::OnPlayerStateLoaded});
}

// The follower holds a reference to this controller, so it has to leave the world before the
// controller is gone, even if OnDispose did not run.
LiveAdsController::~LiveAdsController() { StopFollowing(); }

void LiveAdsController::OnDispose() {
    StopFollowing();
    if (auto* view = _view.Get()) view->Owner().Destroy();
}

// The flag is raised before the board is built, so a second load event does not make a second
// board. If no board results, as in the disabled mode, neither the game events nor the follower
// are set up.
void LiveAdsController::OnPlayerStateLoaded() {
    if (!_model.IsAdsAvailable() || _isInitialized || !_camera) return;
    _isInitialized = true;
    _currentTransform = &_settings.DefaultTransform;
    CreateBoard();
    if (!_view) return;
    // Placed once by hand, because the follower leaves the pose alone until content has arrived.
    UpdatePose();
    _view->ContentLoaded.AddListener({this, &LiveAdsController::OnContentLoaded});
    AddListener(LevelEvents::Restart, {this, &LiveAdsController::Reset});
    AddListener(LevelEvents::Loaded, {this, &LiveAdsController::Reset});
    AddListener(LevelEvents::Started, {this, &LiveAdsController::Show});
    AddListener(LevelEvents::Completed, {this, &LiveAdsController::Hide});
    AddListener(BattleEvents::Win, {this, &LiveAdsController::Hide});
    AddListener(BattleEvents::Failed, {this, &LiveAdsController::Hide});
    AddListener(BigBossEvents::BattleFailed, {this, &LiveAdsController::Hide});
    AddListener(BigBossEvents::BattleWin, {this, &LiveAdsController::Hide});
    AddListener(GameEvents::NoAdsPurchased, {this, &LiveAdsController::OnNoAdsPurchased});
    AddListener(GameEvents::ArenaReached, {this, &LiveAdsController::OnArenaReached});
    _world = &_camera->Owner().GetWorld();
    _follower = std::make_unique<CameraFollower>(*this);
    _world->AddSystem(*_follower);
}

// Returns null when the template is empty, after logging it, and the caller then goes without a
// board. The network is set here because the view's request for content does nothing without one.
template <class View>
LiveAdsBaseView* LiveAdsController::Build(const Zelmo::Template<View>& board, qv::platform::InWorldAds& network) {
    if (!board) {
        LogError(fmt::format("no board template for the in-world mode {}: no board is shown", qv::EnumName(_settings.Mode)));
        return nullptr;
    }
    // At the top of the camera's scene: the board is posed in world space after the camera every tick.
    View& view = board.Build(_camera->Owner().GetScene(), nullptr);
    view.SetNetwork(network);
    return &view;
}

// The first switch picks the template and network, the second applies settings that matter only
// once a board exists.
void LiveAdsController::CreateBoard() {
    LiveAdsBaseView* view = nullptr;
    switch (_settings.Mode) {
        case LiveAdsMode::Adverty:
            view = Build(_settings.AdvertyTemplate, _networks.Adverty());
            _network = &_networks.Adverty();
            break;
        case LiveAdsMode::Anzu:
            view = Build(_settings.AnzuTemplate, _networks.Anzu());
            _network = &_networks.Anzu();
            break;
        case LiveAdsMode::Gadsme:
            view = Build(_settings.GadsmeTemplate, _networks.Gadsme());
            _network = &_networks.Gadsme();
            break;
        case LiveAdsMode::Disabled: break;
    }
    if (!view) return;
    // Templates come out inactive. Switching the root on does not reveal the frame, since
    // Initialize hides the border until content arrives.
    view->Owner().SetActive(true);
    view->Initialize();
    _view = view;
    switch (_settings.Mode) {
        case LiveAdsMode::Adverty: _network->SetCamera(_camera.Get()); break;
        case LiveAdsMode::Anzu:
            _network->SetCamera(_camera.Get());  // the network reads this camera, not the scene's main one
            AddListener(Zelmo::PopupsEvents::Show, {this, &LiveAdsController::OnPopupShow});
            AddListener(Zelmo::PopupsEvents::Hide, {this, &LiveAdsController::OnPopupHide});
            break;
        case LiveAdsMode::Gadsme:
            _network->AllowConsentDialog(false);  // consent is asked by the game, once
            _network->SetCamera(_camera.Get());
            break;
        case LiveAdsMode::Disabled: break;
    }
}

void LiveAdsController::OnPopupShow(const std::string& popup) {
    // The win popup leaves the board in view; every other popup covers the scene.
    if (popup != "Win" && _network) _network->SetMenuMode(true);
}

void LiveAdsController::OnPopupHide(const std::string&) {
    if (_network && _network->IsMenuMode()) _network->SetMenuMode(false);
}

// Old routines are stopped before the new one starts, so a running pop or glide cannot carry on
// into the new level. If two resets come close together, the second stops the first while the
// board may still be off, and its own routine switches it on again. _isAvailable is kept, so the
// board goes on following the camera while it waits.
void LiveAdsController::Reset() {
    _isVisible = false;
    _isLoaded = false;
    _currentTransform = &_settings.DefaultTransform;
    StopAllRoutines();
    if (auto* view = _view.Get()) StartRoutine(view->ResetRoutine());
}

// Deliveries can repeat, so only the first after a reset counts. When the level started before the
// content came, the earlier Show had returned early and this call makes up for it; otherwise the
// board waits for the next start.
void LiveAdsController::OnContentLoaded() {
    if (_isLoaded) return;
    _isLoaded = true;
    _isAvailable = true;
    if (_model.LevelState == LevelState::Gameplay || _model.LevelState == LevelState::Battle) Show();
}

// The flag changes as the pop-in begins, not when it ends, so a second call during the animation
// is ignored.
void LiveAdsController::Show() {
    if (!_isLoaded || _isVisible) return;
    if (auto* view = _view.Get()) StartRoutine(view->ShowRoutine());
    _isVisible = true;
}

// One ending can raise several of the events bound to this, such as a battle win and then level
// completion; the flag lets only the first start the pop-out.
void LiveAdsController::Hide() {
    if (!_isVisible) return;
    if (auto* view = _view.Get()) StartRoutine(view->HideRoutine());
    _isVisible = false;
}

void LiveAdsController::OnArenaReached() {
    const LiveAdsTransform* to = _model.LevelType == LevelType::Boss    ? &_settings.BossTransform
                                 : _model.LevelType == LevelType::Bonus ? &_settings.BonusTransform
                                                                        : &_settings.BattleTransform;
    // From where the board is: a gym level reaches several arenas, and a restart from the default pose would
    // make the board jump back before it glides to the same place.
    _poseStart = *_currentTransform;
    if (_poseChange) StopRoutine(_poseChange);
    _poseChange = StartRoutine(ChangePose(this, &_poseStart, to));
}

// Redirects the pose pointer to the scratch pose for the length of the glide, then to the target
// itself. Both pointers refer to storage outside the routine, the controller's own start pose and
// the settings, which must stay alive while it runs.
qv::Routine LiveAdsController::ChangePose(LiveAdsController* self, const LiveAdsTransform* from, const LiveAdsTransform* to) {
    self->_currentTransform = &self->_transitionTransform;
    co_await Zelmo::Tweener::Tween(self->_settings.ChangeTransformDuration, [self, from, to](float ratio) {
        // Holds the blend between the two poses. Going from x = 2 to x = 6, a ratio of 0.25 gives
        // 2 + 4 * 0.25 = 3, and a ratio above 1 still gives 6. Rotation is blended per angle
        // without wrapping, so 350 to 10 turns back through 180.
        const float r = ratio < 0 ? 0 : ratio > 1 ? 1 : ratio;
        auto mix = [r](const LiveAdsVector& a, const LiveAdsVector& b) {
            return LiveAdsVector{a.x + (b.x - a.x) * r, a.y + (b.y - a.y) * r, a.z + (b.z - a.z) * r};
        };
        self->_transitionTransform.Position = mix(from->Position, to->Position);
        self->_transitionTransform.Rotation = mix(from->Rotation, to->Rotation);
    });
    self->_currentTransform = to;
}

// Final for this controller: its listeners are removed and _isInitialized stays set, so no later
// event builds another board. The signal is cleared first, so content arriving late does not call
// back here.
void LiveAdsController::OnNoAdsPurchased() {
    if (auto* view = _view.Get()) {
        view->ContentLoaded.Clear();
        view->Owner().Destroy();
    }
    _view = nullptr;
    _isAvailable = false;
    _isVisible = false;
    StopAllRoutines();
    RemoveAllEvents();
    StopFollowing();
}

// May be called repeatedly, as disposal, quitting, purchase and destruction all lead here. The
// world is told before the follower is freed, since it was given a reference to it; afterwards the
// empty pointer makes further calls do nothing.
void LiveAdsController::StopFollowing() {
    if (_follower && _world) _world->RemoveSystem(*_follower);
    _follower.reset();
}

// Stays idle until the first content arrives, then runs on through resets and while the board is
// hidden, so it is already in place when it pops in.
void LiveAdsController::OnCameraUpdated() {
    if (_isAvailable) UpdatePose();
}

// Builds the pose afresh from the camera each time, so the sway does not accumulate. Only the
// propellers add to their previous state, turning by PropellersSpeed degrees per call.
void LiveAdsController::UpdatePose() {
    auto* view = _view.Get();
    auto* camera = _camera.Get();
    if (!view || !camera) return;
    const float t = static_cast<float>(qv::Time::Now());
    const float sx = Zelmo::ZelmoMath::FastSin(t * _settings.MovingSpeedX) * _settings.MovingAmplitudeX;
    const float sy = Zelmo::ZelmoMath::FastSin(t * _settings.MovingSpeedY) * _settings.MovingAmplitudeY;
    const float sr = Zelmo::ZelmoMath::FastSin(t * _settings.RotationSpeed) * _settings.RotationAmplitude;
    const qv::Quat q = camera->Owner().Rotation();
    const qv::Vec3 e = camera->Owner().EulerAngles();
    qv::GameObject& board = view->Owner();
    board.SetLocalScale(qv::Vec3(_settings.Scale));
    // The offset is turned by the camera's rotation and so stays at the same place in view,
    // whereas the sway is added along the world's axes. With an offset of (0, 0, 10) and a camera
    // yawed by 90 degrees, the 10 units lie along the x axis.
    const qv::Vec3 o = q * _currentTransform->Position.ToVec3();
    const qv::Vec3 c = _model.CameraPosition;
    board.SetPosition({c.x + o.x + sx, c.y + o.y + sy, c.z + o.z});
    const qv::Vec3 r = _currentTransform->Rotation.ToVec3();
    // Angles are added axis by axis: a pose yaw of 15 with a camera yaw of 30 and a sway of 2
    // gives 47.
    board.SetEulerAngles({r.x + e.x, r.y + e.y + sr, r.z + e.z});
    view->MovePropellers(_settings.PropellersSpeed);
}

}  // namespace Game
