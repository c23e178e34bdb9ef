/*
 * Checks the two sources of A/B values: the developer list kept in the store, and the remote
 * configuration with its defaults. ABModel is tested by writing text under its key, loading it,
 * and reading back values or the saved text. For the remote side a fake configuration goes into
 * RemoteConfigInitializer, which goes into ABTestService, whose Initialize routine waits until the
 * test calls the kept callback or enough ticks have passed. Log lines tell which way the start
 * ended, so the fixture collects them.
 */
#include "game/foundation/abtest/ABModel.h"
#include "game/foundation/abtest/ABTestService.h"

#include "StoreFixture.h"

#include "engine/scene/World.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

namespace Game::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class FakeRemoteConfig : public IRemoteConfig {
public:
    bool HasValue(std::string_view name) const override { return values.count(std::string(name)) > 0; }
    void SetDefault(std::string_view name, int value) override { defaults[std::string(name)] = value; }
    // A fetched value wins over the default. With neither present, at() throws, so a variable
    // whose default was never registered fails the test loudly.
    int GetInt(std::string_view name) const override {
        auto found = values.find(std::string(name));
        return found != values.end() ? found->second : defaults.at(std::string(name));
    }
    // The callback is only kept, so the test chooses the tick on which the configuration reports.
    // It must be registered before notify is called, because calling an empty std::function
    // throws.
    void OnInitialized(std::function<void(bool)> callback) override { notify = std::move(callback); }

    std::map<std::string, int> values, defaults;
    std::function<void(bool)> notify;
};

class ABTestTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // This sink keeps lines of every level, since the success message is looked for here and
        // not among the warnings.
        infoSink = qv::Log::AddSink([this](qv::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        // The sink captures this, so it has to be removed before the fixture is destroyed.
        qv::Log::RemoveSink(infoSink);
        StoreFixture::TearDown();
    }
    qv::World world{1};
    qv::GameObject& owner = world.CreateObject("context");
    std::vector<std::string> lines;
    int infoSink = 0;
};

TEST_F(ABTestTest, DeveloperValuesSaveInTheirFormAndReplaceTheListWhole) {
    {
        // The inner scope ends this model before the next one is made, so what follows can depend
        // only on the stored text.
        ABModel values(*storage);
        EXPECT_EQ(values.StateData.size(), 4u);
        values.UpdateState(ABVariables::InGameAds, 2);
        values.SaveState();
    }
    EXPECT_EQ(Stored("ABModel"),
              R"({"<StateData>k__BackingField":[{"Variable":0,"Value":0},{"Variable":1,"Value":2},)"
              R"({"Variable":2,"Value":0},{"Variable":3,"Value":0}]})");
    // One entry is stored where the model starts with four. After loading, only that one is left,
    // as the single line from PrintValues shows.
    Put("ABModel", R"({"<StateData>k__BackingField":[{"Variable":1,"Value":-3}]})");
    ABModel values(*storage);
    values.LoadState();
    EXPECT_EQ(values.GetValue(ABVariables::InGameAds), -3);
    EXPECT_EQ(values.GetValue(ABVariables::Language), 0);  // missing from the stored list
    values.UpdateState(ABVariables::Language, 5);           // no entry: nothing
    EXPECT_EQ(values.GetValue(ABVariables::Language), 0);
    EXPECT_EQ(values.PrintValues(), "A/B params:\nInGameAds -  -3\n");

    // Variable 9 is none of the four known ones. The load gives a warning and the model keeps its
    // four starting entries.
    Put("ABModel", R"({"<StateData>k__BackingField":[{"Variable":9,"Value":1}]})");
    ABModel fresh(*storage);
    fresh.LoadState();
    EXPECT_EQ(fresh.StateData.size(), 4u);
    EXPECT_THAT(warnings.back(), HasSubstr("Can't load T from key \"ABModel\""));
}

TEST_F(ABTestTest, RemoteValuesArriveOrTheStartGoesOnWithDefaultsAfterFiveSeconds) {
    FakeRemoteConfig config;
    // A value of 0 is there from the start and becomes 2 just before the notification. Reading 2
    // at the end shows that the early value was not kept.
    config.values["InGameAds"] = 0;
    RemoteConfigInitializer initializer(config);
    // Constructing the initializer is enough to register a default for each of the four variables.
    EXPECT_EQ(config.defaults.size(), 4u);
    ABTestService service(&initializer);
    owner.StartRoutine(service.Initialize());
    world.Tick();
    config.values["InGameAds"] = 2;
    config.values["TournamentNoCooldown"] = -3;
    config.notify(true);
    world.Tick();
    world.Tick();
    EXPECT_THAT(lines, Contains("A/B variables loaded."));
    EXPECT_EQ(service.GetIntValue(ABVariables::InGameAds), 2);
    // The fetched -3 reads as false, so a bool value is not simply "anything but zero".
    EXPECT_FALSE(service.GetBoolValue(ABVariables::TournamentNoCooldown));
    // AudioAds was never fetched, so this 0 comes from the registered default.
    EXPECT_EQ(service.GetIntValue(ABVariables::AudioAds), 0);

    // Without this the success line from the first service would still be in the list and break
    // the Not(Contains) check below.
    lines.clear();
    FakeRemoteConfig silent;
    RemoteConfigInitializer waiting(silent);
    ABTestService late(&waiting);
    auto handle = owner.StartRoutine(late.Initialize());
    silent.notify(false);  // reported, but not initialised: keeps waiting
    // At 60 ticks a second, 240 ticks make 4 seconds, short of the limit, and the 120 that follow
    // bring it to 6 seconds, past it.
    for (int tick = 0; tick < 60 * 4; ++tick) world.Tick();
    EXPECT_TRUE(handle.IsRunning());
    for (int tick = 0; tick < 60 * 2; ++tick) world.Tick();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(warnings, Contains("A/B variables loading timeout. Application started with default A/B values."));
    EXPECT_THAT(lines, Not(Contains("A/B variables loaded.")));

    // A null initializer is accepted: the routine logs that there is no SDK, and each variable
    // asked for reads as its default.
    ABTestService none(nullptr);
    owner.StartRoutine(none.Initialize());
    world.Tick();
    EXPECT_THAT(lines, Contains("SDK not found. Application started with default A/B values."));
    EXPECT_EQ(none.GetIntValue(ABVariables::InGameAds), 0);
}

}  // namespace
}  // namespace Game::test
