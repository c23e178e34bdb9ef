/*
 * Builds each level in one routine: clear the old one, place the objects from the level's data or
 * take those laid out in the scene, load the monsters' assets, request the spawns, then announce
 * the level. A new request stops a load still running. The build step leaves the gates in _gates
 * for the spawn step. Three lists decide what may be unloaded: the assets this level uses, those
 * of the last few levels, and all those still held.
 */
#include "game/gameplay/level/LevelController.h"

#include "engine/core/FreedMemory.h"
#include "engine/ui/FontLibrary.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/MonsterEvents.h"
#include "game/foundation/preloader/Preloader.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Game {

LevelController::LevelController(LevelView& levelView, GameModel& model, ILevelsService& levels,
                                 ILevelMonstersCatalogue& monstersSettings, MonstersService& monsters,
                                 SkinPlaceholderView& skinPlaceholder, LetterPlaceholderView& letterPlaceholder,
                                 ILevelObjectsFactory& objects, RoadService& road, IAssetsLoader& assetsLoader)
    : _levelView(levelView),
      _model(model),
      _levels(levels),
      _monstersSettings(monstersSettings),
      _monsters(monsters),
      _skinPlaceholder(skinPlaceholder),
      _letterPlaceholder(letterPlaceholder),
      _objects(objects),
      _road(road),
      _assetsLoader(assetsLoader) {
    SetEventsPriority(Zelmo::ControllerEventPriority::Low);
    _levels.Initialize();
    AddListener(LevelEvents::Load, {this, &LevelController::OnLoad});
    AddListener(LevelEvents::Next, {this, &LevelController::OnNext});
    AddListener(GameEvents::PlayerStateLoaded, {this, &LevelController::OnPlayerStateLoaded});
}

void LevelController::OnInitialized() { _monstersSettings.Initialize(); }

// A positive capacity in the record wins; 0 or less falls back to the cost of the gate's size.
// Both the gate's creation and its monster's spawn data go through here, so the two numbers agree.
int LevelController::GetGateCapacity(const MonsterGateLevelData& gate) const {
    return gate.Capacity > 0 ? gate.Capacity : _monstersSettings.GetCost(gate.MonsterSize);
}

void LevelController::OnLoad() {
    // A load still waiting for assets would spawn its monsters into the new level: it ends here.
    if (_loading) StopRoutine(_loading);
    _loading = StartRoutine(LoadRoutine(this));
}

void LevelController::OnNext() { _monsters.SaveMonstersState(); }

void LevelController::OnPlayerStateLoaded() {
    // Sent ahead of Load, whose routine asks the monsters service which types to spawn.
    DispatchEvent(MonsterEvents::StateLoaded);
    DispatchEvent(LevelEvents::Load);
    // The first level is requested: the preloader may fade out while its monsters still load.
    Preloader::SetCompletedState();
}

qv::Routine LevelController::LoadRoutine(LevelController* self) {
    // A level laid out in the scene is not cleared first, since its objects are the level.
    if (self->_levelView.IsEditorMode()) {
        self->LoadLevelFromEditor();
    } else {
        self->ClearLevel();
        self->BuildFromData();
    }
    // A load stopped before its release keeps what it had loaded held, for the next release to weigh.
    for (ILoadableAsset* asset : std::exchange(self->_levelAssets, {}))
        if (std::find(self->_heldAssets.begin(), self->_heldAssets.end(), asset) == self->_heldAssets.end())
            self->_heldAssets.push_back(asset);
    // Spawn requests go out before PreLoaded, so a controller that GameplayRootController first
    // creates at PreLoaded has not heard them.
    co_await SpawnMonsters(self);
    self->DispatchEvent(LevelEvents::PreLoaded);
    self->DispatchEvent(LevelEvents::Loaded);
    // The monsters parked at Loaded are freed at the end of this tick; then what only earlier levels used goes.
    co_await qv::NextTick();
    self->ReleaseEarlierAssets();
    // Glyphs of sizes the last levels did not draw go with them, once the atlas has doubled.
    qv::ui::FontLibrary::CompactSharedIfGrown();
    // Comes last, so that memory freed by the asset release and the glyph compaction is included.
    qv::ReturnFreedMemory();
}

// Releases the held assets that none of the last kLevelsKept levels used, the current one
// included. With a limit of 2 and levels using {A, B}, {B, C} and {C, D}, the third load releases
// A and goes on holding B, C and D.
void LevelController::ReleaseEarlierAssets() {
    _recentAssets.push_back(_levelAssets);
    while (_recentAssets.size() > static_cast<size_t>(kLevelsKept)) _recentAssets.pop_front();
    auto recent = [this](ILoadableAsset* asset) {
        return std::any_of(_recentAssets.begin(), _recentAssets.end(), [asset](const std::vector<ILoadableAsset*>& level) {
            return std::find(level.begin(), level.end(), asset) != level.end();
        });
    };
    std::vector<ILoadableAsset*> kept;
    for (ILoadableAsset* asset : _heldAssets) {
        if (recent(asset)) kept.push_back(asset);
        else asset->Release();
    }
    // Adds what this level brought in. Each asset is listed once, so it gets a single Release when
    // its turn comes.
    for (ILoadableAsset* asset : _levelAssets)
        if (std::find(kept.begin(), kept.end(), asset) == kept.end()) kept.push_back(asset);
    _heldAssets = std::move(kept);
}

// Clear goes out while the model and the objects are still whole, Cleared once both are emptied.
void LevelController::ClearLevel() {
    DispatchEvent(LevelEvents::Clear);
    _model.Clear();
    _objects.Clear();
    DispatchEvent(LevelEvents::Cleared);
}

void LevelController::BuildFromData() {
    const int n = _model.LevelNumber();
    // A jump of the developer panel plays an entry of one type's list; one that names no level plays the
    // sequence's level instead.
    const bool jumping = std::exchange(_model.IsLevelJump, false);
    // The jump flag is already lowered here, so it serves one load. The lookup uses the model's
    // LevelType, which must hold the wanted type before the load starts.
    const LevelData* jump = jumping ? _levels.FindLevelOfType(_model.LevelType, n) : nullptr;
    if (jumping && !jump)
        LogWarning("no " + std::string(qv::EnumName(_model.LevelType)) + " level " + std::to_string(n) + " to jump to");
    _model.IsJumpedLevel = jump != nullptr;
    const LevelData& data = jump ? *jump : _levels.GetLevelData(n);
    // The road reads the spline back from the view, so the view has to get the new one first.
    _levelView.SetSpline(data.Spline);
    _road.SetSpline(_levelView.Spline());
    // A found jump keeps the type it was looked up by; otherwise the sequence decides, also after
    // a jump that named no level.
    if (!jump) _model.LevelType = _levels.GetLevelType(n);
    _model.MaxSquadSize(data.MaxSquadSize);
    _model.BossMonster = MonsterType::Unknown;

    _gates = data.Gates;
    for (const MonsterGateLevelData& gate : data.Gates) _objects.CreateMonsterGate(gate, GetGateCapacity(gate));
    for (const EvoGateLevelData& gate : data.EvoGates) _objects.CreateEvoGate(gate);
    for (const ChestGateLevelData& gate : data.ChestGates) _objects.CreateChestGate(gate);
    for (const ObstacleLevelData& obstacle : data.Obstacles) _objects.CreateObstacle(obstacle);
    for (const SpikesData& spikes : data.Spikes) _objects.CreateSpikes(spikes);
    // Uses the LevelType settled above. A jumped level never counts as a first pass, so it shows
    // no helper gems.
    const bool first = !jump && _levels.IsFirstCycle(n, _model.LevelType);
    for (const ObjectLevelData& object : data.Objects) {
        // Helper gems guide the first pass only.
        if (object.Type == LevelObjectType::Helper && !first) continue;
        _objects.CreateObject(object);
    }
    _skinPlaceholder.SetTransform(data.SkinPlaceholder.Position, data.SkinPlaceholder.Rotation);
    _letterPlaceholder.SetTransform(data.LetterPlaceholder.Position, data.LetterPlaceholder.Rotation);
}

void LevelController::LoadLevelFromEditor() {
    _road.SetSpline(_levelView.Spline());
    _model.SetDebugLevel(_levelView.LevelID());
    _model.IsJumpedLevel = false;
    _model.LevelType = _levelView.LevelType();
    _model.MaxSquadSize(_levelView.MaxSquadSize());
    _model.IsFabletsMode = _levelView.IsFabletsMode();
    _model.BossMonster = MonsterType::Unknown;
    // The records returned take the place of the level data's gates, so SpawnMonsters works the
    // same way for both sources.
    _gates = _objects.PrepareSceneLevel(_levelView, [this](const MonsterGateLevelData& gate) { return GetGateCapacity(gate); });
}

// Does two jobs: records every asset of these types as used by this level, and returns only those
// not loaded yet, without repeats. If two types share a loaded X and one also needs an unloaded Y,
// the level records X and Y and the result is Y alone.
std::vector<ILoadableAsset*> LevelController::AssetsOf(std::vector<MonsterType> types) {
    std::vector<ILoadableAsset*> assets;
    for (MonsterType type : types) {
        if (type == MonsterType::Unknown) continue;
        for (ILoadableAsset* asset : _monstersSettings.GetLoadableAssets(type)) {
            if (!asset) continue;
            // Loaded assets are recorded too; otherwise ReleaseEarlierAssets could release one
            // that this level still uses.
            if (std::find(_levelAssets.begin(), _levelAssets.end(), asset) == _levelAssets.end()) _levelAssets.push_back(asset);
            if (!asset->IsLoaded() && std::find(assets.begin(), assets.end(), asset) == assets.end()) assets.push_back(asset);
        }
    }
    return assets;
}

qv::Routine LevelController::SpawnMonsters(LevelController* self) {
    const int n = self->_model.LevelNumber();
    const LevelType type = self->_model.LevelType;
    std::vector<MonsterType> excluded;
    // Enemy types are kept in excluded for the choice of gate monsters below; on other level types
    // that list stays empty.
    if (type == LevelType::Regular || type == LevelType::Creative || type == LevelType::Gym) {
        const BadMonstersTeamData enemies = self->_monsters.GetBadMonsters(n);
        const auto types = enemies.GetTypes();
        excluded.assign(types.begin(), types.end());
        // Loading is awaited before the spawn event here and below, so listeners find the assets
        // ready.
        co_await self->_assetsLoader.Load(self->AssetsOf(excluded));
        self->DispatchEvent(MonsterEvents::SpawnBadMonsters, enemies);
    } else if (type == LevelType::Boss) {
        // Each pick counts an appearance: pick once, and let the duel fight the monster loaded here.
        self->_model.BossMonster = self->_monsters.GetBossMonster();
        co_await self->_assetsLoader.Load(self->AssetsOf({self->_model.BossMonster}));
    }

    // Companion levels get one small monster at a fixed place with capacity 0, and the return
    // skips the gates' monsters altogether.
    if (self->_model.IsCompanionMode()) {
        const MonsterType companion = self->_monsters.GetCompanionMonster();
        co_await self->_assetsLoader.Load(self->AssetsOf({companion}));
        self->DispatchEvent(MonsterEvents::SpawnGoodMonster,
                            MonsterSpawnData{companion, MonsterSize::Small, self->_monstersSettings.CompanionPosition(), 0});
        co_return;
    }

    std::vector<MonsterIndex> indices;
    for (const MonsterGateLevelData& gate : self->_gates) indices.push_back(gate.MonsterIndex);
    const std::vector<MonsterType> types = self->_monsters.GetGoodMonsters(indices, n, excluded);
    co_await self->_assetsLoader.Load(self->AssetsOf(types));
    // The gates are copied: a listener of a spawn may not reach back into the list being walked.
    const std::vector<MonsterGateLevelData> gates = self->_gates;
    // types[i] belongs to gates[i]. The walk ends with the shorter list: three gates and two types
    // leave the third gate without a monster. An Unknown entry is skipped without shifting the
    // later pairs.
    for (size_t i = 0; i < gates.size() && i < types.size(); ++i) {
        if (types[i] == MonsterType::Unknown) continue;
        self->DispatchEvent(MonsterEvents::SpawnGoodMonster,
                            MonsterSpawnData{types[i], gates[i].MonsterSize, gates[i].Position, self->GetGateCapacity(gates[i])});
    }
}

}  // namespace Game
