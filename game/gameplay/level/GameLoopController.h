#pragma once
// Drives one level run from its start to its end: reads the saved player state once after start-up, starts
// the level on the start tap, turns every failure into the fail popup and LevelEvents::Failed, every win into
// the level-complete interstitial, the "Win" popup and LevelEvents::Completed, and moves on to the next level
// once no popup is left.
//
//     tap (hero idle)          -> LevelEvents::Started
//     GameEvents::HeroDead     -> (fail delay) "Revive" (or "Fail" with the interface hidden), LevelEvents::Failed
//     GameEvents::BossBeaten   -> (win delay) ShowInterstitial, interstitial, (after delay) PreCompleted, "Win", Completed
//     LevelEvents::Next        -> (no popup left) level number + 1, saved; LevelEvents::Load
//
// A restart (LevelEvents::Restart) stops everything pending: the fail step, the wait for the next level and
// the win sequence, so a restarted level never shows the previous run's win popup.
// Lifetime: a singleton of the root context; it keeps no state of its own, the run's lives in GameModel.
#include "framework/async/CancellationToken.h"
#include "framework/core/Controller.h"
#include "framework/popups/IPopupsManager.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/IRewardsService.h"
#include "game/foundation/settings/GameLoopSettings.h"
#include "game/services/ads/IInterstitialService.h"

#include <memory>

namespace Game {

class GameLoopController : public Zelmo::Controller {
public:
    GameLoopController(GameModel& model, const GameLoopSettings& settings, Zelmo::IPopupsManager& popups,
                       IRewardsService& rewards, IInterstitialService& interstitials);

    /// The fail type of a lost arena battle: on gym levels by the arenas left, the main arena being the last.
    FailType BattleFailType() const;

protected:
    void OnInitialized() override;
    void OnDispose() override;

private:
    void LoadPlayerState();
    void StartLevel();
    void OnRestart();
    void OnNextLevel();
    void OnHeroDead(FailType type) { DispatchFailedEvent(type); }
    void OnBattleFailed() { DispatchFailedEvent(BattleFailType()); }
    void OnBigBossBattleFailed() { DispatchFailedEvent(FailType::BossFight); }
    void DispatchFailedEvent(FailType type);
    void ShowWinPopup();
    static qv::Task<void> WinSequence(GameLoopController* self, Zelmo::CancellationToken token);
    static qv::Routine NextLevel(GameLoopController* self);

    GameModel& _model;
    const GameLoopSettings& _settings;
    Zelmo::IPopupsManager& _popups;
    IRewardsService& _rewards;
    IInterstitialService& _interstitials;
    /// Cancels the win sequences under way; replaced at each restart.
    std::unique_ptr<Zelmo::CancellationTokenSource> _wins = std::make_unique<Zelmo::CancellationTokenSource>();
};

}  // namespace Game
