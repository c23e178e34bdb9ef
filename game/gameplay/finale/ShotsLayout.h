#pragma once
// Builders of the monsters' shots: the bare orb and projectile views, and the particle effects that fill them,
// one look per orb colour and per projectile type.
//
//     AddShotTemplates(catalog);   // "Orb", "Projectile", "orb_charge_orange", ..., "flash_fireball", "shot_fireball", ...
//     OrbView& orb = BuildOrbView(monsterObject, OrbType::Orange);                      // the same, without settings
//     ProjectileView& shot = BuildProjectileView(monsterObject, ProjectileType::Fireball);
//
// Effect names: orb_charge_<colour>, orb_sphere_<colour>, orb_nova_<colour>; flash_<type>, hit_<type>,
// shot_<type>, with the enumeration's name in lower case and words joined by underscores (BlueSmall: blue_small).
// The shot's trail is a child of its effect, marked DetachableComponent.
#include "engine/scene/GameObject.h"
#include "game/foundation/datatypes/MonsterEnums.h"
#include "game/foundation/settings/TemplateCatalog.h"

#include <string>
#include <string_view>

namespace Game {

class OrbView;
class ProjectileView;

void AddShotTemplates(TemplateCatalog& catalog);

/// "BlueSmall" as the effect names write it: "blue_small".
std::string EffectName(std::string_view enumName);

/// An orb of that colour, initialised, under a monster's object and hidden until the squad charges.
OrbView& BuildOrbView(qv::GameObject& monster, OrbType type);
/// A projectile of that type, initialised, under a monster's object and hidden until fired.
ProjectileView& BuildProjectileView(qv::GameObject& monster, ProjectileType type);

}  // namespace Game
