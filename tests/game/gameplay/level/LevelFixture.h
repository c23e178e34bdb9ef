/*
 * A test fills in the fakes, calls MakeContext with a callback that binds the controllers under
 * test, and ticks the world once so that the context starts. It then dispatches events through the
 * context's root controller and reads the result from the models or the journal. The object
 * factory, the popups and the event recorder share that one journal, so a test can check the order
 * between an event and the calls around it. Slow assets finish only as the world ticks, which
 * leaves time to observe the flow while a load is pending.
 */
#pragma once
// A world with a context that binds the level flow's controllers over a real run model, monsters service
// and road, and small fakes of the level's objects, the monsters' settings and the assets loader. Every
// event of the flow and every placed object is written to one journal, in order.
#include "engine/scene/World.h"
#include "framework/core/ContextBase.h"
#include "framework/core/ZelmoRoutine.h"
#include "framework/popups/IPopupsManager.h"
#include "game/foundation/assets/IAssetsLoader.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/BonusEvents.h"
#include "game/foundation/events/KeyboardEvents.h"
#include "game/foundation/events/BigBossEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/MonsterEvents.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/models/MonstersStateModel.h"
#include "game/foundation/services/MonstersService.h"
#include "game/foundation/services/MultiplierService.h"
#include "game/foundation/services/RoadService.h"
#include "game/foundation/utilities/MultiplierTextUtil.h"
#include "game/gameplay/level/ILevelMonstersCatalogue.h"
#include "game/gameplay/level/ILevelObjectsFactory.h"
#include "game/gameplay/level/LevelView.h"
#include "game/gameplay/level/PlaceholderViews.h"
#include "tests/game/foundation/StoreFixture.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Game::test::level {

using Journal = std::vector<std::string>;

/// Level types and data by level number; anything not set is a regular level built from `level`.
struct FakeLevels : ILevelsService {
    void Initialize() override { ++initialized; }
    // Returns a reference into this fake, not a copy, so a later edit of `level` or of the map
    // entry shows through to whoever kept it. Erasing the entry leaves that reference dangling.
    const LevelData& GetLevelData(int n) const override {
        auto found = data.find(n);
        return found == data.end() ? level : found->second;
    }
    // The type is ignored. With the default of 100, level 99 is in the first cycle and level 100
    // is not.
    bool IsFirstCycle(int n, LevelType) const override { return n < firstCycleLength; }
    LevelType GetLevelType(int n) const override {
        auto found = types.find(n);
        return found == types.end() ? LevelType::Regular : found->second;
    }
    // The index is the level number itself and does not wrap at the cycle of 4: level 7 has index
    // 7.
    int GetLevelIndex(int n, LevelType) const override { return n; }
    int GetRegularLevelsCycle() const override { return 4; }

    LevelData level;
    std::map<int, LevelData> data;
    std::map<int, LevelType> types;
    int firstCycleLength = 100;
    int initialized = 0;
};

/// Writes one journal line per placed object.
struct FakeObjects : ILevelObjectsFactory {
    // Keeps a reference, so the journal must outlive this fake.
    explicit FakeObjects(Journal& journal) : journal(journal) {}
    void Clear() override { journal.push_back("objects.clear"); }
    void CreateMonsterGate(const MonsterGateLevelData& gate, int capacity) override {
        journal.push_back(fmt::format("gate {} {}", EnumName(gate.MonsterSize), capacity));
    }
    void CreateEvoGate(const EvoGateLevelData& gate) override { journal.push_back(fmt::format("evo {}", gate.Capacity)); }
    void CreateChestGate(const ChestGateLevelData& gate) override { journal.push_back(fmt::format("chest {}", gate.Rewards)); }
    void CreateObstacle(const ObstacleLevelData& o) override { journal.push_back(fmt::format("obstacle {}", EnumName(o.Type))); }
    void CreateSpikes(const SpikesData& s) override { journal.push_back(fmt::format("spikes {}", EnumName(s.Size))); }
    void CreateObject(const ObjectLevelData& o) override { journal.push_back(fmt::format("object {}", EnumName(o.Type))); }
    // The view is ignored. The callback is asked once for each gate in `sceneGates`, in order, and
    // its answer goes into the journal, so a test sees the capacity the caller worked out. With no
    // scene gates nothing is written and the list returned is empty.
    std::vector<MonsterGateLevelData> PrepareSceneLevel(LevelView&,
                                                        const std::function<int(const MonsterGateLevelData&)>& capacityOf) override {
        for (const MonsterGateLevelData& gate : sceneGates) journal.push_back(fmt::format("scene gate {}", capacityOf(gate)));
        return sceneGates;
    }
    // Static and public because EventRecorder names its payloads with it too.
    template <class E>
    static std::string EnumName(E e) {
        // The enum's numeric value is the index into its names, unchecked, so the values must run
        // from zero without gaps and in the same order as the names.
        return std::string(EnumNames(e)[static_cast<size_t>(e)]);
    }

    Journal& journal;
    std::vector<MonsterGateLevelData> sceneGates;
};

/// An asset that loads in `ticks` ticks.
struct SlowAsset : ILoadableAsset {
    explicit SlowAsset(int ticks) : ticks(ticks) {}
    qv::Routine LoadAsync() override { return Run(this); }
    bool IsLoaded() const override { return loaded; }
    // Clears only the flag. A load still running sets it again when its ticks are over.
    void Release() override { loaded = false; }
    // The coroutine holds a bare pointer across the wait, so the asset must stay alive until the
    // routine has finished.
    static qv::Routine Run(SlowAsset* self) {
        co_await qv::NextTick(static_cast<uint64_t>(self->ticks));
        self->loaded = true;
    }
    int ticks;
    bool loaded = false;
};

// Gives each monster type one slow asset and logs every request for assets, so a test can check
// which types were asked for, in what order and how often.
struct FakeCatalogue : ILevelMonstersCatalogue {
    void Initialize() override { ++initialized; }
    // The cost differs for each size: the size with numeric value 2 costs 12.
    int GetCost(MonsterSize size) const override { return 10 + static_cast<int>(size); }
    qv::Vec3 CompanionPosition() const override { return {0, 0, 3}; }
    std::vector<ILoadableAsset*> GetLoadableAssets(MonsterType type) override {
        // Creates an empty slot on the first request for a type. Later requests find the same
        // asset, with whatever loaded state it has by then.
        auto& asset = assets[type];
        // The duration is fixed when the asset is made, so changing `loadTicks` later affects only
        // types that have not been requested yet.
        if (!asset) asset = std::make_unique<SlowAsset>(loadTicks);
        // Repeated requests are logged too, so a type can appear here more than once.
        requested.push_back(type);
        return {asset.get()};
    }
    int loadTicks = 3;
    int initialized = 0;
    std::vector<MonsterType> requested;
    std::map<MonsterType, std::unique_ptr<SlowAsset>> assets;
};

/// Loads one asset after the other.
struct FakeLoader : IAssetsLoader {
    // A single asset goes through the same loop as a list of one.
    qv::Routine Load(ILoadableAsset& asset) override { return Run({&asset}); }
    qv::Routine Load(std::vector<ILoadableAsset*> assets) override { return Run(std::move(assets)); }
    // The list is taken by value so that the coroutine owns it while suspended; a reference to the
    // caller's list could dangle after the first wait.
    static qv::Routine Run(std::vector<ILoadableAsset*> assets) {
        // Assets already loaded are skipped without waiting. The others add up: two fresh assets
        // of 3 ticks each are awaited in turn, not together. Entries must not be null.
        for (ILoadableAsset* asset : assets)
            if (!asset->IsLoaded()) co_await asset->LoadAsync();
    }
};

// Shows nothing and closes nothing by itself: a popup stays in the queue until Clear, so IsEmpty
// is false from the first popup on.
struct FakePopups : Zelmo::IPopupsManager {
    void Clear() override { queue.clear(); }
    // The popup's data is dropped; only its type reaches the journal.
    void ShowPopup(const std::string& type, std::any) override {
        journal->push_back("popup " + type);
        queue.push_back(type);
    }
    // Writes the same journal line as ShowPopup, so the journal does not tell the two calls apart.
    void ShowPopupAdditive(const std::string& type, std::any data) override { ShowPopup(type, data); }
    bool IsEmpty() const override { return queue.empty(); }
    // LevelFixture::SetUp fills this in. ShowPopup uses it without a check, so an instance made
    // elsewhere needs a journal first.
    Journal* journal = nullptr;
    std::vector<std::string> queue;
};

/// Journals the events of the level flow as they are dispatched.
class EventRecorder : public Zelmo::Controller {
public:
    // The journal comes from the instance that MakeContext binds. Events that carry data are
    // registered separately below, since Record takes only events without a payload.
    explicit EventRecorder(Journal& journal) : _journal(journal) {
        Record(LevelEvents::Clear, "Clear");
        Record(LevelEvents::Cleared, "Cleared");
        Record(LevelEvents::Load, "Load");
        Record(LevelEvents::PreLoaded, "PreLoaded");
        Record(LevelEvents::Loaded, "Loaded");
        Record(LevelEvents::Started, "Started");
        Record(LevelEvents::PreCompleted, "PreCompleted");
        Record(LevelEvents::Completed, "Completed");
        Record(GameEvents::ShowInterstitial, "ShowInterstitial");
        Record(GameEvents::PlayerStateLoaded, "PlayerStateLoaded");
        Record(MonsterEvents::StateLoaded, "StateLoaded");
        AddListener(LevelEvents::Failed, Zelmo::Callback<FailType>{this, [this](FailType type) {
                        _journal.push_back(fmt::format("Failed {}", FakeObjects::EnumName(type)));
                    }});
        // Only the first monster of the team is written, so a difference in the others does not
        // show in the journal.
        AddListener(MonsterEvents::SpawnBadMonsters, Zelmo::Callback<BadMonstersTeamData>{this, [this](const BadMonstersTeamData& team) {
                        _journal.push_back(fmt::format("SpawnBad {}", FakeObjects::EnumName(team.MonsterA.Type)));
                    }});
        // Of the position only z is written; x and y go unchecked by journal comparisons.
        AddListener(MonsterEvents::SpawnGoodMonster, Zelmo::Callback<MonsterSpawnData>{this, [this](const MonsterSpawnData& m) {
                        _journal.push_back(fmt::format("SpawnGood {} {} {} z={}", FakeObjects::EnumName(m.Type),
                                                       FakeObjects::EnumName(m.Size), m.Capacity, m.Position.z));
                    }});
    }

private:
    // The listener keeps the bare `name` pointer for as long as it lives, so pass string literals.
    void Record(const Zelmo::ZelmoEvent<>& event, const char* name) {
        AddListener(event, Zelmo::Callback<>{this, [this, name] { _journal.push_back(name); }});
    }
    Journal& _journal;
};

/// The run model, monsters service and road over a store of their own, a world, and the views of a level.
class LevelFixture : public StoreFixture {
protected:
    using T = MonsterType;

    // The base goes first because the models below are built on its storage. The cross context and
    // the id counters are static, so they are reset here to keep one test's leftovers out of the
    // next.
    void SetUp() override {
        StoreFixture::SetUp();
        Zelmo::MvcContainer::ResetCrossContext();
        Zelmo::Controller::ResetIds();
        Zelmo::ZelmoRoutine::ResetIds();
        monstersSettings.FreeAmount = 3;
        monstersSettings.UnlockQueue = {T::Bat, T::Cat, T::Dog, T::Mole, T::Worm, T::Snake};
        // Both queues are equal, so the unlock order is the same whichever one is read.
        monstersSettings.UnlockQueueLegacy = monstersSettings.UnlockQueue;
        monstersSettings.CompanionsQueue = {T::Cat, T::Dog};
        monstersSettings.CreativeMonsters = {T::Cat, T::Unknown, T::Dog};
        monstersSettings.BossTeamDifficulty = {{100, {3, 4}}};
        model = std::make_unique<GameModel>(*storage);
        state = std::make_unique<MonstersStateModel>(*storage);
        // Built last, as it takes the model and the state created just above.
        monsters = std::make_unique<MonstersService>(monstersSettings, *model, *state, levels, gym, *storage);
        popups.journal = &journal;
    }
    // The world and its controllers are members, so they outlive this call and go only when the
    // fixture object itself is destroyed.
    void TearDown() override {
        Zelmo::MvcContainer::ResetCrossContext();
        StoreFixture::TearDown();
    }

    /// Binds the shared instances, then whatever the test adds; the context starts at the next tick.
    Zelmo::ContextBase& MakeContext(std::function<void(Zelmo::ContextBase&)> more);

    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }

    // Members are destroyed in reverse order. The journal, models, service and fakes stand before
    // the world so that they are still alive while its objects and components are torn down.
    Journal journal;
    MonstersServiceSettings monstersSettings;
    GymLevelSettings gym;
    FakeLevels levels;
    // Held by pointer because it needs the storage, which is ready only once StoreFixture::SetUp
    // has run.
    std::unique_ptr<GameModel> model;
    std::unique_ptr<MonstersStateModel> state;
    std::unique_ptr<MonstersService> monsters;
    RoadService road;
    FakeObjects objects{journal};
    FakeCatalogue catalogue;
    FakeLoader loader;
    FakePopups popups;
    qv::World world{1};
    // This and the views below are owned by the world and created from it in their initialisers,
    // so they must stay declared after it.
    qv::GameObject& levelObject = world.CreateObject("Level");
    LevelView& levelView = levelObject.AddComponent<LevelView>();
    SkinPlaceholderView& skin = world.CreateObject("Skin").AddComponent<SkinPlaceholderView>();
    LetterPlaceholderView& letter = world.CreateObject("Letter").AddComponent<LetterPlaceholderView>();
    /// The level view the context binds, when not the fixture's own.
    LevelView* boundLevel = nullptr;
    /// The level objects the context binds, when not the journalling fake.
    ILevelObjectsFactory* boundObjects = nullptr;
};

namespace detail {
// Turns a function into the InstallBindings override, so that a test can supply its bindings as a
// lambda instead of a context class of its own.
class InstallContext : public Zelmo::ContextBase {
public:
    // Must be set before the context starts, since calling an empty std::function throws.
    std::function<void(Zelmo::ContextBase&)> install;

protected:
    void InstallBindings() override { install(*this); }
};
}  // namespace detail

// Nothing is bound during this call, only stored for the start of the context. `boundLevel` and
// `boundObjects` are read at that point, so a test may set them up to then, and anything `more`
// captures by reference must still be alive.
inline Zelmo::ContextBase& LevelFixture::MakeContext(std::function<void(Zelmo::ContextBase&)> more) {
    auto& context = world.CreateObject("Context").AddComponent<detail::InstallContext>();
    context.install = [this, more = std::move(more)](Zelmo::ContextBase& c) {
        c.BindInstance(journal);
        c.BindInstance(*model);
        // The same model under a second type, so code that asks for the player state and code that
        // asks for the run model share one object.
        c.BindInstance<PlayerStateData, GameModel>(*model);
        c.BindInstance<ILevelsService, FakeLevels>(levels);
        c.BindInstance(*monsters);
        c.BindInstance(road);
        // With a factory of the test's own, the journal gets no lines for placed objects.
        if (boundObjects) c.BindInstance<ILevelObjectsFactory, ILevelObjectsFactory>(*boundObjects);
        else c.BindInstance<ILevelObjectsFactory, FakeObjects>(objects);
        c.BindInstance<ILevelMonstersCatalogue, FakeCatalogue>(catalogue);
        c.BindInstance<IAssetsLoader, FakeLoader>(loader);
        c.BindInstance<Zelmo::IPopupsManager, FakePopups>(popups);
        c.BindInstance(boundLevel ? *boundLevel : levelView);
        c.BindInstance(skin);
        c.BindInstance(letter);
        c.BindController<EventRecorder>();
        // Runs last, so the shared instances and the recorder are already bound when the test adds
        // its controllers.
        more(c);
    };
    return context;
}

}  // namespace Game::test::level
