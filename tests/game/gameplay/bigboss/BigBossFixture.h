/*
 * Sets up a boss level that tests can drive by events and ticks alone. SetUp reads the shipped
 * settings and prepares the model; StartBossLevel then binds settings, views, stubs and
 * controllers into a context, spawns the companion and sends Loaded and Started. What happens next
 * reaches the tests through the shared journal, which BossEventRecorder fills, and through the
 * model. A test that needs other settings changes the fixture's copies after SetUp.
 */
#pragma once
// A boss level in a test: the monsters in play (the real controllers over the shipped monster settings) with a
// companion, the boss level's set bound as the game binds it, its views on plain objects, and a journal of the
// boss level's events.
#include "framework/core/ViewCollections.h"
#include "game/foundation/assets/IAssetsLoader.h"
#include "game/foundation/events/BigBossEvents.h"
#include "game/foundation/events/CollectablesEvents.h"
#include "game/foundation/events/TouchEvents.h"
#include "game/foundation/settings/AttackEffectSettings.h"
#include "game/gameplay/bigboss/AttackEffectController.h"
#include "game/gameplay/bigboss/BigBossController.h"
#include "game/gameplay/bigboss/BigBossLayout.h"
#include "game/gameplay/bigboss/BigBossTextController.h"
#include "game/gameplay/bigboss/GrowthBarController.h"
#include "game/gameplay/bigboss/MonsterGrowthController.h"
#include "game/gameplay/level/ILevelMonstersCatalogue.h"
#include "tests/game/gameplay/monsters/MonstersFixture.h"

#include <gtest/gtest.h>

namespace Game::test::bigboss {

using monsters::Journal;

// With nothing to load for any monster type, the level can start without model files.
struct NoAssets : ILevelMonstersCatalogue {
    void Initialize() override {}
    int GetCost(MonsterSize) const override { return 1; }
    qv::Vec3 CompanionPosition() const override { return {0, 0, 3}; }
    std::vector<ILoadableAsset*> GetLoadableAssets(MonsterType) override { return {}; }
};

// Both overloads ignore what they are asked for and return a routine that has nothing to wait for,
// so loading takes no simulated time.
struct InstantLoader : IAssetsLoader {
    qv::Routine Load(ILoadableAsset&) override { return Done(); }
    qv::Routine Load(std::vector<ILoadableAsset*>) override { return Done(); }
    // The co_return is what makes this a coroutine; it ends without waiting on anything.
    static qv::Routine Done() { co_return; }
};

/// Journals the boss level's own events, in order.
class BossEventRecorder : public Zelmo::Controller {
public:
    // The listeners write through this reference, so the journal has to outlive the context that
    // holds the recorder.
    explicit BossEventRecorder(Journal& journal) : _journal(journal) {
        Record(BigBossEvents::BossReached, "BossReached");
        Record(BigBossEvents::BattleStarted, "BattleStarted");
        Record(BigBossEvents::BattleMiddle, "BattleMiddle");
        Record(BigBossEvents::AttackStarted, "AttackStarted");
        Record(BigBossEvents::BattleWin, "BattleWin");
        Record(BigBossEvents::BattleFailed, "BattleFailed");
        Record(BigBossEvents::Projectile, "Projectile");
        Record(BigBossEvents::Impact, "Impact");
        Record(MonsterEvents::Upgrade, "Upgrade");
        Record(MonsterEvents::Downgrade, "Downgrade");
        Record(MonsterEvents::CompanionDying, "CompanionDying");
        // The value is written with three decimals, so a bar at 2 of 6 is journalled as Growth
        // 0.333 and a full one as Growth 1.000. Comparisons need exactly that text.
        AddListener(MonsterEvents::Growth,
                    Zelmo::Callback<float>{this, [this](float value) { _journal.push_back(fmt::format("Growth {:.3f}", value)); }});
    }

private:
    // The listener keeps the pointer and not the text, so the name must live as long as the
    // recorder does; string literals do.
    void Record(const Zelmo::ZelmoEvent<>& event, const char* name) {
        // The name is captured by value because the parameter is gone by the time an event
        // arrives.
        AddListener(event, Zelmo::Callback<>{this, [this, name] { _journal.push_back(name); }});
    }
    Journal& _journal;
};

class BigBossFixture : public monsters::MonstersFixture {
protected:
    void SetUp() override {
        // The base goes first, since the lines below write to the model.
        MonstersFixture::SetUp();
        growthSettings = qv::ReadRecordFile<MonsterGrowthSettings>(QV_SOURCE_DIR "/content/settings/MonsterGrowthSettings.json");
        attackSettings = qv::ReadRecordFile<AttackEffectSettings>(QV_SOURCE_DIR "/content/settings/AttackEffectSettings.json");
        bossSettings = qv::ReadRecordFile<BigBossSettings>(QV_SOURCE_DIR "/content/settings/BigBossSettings.json");
        TemplateCatalog catalog;
        // The catalogue has to hold the shot templates before the boss settings are resolved
        // against it.
        AddShotTemplates(catalog);
        catalog.Resolve(bossSettings, "BigBossSettings.json");
        model->LevelType = LevelType::Boss;
        model->BossMonster = MonsterType::Dog;
        // Near the companion's place: its walk into the arena takes a moment.
        model->ActiveArenasData = {ArenaTransformData{{0, 0, 8}, qv::IdentityQuat()}};
    }

    /// The boss level's set over a Cat companion, loaded; `upgraders` is the level's count of them. With
    /// `asInTheGame` the set hears each event before the monster controllers do, as in the game.
    Zelmo::ContextBase& StartBossLevel(int upgraders, bool asInTheGame = false) {
        // The entries can be null because the tests need their number alone: it becomes the count
        // of steps in the bar. Assigning replaces the previous list, so a test may start several
        // levels in a row.
        upgraderList.assign(static_cast<size_t>(upgraders), nullptr);
        auto& context = Start([this](Zelmo::ContextBase& c) {
            c.BindInstance(growthSettings);
            c.BindInstance(attackSettings);
            c.BindInstance(bossSettings);
            c.BindInstance(upgraderList);
            c.BindInstance(*bar);
            c.BindInstance(*caption);
            c.BindInstance(*beam);
            c.BindInstance(*boss);
            // Bound under the interface type, so that a controller asking for the catalogue
            // receives the stub; the loader below works the same way.
            c.BindInstance<ILevelMonstersCatalogue, NoAssets>(catalogue);
            c.BindInstance<IAssetsLoader, InstantLoader>(loader);
            c.BindController<BossEventRecorder>();
            c.BindController<GrowthBarController>();
            c.BindController<MonsterGrowthController>();
            c.BindController<AttackEffectController>();
            c.BindController<BigBossController>();
            c.BindController<BigBossTextController>();
        }, asInTheGame);
        // The companion is in the model before Loaded goes out, and a tick passes between Loaded
        // and Started.
        SpawnGood(context, MonsterType::Cat, 3);
        Dispatch(context, LevelEvents::Loaded);
        Ticks(1);
        Dispatch(context, LevelEvents::Started);
        // Drops what the start-up journalled, so that counts in a test begin at zero.
        journal.clear();
        return context;
    }
    // Looks through the root controller's direct children and returns the first of the wanted
    // type, throwing if there is none. The context owns the controller, so the reference must not
    // be used after the context is destroyed.
    template <class T>
    T& Get(Zelmo::ContextBase& context) {
        for (auto& child : context.RootController().Children())
            if (auto* found = dynamic_cast<T*>(child.get())) return *found;
        throw std::logic_error("no such controller");
    }
    // Takes the first good monster, so the list must not be empty: call it after StartBossLevel,
    // and clear the list before starting another level.
    std::shared_ptr<MonsterData> Companion() const { return model->GoodMonsters.front(); }
    // Sends one event per collectable, not one for the sum, so two upgraders out of six pass
    // through 1/6 and then 2/6. That matters because the companion changes by at most one size per
    // value.
    void Receive(Zelmo::ContextBase& context, CollectableType type, int times = 1) {
        for (int i = 0; i < times; ++i) Dispatch(context, CollectablesEvents::Received, type);
    }
    void Tap(Zelmo::ContextBase& context) { Dispatch(context, TouchEvents::TouchBegan, qv::Vec3(0)); }
    // Counts lines equal to the whole text; a prefix such as Growth finds nothing.
    size_t Count(const std::string& line) const { return static_cast<size_t>(std::count(journal.begin(), journal.end(), line)); }

    MonsterGrowthSettings growthSettings;
    AttackEffectSettings attackSettings;
    BigBossSettings bossSettings;
    Zelmo::ViewList<UpgraderView> upgraderList;
    NoAssets catalogue;
    InstantLoader loader;
    // Members are initialised in the order they are declared, so the canvas has to stay above the
    // bar and the caption that are built on it. The world comes from the base class and exists
    // before them.
    qv::GameObject& canvas = world.CreateObject("Canvas");
    GrowthBarView* bar = &BuildGrowthBarView(canvas);
    BigBossTextView* caption = &BuildBigBossTextView(canvas);
    AttackEffectView* beam = &BuildAttackEffectView(world.ActiveScene(), nullptr);
    BigBossView* boss = &BuildBigBossView(world.ActiveScene(), nullptr);
};

}  // namespace Game::test::bigboss
