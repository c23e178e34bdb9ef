#include "game/foundation/models/GameModel.h"

#include "StoreFixture.h"

#include <gmock/gmock.h>

namespace Game::test {
namespace {

using ::testing::HasSubstr;

class PlayerStateDataTest : public StoreFixture {};

TEST_F(PlayerStateDataTest, SavesTheTwelveMembersInTheirOrderAndFormat) {
    GameModel model(*storage);
    model.Power = 3.5f;  // run state: never saved
    model.SetGemsCount(120);
    EXPECT_EQ(Stored("PlayerState"),
              R"({"_isVibrationEnabled":true,"_isSoundEnabled":true,"_isNoAdsPurchased":false,)"
              R"("_isLimitedOfferShown":false,"_isVipSubscription":false,"_levelNumber":0,"IsEnabledUI":true,)"
              R"("GemsBalance":120,"PowerLevel":1,"BallLevel":0,"BadgesUnlocked":0,)"
              R"("<PlayerName>k__BackingField":"Player"})");
}

TEST_F(PlayerStateDataTest, EveryWriterReachesTheDiskAndReadsBackAfterARestart) {
    {
        GameModel model(*storage);
        model.IncreaseLevelNumber();
        model.IncreaseLevelNumber();
        model.SwitchSound();
        model.SwitchVibration();
        model.SetNoAdsPurchased();
        model.SetLimitedOfferShown();
        model.IncreaseGemsCount({300, {}, GemsChangerGroupType::Core, GemsChangerId::Win});
        model.DecreaseGemsCount({500, GemsChangerGroupType::Core, GemsChangerId::UpgradePower});
        model.Upgrade(UpgradeType::Power);
        model.Upgrade(UpgradeType::Unknown);
        model.SetPlayerName("Ana \"the\" \\ 勇者 🐉");
    }
    Reopen();
    GameModel model(*storage);
    model.LoadPlayerState();
    EXPECT_EQ(model.LevelNumber(), 2);
    EXPECT_FALSE(model.IsSoundEnabled());
    EXPECT_FALSE(model.IsVibrationEnabled());
    EXPECT_TRUE(model.IsNoAdsPurchased());
    EXPECT_FALSE(model.IsInterstitialsAvailable());
    EXPECT_TRUE(model.IsLimitedOfferShown());
    EXPECT_EQ(model.GemsBalance, -200);  // spenders check the balance; the model does not
    EXPECT_EQ(model.PowerLevel, 2);
    EXPECT_EQ(model.PlayerName(), "Ana \"the\" \\ 勇者 🐉");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(PlayerStateDataTest, LoadingGuardsWhatASaveMayNotDecide) {
    struct Case {
        const char* text;
        int64_t gems;
        int32_t power;
        int32_t level;       // played
        int64_t savedLevel;  // written back
    };
    constexpr int32_t kTop = PlayerStateData::MaxPlayedLevelNumber;
    const Case cases[] = {
        {R"({"PowerLevel":0,"IsEnabledUI":false,"_isVipSubscription":true})", 0, 1, 0, 0},
        {R"({"PowerLevel":-7})", 0, 1, 0, 0},
        {R"({"GemsBalance":9000000000000})", 9000000000000, 1, 0, 0},         // beyond 32 bits
        {R"({"GemsBalance":3e10,"_levelNumber":4})", 30000000000, 1, 4, 4},   // whole number in float form
        {R"({"_levelNumber":99999999999})", 0, 1, kTop, 99999999999},         // plays the top, keeps the save
        {R"({"_levelNumber":5e9})", 0, 1, kTop, 5000000000},
        {R"({"_levelNumber":-3})", 0, 1, 0, -3},                              // plays the first level
        {R"({"FutureMember":[1,2],"BallLevel":2})", 0, 1, 0, 0},              // a later version's member
        {"{}", 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Put("PlayerState", c.text);
        GameModel model(*storage);
        model.IsEnabledUI = true;
        model.LoadPlayerState();
        EXPECT_EQ(model.GemsBalance, c.gems);
        EXPECT_EQ(model.PowerLevel, c.power);
        EXPECT_EQ(model.LevelNumber(), c.level);
        EXPECT_TRUE(model.IsEnabledUI);
        EXPECT_FALSE(model.IsVipSubscription());
        model.SavePlayerState();
        EXPECT_THAT(Stored("PlayerState"), HasSubstr(R"("_isVipSubscription":false,)"));
        EXPECT_THAT(Stored("PlayerState"), HasSubstr(fmt::format(R"("_levelNumber":{},)", c.savedLevel)));
        EXPECT_THAT(Stored("PlayerState"), HasSubstr(fmt::format(R"("GemsBalance":{},)", c.gems)));
    }
}

TEST_F(PlayerStateDataTest, ALevelNumberBeyond32BitsGoesOnCountingInTheSave) {
    Put("PlayerState", R"({"_levelNumber":4294967296})");
    GameModel model(*storage);
    model.LoadPlayerState();
    model.IncreaseLevelNumber();
    EXPECT_EQ(model.SavedLevelNumber(), 4294967297);
    EXPECT_THAT(Stored("PlayerState"), HasSubstr(R"("_levelNumber":4294967297,)"));
    GameModel reloaded(*storage);
    reloaded.LoadPlayerState();
    EXPECT_EQ(reloaded.SavedLevelNumber(), 4294967297);
    EXPECT_EQ(reloaded.LevelNumber(), PlayerStateData::MaxPlayedLevelNumber);
}

TEST_F(PlayerStateDataTest, AnUnreadableSaveIsLoggedRebuiltAndWrittenBackValidKeepingOtherKeys) {
    Put("MonstersState", R"({"_progressData":[]})");
    const char* broken[] = {R"({"_levelNumber":12,"GemsBal)", R"({"GemsBalance":"lots"})", R"([1,2])",
                            R"({"_levelNumber":1.5})", R"({"<PlayerName>k__BackingField":7})"};
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        warnings.clear();
        Put("PlayerState", text);
        GameModel model(*storage);
        model.LoadPlayerState();
        EXPECT_EQ(model.LevelNumber(), 0);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], HasSubstr("Can't load T from key \"PlayerState\": "));
        EXPECT_NO_THROW(qv::Json::Parse(Stored("PlayerState")));
        EXPECT_EQ(Stored("MonstersState"), R"({"_progressData":[]})");
    }
}

TEST_F(PlayerStateDataTest, SignalsFollowTheChangesTheyReport) {
    GameModel model(*storage);
    int64_t seenGain = 0, seenSpend = 0;
    int nameChanges = 0;
    std::string changer;
    struct Listener {
        int64_t* gain;
        std::string* changer;
        void OnGain(const GemsIncreasedData& data) { *gain = data.Amount, *changer = data.ChangerId; }
    } listener{&seenGain, &changer};
    model.GemsIncreased.AddListener({&listener, &Listener::OnGain});
    model.GemsDecreased.AddListener({&model, [&](const GemsDecreasedData& data) { seenSpend = data.Amount; }});
    model.PlayerNameChanged.AddListener({&model, [&] { ++nameChanges; }});

    model.IncreaseGemsCount({40, {1, 2, 3}, GemsChangerGroupType::Meta, "Mission_Hats"});
    model.DecreaseGemsCount({15, GemsChangerGroupType::Core, GemsChangerId::UpgradePower});
    model.SetGemsCount(1000);  // no signal
    EXPECT_EQ(seenGain, 40);
    EXPECT_EQ(changer, "Mission_Hats");
    EXPECT_EQ(seenSpend, 15);

    model.SetPlayerName("Player");  // the current name: no save, no signal
    EXPECT_EQ(nameChanges, 0);
    model.SetPlayerName("Rin");
    EXPECT_EQ(nameChanges, 1);
    EXPECT_THROW(model.SetPlayerName("bad \xC3"), std::invalid_argument);
    EXPECT_EQ(model.PlayerName(), "Rin");
}

TEST_F(PlayerStateDataTest, AListenerThatThrowsDoesNotCostTheSave) {
    GameModel model(*storage);
    model.GemsIncreased.AddListener({&model, [](const GemsIncreasedData&) { throw std::runtime_error("listener"); }});
    EXPECT_THROW(model.IncreaseGemsCount({25, {}, GemsChangerGroupType::Core, GemsChangerId::Win}), std::runtime_error);
    EXPECT_THAT(Stored("PlayerState"), HasSubstr(R"("GemsBalance":25,)"));
}

TEST_F(PlayerStateDataTest, RunStateRules) {
    GameModel model(*storage);
    for (auto [written, stored] : {std::pair{2, 2}, {0, 2}, {1, 2}, {3, 3}, {5, 3}}) {
        model.MaxSquadSize(written);
        EXPECT_EQ(model.MaxSquadSize(), stored) << written;
    }
    model.ChangeCollectableValue(CollectableType::Egg, 3);
    model.ChangeCollectableValue(CollectableType::HealSphere, 3);
    model.SetCollectableValue(CollectableType::Key, 2);
    EXPECT_EQ(model.EggsCounter, 3);
    EXPECT_EQ(model.GetCollectableValue(CollectableType::HealSphere), 0);
    EXPECT_FALSE(model.HasCollectable(CollectableType::HealSphere));
    EXPECT_TRUE(model.HasCollectable(CollectableType::Key));
    EXPECT_FALSE(model.HasCollectable(CollectableType::Gem));

    for (auto [type, companion] : {std::pair{LevelType::Boss, true}, {LevelType::Bonus, true}, {LevelType::Regular, false},
                                   {LevelType::Creative, false}, {LevelType::Gym, false}}) {
        model.LevelType = type;
        EXPECT_EQ(model.IsCompanionMode(), companion) << qv::EnumName(type);
    }

    EXPECT_THROW(model.CurrentBattleArena(), std::logic_error);
    model.ActiveArenasData = {{{0, 0, 10}, qv::IdentityQuat()}, {{0, 0, 90}, qv::IdentityQuat()}};
    EXPECT_EQ(model.CurrentBattleArena().Position.z, 10);
    EXPECT_EQ(model.LastArenaTransformData().Position.z, 90);
    EXPECT_FALSE(model.IsOneArenaLeft());

    EXPECT_FALSE(model.IsSquadCanBeUpgraded());
    auto large = std::make_shared<MonsterData>(MonsterData{MonsterType::Bat, nullptr, std::make_shared<MonsterModel>(MonsterType::Bat)});
    large->Model->Size = MonsterSize::Large;
    model.SquadMonsters.push_back(large);
    EXPECT_FALSE(model.IsSquadCanBeUpgraded());
    auto small = std::make_shared<MonsterData>(MonsterData{MonsterType::Cat, nullptr, std::make_shared<MonsterModel>(MonsterType::Cat)});
    model.SquadMonsters.push_back(small);
    EXPECT_TRUE(model.IsSquadCanBeUpgraded());

    model.LevelAttempt = 4, model.MonstersCounter = 2, model.Power = 0.5f, model.EggsCounter = 7;
    model.Clear();
    EXPECT_EQ(model.LevelAttempt + model.MonstersCounter, 0);
    EXPECT_EQ(model.Power, 0);
    EXPECT_EQ(model.EggsCounter, 7);
}

TEST(MonsterModelTest, HealthListenersSeeTheOldValueAndActivityFollowsState) {
    MonsterModel model(MonsterType::Dog);
    model.SetHealth(10);
    float seenDuring = -1, payload = -1;
    model.HealthChanged.AddListener({&model, [&](float value) { payload = value, seenDuring = model.Health(); }});
    model.SetHealth(4);
    EXPECT_EQ(payload, 4);
    EXPECT_EQ(seenDuring, 10);
    EXPECT_EQ(model.Health(), 4);
    for (auto [state, active] : {std::pair{MonsterState::Idle, false}, {MonsterState::Running, true}, {MonsterState::ArenaReaching, true},
                                 {MonsterState::Battle, true}, {MonsterState::DeadOnBattle, false}, {MonsterState::DeadOnTrack, false}}) {
        model.State = state;
        EXPECT_EQ(model.IsActive(), active) << qv::EnumName(state);
    }
}

}  // namespace
}  // namespace Game::test

namespace Game::test {
namespace {

TEST_F(PlayerStateDataTest, SavesInsideATransactionReachTheDiskTogetherAtItsEnd) {
    PlayerStateData player(*storage);
    {
        StorageUtil::Transaction grant(*storage);
        player.IncreaseGemsCount({500, qv::Vec3{0}, GemsChangerGroupType::IAP, GemsChangerId::LimitedOffer});
        store->SetInt("Granted", 1);
        {
            StorageUtil::Transaction inner(*storage);  // nested: only the outermost commits
            player.SetNoAdsPurchased();
        }
        // Nothing on the disk yet: a kill here loses the whole grant, never half of it.
        qv::PreferencesStore other(folder);
        EXPECT_FALSE(other.HasKey(PlayerStateData::PlayerStateKey));
        EXPECT_FALSE(other.HasKey("Granted"));
    }
    qv::PreferencesStore other(folder);
    EXPECT_TRUE(other.HasKey("Granted"));
    Reopen();
    PlayerStateData saved(*storage);
    saved.LoadPlayerState();
    EXPECT_EQ(saved.GemsBalance, 500);
    EXPECT_TRUE(saved.IsNoAdsPurchased());
}

}  // namespace
}  // namespace Game::test
