/*
 * Checks how an asset reference turns its stored path into a load path, loads through the
 * installed provider and gives the asset back. The fake provider records each request and leaves
 * it open until Answer fills it in; the reference's routine then notices on a world tick.
 * Requests, unloads and error lines are counted, which shows when a reference asks again and when
 * it stays quiet. The path cases need neither provider nor world.
 */
#include "game/foundation/assets/AssetReference.h"

#include "engine/scene/World.h"

#include <gmock/gmock.h>

#include <map>
#include <vector>

namespace Game::test {
namespace {

using ::testing::ElementsAre;

/// Answers each load on the tick after it was asked, from a table of known paths.
class FakeResources : public ResourceProvider {
public:
    // The returned request is shared with the pending list, so Answer can complete it while a
    // routine holds the other pointer.
    std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path, std::type_index type) override {
        requests.push_back(path);
        auto request = std::make_shared<ResourceRequest>();
        pending.push_back({request, path, type});
        return request;
    }
    void Unload(const std::shared_ptr<void>&) override { ++unloads; }
    // An unknown path or a type other than qv::Image is still marked done, but with an empty
    // Asset: that is how a failed load is told. The asset is set before IsDone, so a finished
    // request is always complete.
    void Answer() {
        for (auto& [request, path, type] : pending) {
            if (type == typeid(qv::Image) && known.count(path)) request->Asset = std::make_shared<qv::Image>();
            request->IsDone = true;
        }
        pending.clear();
    }
    struct Pending {
        std::shared_ptr<ResourceRequest> request;
        std::string path;
        std::type_index type;
    };
    std::vector<Pending> pending;
    std::vector<std::string> requests;
    // Used as a set: only the presence of the load path counts, not the number stored with it.
    std::map<std::string, int> known;
    int unloads = 0;
};

// Sets the path directly, as loaded data would. The guid is the same for all references made here,
// so they differ only by path.
SpriteReference Sprite(std::string path) {
    SpriteReference reference("guid");
    reference.m_AssetPath = std::move(path);
    return reference;
}

struct AssetReferenceTest : ::testing::Test {
    void SetUp() override {
        ResourceProvider::Install(&resources);
        sink = qv::Log::AddSink([this](qv::LogLevel level, std::string_view line) {
            if (level == qv::LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        qv::Log::RemoveSink(sink);
        // The installed provider is a member of this fixture, so it must be taken out before the
        // fixture goes.
        ResourceProvider::ResetForNewProcess();
    }
    // Requests are answered before the world moves on, so a routine waiting on one can see the
    // answer in the same tick.
    void Tick() {
        resources.Answer();
        world.Tick();
    }
    FakeResources resources;
    qv::World world{1};
    qv::GameObject& owner = world.CreateObject("loader");
    std::vector<std::string> errors;
    int sink = 0;
};

TEST(AssetPathTest, PathsLoseTheResourcesRootAndOnlyTheFinalExtension) {
    struct Case {
        const char* stored;
        const char* loadPath;
        const char* name;
    };
    const Case cases[] = {
        {"Assets/Resources/Monsters/Frog.png", "Monsters/Frog", "Frog"},
        {"Assets/Resources/Icons.png/Star.png", "Icons.png/Star", "Star"},  // a folder holding the extension text
        {"Assets/Resources/Clips/Run.anim.fbx", "Clips/Run.anim", "Run.anim"},
        {"Assets/Resources/v1.2/Readme", "v1.2/Readme", "Readme"},           // a dot in a folder is no extension
        {"Assets/Resources/Monsters/Frog", "Monsters/Frog", "Frog"},
    };
    for (const Case& c : cases) {
        const SpriteReference reference = Sprite(c.stored);
        EXPECT_EQ(reference.GetAssetPath(), c.loadPath) << c.stored;
        EXPECT_EQ(reference.AssetName(), c.name) << c.stored;
    }
    // An empty stored path gives no load path at all, which differs from an empty string.
    EXPECT_EQ(Sprite("").GetAssetPath(), std::nullopt);
}

TEST_F(AssetReferenceTest, LoadsOnceSharesARunningRequestAndReleases) {
    // The key is the load path, without the resources root and the extension, as the provider
    // receives it.
    resources.known["Monsters/Frog"] = 1;
    SpriteReference frog = Sprite("Assets/Resources/Monsters/Frog.png");
    owner.StartRoutine(frog.LoadAsync());
    owner.StartRoutine(frog.LoadAsync());  // a second loader while the first runs
    EXPECT_FALSE(frog.IsLoaded());
    Tick();
    Tick();
    EXPECT_TRUE(frog.IsLoaded());
    // ElementsAre wants exactly one entry, so the second loader must have waited on the first
    // one's request.
    EXPECT_THAT(resources.requests, ElementsAre("Monsters/Frog"));
    EXPECT_NE(frog.GetInstance(), nullptr);

    owner.StartRoutine(frog.LoadAsync());  // loaded: ends at once, asks nothing
    EXPECT_EQ(resources.requests.size(), 1u);

    frog.Release();
    EXPECT_FALSE(frog.IsLoaded());
    // The count goes to 1 here and stays there after the second Release, so an asset is never
    // unloaded twice.
    EXPECT_EQ(resources.unloads, 1);
    frog.Release();  // nothing loaded: nothing to do
    EXPECT_EQ(resources.unloads, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AssetReferenceTest, AMissingAssetIsReportedAndStaysUnloaded) {
    SpriteReference ghost = Sprite("Assets/Resources/Monsters/Ghost.png");
    // Asking too early gives null and logs the first of the three errors expected below; the
    // failed load logs the second, and asking again afterwards the third.
    EXPECT_EQ(ghost.GetInstance(), nullptr);
    owner.StartRoutine(ghost.LoadAsync());
    Tick();
    Tick();
    EXPECT_FALSE(ghost.IsLoaded());
    EXPECT_EQ(ghost.GetInstance(), nullptr);
    EXPECT_THAT(errors, ElementsAre("Asset reference Ghost of type Sprite is not loaded.",
                                    "Failed to load asset reference: Ghost at path: Monsters/Ghost.",
                                    "Asset reference Ghost of type Sprite is not loaded."));
}

}  // namespace
}  // namespace Game::test
