/*
 * Checks the saved player state, the run state kept beside it in GameModel, the signals of
 * GameModel and MonsterModel, and storage transactions. Methods that change saved values write the
 * PlayerState key themselves, so tests compare the text from Stored right after a call, or Reopen
 * the storage and load a new model as a restart would. Loading repairs values out of range and
 * logs each repair in the fixture's warnings. A claimed level reward is special: its level step is
 * on the disk before the live model shows it, and several tests depend on that order.
 */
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
    // SetGemsCount alone produced this text, with no explicit save. Apart from the 120 gems it
    // shows the values of a fresh model, among them a PowerLevel that starts at 1 and not 0. Names
    // and order are compared exactly, since stored saves are read by these names.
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
        // Spends more than there is: 0 + 300 - 500 leaves -200, which is saved as it is.
        model.DecreaseGemsCount({500, GemsChangerGroupType::Core, GemsChangerId::UpgradePower});
        model.Upgrade(UpgradeType::Power);
        // An unknown upgrade changes nothing, so PowerLevel ends at 2 from the one Power upgrade
        // before it.
        model.Upgrade(UpgradeType::Unknown);
        // Quotes, a backslash and characters of three and four UTF-8 bytes have to survive the
        // escaping both ways.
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
    // Spenders check the balance, the model does not; a negative balance that reached the disk loads as 0.
    EXPECT_EQ(model.GemsBalance, 0);
    EXPECT_EQ(model.PowerLevel, 2);
    EXPECT_EQ(model.PlayerName(), "Ana \"the\" \\ 勇者 🐉");
    // The balance is the single value that needed repair.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("GemsBalance -200 is outside"));
}

TEST_F(PlayerStateDataTest, LoadingGuardsWhatASaveMayNotDecide) {
    struct Case {
        const char* text;
        int64_t gems;
        int32_t power;
        int32_t level;
        bool clamped;  // logged and written back repaired
    };
    constexpr int32_t kTop = PlayerStateData::MaxPlayedLevelNumber;
    // Rows give the stored text and then what loading must make of it. PowerLevel has a floor of 1
    // and the other counters a floor of 0. A level too large for 32 bits, such as 99999999999 or
    // 5e9, reads as the highest playable level instead of wrapping. A member missing from the text
    // keeps its fresh value.
    const Case cases[] = {
        {R"({"PowerLevel":0,"IsEnabledUI":false,"_isVipSubscription":true})", 0, 1, 0, true},
        {R"({"PowerLevel":-7})", 0, 1, 0, true},
        {R"({"GemsBalance":-50,"_levelNumber":-3})", 0, 1, 0, true},
        {R"({"BallLevel":-1,"BadgesUnlocked":-2})", 0, 1, 0, true},
        {R"({"_levelNumber":99999999999})", 0, 1, kTop, true},
        {R"({"_levelNumber":5e9})", 0, 1, kTop, true},
        {R"({"GemsBalance":9000000000000})", 9000000000000, 1, 0, false},         // beyond 32 bits
        {R"({"GemsBalance":3e10,"_levelNumber":4})", 30000000000, 1, 4, false},   // whole number in float form
        {R"({"FutureMember":[1,2],"BallLevel":2})", 0, 1, 0, false},              // a later version's member
        {"{}", 0, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        warnings.clear();
        Put("PlayerState", c.text);
        GameModel model(*storage);
        // Set before loading, so that the first row, which stores false, shows that the stored
        // value is not taken over.
        model.IsEnabledUI = true;
        model.LoadPlayerState();
        EXPECT_EQ(model.GemsBalance, c.gems);
        EXPECT_EQ(model.PowerLevel, c.power);
        EXPECT_EQ(model.LevelNumber(), c.level);
        EXPECT_GE(model.BallLevel + model.BadgesUnlocked, 0);
        EXPECT_TRUE(model.IsEnabledUI);
        EXPECT_FALSE(model.IsVipSubscription());
        EXPECT_EQ(!warnings.empty(), c.clamped);
        if (c.clamped) EXPECT_THAT(warnings[0], HasSubstr("it reads as"));
        // Loading has already written the repaired level. The comma after the number makes the
        // match exact: a 4 cannot pass as the start of 40.
        if (c.clamped) EXPECT_THAT(Stored("PlayerState"), HasSubstr(fmt::format(R"("_levelNumber":{},)", c.level)));
        // Saves explicitly so that the stored text can be checked for the rows without a repair
        // too. It also shows that gems loaded from 3e10 are written as the whole number
        // 30000000000.
        model.SavePlayerState();
        EXPECT_THAT(Stored("PlayerState"), HasSubstr(R"("_isVipSubscription":false,)"));
        EXPECT_THAT(Stored("PlayerState"), HasSubstr(fmt::format(R"("_levelNumber":{},)", c.level)));
        EXPECT_THAT(Stored("PlayerState"), HasSubstr(fmt::format(R"("GemsBalance":{},)", c.gems)));
    }
}

TEST_F(PlayerStateDataTest, CountersAtTheLimitsOfTheirTypesStopThereInsteadOfWrapping) {
    // Doubled braces are literal ones for fmt; the single pairs take the three limits.
    Put("PlayerState", fmt::format(R"({{"GemsBalance":{},"PowerLevel":{},"_levelNumber":{}}})", INT64_MAX - 5, INT32_MAX,
                                   PlayerStateData::MaxPlayedLevelNumber));
    GameModel model(*storage);
    model.LoadPlayerState();
    // Five below the limit plus 61 would overflow by 56, so the balance stops at INT64_MAX. The
    // claim below takes a path of its own and must stop there as well.
    model.IncreaseGemsCount({61, {}, GemsChangerGroupType::Core, GemsChangerId::Win});
    EXPECT_EQ(model.GemsBalance, INT64_MAX);
    model.ClaimLevelReward({61, {}, GemsChangerGroupType::Core, GemsChangerId::Win});
    EXPECT_EQ(model.GemsBalance, INT64_MAX);
    model.IncreaseLevelNumber();
    EXPECT_EQ(model.LevelNumber(), PlayerStateData::MaxPlayedLevelNumber);
    model.Upgrade(UpgradeType::Power);
    EXPECT_EQ(model.PowerLevel, INT32_MAX);
    model.SetGemsCount(INT64_MIN + 3);
    // The same at the other end: three above the minimum less 10 would pass it by 7.
    model.DecreaseGemsCount({10, GemsChangerGroupType::Core, GemsChangerId::UpgradePower});
    EXPECT_EQ(model.GemsBalance, INT64_MIN);
    // The limits themselves are in range on loading, and stopping at one is not logged.
    EXPECT_TRUE(warnings.empty());
}

TEST_F(PlayerStateDataTest, AnUnreadableSaveIsLoggedRebuiltAndWrittenBackValidKeepingOtherKeys) {
    // A second key in the same store, there to show that rebuilding the player state leaves its
    // neighbours alone.
    Put("MonstersState", R"({"_progressData":[]})");
    // Five ways to be unreadable: a text cut short, a string for a number, an array for the
    // object, a fraction for a whole number and a number for the name. Unlike a value out of
    // range, these cannot be clamped.
    const char* broken[] = {R"({"_levelNumber":12,"GemsBal)", R"({"GemsBalance":"lots"})", R"([1,2])",
                            R"({"_levelNumber":1.5})", R"({"<PlayerName>k__BackingField":7})"};
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        warnings.clear();
        Put("PlayerState", text);
        GameModel model(*storage);
        model.LoadPlayerState();
        // The level 12 that is still legible in the cut text is not salvaged; the state is rebuilt
        // as a whole.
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
    // Listeners come in two forms, an object with a member function here and an owner with a
    // lambda below. Both write to locals of this test, which outlive the calls that raise the
    // signals.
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
    // 0xC3 opens a two-byte UTF-8 sequence whose second byte is missing, so the name is invalid.
    // It is refused before anything changes, and the old name stays.
    EXPECT_THROW(model.SetPlayerName("bad \xC3"), std::invalid_argument);
    EXPECT_EQ(model.PlayerName(), "Rin");
}

TEST_F(PlayerStateDataTest, AListenerThatThrowsDoesNotCostTheSave) {
    GameModel model(*storage);
    model.GemsIncreased.AddListener({&model, [](const GemsIncreasedData&) { throw std::runtime_error("listener"); }});
    // The exception reaches the caller, yet the 25 gems are stored, so the save has to come before
    // the signal. The other way round, a failing listener would lose them.
    EXPECT_THROW(model.IncreaseGemsCount({25, {}, GemsChangerGroupType::Core, GemsChangerId::Win}), std::runtime_error);
    EXPECT_THAT(Stored("PlayerState"), HasSubstr(R"("GemsBalance":25,)"));
}

TEST_F(PlayerStateDataTest, AClaimedRewardIsSavedWithTheNextLevelWhateverSavesOrKillsFollow) {
    Put("PlayerState", R"({"_levelNumber":4,"GemsBalance":100})");
    GameModel model(*storage);
    model.LoadPlayerState();
    // Adds 61 to the 100 gems and saves that together with level 5, while the live model stays at
    // 4. Saving the gems alone would let a kill at this point replay level 4 for a second reward.
    model.ClaimLevelReward({61, {}, GemsChangerGroupType::Core, GemsChangerId::Win});
    EXPECT_EQ(model.LevelNumber(), 4);  // the popups behind the win still show the level won
    EXPECT_EQ(model.GemsBalance, 161);
    model.SwitchSound();  // another save before the level moves on writes the step too
    {
        Reopen();  // killed here
        GameModel restarted(*storage);
        restarted.LoadPlayerState();
        EXPECT_EQ(restarted.GemsBalance, 161);
        EXPECT_EQ(restarted.LevelNumber(), 5);
        EXPECT_FALSE(restarted.IsSoundEnabled());
    }
    GameModel live(*storage);
    live.LoadPlayerState();
    // The restart above left level 5 on the disk; going back to 4 lets the claim run again in a
    // model that lives on.
    live.SetDebugLevel(4);
    live.ClaimLevelReward({61, {}, GemsChangerGroupType::Core, GemsChangerId::Win});
    live.IncreaseLevelNumber();  // the level moves on once: the saved step is not counted twice
    EXPECT_EQ(live.LevelNumber(), 5);
    EXPECT_THAT(Stored("PlayerState"), HasSubstr(R"("_levelNumber":5,)"));
    // A further save must still write 5. If the claimed step were still pending after
    // IncreaseLevelNumber, this one would write 6.
    live.SwitchVibration();
    EXPECT_THAT(Stored("PlayerState"), HasSubstr(R"("_levelNumber":5,)"));
}

TEST_F(PlayerStateDataTest, ABadgeIsSavedOnlyWithTheClaimedStep) {
    Put("PlayerState", R"({"_levelNumber":7,"BadgesUnlocked":2})");
    GameModel model(*storage);
    model.LoadPlayerState();
    model.IncreaseBadgesWithNextLevel();  // a gym level won: the win popup is open
    // The live count is already 3 while the disk keeps 2 until the claim, so a kill before it
    // cannot keep a badge for a level that would be played again.
    EXPECT_EQ(model.BadgesUnlocked, 3);
    model.SwitchSound();  // a save before the claim writes neither the badge nor the step
    EXPECT_THAT(Stored("PlayerState"), HasSubstr(R"("BadgesUnlocked":2,)"));
    EXPECT_THAT(Stored("PlayerState"), HasSubstr(R"("_levelNumber":7,)"));
    model.ClaimLevelReward({30, {}, GemsChangerGroupType::Core, GemsChangerId::Win});
    EXPECT_THAT(Stored("PlayerState"), HasSubstr(R"("BadgesUnlocked":3,)"));
    EXPECT_THAT(Stored("PlayerState"), HasSubstr(R"("_levelNumber":8,)"));
    // The claimed step is used up here; the next save must keep writing the badge as part of the
    // ordinary state.
    model.IncreaseLevelNumber();
    model.SwitchVibration();
    EXPECT_THAT(Stored("PlayerState"), HasSubstr(R"("BadgesUnlocked":3,)"));
}

TEST_F(PlayerStateDataTest, RunStateRules) {
    GameModel model(*storage);
    // Sizes are held between 2 and 3: 0 and 1 are raised to 2, and 5 is lowered to 3.
    for (auto [written, stored] : {std::pair{2, 2}, {0, 2}, {1, 2}, {3, 3}, {5, 3}}) {
        model.MaxSquadSize(written);
        EXPECT_EQ(model.MaxSquadSize(), stored) << written;
    }
    model.ChangeCollectableValue(CollectableType::Egg, 3);
    // HealSphere has no counter in the model, so this change is dropped and the value reads 0
    // below.
    model.ChangeCollectableValue(CollectableType::HealSphere, 3);
    model.SetCollectableValue(CollectableType::Key, 2);
    EXPECT_EQ(model.EggsCounter, 3);
    EXPECT_EQ(model.GetCollectableValue(CollectableType::HealSphere), 0);
    EXPECT_FALSE(model.HasCollectable(CollectableType::HealSphere));
    EXPECT_TRUE(model.HasCollectable(CollectableType::Key));
    EXPECT_FALSE(model.HasCollectable(CollectableType::Gem));
    // Eggs edited to the top of the type: a pick-up stops there instead of wrapping to none to throw.
    model.SetCollectableValue(CollectableType::Egg, INT32_MAX);
    model.ChangeCollectableValue(CollectableType::Egg, 1);
    EXPECT_EQ(model.EggsCounter, INT32_MAX);
    EXPECT_TRUE(model.HasCollectable(CollectableType::Egg));

    for (auto [type, companion] : {std::pair{LevelType::Boss, true}, {LevelType::Bonus, true}, {LevelType::Regular, false},
                                   {LevelType::Creative, false}, {LevelType::Gym, false}}) {
        model.LevelType = type;
        EXPECT_EQ(model.IsCompanionMode(), companion) << qv::EnumName(type);
    }

    // Without arenas there is none to return, so the call throws instead of reading past an empty
    // list.
    EXPECT_THROW(model.CurrentBattleArena(), std::logic_error);
    // The first entry is the arena being fought and the last one the end of the track, told apart
    // here by z 10 and 90.
    model.ActiveArenasData = {{{0, 0, 10}, qv::IdentityQuat()}, {{0, 0, 90}, qv::IdentityQuat()}};
    EXPECT_EQ(model.CurrentBattleArena().Position.z, 10);
    EXPECT_EQ(model.LastArenaTransformData().Position.z, 90);
    EXPECT_FALSE(model.IsOneArenaLeft());

    // An empty squad has nothing to upgrade, nor has one whose single monster is Large. Adding
    // Cat, left at the size of a new model, is enough to turn the answer.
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
    // Clear resets the attempt, the monster counter and the power but leaves the eggs, so callers
    // must not count on it for every counter.
    EXPECT_EQ(model.EggsCounter, 7);
}

TEST(MonsterModelTest, HealthListenersSeeTheOldValueAndActivityFollowsState) {
    MonsterModel model(MonsterType::Dog);
    model.SetHealth(10);
    float seenDuring = -1, payload = -1;
    // The signal is raised before the new health is stored: the payload is 4 while Health() still
    // returns 10. A listener can therefore work out the loss of 6; storing first would make that
    // 0.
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
        // Holds back the writes until the block ends, when its destructor commits them.
        StorageUtil::Transaction grant(*storage);
        player.IncreaseGemsCount({500, qv::Vec3{0}, GemsChangerGroupType::IAP, GemsChangerId::LimitedOffer});
        // Written straight to the store and not through the player state, yet it has to wait for
        // the same commit.
        store->SetInt("Granted", 1);
        {
            StorageUtil::Transaction inner(*storage);  // nested: only the outermost commits
            player.SetNoAdsPurchased();
        }
        // Nothing on the disk yet: a kill here loses the whole grant, never half of it.
        qv::PreferencesStore other(folder);
        // This second store reads the folder for itself, so it sees what is on the disk and not
        // what the first one holds in memory. The inner transaction has ended by now and must not
        // have written anything.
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
