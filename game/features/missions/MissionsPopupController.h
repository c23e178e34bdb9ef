#pragma once
// "Missions": fills the board at start, animates the progress made since it was last open, pays claims and
// the best prize, and watches the cooldown every frame (shown or not).
//
//     popups.ShowPopup("Missions");    // the heads-up button; additively over "Characters"
//
// What is paid is never paid twice: a claim's gems and the claimed record reach storage in one transaction,
// as do the best prize and the reset of its chain. A slot unlocked by a video is saved at once.
//
// Lifetime: created by the popup manager at start; owns one MissionStateController per mission type from the
// first player-state load on.
#include "framework/popups/BasePopupController.h"
#include "game/features/missions/MissionStateController.h"
#include "game/features/missions/MissionsModel.h"
#include "game/features/missions/MissionsPopupView.h"
#include "game/features/missions/MissionsService.h"
#include "game/foundation/assets/IAssetsLoader.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/services/localization/LocalizationService.h"

#include <memory>
#include <string>
#include <vector>

namespace Zelmo {
class ZelmoRoutine;
}

namespace Game {

struct ReplaceRule {
    std::string OldText;
    std::string NewText;
};

class MissionsPopupController : public Zelmo::BasePopupController<>, public Zelmo::IUpdatable {
public:
    static constexpr const char* kPopup = "Missions";

    MissionsPopupController(PlayerStateData& playerModel, MissionsPopupView& view, MissionsModel& model,
                            MissionsSettings& settings, MissionsService& service, IAssetsLoader& assetsLoader,
                            LocalizationService& localizationService);

    void Update(float deltaTime) override;
    /// The description of a mission of `type` with `goal`, in the player's language.
    std::string GetDescription(MissionType type, int goal);
    bool IsCooldownWatched() const { return _isCooldown; }

protected:
    void OnInitialized() override;
    void OnPopupShown() override;

private:
    void OnPlayerStateLoaded();
    void LoadActiveMissions();
    void ValidateActiveMissions();
    MissionData* GetNextActiveMission();
    void AssignMissionToItem(int slot, MissionData* mission);
    void UpdateBestPrize();
    void OnClaimRewards(MissionsItemView* item);
    void OnClaimBestPrize();
    void OnCloseClicked();
    void OnSkip(int slot);
    int SlotOf(const MissionsItemView* item) const;
    void ShowState(int slot);

    static qv::Routine ShowRoutine(MissionsPopupController* self);
    static qv::Routine ProgressRoutine(MissionsPopupController* self, int slot, float delay);
    static qv::Routine ClaimRoutine(MissionsPopupController* self, int slot);
    static qv::Routine BestPrizeRoutine(MissionsPopupController* self);
    static qv::Routine ShakeRoutine(MissionsPopupController* self);
    static qv::Routine CooldownEndRoutine(MissionsPopupController* self);
    static qv::Routine UnlockRoutine(MissionsPopupController* self, int slot);
    static qv::Routine WaitAll(std::vector<std::shared_ptr<Zelmo::ZelmoRoutine>> routines);

    PlayerStateData& _playerModel;
    MissionsPopupView& _view;
    MissionsModel& _model;
    MissionsSettings& _settings;
    MissionsService& _service;
    IAssetsLoader& _assetsLoader;
    LocalizationService& _localizationService;
    bool _isCooldown = false;
    bool _isStateLoaded = false;
    std::shared_ptr<Zelmo::ZelmoRoutine> _shakeRoutine;
    std::vector<ReplaceRule> _replaceRules;
    Zelmo::LongFormatter _formatter;
};

}  // namespace Game
