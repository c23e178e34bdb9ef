#pragma once
// The kinds of pick-up. None adds behaviour: each type lets pools, lists and templates tell them apart.
//
// | view            | base          | counted as              | placed for the level object |
// |-----------------|---------------|-------------------------|-----------------------------|
// | BallView        | ThrowableView | CollectableType::Egg    | Ball                        |
// | EnergyView      | ThrowableView | CollectableType::Energy | Energy                      |
// | KeyView         | ThrowableView | CollectableType::Key    | Key                         |
// | GemView         | CollectableView | CollectableType::Gem  | Gem and Helper              |
// | UpgraderView    | CollectableView | Upgrader              | Upgrader                    |
// | DowngraderView  | CollectableView | Downgrader            | Downgrader                  |
// | HealSphereView  | CollectableView | HealSphere            | HealSphere                  |
#include "game/gameplay/collectables/CollectableView.h"

namespace Game {

class BallView final : public ThrowableView {};
class EnergyView final : public ThrowableView {};
class KeyView final : public ThrowableView {};
class GemView final : public CollectableView {};
class UpgraderView final : public CollectableView {};
class DowngraderView final : public CollectableView {};
class HealSphereView final : public CollectableView {};

}  // namespace Game
