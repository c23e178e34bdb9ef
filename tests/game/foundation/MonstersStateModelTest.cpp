/*
 * Checks how monster progress records are created, saved and merged back from the MonstersState
 * key. Each test builds a MonstersStateModel on the fixture's storage and calls Initialize first,
 * because that creates the fresh records which SaveState writes and LoadState merges the stored
 * ones into. Results are read through ProgressData, in queue order, and ProgressDataByType, by
 * type, while repairs show up in the fixture's shared warnings list and in the text that Stored
 * returns. A test that counts warnings after an earlier load clears the list before the next one.
 */
#include "game/foundation/models/GameModel.h"
#include "game/foundation/models/MonstersStateModel.h"

#include "StoreFixture.h"

#include <gmock/gmock.h>

#include <array>

namespace Game::test {
namespace {

using ::testing::HasSubstr;

// Order matters here: index 0 is Bat and index 1 is Cat, and the free amount is counted from the
// front. In the stored texts below Bat is type 1, Cat 6, Dog 8 and Worm 26.
constexpr std::array kQueue{MonsterType::Bat, MonsterType::Cat, MonsterType::Dog, MonsterType::Mole, MonsterType::Worm};

class MonstersStateModelTest : public StoreFixture {};

TEST_F(MonstersStateModelTest, FreshRecordsOwnTheFreeAmountInQueueOrder) {
    struct Case {
        int freeAmount;
        int owned;
    };
    // The free amount is limited to the queue: 9 owns all five records and -1 owns none, while 2
    // owns Bat and Cat and leaves the other three locked.
    for (Case c : {Case{2, 2}, Case{0, 0}, Case{9, 5}, Case{-1, 0}}) {
        MonstersStateModel state(*storage);
        state.Initialize(kQueue, c.freeAmount);
        ASSERT_EQ(state.ProgressData().size(), kQueue.size());
        for (size_t i = 0; i < kQueue.size(); ++i) {
            const MonsterProgressData& record = *state.ProgressData()[i];
            EXPECT_EQ(record.Type(), kQueue[i]);
            EXPECT_EQ(record.State, static_cast<int>(i) < c.owned ? MonsterProgressState::Owned : MonsterProgressState::Locked);
            EXPECT_EQ(record.GoodCounter + record.BossCounter, 0);
            // List and map must lead to the same record object, so that a change made through one
            // is seen through the other; equal contents would not be enough.
            EXPECT_EQ(state.ProgressDataByType().at(kQueue[i]), &record);
        }
    }
    MonstersStateModel state(*storage);
    const std::array twice{MonsterType::Bat, MonsterType::Bat};
    // Records are looked up by type, so a queue naming Bat twice is refused.
    EXPECT_THROW(state.Initialize(twice, 1), std::invalid_argument);
}

TEST_F(MonstersStateModelTest, SavesOneObjectWithTheRecordsInTheirFixedForm) {
    MonstersStateModel state(*storage);
    state.Initialize(std::span(kQueue).first(1), 1);
    MonsterProgressData& bat = *state.ProgressDataByType().at(MonsterType::Bat);
    // 0.1f has to come out as 0.1 below; widened to a double first, it would be printed with a
    // long tail of digits.
    bat.GoodCounter = 3, bat.LastTeamLevel = 12, bat.UnlockProgress = 0.1f, bat.IsOffered = true;
    state.SaveState();
    // The whole text is compared, so a renamed, reordered or extra member fails here.
    EXPECT_EQ(Stored("MonstersState"),
              R"({"_progressData":[{"_type":1,"State":2,"GoodCounter":3,"BadCounter":0,"BonusCounter":0,"GymCounter":0,)"
              R"("LastTeamLevel":12,"LastBossTeamLevel":0,"BossCounter":0,"UnlockProgress":0.1,"IsOffered":true}]})");
}

TEST_F(MonstersStateModelTest, LoadingMergesByTypeKeepsQueueOrderAndDropsStrangers) {
    // Stored out of order, with a type outside the queue, one beyond this version's types, Hidden within the
    // free amount, and no record for Worm.
    Put("MonstersState",
        R"({"_progressData":[{"_type":8,"State":1,"UnlockProgress":0.75},{"_type":20,"State":2},)"
        R"({"_type":99,"State":2},{"_type":1,"State":3,"GoodCounter":4},{"_type":6,"IsOffered":true}]})");
    MonstersStateModel state(*storage);
    state.Initialize(kQueue, 2);
    state.LoadState();
    const auto& byType = state.ProgressDataByType();
    // Bat is the fourth record in the stored text but stays first, since the queue decides the
    // order.
    EXPECT_EQ(state.ProgressData()[0]->Type(), MonsterType::Bat);
    // The stored Hidden wins over the Owned that Initialize gave Bat for being among the first
    // two.
    EXPECT_EQ(byType.at(MonsterType::Bat)->State, MonsterProgressState::Hidden);
    EXPECT_EQ(byType.at(MonsterType::Bat)->GoodCounter, 4);
    // Cat is free but stored locked, and the save owns no monster at all: it is owned again, or no squad could
    // be formed; the rest of its record is kept, and the repair is logged and saved.
    EXPECT_EQ(byType.at(MonsterType::Cat)->State, MonsterProgressState::Owned);
    EXPECT_TRUE(byType.at(MonsterType::Cat)->IsOffered);
    EXPECT_EQ(byType.at(MonsterType::Dog)->State, MonsterProgressState::Unlocked);
    EXPECT_FLOAT_EQ(byType.at(MonsterType::Dog)->UnlockProgress, 0.75f);
    // Worm has no stored record, so the fresh one from Initialize remains.
    EXPECT_EQ(byType.at(MonsterType::Worm)->State, MonsterProgressState::Locked);
    EXPECT_EQ(byType.count(MonsterType::Reaper), 0u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("fewer than the 2 free ones; Cat is owned again"));
    // No SaveState is called in this test, so the repaired text was written by LoadState itself.
    EXPECT_THAT(Stored("MonstersState"), HasSubstr(R"({"_type":6,"State":2,)"));
}

TEST_F(MonstersStateModelTest, ACorruptSaveCostsNeitherGemsNorLevelAndIsRewrittenValid) {
    {
        GameModel player(*storage);
        player.IncreaseLevelNumber();
        player.SetGemsCount(4321);
        MonstersStateModel state(*storage);
        state.Initialize(kQueue, 2);
        state.SaveState();
    }
    // Kept as the reference text: Initialize with the same queue and free amount must later
    // reproduce it exactly.
    const std::string saved = Stored("MonstersState");
    // Two kinds of damage: half a text, which does not parse, and valid JSON that has an object
    // where the array of records belongs.
    for (std::string text : {saved.substr(0, saved.size() / 2), std::string(R"({"_progressData":{}})")}) {
        SCOPED_TRACE(text);
        Put("MonstersState", text);
        Reopen();
        warnings.clear();
        GameModel player(*storage);
        player.LoadPlayerState();
        MonstersStateModel state(*storage);
        state.Initialize(kQueue, 2);
        state.LoadState();
        EXPECT_EQ(player.LevelNumber(), 1);
        EXPECT_EQ(player.GemsBalance, 4321);
        // One warning for both loads together: the damaged monsters are reported and the player
        // state, under its own key, is read without complaint.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], HasSubstr("Can't load T from key \"MonstersState\": "));
        EXPECT_EQ(Stored("MonstersState"), saved);
    }
}

TEST_F(MonstersStateModelTest, ABadRecordIsRebuiltAloneAndOutOfRangeValuesAreClamped) {
    // Dog's state is beyond the enumeration and Mole's record is not an object: both are rebuilt fresh, while
    // the collection around them (Bat and Worm owned, Cat unlocked) is kept.
    Put("MonstersState",
        R"({"_progressData":[{"_type":1,"State":2,"GoodCounter":-4,"BossCounter":2147483647},)"
        R"({"_type":6,"State":1,"UnlockProgress":3.5},{"_type":8,"State":7,"GoodCounter":9},)"
        R"(17,{"_type":26,"State":2,"UnlockProgress":-1}]})");
    MonstersStateModel state(*storage);
    state.Initialize(kQueue, 2);
    state.LoadState();
    const auto& byType = state.ProgressDataByType();
    EXPECT_EQ(byType.at(MonsterType::Bat)->State, MonsterProgressState::Owned);
    EXPECT_EQ(byType.at(MonsterType::Bat)->GoodCounter, 0);
    EXPECT_EQ(byType.at(MonsterType::Cat)->State, MonsterProgressState::Unlocked);
    EXPECT_FLOAT_EQ(byType.at(MonsterType::Cat)->UnlockProgress, 1);
    EXPECT_EQ(byType.at(MonsterType::Dog)->State, MonsterProgressState::Locked);
    // The stored 9 was a valid count, but it goes with the record: one bad member rebuilds the
    // whole of Dog.
    EXPECT_EQ(byType.at(MonsterType::Dog)->GoodCounter, 0);
    EXPECT_EQ(byType.at(MonsterType::Worm)->State, MonsterProgressState::Owned);
    EXPECT_FLOAT_EQ(byType.at(MonsterType::Worm)->UnlockProgress, 0);
    // Records are counted from 0 in the stored array, so 2 is Dog and 3 is the bare 17. The first
    // message also names the member that failed.
    EXPECT_THAT(warnings, ::testing::Contains(HasSubstr("record 2 is unreadable and is rebuilt: State")));
    EXPECT_THAT(warnings, ::testing::Contains(HasSubstr("record 3 is unreadable and is rebuilt")));
    EXPECT_THAT(warnings, ::testing::Contains(HasSubstr("GoodCounter -4 of Bat is below 0")));
    // This message stands for losing the whole collection, which a single bad record must not
    // cause.
    EXPECT_THAT(warnings, ::testing::Not(::testing::Contains(HasSubstr("Can't load"))));
    // Written back whole and in range, so the next start reads it silently; a counter at its limit stays there.
    warnings.clear();
    byType.at(MonsterType::Bat)->BossCounter = INT32_MAX;
    state.SaveState();
    MonstersStateModel again(*storage);
    again.Initialize(kQueue, 2);
    again.LoadState();
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(again.ProgressDataByType().at(MonsterType::Worm)->State, MonsterProgressState::Owned);
}

TEST_F(MonstersStateModelTest, AbsentOrEmptySavesKeepFreshRecordsSilently) {
    for (const char* text : {"", "{}", R"({"_progressData":null})"}) {
        if (*text) Put("MonstersState", text);
        MonstersStateModel state(*storage);
        state.Initialize(kQueue, 1);
        state.LoadState();
        // Nothing was stored to merge, so the result of Initialize with one free monster stands:
        // Bat owned and Cat locked.
        EXPECT_EQ(state.ProgressData()[0]->State, MonsterProgressState::Owned) << text;
        EXPECT_EQ(state.ProgressData()[1]->State, MonsterProgressState::Locked) << text;
    }
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace Game::test
