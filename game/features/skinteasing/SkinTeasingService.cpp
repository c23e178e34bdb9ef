#include "game/features/skinteasing/SkinTeasingService.h"

#include "game/foundation/core/App.h"

#include <algorithm>

namespace Game {

bool SkinTeasingService::IsAvailable() const {
    if (_player.IsVipSubscription()) return false;
    return _player.LevelNumber() >= _settings.AvailableFromLevel && _model.HasNotOwnedSkins(_settings.SkinType);
}

SkinData* SkinTeasingService::GetSkinData() const {
    std::vector<SkinData*> skins = _model.GetNotOwnedSkins(_settings.SkinType);
    std::stable_sort(skins.begin(), skins.end(),
                     [](const SkinData* a, const SkinData* b) { return a->TeasingCounter() < b->TeasingCounter(); });
    return skins.empty() ? nullptr : skins.front();
}

void SkinTeasingService::IncreaseTeasingCounter() {
    SkinData* skin = GetSkinData();
    // The hat kept through the popup may have been the last one not owned: nothing left to count.
    if (!skin) return;
    skin->IncreaseTeasingCounter();
    if (App::IsProgressAvailable()) _model.SaveState();
}

}  // namespace Game
