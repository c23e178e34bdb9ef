/*
 * Checks how sprites requested by views are queued: one load runs at a time, in the order asked,
 * while a few of those waiting are prefetched. The provider here records the paths and leaves each
 * request open until Answer, and the controller takes the result up on a later tick. Views reach
 * the controller through a list bound into the context, and a view left out of that list is
 * ignored. Each view's picture and spinner tell which of its requests took effect.
 */
#include "engine/scene/GameObject.h"
#include "game/foundation/assets/ResourceProvider.h"
#include "game/ui/sprites/LoadableSpritesController.h"
#include "tests/framework/core/ContextFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace Game::test::sprites {
namespace {

/// Sprites by load path, answered when the test says; a path it fails comes back empty.
struct HeldResources : ResourceProvider {
    std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path, std::type_index) override {
        order.push_back(path);
        auto request = std::make_shared<ResourceRequest>();
        // The caller and this map share one request, so Answer completes the very object the
        // loader is waiting on.
        pending[path] = request;
        return request;
    }
    void Unload(const std::shared_ptr<void>&) override {}
    // Prefetching is only noted: it opens no request, so a prefetched path cannot be answered
    // until it is really loaded.
    void Prefetch(const std::string& path, std::type_index) override { prefetched.push_back(path); }
    void Answer(const std::string& path, bool found = true) {
        // Takes the name without its folder. The lookup throws for a path that was never
        // requested, so a call to Answer also proves that the load had begun.
        auto& request = pending.at("sprites/" + path);
        if (found) request->Asset = std::make_shared<qv::Image>(2, 2, 0xffffffffu);
        // Set for a failed load too: done with no asset is how a failure looks to the loader.
        request->IsDone = true;
    }
    std::vector<std::string> order, prefetched;
    std::map<std::string, std::shared_ptr<ResourceRequest>> pending;
};

SpriteReference Portrait(const std::string& name) {
    SpriteReference reference(name);
    // The load path is the asset path without the resources folder and the extension:
    // "Assets/Resources/sprites/kiko.png" is requested as "sprites/kiko".
    reference.m_AssetPath = "Assets/Resources/sprites/" + name + ".png";
    return reference;
}

struct LoadableSpritesTest : Zelmo::testing::ContextFixture {
    void SetUp() override {
        ContextFixture::SetUp();
        ResourceProvider::Install(&resources);
        MakeContext([this](Zelmo::testing::TestContext& c) {
            c.BindInstance(views);
            c.BindController<LoadableSpritesController>();
        });
        world.Tick();
    }
    void TearDown() override {
        // The provider is installed by pointer and belongs to this fixture, so it is taken out
        // before the fixture is destroyed and the pointer goes stale.
        ResourceProvider::Install(nullptr);
        ContextFixture::TearDown();
    }
    // Picture and spinner start inactive, so whatever is active later was switched on by a
    // request. With listed false the view is built the same way but the controller is not told of
    // it.
    LoadableSpriteView& MakeView(const std::string& name, bool listed = true) {
        qv::GameObject& object = world.CreateObject(name);
        auto& image = object.CreateChild("Image").AddComponent<qv::ui::Image>();
        image.Owner().SetActive(false);
        qv::GameObject& spinner = object.CreateChild("Spinner");
        spinner.SetActive(false);
        auto& view = object.AddComponent<LoadableSpriteView>();
        view.SetParts(&image, &spinner);
        if (listed) views.AddItem(&view);
        return view;
    }
    // Being active is not enough: the picture must hold an image, so a blank one does not count as
    // shown.
    static bool Shows(const LoadableSpriteView& view) { return view.Image()->Owner().ActiveSelf() && view.Image()->GetSprite().image; }
    static bool Spins(const LoadableSpriteView& view) { return view.Spinner()->ActiveSelf(); }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) world.Tick();
    }

    HeldResources resources;
    LoadableSpriteViewsList views;
};

TEST_F(LoadableSpritesTest, LoadsOneAtATimeInRequestOrderAndALoadedSpriteSkipsTheQueue) {
    SpriteReference kiko = Portrait("kiko"), bram = Portrait("bram");
    LoadableSpriteView& first = MakeView("First");
    LoadableSpriteView& second = MakeView("Second");
    first.SetLoadableSprite(kiko);
    second.SetLoadableSprite(bram);
    Ticks(2);
    EXPECT_TRUE(Spins(first));
    EXPECT_TRUE(Spins(second)) << "a queued request spins at once";
    EXPECT_EQ(resources.order, (std::vector<std::string>{"sprites/kiko"})) << "the second load waits for the first";

    // The second path appears in the order only after this answer, which shows that the end of one
    // load starts the next.
    resources.Answer("kiko");
    Ticks(2);
    EXPECT_TRUE(Shows(first));
    EXPECT_FALSE(Spins(first));
    EXPECT_EQ(resources.order, (std::vector<std::string>{"sprites/kiko", "sprites/bram"}));

    // While bram loads, a third view asks for the loaded kiko: set at once, its spinner untouched.
    LoadableSpriteView& third = MakeView("Third");
    third.SetLoadableSprite(kiko);
    // No tick has run since the request, so a sprite already loaded is set within the call, even
    // with another load under way.
    EXPECT_TRUE(Shows(third));
    EXPECT_FALSE(Spins(third));

    resources.Answer("bram");
    Ticks(2);
    EXPECT_TRUE(Shows(second));
    EXPECT_FALSE(Spins(second));
}

TEST_F(LoadableSpritesTest, AFailedLoadLeavesNoPictureAndTheQueueMovesOnWhileAnUnlistedViewIsIgnored) {
    SpriteReference missing = Portrait("missing"), dax = Portrait("dax");
    LoadableSpriteView& broken = MakeView("Broken");
    LoadableSpriteView& next = MakeView("Next");
    LoadableSpriteView& stray = MakeView("Stray", false);
    broken.SetLoadableSprite(missing);
    next.SetLoadableSprite(dax);
    // Asks for the same sprite as the listed view, so when it arrives the list alone decides which
    // of the two shows it.
    stray.SetLoadableSprite(dax);
    Ticks(2);
    resources.Answer("missing", false);
    Ticks(2);
    EXPECT_FALSE(broken.Image()->Owner().ActiveSelf()) << "no blank picture for a sprite that failed";
    EXPECT_FALSE(Spins(broken));
    // This works only if the failed load released the queue; otherwise dax would have no open
    // request to answer.
    resources.Answer("dax");
    Ticks(2);
    EXPECT_TRUE(Shows(next));
    EXPECT_FALSE(Shows(stray));
    EXPECT_FALSE(Spins(stray));
}

TEST_F(LoadableSpritesTest, OnlyAViewsLatestRequestLands) {
    SpriteReference kiko = Portrait("kiko"), bram = Portrait("bram"), suri = Portrait("suri"), remy = Portrait("remy");
    // remy is loaded before anything asks for it.
    MakeView("Loader").SetLoadableSprite(remy);
    Ticks(1);
    resources.Answer("remy");
    Ticks(2);
    // The loaded sprite is reached through the reference, so another view given the same reference
    // can show it without a load.
    ASSERT_TRUE(remy.IsLoaded());

    // A view asks for kiko while another load runs, then for the loaded remy: remy shows at once and stays.
    LoadableSpriteView& busy = MakeView("Busy");
    LoadableSpriteView& card = MakeView("Card");
    // Takes the single loading place, so that the card's request for kiko has to wait and can be
    // replaced before its turn.
    busy.SetLoadableSprite(bram);
    card.SetLoadableSprite(kiko);
    card.SetLoadableSprite(remy);
    EXPECT_EQ(card.Image()->GetSprite().image, remy.GetInstance());
    EXPECT_FALSE(Spins(card)) << "the picture is there: no spinner for the request it replaced";
    resources.Answer("bram");
    Ticks(3);
    EXPECT_EQ(card.Image()->GetSprite().image, remy.GetInstance());
    EXPECT_EQ(resources.order.back(), "sprites/bram") << "a replaced request is not even loaded";

    // A request whose load is under way when a newer one comes lands nowhere; the newer one does.
    card.SetLoadableSprite(kiko);
    // Lets kiko's load get under way, unlike the case above, where the request was replaced while
    // still queued.
    Ticks(1);
    card.SetLoadableSprite(suri);
    resources.Answer("kiko");
    Ticks(2);
    EXPECT_EQ(card.Image()->GetSprite().image, remy.GetInstance()) << "kiko came too late";
    // The late answer for kiko must not stop the spinner, because the card is still waiting for
    // suri.
    EXPECT_TRUE(Spins(card));
    resources.Answer("suri");
    Ticks(2);
    EXPECT_EQ(card.Image()->GetSprite().image, suri.GetInstance());
    EXPECT_FALSE(Spins(card));
}

TEST_F(LoadableSpritesTest, TheNextFewWaitingArePrefetchedWhileEachIsStillLoadedInItsTurn) {
    std::vector<SpriteReference> portraits;
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) portraits.push_back(Portrait(name));
    std::vector<LoadableSpriteView*> cards;
    for (size_t i = 0; i < portraits.size(); ++i) cards.push_back(&MakeView("Card" + std::to_string(i)));
    for (size_t i = 0; i < portraits.size(); ++i) cards[i]->SetLoadableSprite(portraits[i]);
    // A request replaced before its turn is not worth reading ahead.
    cards[2]->SetLoadableSprite(portraits[6]);
    auto sprites = [](std::initializer_list<const char*> names) {
        std::vector<std::string> paths;
        for (const char* name : names) paths.push_back(std::string("sprites/") + name);
        return paths;
    };
    EXPECT_EQ(resources.order, sprites({"a"}));
    // The window holds four waiting requests. It filled while the requests came in, before c was
    // replaced, so c is in it and f and g are not.
    EXPECT_EQ(resources.prefetched, sprites({"b", "c", "d", "e"})) << "the window behind the head, as they came";

    resources.prefetched.clear();
    resources.Answer("a");
    Ticks(2);
    EXPECT_EQ(resources.order, sprites({"a", "b"})) << "the loads themselves still come one at a time";
    // With b now loading, the four still waiting are d, e, f and g. The paths d and e are handed
    // over again although they were in the first window, so a path may be prefetched more than
    // once.
    EXPECT_EQ(resources.prefetched, sprites({"d", "e", "f", "g"})) << "the window moves on, past the replaced request for c";

    for (const char* name : {"b", "d", "e", "f", "g"}) {
        resources.Answer(name);
        Ticks(2);
    }
    // Here c was prefetched but never loaded, and g was loaded once for two cards: the second
    // request found it ready.
    EXPECT_EQ(resources.order, sprites({"a", "b", "d", "e", "f", "g"}));
    EXPECT_EQ(cards[2]->Image()->GetSprite().image, portraits[6].GetInstance());
}

}  // namespace
}  // namespace Game::test::sprites
