/*
 * SetUp resets the framework's static state, loads the settings and prepares the model, a straight
 * road and the factory; no monster controller exists until a test calls Start. Start binds the
 * fixture's own members into a new context and ticks the world. After that, tests act through
 * Dispatch, SpawnGood and Hit, and read results from the model or from the journal that the
 * recorder fills. Test and controllers work on the same instances, and the world advances only
 * when Start, Ticks or Seconds ticks it.
 */
#pragma once
// A world with a context that binds the monsters in play over a real run model, road and factory (the baked
// creature models), the monsters settings as shipped, and a recorder of the monster and battle events.
#include "engine/animation/AnimationSystem.h"
#include "engine/assets/ModelLoader.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/serialization/Record.h"
#include "framework/core/ContextBase.h"
#include "framework/core/ZelmoRoutine.h"
#include "framework/popups/IPopupsManager.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/MonsterEvents.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/RoadService.h"
#include "game/foundation/settings/MonstersSettings.h"
#include "game/foundation/settings/OrbsSettings.h"
#include "game/foundation/settings/ProjectilesSettings.h"
#include "game/foundation/settings/TemplateCatalog.h"
#include "game/gameplay/finale/ShotsLayout.h"
#include "game/gameplay/level/LevelView.h"
#include "game/gameplay/monsters/MonstersBindings.h"
#include "game/gameplay/monsters/MonstersController.h"
#include "game/gameplay/monsters/MonsterView.h"
#include "tests/game/foundation/StoreFixture.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace Game::test::monsters {

using Journal = std::vector<std::string>;

// Keeps the type names of the popups in the order they were shown and drops their data. Only Clear
// empties the queue, so after one popup IsEmpty stays false until then.
struct FakePopups : Zelmo::IPopupsManager {
    void Clear() override { queue.clear(); }
    void ShowPopup(const std::string& type, std::any) override { queue.push_back(type); }
    void ShowPopupAdditive(const std::string& type, std::any data) override { ShowPopup(type, data); }
    bool IsEmpty() const override { return queue.empty(); }
    std::vector<std::string> queue;
};

/// Counts the health bars given to monsters.
struct FakeHealthBars : IMonsterHealthBars {
    // An entry is not removed when its view is freed, so use the list for counting and do not
    // dereference old entries.
    void Attach(Zelmo::Controller&, IMonsterView& view, MonsterModel&) override { views.push_back(&view); }
    std::vector<IMonsterView*> views;
};

/// Journals the events that monsters and battles send.
class MonsterEventRecorder : public Zelmo::Controller {
public:
    // Entries land in one list in the order the events are heard, either as a bare name or with
    // the monster's type. Tests compare whole lists, so recording a further event here can change
    // what they expect.
    explicit MonsterEventRecorder(Journal& journal) : _journal(journal) {
        Record(MonsterEvents::Activated, "Activated");
        Record(MonsterEvents::Collected, "Collected");
        Record(MonsterEvents::ApplyDamage, "ApplyDamage");
        Record(MonsterEvents::Attack, "Attack");
        Record(GameEvents::ArenaReached, "ArenaReached");
        Record(BattleEvents::Started, "Started");
        Record(BattleEvents::Win, "Win");
        Record(BattleEvents::FlawlessVictory, "FlawlessVictory");
        Record(BattleEvents::Failed, "Failed");
        Record(BattleEvents::GymArenaPreWin, "GymArenaPreWin");
        Record(BattleEvents::GymArenaWin, "GymArenaWin");
        RecordMonster(MonsterEvents::AddToSquad, "AddToSquad");
        RecordMonster(MonsterEvents::Dying, "Dying");
        RecordMonster(MonsterEvents::Damaged, "Damaged");
    }

private:
    // The lambda keeps the name as a pointer and does not copy the text, so pass a string literal
    // or another string that outlives the recorder.
    void Record(const Zelmo::ZelmoEvent<>& event, const char* name) {
        AddListener(event, Zelmo::Callback<>{this, [this, name] { _journal.push_back(name); }});
    }
    // Adds the monster's type after the name, so Dying for a Cat becomes "Dying Cat". The type is
    // read from the pointer, so the event must carry a monster.
    void RecordMonster(const Zelmo::ZelmoEvent<std::shared_ptr<MonsterData>>& event, const char* name) {
        AddListener(event, Zelmo::Callback<std::shared_ptr<MonsterData>>{this, [this, name](std::shared_ptr<MonsterData> m) {
                        _journal.push_back(fmt::format("{} {}", name, qv::EnumName(m->Type)));
                    }});
    }
    Journal& _journal;
};

namespace detail {
// Lets a caller supply the bindings as a function instead of writing a context class. The function
// must be set before the context starts, because calling an empty std::function throws.
class InstallContext : public Zelmo::ContextBase {
public:
    std::function<void(Zelmo::ContextBase&)> install;

protected:
    void InstallBindings() override { install(*this); }
};
}  // namespace detail

class MonstersFixture : public StoreFixture {
protected:
    using T = MonsterType;

    void SetUp() override {
        StoreFixture::SetUp();
        // This state is static and outlives a test; without the resets, bindings and ids of an
        // earlier test would carry over into the next.
        Zelmo::MvcContainer::ResetCrossContext();
        Zelmo::Controller::ResetIds();
        Zelmo::ZelmoRoutine::ResetIds();
        settings = qv::ReadRecordFile<MonstersSettings>(QV_SOURCE_DIR "/content/settings/MonstersSettings.json");
        settings.Initialize();
        model = std::make_unique<GameModel>(*storage);
        // The road runs straight along z from 0 to 200, so a distance on it equals the z
        // coordinate, and the arena lies at 180.
        road.SetSpline(qv::Spline({{0, 0, 0}, {0, 0, 200}}));
        model->ActiveArenasData = {ArenaTransformData{{0, 0, 180}, qv::IdentityQuat()}};
        // The shots as shipped: their templates resolve from the finale's registration.
        projectiles = qv::ReadRecordFile<ProjectilesSettings>(QV_SOURCE_DIR "/content/settings/ProjectilesSettings.json");
        orbs = qv::ReadRecordFile<OrbsSettings>(QV_SOURCE_DIR "/content/settings/OrbsSettings.json");
        TemplateCatalog catalog;
        // Templates are registered before the Resolve calls that look them up, and both settings
        // are resolved before the factory receives them.
        AddShotTemplates(catalog);
        catalog.Resolve(projectiles, "ProjectilesSettings.json");
        catalog.Resolve(orbs, "OrbsSettings.json");
        factory = std::make_unique<MonstersFactory>(levelView, settings, projectiles, orbs, Models());
    }
    void TearDown() override {
        // Cleared while the fixture's members are still alive, since they are destroyed only after
        // TearDown.
        Zelmo::MvcContainer::ResetCrossContext();
        StoreFixture::TearDown();
    }

    /// Models are shared by every test of the process: loading a creature takes longer than a test.
    static qv::ModelCache& Models() {
        // Built on the first call and kept until the process ends, so it outlives each factory
        // that is given it.
        static qv::ModelCache cache;
        return cache;
    }

    /// Binds the run model, settings, road, factory and monster controllers, then what the test adds (before
    /// the monster controllers with `moreFirst`, as the game creates its gameplay root); the context starts at once.
    Zelmo::ContextBase& Start(std::function<void(Zelmo::ContextBase&)> more = {}, bool moreFirst = false) {
        // Adding the component does not run the bindings yet: install is assigned first, and the
        // tick at the end of this method starts the context.
        auto& context = world.CreateObject("Context").AddComponent<detail::InstallContext>();
        context.install = [this, more = std::move(more), moreFirst](Zelmo::ContextBase& c) {
            c.BindInstance(journal);
            c.BindInstance(*model);
            c.BindInstance(settings);
            c.BindInstance(road);
            c.BindInstance(*factory);
            c.BindInstance<Zelmo::IPopupsManager, FakePopups>(popups);
            c.BindInstance<IMonsterHealthBars, FakeHealthBars>(healthBars);
            // Bound ahead of the monster controllers. Tests compare the journal in order, so
            // moving this line can change what they see.
            c.BindController<MonsterEventRecorder>();
            if (more && moreFirst) more(c);
            BindMonsterControllers(c);
            if (more && !moreFirst) more(c);
        };
        world.Tick();
        return context;
    }

    MonstersController& Monsters(Zelmo::ContextBase& context) {
        // Looks only at the root's direct children, and throws if none matches so that callers can
        // use the reference without a check.
        for (auto& child : context.RootController().Children())
            if (auto* monsters = dynamic_cast<MonstersController*>(child.get())) return *monsters;
        throw std::logic_error("no MonstersController");
    }

    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    // A second is 60 ticks, and the 0.5 rounds to the nearest one: 0.2 s gives 12.5, which is cut
    // to 12.
    void Seconds(double seconds) { Ticks(static_cast<int>(seconds * 60 + 0.5)); }

    /// Dispatches an event through the root controller, as a sibling controller would.
    template <class... A>
    void Dispatch(Zelmo::ContextBase& context, A&&... args) {
        context.RootController().DispatchEvent(std::forward<A>(args)...);
    }

    /// A good monster waiting at z on the track's centre line for `capacity` eggs.
    void SpawnGood(Zelmo::ContextBase& context, MonsterType type, float z, int capacity = 1, MonsterSize size = MonsterSize::Small) {
        Dispatch(context, MonsterEvents::SpawnGoodMonster, MonsterSpawnData{type, size, {0, 0, z}, capacity});
    }
    /// Hits the good monster of that type with an egg.
    void Hit(MonsterType type) {
        // Raises the trigger on the view directly, without physics or a tick. Each good monster of
        // the type is hit, and with none nothing happens. The loop walks the live list, so a
        // listener must not add to or remove from GoodMonsters.
        for (const auto& monster : model->GoodMonsters)
            if (monster->Type == type) ViewOf(*monster).Triggered.Invoke(&egg);
    }
    std::shared_ptr<MonsterData> Good(MonsterType type) const {
        // Gives the first match whether it waits, runs or has died, and throws when there is none,
        // so a missing spawn fails here with a clear message.
        for (const auto& monster : model->GoodMonsters)
            if (monster->Type == type) return monster;
        throw std::logic_error("no good monster of that type");
    }
    std::vector<MonsterType> SquadTypes() const {
        std::vector<MonsterType> types;
        // Keeps the squad's order, so comparing the result also checks who stands where.
        for (const auto& monster : model->SquadMonsters) types.push_back(monster->Type);
        return types;
    }

    // Members are built in this order and destroyed in reverse. The world comes after the journal,
    // settings, model and popups that its context refers to, so the context goes before them.
    Journal journal;
    MonstersSettings settings;
    ProjectilesSettings projectiles;
    OrbsSettings orbs;
    std::unique_ptr<GameModel> model;
    RoadService road;
    FakePopups popups;
    FakeHealthBars healthBars;
    qv::World world{1};
    qv::PhysicsSystem physics{world};
    qv::AnimationSystem animation{world};
    qv::GameObject& levelObject = world.CreateObject("Level");
    LevelView& levelView = levelObject.AddComponent<LevelView>();
    std::unique_ptr<MonstersFactory> factory;
    // A reference member must be bound when it is built, so a lambda creates and tags the object
    // in one expression. It needs the world, which therefore has to stay declared above.
    qv::GameObject& eggObject = [this]() -> qv::GameObject& {
        auto& object = world.CreateObject("Egg");
        object.SetTag("Ball");
        return object;
    }();
    qv::SphereCollider& egg = eggObject.AddComponent<qv::SphereCollider>(0.2f);
};

}  // namespace Game::test::monsters
