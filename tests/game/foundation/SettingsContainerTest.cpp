/*
 * Covers how settings records get from JSON files into a container and from there into a context.
 * Read parses the file named after the type, Add holds a default record, and BindTo offers the
 * held objects for injection. Shipped assets are read from the baked folder, while error cases
 * write their own files to a temporary one. The last test goes below the container and checks how
 * vectors and quaternions are parsed.
 */
#include "game/foundation/settings/SettingsContainer.h"

#include "game/foundation/settings/BattleSettings.h"
#include "game/foundation/settings/GameLoopSettings.h"
#include "tests/framework/core/ContextFixture.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

namespace Game::test::foundation {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;

// ReadGameSettings must get through the whole baked folder without a throw; one value is then
// compared with the authored source file, to catch a stale or altered copy.
TEST(SettingsContainerTest, EveryShippedAssetReadsFromTheBakedFolder) {
    SettingsContainer settings(fs::path(QV_ASSETS_DIR) / "settings");
    ASSERT_NO_THROW(ReadGameSettings(settings));
    EXPECT_GT(settings.Count(), 10u);
    // The copy is the authored file itself.
    const auto authored = qv::ReadRecordFile<BattleSettings>(QV_SOURCE_DIR "/content/settings/BattleSettings.json");
    EXPECT_EQ(settings.Get<BattleSettings>().PauseDelay, authored.PauseDelay);
}

class SettingsFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder;
        // leftovers under the same id are removed first.
        folder = fs::temp_directory_path() / ("qv-settings-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    // The temporary stream closes at the end of the statement, so the text is on file before the
    // next Read.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

    fs::path folder;
};

TEST_F(SettingsFolderTest, BadAssetsAreErrorsNamingFileAndField) {
    SettingsContainer settings(folder);
    EXPECT_THAT([&] { settings.Read<GameLoopSettings>(); },
                ::testing::ThrowsMessage<qv::RecordError>(HasSubstr("GameLoopSettings.json")));

    const std::pair<const char*, const char*> broken[] = {
        {R"({"WinDelay": 1, "WinDelai": 2})", "WinDelai: unknown key"},
        {R"({"FailDelay": -1})", "FailDelay: must not be negative"},
        {R"({"WinDelay": "soon"})", "WinDelay: expected a number"},
    };
    // Each round overwrites the same file and reads the same type again, which works only because
    // a failed Read leaves nothing held.
    for (auto [text, message] : broken) {
        Write("GameLoopSettings.json", text);
        EXPECT_THAT([&] { settings.Read<GameLoopSettings>(); },
                    ::testing::ThrowsMessage<qv::RecordError>(AllOf(HasSubstr("GameLoopSettings.json"), HasSubstr(message))))
            << text;
    }
    EXPECT_FALSE(settings.Has<GameLoopSettings>());
    EXPECT_THROW(settings.Get<GameLoopSettings>(), std::logic_error);
}

TEST_F(SettingsFolderTest, EachTypeIsHeldOnceAndBoundAsTheSameObject) {
    Write("GameLoopSettings.json", R"({"WinDelay": 1.5})");
    SettingsContainer settings(folder);
    // The reference is kept while another type is added and its address compared later, so held
    // records must not move.
    GameLoopSettings& loop = settings.Read<GameLoopSettings>();
    EXPECT_FLOAT_EQ(loop.WinDelay, 1.5f);
    EXPECT_FLOAT_EQ(loop.AfterInterstitialDelay, 0.1f);  // a missing key keeps the default
    EXPECT_THROW(settings.Read<GameLoopSettings>(), std::logic_error);
    BattleSettings& battle = settings.Add<BattleSettings>();
    EXPECT_THROW(settings.Add<BattleSettings>(), std::logic_error);

    // Cross-context bindings outlive a single context, so they are cleared before and after, to
    // keep other tests from seeing these.
    Zelmo::MvcContainer::ResetCrossContext();
    qv::World world{1};
    auto& context = world.CreateObject("Context").AddComponent<Zelmo::testing::TestContext>();
    // Initialisation is held back so that the settings are bound before the context starts.
    context.SetAutoInitialize(false);
    settings.BindTo(context);
    context.Initialize();
    // Addresses are compared, not values: a bound copy would miss later changes to the held
    // record.
    EXPECT_EQ(&context.GetInstance<GameLoopSettings>(), &loop);
    EXPECT_EQ(&context.GetInstance<BattleSettings>(), &battle);
    Zelmo::MvcContainer::ResetCrossContext();
}

}  // namespace
}  // namespace Game::test::foundation

namespace Game::test::foundation {

// A record with one field of each array-like type; a key missing from the JSON leaves the default
// given here.
struct PoseRecord {
    qv::Vec3 Position{0};
    qv::Quat Rotation = qv::IdentityQuat();
    qv::Vec4 Tint{1};
    QV_FIELDS(PoseRecord, Position, Rotation, Tint);
};

namespace {

TEST(SettingsRecordTest, VectorsAndQuaternionsAreArraysOfNumbers) {
    // Quaternions are written x, y, z, w. Tint is left out to show its default of 1 in all four
    // parts.
    const auto pose = qv::FromJson<PoseRecord>(qv::Json::Parse(R"({"Position": [1, 2.5, -3], "Rotation": [0, 0.7071068, 0, 0.7071068]})"));
    EXPECT_EQ(pose.Position, qv::Vec3(1, 2.5f, -3));
    EXPECT_FLOAT_EQ(pose.Rotation.y, 0.7071068f);
    EXPECT_FLOAT_EQ(pose.Rotation.w, 0.7071068f);
    EXPECT_EQ(pose.Tint, qv::Vec4(1));
    const auto again = qv::FromJson<PoseRecord>(qv::ToJson(pose));
    EXPECT_EQ(again.Position, pose.Position);
    EXPECT_EQ(again.Rotation, pose.Rotation);

    // A short array is refused rather than filled up, and a wrong element is named by its index
    // from zero: "red" is Tint[2].
    EXPECT_THAT([] { qv::FromJson<PoseRecord>(qv::Json::Parse(R"({"Position": [1, 2]})"), "pose.json"); },
                ::testing::ThrowsMessage<qv::RecordError>(HasSubstr("Position: expected 3 numbers, found 2")));
    EXPECT_THAT([] { qv::FromJson<PoseRecord>(qv::Json::Parse(R"({"Tint": [1, 1, "red", 1]})"), "pose.json"); },
                ::testing::ThrowsMessage<qv::RecordError>(HasSubstr("Tint[2]: expected a number")));
}

}  // namespace
}  // namespace Game::test::foundation
