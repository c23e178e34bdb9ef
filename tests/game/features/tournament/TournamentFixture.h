/*
 * Runs the real tournament model, service and controllers against small fakes for pictures, asset
 * loading, levels and character skins. SetUp() fills the settings, and a test may change them
 * before it calls Make(), which builds the models and the context and fills the pointers the tests
 * use. Calling Make() again acts as a restart: the storage, the settings and the fakes carry over,
 * while the models and the context are new. Tests then drive the feature through the clock, level
 * events and taps, and read the outcome from the model, the views and the shared journal.
 */
#pragma once
// The whole tournament feature in a game context on a manual clock in Tokyo's zone (UTC+9): small authored
// settings with fixed bot values, six monsters with Bat owned, three locked common hats, and levels whose
// types the test chooses.
#include "game/features/tournament/TournamentFeature.h"
#include "game/features/tournament/TournamentButtonController.h"
#include "game/features/tournament/TournamentLayout.h"
#include "game/features/tournament/TournamentPopupController.h"
#include "game/features/tournament/TournamentResultPopupController.h"
#include "game/features/tournament/TournamentTimerController.h"
#include "game/foundation/assets/ResourceProvider.h"
#include "game/foundation/datatypes/MonsterTeamData.h"
#include "game/foundation/events/SkinShopEvents.h"
#include "game/foundation/events/TournamentEvents.h"
#include "game/foundation/services/BaseLevelsService.h"
#include "game/foundation/services/MultiplierService.h"
#include "game/foundation/utilities/DateTimeUtil.h"
#include "game/ui/buttons/CtaButtonController.h"
#include "tests/game/features/skinshop/SkinShopFixture.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

namespace Game::test::tournament {

// Answers each load at once with a 4 by 4 picture whatever the path, so the sprite paths set below
// need no files behind them. The request is already done when it is returned, so nothing has to
// wait for it.
struct Pictures : ResourceProvider {
    std::shared_ptr<ResourceRequest> LoadAsync(const std::string&, std::type_index) override {
        auto request = std::make_shared<ResourceRequest>();
        request->IsDone = true;
        request->Asset = std::make_shared<qv::Image>(4, 4, 0xff8040ffu);
        return request;
    }
    void Unload(const std::shared_ptr<void>&) override {}
};

// Loads assets by running their own routines, one after another for a list, with no queue or cache
// in between.
struct PlainLoader : IAssetsLoader {
    qv::Routine Load(ILoadableAsset& asset) override { return asset.LoadAsync(); }
    qv::Routine Load(std::vector<ILoadableAsset*> assets) override { return LoadAll(std::move(assets)); }
    // Takes the list by value so that the coroutine's frame owns it; a reference to the caller's
    // list could dangle once the routine is suspended. The assets themselves are only pointed to
    // and must outlive the routine.
    static qv::Routine LoadAll(std::vector<ILoadableAsset*> assets) {
        for (ILoadableAsset* asset : assets) co_await asset->LoadAsync();
    }
};

/// Level types by number; Regular for the rest.
struct FakeLevels : ILevelsService {
    void Initialize() override {}
    // Throws so that a test which comes to depend on level data fails loudly and does not run on
    // made-up values.
    const LevelData& GetLevelData(int) const override { throw std::logic_error("no level data in this test"); }
    bool IsFirstCycle(int, LevelType) const override { return true; }
    LevelType GetLevelType(int level) const override {
        auto found = types.find(level);
        return found == types.end() ? LevelType::Regular : found->second;
    }
    int GetLevelIndex(int level, LevelType) const override { return level; }
    int GetRegularLevelsCycle() const override { return 1; }
    std::map<int, LevelType> types;
};

/// One character for the tournament while `available`.
struct FakeCharacters : ICharacterSkinProvider {
    void Initialize() override {}
    bool HasAvailableSkins(const std::string& feature) const override { return available && feature == "Tournament"; }
    SpriteReference* GetLoadableSprite(const std::string&) override { return &portrait; }
    std::shared_ptr<qv::Image> GetSkinSprite(const std::string&) override { return portrait.GetInstance(); }
    // Records the feature's name and then withdraws the character, so one setting of `available`
    // is good for one claim.
    void ClaimSkin(const std::string& feature) override {
        claimed.push_back(feature);
        available = false;
    }
    bool available = false;
    std::vector<std::string> claimed;
    SpriteReference portrait;
};

// Stands in for the monster unlock popup and writes what it was opened with to the journal, for
// example "Unlock Cat free". It has no view of its own: the base class needs one, so it is given
// the leaderboard's.
class MonsterUnlockStub : public Zelmo::BasePopupController<MonsterUnlockData> {
public:
    MonsterUnlockStub(Zelmo::testing::Journal& journal, TournamentPopupView& view) : BasePopupController(view), _journal(journal) {}

protected:
    void OnPopupShown(MonsterUnlockData data) override {
        _journal.Add(std::string("Unlock ") + std::string(qv::EnumName(data.Type)) + (data.IsFree ? " free" : ""));
    }

private:
    Zelmo::testing::Journal& _journal;
};

/// Writes down the tournament's events and the skin changes.
class TournamentJournal : public Zelmo::Controller {
public:
    // Entries land in the order the events are dispatched, which lets tests check that
    // "DayChanged" comes before "Completed". Timer ticks go to a list of their own, so they don't
    // crowd the journal and their values can be checked one by one.
    explicit TournamentJournal(Zelmo::testing::Journal& journal) : _journal(journal) {
        AddListener(TournamentEvents::TournamentStarted, {this, [this] { _journal.Add("Started"); }});
        AddListener(TournamentEvents::TournamentCompleted, {this, [this] { _journal.Add("Completed"); }});
        AddListener(TournamentEvents::DayChanged, {this, [this] { _journal.Add("DayChanged"); }});
        AddListener(TournamentEvents::AnimateStars, {this, [this] { _journal.Add("AnimateStars"); }});
        AddListener(TournamentEvents::TimerTick, {this, [this](int32_t seconds) { ticks.push_back(seconds); }});
        AddListener(SkinShopEvents::SkinChanged, Zelmo::Callback<>{this, [this] { _journal.Add("SkinChanged"); }});
    }
    std::vector<int32_t> ticks;

private:
    Zelmo::testing::Journal& _journal;
};

struct TournamentFixture : popups::PopupsFixture {
    void SetUp() override {
        PopupsFixture::SetUp();
        // The table must be on disk before the service below is made. The stream is a temporary,
        // so it is flushed and closed at the end of this statement.
        std::ofstream(LocalizationService::TablePath()) << R"({"Lines": ["id;EN;JP;KO", "ClaimFormat;Claim x{0};{0}倍;{0}배",)"
                                                        << R"( "Bot1;Ann;アン;안", "Bot2;Ben;ベン;벤", "Bot3;Cy;サイ;사이",)"
                                                        << R"( "Bot4;Di;ディ;디", "Bot5;Ed;エド;에드", "Bot6;Flo;フロ;플로"]})";
        texts = std::make_unique<LocalizationService>(textViews, buttonViews, legacyViews, environment);
        // Installs a pointer to a fixture member for the whole process, so TearDown() has to take
        // it out again before the member is destroyed.
        ResourceProvider::Install(&pictures);
        // The offset is in minutes. Starting nine hours after local midnight means that a 72-hour
        // tournament begun now has 63 hours left.
        environment.clock = qv::WallClock::Manual(*qv::WallClock::ParseIso("2027-12-30T00:00"), 9 * 60);  // 09:00 in Tokyo
        monstersSettings.FreeAmount = 1;
        monstersSettings.UnlockQueue = {MonsterType::Bat, MonsterType::Cat, MonsterType::Dog, MonsterType::Mole};
        monstersSettings.UnlockQueueLegacy = monstersSettings.UnlockQueue;
        monstersSettings.CompanionsQueue = {MonsterType::Bat};
        for (MonsterType type : monstersSettings.UnlockQueue) {
            MonsterSpriteData sprite;
            sprite.Type = type;
            sprite.LoadableSprite.m_AssetPath = "Assets/Resources/sprites/small_" + std::string(qv::EnumName(type)) + ".png";
            monstersSettings.SmallSpritesData.push_back(sprite);
        }
        characters.portrait.m_AssetPath = "Assets/Resources/sprites/portrait.png";
        settings.IsEnabled = true;
        settings.AvailableFromLevel = 3;
        settings.DurationHours = 72;
        settings._cooldownHours = 24;
        settings.StarsForLevel = {{LevelType::Regular, 1}, {LevelType::Bonus, 1}, {LevelType::Creative, 1},
                                  {LevelType::Boss, 2}, {LevelType::Gym, 3}};
        // Two passive bots at 5 (quota 3) and three high active ones at 2 (quota 10).
        settings.BotsSettings = {{2, {5}, {3}, TournamentParticipantType::BotPassive},
                                 {3, {2}, {10}, TournamentParticipantType::BotHighActive}};
        // Six names for five bots, so each bot can have a name of its own with one to spare.
        settings.NamesList = {"Bot1", "Bot2", "Bot3", "Bot4", "Bot5", "Bot6"};
        settings.TournamentItemPrefab = {"TournamentItem", &BuildTournamentItem};
        settings.BigRewardIcons = {"icon_trophy", "icon_crown"};
        settings.ScrollDuration = 0.3f;
        settings.HideDelay = 0.5f;
        settings.WinnersCountToShow = 3;
        // One factor for each place: five bots and the player make six. At a base price of 140 the
        // places pay from 840 down to 140.
        settings.UpgradePriceMultipliers = {6, 5, 4, 3, 2, 1};
        settings.AdsRewardMultiplier = 2.5f;
        // Rounds down to tens from 0 upwards: 154 becomes 150.
        settings.RoundRule = {{0, 10}};
        settings.SkinStartIndex = 1;
        // These three work together: after every third completed level, half of the active bots
        // get two stars. With three such bots, 1.5 is rounded down to one bot.
        settings.LevelCountForBotsReward = 3;
        settings.BotsStarsReward = 2;
        settings.BotsPercentForReward = 0.5f;
        skinSettings = skinshop::SettingsOf(3, 2);
    }
    void TearDown() override {
        PopupsFixture::TearDown();
        // Comes after the base tear-down, so the pictures stay available while that runs.
        ResourceProvider::Install(nullptr);
    }
    /// A start of the game on the same save; the player state loads a tick later, as the game loop does.
    void Make() {
        // The old context must go before the models below are replaced, because it is bound to the
        // very objects that those assignments free. The tick lets the destruction finish.
        if (contextObject) {
            contextObject->Destroy();
            world.Tick();
            contextObject = nullptr;
        }
        // The new context registers its popups and feature services afresh, so entries from the
        // destroyed one must not stay behind.
        popupsData = {};
        featureServices.clear();
        model = std::make_unique<GameModel>(*storage);
        state = std::make_unique<MonstersStateModel>(*storage);
        state->LoadState();
        skins = std::make_unique<SkinShopModel>(*storage, skinSettings);
        skins->LoadState();
        levels.Initialize();
        monsters = std::make_unique<MonstersService>(monstersSettings, *model, *state, gameLevels, gym, *storage);
        // The first callback builds the views and keeps them for the tests; the second binds what
        // the feature needs. Instances are bound to the fixture's own objects, so a change a test
        // makes to the settings or a fake reaches the running feature.
        auto& context = Start(
            [this](qv::GameObject& root) { views = BuildTournamentViews(*scene, root, &root, *sprites, settings); },
            [this](Zelmo::testing::TestContext& c) {
                c.BindInstance(settings);
                c.BindInstance(upgradesSettings);
                c.BindInstance(environment);
                c.BindInstance(*storage);
                c.BindInstance(*skins);
                c.BindInstance(*monsters);
                c.BindInstance(featureServices);
                c.BindInstance(input);
                c.BindInstance<ILevelsService, FakeLevels>(levels);
                c.BindInstance<ICharacterSkinProvider, FakeCharacters>(characters);
                c.BindInstance<IAssetsLoader, PlainLoader>(loader);
                c.BindInstance<Zelmo::IEventDispatcher, Zelmo::testing::TestContext>(c);
                c.Bind<MultiplierService>();
                c.Bind<UpgradesService>();
                c.Bind<TournamentJournal>();
                c.BindController<CtaButtonController>().AsMultiply();
                c.BindController<MonsterUnlockStub>().NonLazy();
                popupsData.RegisterPopup<MonsterUnlockStub>("MonsterUnlock");
                c.BindFeature<TournamentFeature>();
            });
        ctx = &context;
        // The reference cast throws if the popups object has another type, while the two pointer
        // casts below leave null when a popup isn't found under its name.
        auto& manager = dynamic_cast<Zelmo::PopupsController&>(*popups);
        board = dynamic_cast<TournamentPopupController*>(manager.FindPopup("Tournament"));
        result = dynamic_cast<TournamentResultPopupController*>(manager.FindPopup("TournamentResult"));
        // These pointers belong to the context and hold until the next Make(); a test that
        // restarts must read them again from the fixture.
        tournament = &context.GetInstance<TournamentModel>();
        service = &context.GetInstance<TournamentService>();
        events = &context.GetInstance<TournamentJournal>();
        // The player state loads after the controllers are made.
        model->LoadPlayerState();
        // Sent after the load, so that listeners find the loaded values. A player name saved by an
        // earlier run reaches the standings this way.
        eventJournal->DispatchEvent(GameEvents::PlayerStateLoaded);
    }
    /// The player at `number` with the level loaded and waiting for its start tap.
    void LoadLevel(int number) {
        // The number and the state are set before the event, so whoever handles Loaded sees the
        // new level. The 40 ticks afterwards give popups time to open.
        model->SetDebugLevel(number);
        model->LevelState = LevelState::Idle;
        Ticks(2);
        eventJournal->DispatchEvent(LevelEvents::Loaded);
        Ticks(40);
    }
    /// Plays the current level to its end and leaves it.
    void CompleteLevel(LevelType type = LevelType::Regular, LevelState end = LevelState::Completed) {
        // Type and state must be in place before Next is sent, as they decide the stars: a Gym
        // level that ends Completed earns 3, while one left Idle earns none. The level number
        // stays the same, so repeated calls count as further levels.
        model->LevelType = type;
        model->LevelState = end;
        eventJournal->DispatchEvent(LevelEvents::Next);
        Ticks(1);
    }
    // Takes UTC, nine hours behind the local time: "2027-12-30T15:00" is midnight of 31 December
    // in Tokyo.
    void SetClock(const char* iso) { environment.clock.Set(*qv::WallClock::ParseIso(iso)); }
    void Move(const char* span) { environment.clock.Move(*qv::WallClock::ParseSpan(span)); }
    // Searches the tree depth first, the root included, for an exact name, so "Claim" does not
    // match "ClaimVideo". Children are taken from the end of the stack, so of two equal names
    // under different siblings the one in the later sibling wins. The node found must have a
    // RectTransform.
    qv::Component& Find(qv::GameObject& root, const std::string& name) {
        std::vector<qv::GameObject*> open{&root};
        while (!open.empty()) {
            qv::GameObject* node = open.back();
            open.pop_back();
            if (node->Name() == name) return *node->GetComponent<qv::ui::RectTransform>();
            for (size_t i = 0; i < node->ChildCount(); ++i) open.push_back(&node->Child(i));
        }
        throw std::logic_error("no " + name);
    }
    /// The seconds the timer last ticked.
    int32_t LastTick() const { return events->ticks.empty() ? 0 : events->ticks.back(); }
    // An empty result means that nothing has been saved under the tournament's key.
    std::string Saved() { return store->GetString(TournamentModel::kKey).value_or(""); }
    // Follows the order of the model's bots. A new tournament gives 5, 5, 2, 2, 2: the two passive
    // bots, then the three high active ones.
    std::vector<int32_t> BotStars() const {
        std::vector<int32_t> stars;
        for (const auto& bot : tournament->Bots) stars.push_back(bot.Stars);
        return stars;
    }

    Pictures pictures;
    PlainLoader loader;
    FakeLevels levels;
    FakeCharacters characters;
    TournamentSettings settings;
    UpgradesSettings upgradesSettings;
    SkinShopSettings skinSettings;
    MonstersServiceSettings monstersSettings;
    GymLevelSettings gym;
    LevelsSettings levelsSettings;
    DefaultLevelsLoopSettings loop;
    // Built from the two settings above, which must stay declared before it, since members are
    // initialized in the order of their declaration.
    DefaultLevelsService gameLevels{levelsSettings, loop};
    BaseFeatureService::List featureServices;
    std::unique_ptr<MonstersStateModel> state;
    std::unique_ptr<SkinShopModel> skins;
    std::unique_ptr<MonstersService> monsters;
    // From here on the pointers are borrowed from the context and are null until the first Make().
    Zelmo::testing::TestContext* ctx = nullptr;
    TournamentViews views;
    TournamentPopupController* board = nullptr;
    TournamentResultPopupController* result = nullptr;
    TournamentModel* tournament = nullptr;
    TournamentService* service = nullptr;
    TournamentJournal* events = nullptr;
};

}  // namespace Game::test::tournament
