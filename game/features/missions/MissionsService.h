#pragma once
// The missions' rules: which mission fills an empty slot, whether a goal can still be reached, what missions
// and the best prize pay, and what the best prize is when it is not gems (a playable character offered to
// "Missions", else a hat).
//
//     MissionData* next = service.GetNextMission();   // not activated: the popup does that
//     if (service.HasAvailableSkins()) service.ClaimSkin();
//
// Stateless but for the model it changes (the queue position).
#include "game/foundation/utilities/ICharacterSkinProvider.h"
#include "game/features/missions/MissionsEconomyProvider.h"
#include "game/features/missions/MissionsModel.h"
#include "game/features/missions/MissionsSkinProvider.h"
#include "game/features/missions/MissionsValidator.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/foundation/utilities/BaseFeatureService.h"

#include <memory>
#include <string>

namespace qv {
class Image;
}

namespace Game {

class SpriteReference;

class MissionsService : public BaseFeatureService {
public:
    static constexpr const char* kFeatureName = "Missions";

    MissionsService(BaseFeatureService::List& services, MissionsModel& model, MissionsSettings& settings,
                    MissionsEconomyProvider& economyProvider, MissionsSkinProvider& skinProvider,
                    MissionsValidator& validator, PlayerStateData& player, ICharacterSkinProvider& characterSkinProvider)
        : BaseFeatureService(services), _model(model), _settings(settings), _economyProvider(economyProvider),
          _skinProvider(skinProvider), _validator(validator), _player(player), _characterSkinProvider(characterSkinProvider) {}

    std::string GetFeatureName() const override { return kFeatureName; }
    /// From MissionsSettings::AvailableFromLevel on.
    bool IsActive() const override { return _player.LevelNumber() >= _settings.AvailableFromLevel; }

    /// The queue's next type that qualifies (each queue entry is looked at once, for good), then the
    /// Disabled record of the lowest iteration that qualifies; null when none does.
    MissionData* GetNextMission();
    bool IsMissionGoalValid(const MissionData& mission) const { return _validator.IsMissionGoalValid(mission); }
    int64_t GetMissionRewards() const { return _economyProvider.GetMissionRewards(); }
    int64_t GetBestPrizeRewards() const { return _economyProvider.GetBestPrizeRewards(); }

    bool HasCharacterSkins() const { return _characterSkinProvider.HasAvailableSkins(kFeatureName); }
    /// Whether the best prize is a character or a hat rather than gems.
    bool HasAvailableSkins() const { return HasCharacterSkins() || _skinProvider.HasAvailableSkins(); }
    /// The prize's picture to load; null when the prize is gems.
    SpriteReference* GetLoadableAsset();
    std::shared_ptr<qv::Image> GetSkinSprite();
    /// The prize character (saved by its model) or hat becomes owned and worn.
    void ClaimSkin();

private:
    MissionsModel& _model;
    MissionsSettings& _settings;
    MissionsEconomyProvider& _economyProvider;
    MissionsSkinProvider& _skinProvider;
    MissionsValidator& _validator;
    PlayerStateData& _player;
    ICharacterSkinProvider& _characterSkinProvider;
};

}  // namespace Game
