/*
 * Turns input and battle results into the level's start, fail, win and next steps. Fail delays and
 * the wait for the next level run as routines, while the win sequence is an async task guarded by
 * a cancellation token. A restart therefore has to end both kinds. The event handlers only start
 * these steps; the popups and closing events come when the waits are over.
 */
#include "game/gameplay/level/GameLoopController.h"

#include "framework/async/AsyncWaits.h"
#include "game/foundation/core/App.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/BigBossEvents.h"
#include "game/foundation/events/BonusEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/KeyboardEvents.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

GameLoopController::GameLoopController(GameModel& model, const GameLoopSettings& settings, Zelmo::IPopupsManager& popups,
                                       IRewardsService& rewards, IInterstitialService& interstitials)
    : _model(model), _settings(settings), _popups(popups), _rewards(rewards), _interstitials(interstitials) {
    AddListener(GameEvents::CanvasPressed, {this, &GameLoopController::StartLevel});
    AddListener(KeyboardEvents::UpKeyPressed, {this, &GameLoopController::StartLevel});
    AddListener(LevelEvents::Next, {this, &GameLoopController::OnNextLevel});
    AddListener(LevelEvents::Restart, {this, &GameLoopController::OnRestart});
    AddListener(GameEvents::HeroDead, Zelmo::Callback<FailType>{this, &GameLoopController::OnHeroDead});
    AddListener(BattleEvents::Failed, {this, &GameLoopController::OnBattleFailed});
    AddListener(BigBossEvents::BattleFailed, {this, &GameLoopController::OnBigBossBattleFailed});
    AddListener(BigBossEvents::BattleWin, {this, &GameLoopController::ShowWinPopup});
    AddListener(GameEvents::BossBeaten, {this, &GameLoopController::ShowWinPopup});
    AddListener(BonusEvents::ChestOpened, {this, &GameLoopController::ShowWinPopup});
}

void GameLoopController::OnInitialized() {
    // On the context's own runner: a restart does not stop it.
    NextFrameCall([this] { LoadPlayerState(); });
}

// A win sequence holds a plain pointer to this controller, so it is cancelled before the
// controller goes.
void GameLoopController::OnDispose() { _wins->Cancel(); }

void GameLoopController::LoadPlayerState() {
    // The event goes out even when no progress can be read, because LevelController requests the
    // first level in answer to it.
    if (App::IsProgressAvailable()) _model.LoadPlayerState();
    DispatchEvent(GameEvents::PlayerStateLoaded);
}

void GameLoopController::StartLevel() {
    // Taps and the Up key both end here; once the hero has left Idle, further presses do nothing.
    if (_model.HeroState == HeroState::Idle) DispatchEvent(LevelEvents::Started);
}

void GameLoopController::OnRestart() {
    // Stopping routines does not reach the win task, which needs its token cancelled. The source
    // is then replaced because a cancelled one stays cancelled and would end the next win at its
    // first wait.
    StopAllRoutines();
    _wins->Cancel();
    _wins = std::make_unique<Zelmo::CancellationTokenSource>();
}

FailType GameLoopController::BattleFailType() const {
    if (_model.LevelType != LevelType::Gym) return FailType::RegularFight;
    // The arena being fought and those after it: three left is the first fight, one (the main arena) the third.
    // A list outside 1..3 cannot come from the level data; it counts as the nearest end.
    const size_t left = _model.ActiveArenasData.size();
    if (left >= 3) return FailType::GymFirstFight;
    if (left == 2) return FailType::GymSecondFight;
    return FailType::GymThirdFight;
}

void GameLoopController::DispatchFailedEvent(FailType type) {
    // The delay is fixed now, but the popup's name is chosen when the delay ends, from IsEnabledUI
    // at that time.
    const float delay = _model.IsEnabledUI ? _settings.GetFailDelay(_model.LevelType) : _settings.CreativeFailDelay;
    DelayedCall(delay, [this, type] {
        _popups.ShowPopup(_model.IsEnabledUI ? "Revive" : "Fail");
        DispatchEvent(LevelEvents::Failed, type);
    });
}

void GameLoopController::ShowWinPopup() { Zelmo::FireAndForget(WinSequence(this, _wins->Token())); }

// Static, with self and the token as parameters: they live in the coroutine's frame, so the token
// remains that of the run that was won even after _wins is replaced.
qv::Task<void> GameLoopController::WinSequence(GameLoopController* self, Zelmo::CancellationToken token) {
    co_await Zelmo::Delay(self->_settings.GetWinDelay(self->_model.LevelType), token);
    self->DispatchEvent(GameEvents::ShowInterstitial);
    co_await self->_interstitials.ShowInterstitialAsync(InterstitialPlacementType::LevelComplete);
    // The interstitial takes no token, so a restart during it is first noticed here.
    token.ThrowIfCancellationRequested();
    co_await Zelmo::Delay(self->_settings.AfterInterstitialDelay, token);
    self->DispatchEvent(LevelEvents::PreCompleted);
    self->_popups.ShowPopup("Win", self->_rewards.GetWinPopupData());
    self->DispatchEvent(LevelEvents::Completed);
}

void GameLoopController::OnNextLevel() { StartRoutine(NextLevel(this)); }

qv::Routine GameLoopController::NextLevel(GameLoopController* self) {
    // The number goes up only after the last popup has closed, and before Load, whose listener
    // reads it to pick the level.
    co_await qv::Until([self] { return self->_popups.IsEmpty(); });
    self->_model.IncreaseLevelNumber();
    self->DispatchEvent(LevelEvents::Load);
}

}  // namespace Game
