/*
 * Checks how the chosen application mode turns into the flags that the static calls on App report.
 * A mode is set once, and the flags are read from then on; a second choice throws until the state
 * is reset. Because that state belongs to the whole process, each test begins and ends with a
 * reset.
 */
#include "game/foundation/core/App.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Game::test {
namespace {

class AppTest : public ::testing::Test {
protected:
    void SetUp() override { App::ResetForNewProcess(); }
    void TearDown() override { App::ResetForNewProcess(); }
};

TEST_F(AppTest, EachModeSetsItsRowOfFlags) {
    struct Row {
        App::Mode mode;
        bool dev, release, preProduction, ads, console;
    };
    // The flags are not exclusive: PreProduction is also a release version, and it has the console
    // that Production lacks.
    const Row rows[] = {
        {App::Mode::Development, true, false, false, true, true},
        {App::Mode::DevelopmentNoAds, true, false, false, false, true},
        {App::Mode::PreProduction, false, true, true, true, true},
        {App::Mode::Production, false, true, false, true, false},
    };
    for (const Row& row : rows) {
        // The reset belongs inside the loop, since setting the second row's mode would otherwise
        // throw.
        App::ResetForNewProcess();
        App::SetMode(row.mode);
        SCOPED_TRACE(static_cast<int>(row.mode));
        EXPECT_EQ(App::IsDevVersion(), row.dev);
        EXPECT_EQ(App::IsReleaseVersion(), row.release);
        EXPECT_EQ(App::IsPreProductionVersion(), row.preProduction);
        EXPECT_EQ(App::IsAdsAvailable(), row.ads);
        EXPECT_EQ(App::IsConsoleAvailable(), row.console);
    }
}

TEST_F(AppTest, TheFirstModeStaysAndASecondChoiceThrows) {
    EXPECT_FALSE(App::IsDevVersion() || App::IsReleaseVersion() || App::IsAdsAvailable());
    // With no mode chosen, validation settles on a release one, so a start without a choice never
    // ends up as a development build.
    App::ValidateFlags();
    EXPECT_TRUE(App::IsReleaseVersion());
    try {
        App::SetMode(App::Mode::Development);
        FAIL() << "a second mode was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "App flags is already initialized!");
    }
    // The refused mode must not have left any of its flags behind.
    EXPECT_FALSE(App::IsDevVersion());

    App::ResetForNewProcess();
    App::SetMode(App::Mode::DevelopmentNoAds);
    App::ValidateFlags();  // keeps the chosen mode
    EXPECT_FALSE(App::IsAdsAvailable());
    EXPECT_TRUE(App::IsConsoleAvailable());
}

TEST_F(AppTest, ProgressIsMissingOnlyInADevelopmentRunInTheEditor) {
    App::SetEditor(true);
    App::SetMode(App::Mode::Development);
    EXPECT_FALSE(App::IsProgressAvailable());
    // The editor flag may change after the mode is set, and the answer follows it at once.
    App::SetEditor(false);
    EXPECT_TRUE(App::IsProgressAvailable());
    App::ResetForNewProcess();
    App::SetEditor(true);
    App::SetMode(App::Mode::Production);
    EXPECT_TRUE(App::IsProgressAvailable());
    // These are constants known at compile time, so a build with other platform settings stops
    // here without running.
    static_assert(App::IsAndroid && !App::IsIOS && !App::IsChineseVersion && App::IsGlobalVersion);
}

}  // namespace
}  // namespace Game::test
