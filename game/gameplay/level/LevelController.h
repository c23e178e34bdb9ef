#pragma once
// Builds a level in the scene from its level data and announces it.
//
//     DispatchEvent(LevelEvents::Load);
//     // LevelEvents::Clear, LevelEvents::Cleared           (the previous level is gone)
//     // ... gates, obstacles, spikes, objects and placeholders placed
//     // MonsterEvents::SpawnBadMonsters, SpawnGoodMonster x n   (after their assets loaded)
//     // LevelEvents::PreLoaded, LevelEvents::Loaded
//
// The level number that picks the data is the saved one (the game loop raises it before Load). A second Load
// while one is still waiting for assets stops the first, so a level never spawns its monsters twice. The boss
// of a boss level is picked once per load and kept in GameModel::BossMonster for the duel.
// It answers the first GameEvents::PlayerStateLoaded by loading the first level, and saves the monsters'
// progress on LevelEvents::Next. A level authored in the scene (LevelView::IsEditorMode) is taken as it lies.
// A tick after Loaded it releases the monsters' assets that none of the last kLevelsKept levels used, and gives
// the memory freed back to the system.
// Lifetime: a singleton of the root context, Low priority; its load routine runs on the context.
#include "framework/core/Controller.h"
#include "game/foundation/assets/IAssetsLoader.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/ILevelsService.h"
#include "game/foundation/services/MonstersService.h"
#include "game/foundation/services/RoadService.h"
#include "game/gameplay/level/ILevelMonstersCatalogue.h"
#include "game/gameplay/level/ILevelObjectsFactory.h"
#include "game/gameplay/level/LevelView.h"
#include "game/gameplay/level/PlaceholderViews.h"

#include <deque>
#include <memory>
#include <vector>

namespace Game {

class LevelController : public Zelmo::Controller {
public:
    /// Levels whose monsters' models stay loaded: a kind met again soon spawns with no load behind the overlay,
    /// and memory holds a few levels' kinds, not every kind a long game meets.
    static constexpr int kLevelsKept = 3;

    LevelController(LevelView& levelView, GameModel& model, ILevelsService& levels, ILevelMonstersCatalogue& monstersSettings,
                    MonstersService& monsters, SkinPlaceholderView& skinPlaceholder,
                    LetterPlaceholderView& letterPlaceholder, ILevelObjectsFactory& objects, RoadService& road,
                    IAssetsLoader& assetsLoader);

    /// The eggs of a monster gate: its own capacity when above 0, else the cost of its size.
    int GetGateCapacity(const MonsterGateLevelData& gate) const;

protected:
    void OnInitialized() override;

private:
    void OnLoad();
    void OnNext();
    void OnPlayerStateLoaded();
    void ClearLevel();
    void BuildFromData();
    void LoadLevelFromEditor();
    static qv::Routine LoadRoutine(LevelController* self);
    static qv::Routine SpawnMonsters(LevelController* self);
    /// The assets of these types that are not loaded yet; Unknown has none. Counts them all as the level's.
    std::vector<ILoadableAsset*> AssetsOf(std::vector<MonsterType> types);
    void ReleaseEarlierAssets();

    LevelView& _levelView;
    GameModel& _model;
    ILevelsService& _levels;
    ILevelMonstersCatalogue& _monstersSettings;
    MonstersService& _monsters;
    SkinPlaceholderView& _skinPlaceholder;
    LetterPlaceholderView& _letterPlaceholder;
    ILevelObjectsFactory& _objects;
    RoadService& _road;
    IAssetsLoader& _assetsLoader;
    /// The monster gates of the level being built, for the spawning of their monsters.
    std::vector<MonsterGateLevelData> _gates;
    std::shared_ptr<Zelmo::ZelmoRoutine> _loading;
    /// The monsters' assets the level being loaded uses, those of the last levels, and all not yet released.
    std::vector<ILoadableAsset*> _levelAssets;
    std::deque<std::vector<ILoadableAsset*>> _recentAssets;
    std::vector<ILoadableAsset*> _heldAssets;
};

}  // namespace Game
