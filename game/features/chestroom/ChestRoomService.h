#pragma once
// The chest room's prizes. Which opening wins the best prize is fixed by the settings and the visit number,
// not by the chest picked; the gem amounts come from generators seeded with the visit number, so a visit's
// prizes are fixed by its number.
//
//     service.ResetRandomizers();                  // when a visit starts
//     ChestRoomPrizeData prize = service.GetPrize();
//
// The best prize is the first locked common hat, or gems once there is none.
#include "engine/math/Random.h"
#include "game/features/chestroom/ChestRoomModel.h"
#include "game/features/chestroom/ChestRoomMultiplierProvider.h"
#include "game/features/chestroom/ChestRoomPrizeData.h"
#include "game/features/chestroom/ChestRoomSkinProvider.h"
#include "game/foundation/settings/ChestRoomSettings.h"

namespace Game {
class SpriteReference;
}

namespace Game {

class ChestRoomService {
public:
    ChestRoomService(ChestRoomModel& model, ChestRoomSettings& settings, ChestRoomSkinProvider& skinProvider,
                     ChestRoomMultiplierProvider& multiplierProvider)
        : _model(model), _settings(settings), _skinProvider(skinProvider), _multiplierProvider(multiplierProvider),
          _rounding(settings.RoundingRule()), _formatter(settings.Formatter()) {
        ResetRandomizers();
    }

    /// Both generators anew, seeded with the visit number; the visit's prize hat is chosen here and kept.
    void ResetRandomizers();
    /// The prize of the next opening (ChestsOpened + 1).
    ChestRoomPrizeData GetPrize();
    ChestRoomPrizeData GetRegularPrize();
    /// The same for every call within a visit.
    ChestRoomPrizeData GetBestPrize();
    ChestRoomPrizeData GetPrizeData(RewardType type, std::string sprite, int32_t value, bool isBestPrize,
                                    std::shared_ptr<const qv::Image> image = nullptr) const;
    /// Whether a hat can be the best prize.
    bool HasAvailableSkins() const { return _skinProvider.HasAvailableSkins(); }
    /// The visit's prize hat; -1: none. Fixed when the visit starts, so the hat shown on top is the hat won,
    /// whatever the hat shop unlocks meanwhile.
    int GetSkinIndex() const { return _visitSkinIndex; }
    /// The picture of the hat the next visit offers, to load before it starts; null while there is none.
    SpriteReference* GetLoadableAsset() { return _skinProvider.GetLoadableSprite(_model.Iteration); }
    /// The best prize of this visit was a hat and was won.
    bool IsSkinClaimed() const { return _model.IsBestPrizeClaimed && _visitSkinIndex >= 0; }
    /// The visit's hat handed over with its claim: worn when it was won, on sale in the hat shop when it was
    /// only offered. Saved at once; nothing when the visit offered no hat.
    void HandOverSkin() { _skinProvider.HandOver(_visitSkinIndex, IsSkinClaimed()); }
    const Zelmo::LongFormatter& Formatter() const { return _formatter; }

private:
    ChestRoomModel& _model;
    ChestRoomSettings& _settings;
    ChestRoomSkinProvider& _skinProvider;
    ChestRoomMultiplierProvider& _multiplierProvider;
    qv::Random _prizeValueRandomizer;
    qv::Random _prizeTypeRandomizer;
    int _visitSkinIndex = -1;
    Zelmo::LongRoundingRule _rounding;
    Zelmo::LongFormatter _formatter;
};

}  // namespace Game
