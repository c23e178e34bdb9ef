#pragma once
// The avatars' portraits by monster type, loaded on first use and kept until released.
//
//     MonstersAvatarsService service(settings);       // throws on a type listed twice
//     co_await service.LoadSprite(MonsterType::Cat);  // at least a tick, unless already loaded
//     qv::ui::Sprite portrait = service.GetSprite(MonsterType::Cat);
//     service.ReleaseSprites();
//
// A type with no entry has no portrait: HasSprite is false, LoadSprite ends at once and GetSprite is empty.
// Lifetime: a single instance of the root context; the references live in the settings.
#include "engine/routines/Routine.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/settings/MonstersAvatarsSettings.h"

#include <map>

namespace Game {

class MonstersAvatarsService {
public:
    explicit MonstersAvatarsService(MonstersAvatarsSettings& settings);

    bool HasSprite(MonsterType type) const { return _loadableSpritesByType.count(type) != 0; }
    qv::Routine LoadSprite(MonsterType type);
    bool IsLoaded(MonsterType type) const;
    qv::ui::Sprite GetSprite(MonsterType type) const;
    void ReleaseSprites();

private:
    std::map<MonsterType, SpriteReference*> _loadableSpritesByType;
};

}  // namespace Game
