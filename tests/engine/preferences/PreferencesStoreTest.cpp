/*
 * Checks that preferences outlive the store that wrote them. Values are saved through one
 * PreferencesStore and read through a later one on the same folder, so what is compared has been
 * through the disk. The fixture gives each test an empty folder of its own. The last test goes
 * further: it forks a child that saves without pause, kills it, and compares what is stored with
 * what the child reported.
 */
#include "engine/preferences/PreferencesStore.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace qv::test {
namespace {

class PreferencesStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run in parallel apart; a leftover folder of
        // the same name is removed first.
        folder = std::filesystem::temp_directory_path() /
                 fmt::format("qv-prefs-{}-{}", ::getpid(), ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(PreferencesStoreTest, SavedValuesOfEveryTypeReadBackAfterReopening) {
    {
        PreferencesStore store(folder);
        store.SetString("name", "Ünïcode \"quoted\" \\ 日本");
        // INT32_MIN is written as a subtraction because the literal 2147483648 does not fit an
        // int.
        store.SetInt("gems", -2147483647 - 1);
        // Needs more than 32 bits: cut to them, it would read back as 705032704.
        store.SetLong("seconds", 5'000'000'000LL);
        store.SetFloat("volume", 0.1f);
        store.SetString("empty", "");
        EXPECT_EQ(store.GetInt("gems"), INT32_MIN) << "readable before saving";
        store.Save();
        store.SetInt("unsaved", 1);  // lost with the store, as after a crash
    }
    PreferencesStore store(folder);
    EXPECT_EQ(store.GetString("name"), "Ünïcode \"quoted\" \\ 日本");
    EXPECT_EQ(store.GetInt("gems"), INT32_MIN);
    EXPECT_EQ(store.GetLong("seconds"), 5'000'000'000LL);
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_FALSE(store.HasKey("unsaved"));
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.db"));
}

TEST_F(PreferencesStoreTest, AValueOfTheWrongTypeReadsAsMissingIsNamedAndIsGoneAfterTheNextSave) {
    {
        PreferencesStore store(folder);
        store.SetString("gems", "lots");
        store.SetLong("big", 5'000'000'000LL);
        store.SetString("ratio", "nan");
        // Set as a string and read as an int below: what counts is whether the value can be read
        // as the type asked for, not which setter wrote it.
        store.SetString("kept", "7");
        store.Save();
    }
    PreferencesStore store(folder);
    LogCapture warnings(LogLevel::Warning);
    EXPECT_EQ(store.GetInt("gems", 3), 3);
    ASSERT_EQ(warnings.Messages().size(), 1u);
    EXPECT_NE(warnings.Messages()[0].find("key 'gems' holds 'lots'"), std::string::npos) << warnings.Messages()[0];
    EXPECT_FALSE(store.HasKey("gems"));
    EXPECT_EQ(store.GetInt("big", -1), -1) << "does not fit in 32 bits";
    EXPECT_EQ(store.GetFloat("ratio", 0.5f), 0.5f);
    EXPECT_EQ(store.GetInt("kept"), 7);
    // The refused value must leave no key behind, or the count of 1 below would be 2.
    EXPECT_THROW(store.SetFloat("nan", std::nanf("")), PreferencesError);
    store.Save();
    PreferencesStore reopened(folder);
    EXPECT_EQ(reopened.KeyCount(), 1u) << "only the readable value is left";
}

TEST_F(PreferencesStoreTest, DeletesReachTheDiskAtTheNextSave) {
    {
        PreferencesStore store(folder);
        for (int i = 0; i < 5; ++i) store.SetInt(fmt::format("k{}", i), i);
        store.Save();
        store.DeleteKey("k1");
        EXPECT_FALSE(store.HasKey("k1"));
        store.Save();
    }
    {
        PreferencesStore store(folder);
        EXPECT_FALSE(store.HasKey("k1"));
        EXPECT_EQ(store.KeyCount(), 4u);
        store.DeleteAll();
        store.SetInt("after", 1);  // a set after DeleteAll survives it
        store.Save();
    }
    PreferencesStore store(folder);
    EXPECT_EQ(store.KeyCount(), 1u);
    EXPECT_EQ(store.GetInt("after"), 1);
}

TEST_F(PreferencesStoreTest, AKillAtAnyInstantLosesAtMostTheLastSaveAndCorruptsNothing) {
    // A child saves ten keys and a counter in a loop and reports each finished save through a pipe; it is
    // killed at random moments. Every value read back must be whole and belong to one save, and that save
    // must be the last reported one or the one in flight.
    constexpr int kKeys = 10;
    // Save 3, key 2 gives "3:2:" and 300 times 'd', so a torn value, a swapped key or a mix of two
    // saves fails the comparison.
    auto valueFor = [](int save, int key) { return fmt::format("{}:{}:{}", save, key, std::string(300, char('a' + save % 26))); };
    Random random(2026);
    int lastSave = 0;
    for (int round = 0; round < 12; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            PreferencesStore store(folder);
            for (int save = store.GetInt("save", 0) + 1;; ++save) {
                for (int key = 0; key < kKeys; ++key) store.SetString(fmt::format("k{}", key), valueFor(save, key));
                store.SetInt("save", save);
                store.Save();
                // The child must not return from the test: the fixture's TearDown would run in it
                // and delete the folder under the parent. _exit also skips destructors and exit
                // handlers.
                if (::write(pipeEnds[1], &save, sizeof save) != sizeof save) ::_exit(2);
            }
        }
        ::close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(random.RangeInt(2'000, 40'000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Starts from the previous round's save, for a child killed before its first report.
        // Reports written before the kill stay in the pipe, and the loop ends at end of file,
        // since the child is dead and the parent's own write end is closed.
        int reported = lastSave, save = 0;
        while (::read(pipeEnds[0], &save, sizeof save) == sizeof save) reported = save;
        ::close(pipeEnds[0]);

        PreferencesStore store(folder);
        int stored = store.GetInt("save", 0);
        // If 41 was the last report, 41 or 42 may be stored: 42 when the kill fell between the end
        // of Save and the write to the pipe. 40 would be a lost save.
        EXPECT_TRUE(stored == reported || stored == reported + 1)
            << "round " << round << ": stored save " << stored << ", last reported " << reported;
        if (stored > 0) {
            for (int key = 0; key < kKeys; ++key)
                ASSERT_EQ(store.GetString(fmt::format("k{}", key)), valueFor(stored, key)) << "round " << round;
        }
        lastSave = stored;
    }
    EXPECT_GT(lastSave, 0) << "the child never finished a save: the kills came too early to test anything";
}

}  // namespace
}  // namespace qv::test
