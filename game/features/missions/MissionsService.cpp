/*
 * Picks the mission for an empty slot and routes the skin prize to one of two providers,
 * characters before hats. The provider is chosen afresh on each call, so the picture and the claim
 * concern the same prize only while availability stays unchanged between them.
 */
#include "game/features/missions/MissionsService.h"

#include "game/foundation/assets/AssetReference.h"

#include <algorithm>

namespace Game {

MissionData* MissionsService::GetNextMission() {
    const std::vector<MissionType>& queue = _settings.MissionsQueue();
    while (_model.NextMissionIndex() >= 0 && _model.NextMissionIndex() < static_cast<int>(queue.size())) {
        MissionData* record = _model.GetMissionData(queue[static_cast<size_t>(_model.NextMissionIndex())]);
        _model.IncrementNextMissionIndex();
        // A type already on the board is passed over: one record cannot fill two slots.
        if (record && record->State() == MissionState::Disabled && _validator.IsMissionValid(*record)) return record;
    }
    std::vector<MissionData*> disabled;
    for (const auto& record : _model.Missions())
        if (record->State() == MissionState::Disabled) disabled.push_back(record.get());
    // The stable sort keeps the model's order among equals: iterations 2, 0, 1, 0 are tried as
    // second, fourth, third, first. The first valid one wins, which favours the types played
    // least.
    std::stable_sort(disabled.begin(), disabled.end(),
                     [](const MissionData* a, const MissionData* b) { return a->Iteration() < b->Iteration(); });
    for (MissionData* record : disabled)
        if (_validator.IsMissionValid(*record)) return record;
    return nullptr;
}

SpriteReference* MissionsService::GetLoadableAsset() {
    return HasCharacterSkins() ? _characterSkinProvider.GetLoadableSprite(kFeatureName) : _skinProvider.GetLoadableSprite();
}

std::shared_ptr<qv::Image> MissionsService::GetSkinSprite() {
    return HasCharacterSkins() ? _characterSkinProvider.GetSkinSprite(kFeatureName) : _skinProvider.GetSkinSprite();
}

void MissionsService::ClaimSkin() {
    if (HasCharacterSkins()) {
        _characterSkinProvider.ClaimSkin(kFeatureName);
        return;
    }
    _skinProvider.ClaimSkin();
}

}  // namespace Game
