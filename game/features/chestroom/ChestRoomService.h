#pragma once
// The chest room's prizes. Which opening wins the best prize is fixed by the settings and the visit number,
// not by the chest picked; the gem amounts come from generators seeded with the visit number, so a visit's
// prizes are fixed by its number.
//
//     service.ResetRandomizers();                  // when a visit starts
//     ChestRoomPrizeData prize = service.GetPrize();
//
// The room's best prize is gems while the game has no hats to give.
#include "engine/math/Random.h"
#include "game/features/chestroom/ChestRoomModel.h"
#include "game/features/chestroom/ChestRoomMultiplierProvider.h"
#include "game/features/chestroom/ChestRoomPrizeData.h"
#include "game/foundation/settings/ChestRoomSettings.h"

namespace Game {
class SpriteReference;
}

namespace Game {

class ChestRoomService {
public:
    ChestRoomService(ChestRoomModel& model, ChestRoomSettings& settings, ChestRoomMultiplierProvider& multiplierProvider)
        : _model(model), _settings(settings), _multiplierProvider(multiplierProvider), _rounding(settings.RoundingRule()),
          _formatter(settings.Formatter()) {
        ResetRandomizers();
    }

    /// Both generators anew, seeded with the visit number.
    void ResetRandomizers();
    /// The prize of the next opening (ChestsOpened + 1).
    ChestRoomPrizeData GetPrize();
    ChestRoomPrizeData GetRegularPrize();
    /// The same for every call within a visit.
    ChestRoomPrizeData GetBestPrize();
    ChestRoomPrizeData GetPrizeData(RewardType type, std::string sprite, int32_t value, bool isBestPrize) const;
    /// Whether a hat can be the best prize.
    bool HasAvailableSkins() const { return false; }
    /// The prize hat's index; -1: none.
    int GetSkinIndex() const { return -1; }
    /// The prize hat's picture to load; null while there is none.
    SpriteReference* GetLoadableAsset() { return nullptr; }
    /// The best prize of this visit was a hat and was won.
    bool IsSkinClaimed() const { return _model.IsBestPrizeClaimed && HasAvailableSkins(); }
    const Zelmo::LongFormatter& Formatter() const { return _formatter; }

private:
    ChestRoomModel& _model;
    ChestRoomSettings& _settings;
    ChestRoomMultiplierProvider& _multiplierProvider;
    qv::Random _prizeValueRandomizer;
    qv::Random _prizeTypeRandomizer;
    Zelmo::LongRoundingRule _rounding;
    Zelmo::LongFormatter _formatter;
};

}  // namespace Game
