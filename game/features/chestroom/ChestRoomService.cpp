/*
 * Derives a visit's prizes from Iteration: it seeds two generators for the regular prizes, while
 * the best prize gets a generator of its own. GetPrize picks between the two kinds, and both end
 * in GetPrizeData, which makes the final amount and its text. ResetRandomizers must follow a
 * change of Iteration, or the draws and the hat stay those of the visit before.
 */
#include "game/features/chestroom/ChestRoomService.h"

#include "engine/math/Math.h"

namespace Game {

namespace {

uint64_t SeedOf(int32_t iteration) { return static_cast<uint64_t>(static_cast<int64_t>(iteration)); }

}  // namespace

void ChestRoomService::ResetRandomizers() {
    _prizeValueRandomizer.Seed(SeedOf(_model.Iteration));
    _prizeTypeRandomizer.Seed(SeedOf(_model.Iteration));
    _visitSkinIndex = _skinProvider.GetSkinIndex(_model.Iteration);
}

ChestRoomPrizeData ChestRoomService::GetPrize() {
    // With two chests opened this asks about opening 3. Nothing here raises ChestsOpened, yet a
    // regular prize advances the generators, so call this once per opening.
    if (!_model.IsBestPrizeClaimed && _settings.IsBestPrize(_model.Iteration, _model.ChestsOpened + 1)) return GetBestPrize();
    return GetRegularPrize();
}

ChestRoomPrizeData ChestRoomService::GetRegularPrize() {
    const RewardType type = _settings.GetRegularPrizeType(_prizeTypeRandomizer);
    return GetPrizeData(type, _settings.GetRegularPrizeSprite(type), _settings.GetRegularPrizeValue(type, _prizeValueRandomizer),
                        false);
}

ChestRoomPrizeData ChestRoomService::GetBestPrize() {
    // A fresh generator repeats the same result on each call and leaves the regular draws
    // undisturbed.
    qv::Random generator(SeedOf(_model.Iteration));
    if (SkinData* hat = _skinProvider.GetSkinDataAt(_visitSkinIndex)) {
        const int32_t value = _settings.GetBestPrizeValue(RewardType::Skin, generator);
        return GetPrizeData(RewardType::Skin, {}, value, true, hat->Sprite());
    }
    const RewardType type = _settings.GetBestPrizeType(generator);
    return GetPrizeData(type, _settings.GetBestPrizeSprite(type), _settings.GetBestPrizeValue(type, generator), true);
}

ChestRoomPrizeData ChestRoomService::GetPrizeData(RewardType type, std::string sprite, int32_t value, bool isBestPrize,
                                                  std::shared_ptr<const qv::Image> image) const {
    // A hat drops the drawn value, and its 0 makes the prize view hide the amount.
    if (type == RewardType::Skin) return {type, std::move(sprite), 0, {}, isBestPrize, std::move(image)};
    const float multiplied = _multiplierProvider.GetMultiplier() * static_cast<float>(value);
    // The multiplier comes before rounding: 1.5 times 25 is 37.5, cut to 37, then rounded by the
    // rule.
    const int64_t amount = _rounding.Round(qv::SaturatingCast<int64_t>(multiplied));
    return {type, std::move(sprite), amount, _formatter.Format(amount), isBestPrize};
}

}  // namespace Game
