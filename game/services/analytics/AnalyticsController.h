#pragma once
// Sends the game's progression, design and gems events to the analytics.
//
// Progression: a start, a fail (with the obstacle's name) and, once per level number, a completion; the
// level is written "001" for level number 0. The highest level whose completion was sent is kept under
// "CompleteEvent" in the preferences, so replaying a level after a debug jump sends nothing again. Nothing
// of the progression is sent from the editor. Design events: the main menu at start, popups opened, offers
// of videos, the no-ads button, hats chosen and taken, characters chosen.
#include "framework/core/Controller.h"
#include "game/foundation/datatypes/LevelEnums.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/storage/StorageUtil.h"
#include "platform/Analytics.h"

#include <string>

namespace Game {

struct CharacterSkinData;

class AnalyticsController final : public Zelmo::Controller {
public:
    static constexpr const char* LastCompletedLevelKey = "CompleteEvent";
    static constexpr const char* LevelFormat = "000";
    static constexpr const char* MainMenuReached = "Main_menu_reached";
    static constexpr const char* Gems = "Gems";
    static constexpr const char* Opened = "_opened";
    static constexpr const char* NoAdsClicked = "No_ads_clicked";
    static constexpr const char* SkinChanged = "SkinChanged:";
    static constexpr const char* PlayerNameChanged = "Player_name_changed";
    static constexpr const char* WordsSkinTaken = "Words_reward_taken";
    static constexpr const char* MissionsSkinTaken = "Missions_big_reward_taken";
    static constexpr const char* RewardedSuggested = "RVSuggested:";
    static constexpr const char* CharacterChosen = "CharacterChosen:";

    AnalyticsController(GameModel& model, StorageUtil& storage, qv::platform::Analytics& analytics);

    /// Level number 0 is "001"; at least three digits.
    static std::string LevelText(int32_t levelNumber);
    int32_t LastCompletedLevel() const { return _lastCompletedLevel; }

protected:
    void OnInitialized() override;

private:
    void OnGemsIncreased(const GemsIncreasedData& data);
    void OnGemsDecreased(const GemsDecreasedData& data);
    void OnPlayerNameChanged() { Design(PlayerNameChanged); }
    void OnLevelStarted();
    void OnLevelCompleted();
    void OnLevelFailed(const FailType& type);
    void OnRewardedButtonShowed(const std::string& offer) { Design(RewardedSuggested + offer); }
    void OnPopupShown(const std::string& name);
    void OnNoAdsClicked() { Design(NoAdsClicked); }
    void OnSkinChosen(const std::string& name) { Design(SkinChanged + name); }
    void OnWordsSkinTaken() { Design(WordsSkinTaken); }
    void OnMissionsSkinTaken() { Design(MissionsSkinTaken); }
    void OnCharacterChosen(const CharacterSkinData* const& character);
    void Design(const std::string& eventId) { _analytics.Design(eventId, 0); }

    GameModel& _model;
    StorageUtil& _storage;
    qv::platform::Analytics& _analytics;
    int32_t _lastCompletedLevel = -1;
};

}  // namespace Game
