/*
 * Indexes the settings' sprite references by monster type and loads, hands out and releases them
 * through that index. Callers await LoadSprite before GetSprite, which does not start a load
 * itself.
 */
#include "game/features/monstersavatars/MonstersAvatarsService.h"

#include <stdexcept>
#include <string>

namespace Game {

MonstersAvatarsService::MonstersAvatarsService(MonstersAvatarsSettings& settings) {
    // The map keeps pointers into _spriteData, so its elements must stay in place while the
    // service lives. A failed emplace means the type is already listed.
    for (AvatarSpriteData& data : settings._spriteData)
        if (!_loadableSpritesByType.emplace(data.Type, &data.Sprite).second)
            throw std::invalid_argument("MonstersAvatarsSettings: _spriteData lists " + std::string(qv::EnumName(data.Type)) +
                                        " twice; each type has one portrait");
}

qv::Routine MonstersAvatarsService::LoadSprite(MonsterType type) {
    auto found = _loadableSpritesByType.find(type);
    if (found == _loadableSpritesByType.end() || found->second->IsLoaded()) co_return;
    co_await found->second->LoadAsync();
}

bool MonstersAvatarsService::IsLoaded(MonsterType type) const {
    auto found = _loadableSpritesByType.find(type);
    return found != _loadableSpritesByType.end() && found->second->IsLoaded();
}

qv::ui::Sprite MonstersAvatarsService::GetSprite(MonsterType type) const {
    auto found = _loadableSpritesByType.find(type);
    // A portrait not loaded yet gives an empty sprite, just like an unknown type.
    if (found == _loadableSpritesByType.end() || !found->second->IsLoaded()) return {};
    return qv::ui::Sprite(found->second->GetInstance());
}

void MonstersAvatarsService::ReleaseSprites() {
    // The entries stay in the map, so LoadSprite can load a released portrait again.
    for (auto& [type, sprite] : _loadableSpritesByType) sprite->Release();
}

}  // namespace Game
