// What monsters cost a level: building one monster in play (three evolutions from cached models, its
// projectile and orb), as a level does for each type it has no parked monster of; and one volley's choice
// of targets.
#include "engine/assets/ModelLoader.h"
#include "engine/scene/World.h"
#include "engine/serialization/Record.h"
#include "game/foundation/settings/MonstersSettings.h"
#include "game/foundation/settings/OrbsSettings.h"
#include "game/foundation/settings/ProjectilesSettings.h"
#include "game/foundation/settings/TemplateCatalog.h"
#include "game/gameplay/finale/ShotsLayout.h"
#include "game/gameplay/battle/BattleController.h"
#include "game/gameplay/level/LevelView.h"
#include "game/gameplay/monsters/MonstersFactory.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CreateMonster(benchmark::State& state) {
    auto settings = qv::ReadRecordFile<Game::MonstersSettings>(QV_SOURCE_DIR "/content/settings/MonstersSettings.json");
    settings.Initialize();
    auto projectiles = qv::ReadRecordFile<Game::ProjectilesSettings>(QV_SOURCE_DIR "/content/settings/ProjectilesSettings.json");
    auto orbs = qv::ReadRecordFile<Game::OrbsSettings>(QV_SOURCE_DIR "/content/settings/OrbsSettings.json");
    Game::TemplateCatalog catalog;
    // The shot templates go into the catalog before the two Resolve calls, which match the
    // projectile and orb settings against it.
    Game::AddShotTemplates(catalog);
    catalog.Resolve(projectiles, "ProjectilesSettings.json");
    catalog.Resolve(orbs, "OrbsSettings.json");
    // The cache, like the settings above, is handed to the factory and so must outlive it; locals
    // are destroyed in reverse order, which ensures that.
    qv::ModelCache models;
    qv::World world{1};
    auto& level = world.CreateObject("Level").AddComponent<Game::LevelView>();
    Game::MonstersFactory factory{level, settings, projectiles, orbs, models};
    factory.CreateMonsterData(Game::MonsterType::Dragon, Game::MonsterCategory::Good);  // models into the cache
    int built = 0;
    for (auto _ : state) {
        // Dropping the returned data at the end of a pass does not remove the monster's object,
        // which stays under the factory's root until the clean-up below.
        auto monster = factory.CreateMonsterData(Game::MonsterType::Dragon, Game::MonsterCategory::Good);
        benchmark::DoNotOptimize(monster);
        // After the 64th monster, the 128th and so on, the clock stops while they are cleared
        // away. This keeps the scene from growing with the number of iterations without charging
        // the clean-up to the build.
        if (++built % 64 == 0) {
            state.PauseTiming();
            // Walks from the last child to the first, so the indices still to come stay valid even
            // if a destroyed child leaves the list at once. Testing before decrementing also
            // handles an empty root, where an unsigned index would otherwise wrap round.
            for (size_t i = factory.MonstersRoot().ChildCount(); i-- > 0;) factory.MonstersRoot().Child(i).Destroy();
            // A tick with the clock still stopped, so that any work the world puts off until then
            // is not timed.
            world.Tick();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_CreateMonster)->Unit(benchmark::kMicrosecond);

void BM_PickVolleyTargets(benchmark::State& state) {
    Game::BattleController::MonsterList opponents;
    // Three opponents with 50, 40 and 30 health. The first is dead and the other two are fighting,
    // so the search meets both states, and the weakest fighter is the last in the list.
    for (int i = 0; i < 3; ++i) {
        auto monster = std::make_shared<Game::MonsterData>();
        monster->Model = std::make_shared<Game::MonsterModel>();
        monster->Model->SetHealth(50.0f - 10.0f * static_cast<float>(i));
        monster->Model->State = i == 0 ? Game::MonsterState::DeadOnBattle : Game::MonsterState::Battle;
        opponents.push_back(monster);
    }
    // One pass is a whole volley: three attackers choose one after another, so the figure covers
    // three searches.
    for (auto _ : state)
        for (size_t attacker = 0; attacker < 3; ++attacker)
            benchmark::DoNotOptimize(
                Game::BattleController::FindOpponent(attacker, opponents, Game::BattleController::OpponentType::Lowest));
}
BENCHMARK(BM_PickVolleyTargets);

}  // namespace
