/*
 * Plays the hat on the track through whole levels: it appears at the start of a run, is picked up
 * by touch, and is offered in a popup after the win. Tests drive SkinTeasingController by
 * dispatching level events in the order a game would, Loaded, Started, PreCompleted and Clear or
 * Restart, and by calling the stand's trigger directly. The controller's state, the stand, the
 * popup and the shared SkinShopModel are then compared with what that stage should leave. Loaded
 * chooses the hat and Started puts it on the stand, so a test that skips one of them sees no hat.
 */
#include "engine/physics/Collider.h"
#include "game/features/skinteasing/SkinTeasingController.h"
#include "game/features/skinteasing/SkinTeasingLayout.h"
#include "game/features/skinteasing/SkinTeasingPopupController.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/SkinShopEvents.h"
#include "game/foundation/events/SkinTeasingEvents.h"
#include "game/ui/buttons/CtaButtonController.h"
#include "tests/game/features/skinshop/HatAssets.h"
#include "tests/game/features/skinshop/SkinShopFixture.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gtest/gtest.h>

namespace Game::test::skinteasing {
namespace {

using skinshop::SettingsOf;
using State = SkinTeasingController::State;

// Loads assets by asking each one to load itself.
struct LoaderOfReferences : IAssetsLoader {
    qv::Routine Load(ILoadableAsset& asset) override { return asset.LoadAsync(); }
    qv::Routine Load(std::vector<ILoadableAsset*> assets) override { return Run(std::move(assets)); }
    // A coroutine may still be running after its caller's list is gone, so the list is taken by
    // value and lives in the coroutine's own frame. Being static, it does not depend on the loader
    // object either. The assets load one after another.
    static qv::Routine Run(std::vector<ILoadableAsset*> assets) {
        for (ILoadableAsset* a : assets) co_await a->LoadAsync();
    }
};

// Writes down the name of each hat reported as collected, so a test can count pick-ups as well as
// name them.
class PickUpJournal : public Zelmo::Controller {
public:
    explicit PickUpJournal(Zelmo::testing::Journal& journal) : _journal(journal) {
        AddListener(SkinTeasingEvents::SkinCollected, Zelmo::Callback<const SkinData*>{this, [this](const SkinData* skin) {
                        _journal.Add("Collected " + skin->Name());
                    }});
    }

private:
    Zelmo::testing::Journal& _journal;
};

/// Three hats not owned, teased from level 0; the level's hat place stands 40 m down the track.
struct SkinTeasingControllerTest : popups::PopupsFixture {
    void SetUp() override {
        PopupsFixture::SetUp();
        // The provider keeps a pointer to a member of this fixture, so TearDown has to clear it.
        ResourceProvider::Install(&assets);
        shop = SettingsOf(3, 0);
        hats = std::make_unique<SkinShopModel>(*storage, shop);
        teasing.AvailableFromLevel = 0;
        teasing.SkinScale = 2;
        teasing.HideDuration = 0.1f;
        auto& context = Start(
            [this](qv::GameObject& root) {
                // Set in the first callback and dereferenced in the second, where the same object
                // is bound.
                place = &root.CreateChild("SkinPlaceholder").AddComponent<SkinPlaceholderView>();
                place->SetTransform({1.8f, 0, 40}, qv::Quat{1, 0, 0, 0});
                views = BuildSkinTeasingViews(*scene, &root, &root, *sprites);
                auto& hero = root.CreateChild("Hero");
                hero.SetTag("Hero");
                heroCollider = &hero.AddComponent<qv::SphereCollider>(0.5f);
            },
            [this](Zelmo::testing::TestContext& c) {
                c.BindInstance(shop);
                c.BindInstance(*hats);
                c.BindInstance(teasing);
                c.BindInstance(*place);
                c.BindInstance<IAssetsLoader, LoaderOfReferences>(loader);
                c.Bind<SkinTeasingService>();
                c.BindFromHierarchy<SkinTeasingView>();
                c.BindFromHierarchy<SkinTeasingPopupView>();
                c.BindController<CtaButtonController>().AsMultiply();
                c.BindController<PickUpJournal>();
                c.BindController<SkinTeasingController>();
                c.BindController<SkinTeasingPopupController>().NonLazy();
                popupsData.RegisterPopup<SkinTeasingPopupController>("SkinTeasing");
            });
        // Binding gives back no pointer to the controller, so it is found by type among the root
        // controller's children.
        for (auto& child : context.RootController().Children())
            if (auto* found = dynamic_cast<SkinTeasingController*>(child.get())) controller = found;
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs
        // with a null controller.
        ASSERT_NE(controller, nullptr);
        popup = dynamic_cast<SkinTeasingPopupController*>(dynamic_cast<Zelmo::PopupsController&>(*popups).FindPopup("SkinTeasing"));
    }
    void TearDown() override {
        PopupsFixture::TearDown();
        ResourceProvider::Install(nullptr);
    }
    // The ticks let routines started by the event move on. Tests that wait for the popup pass 40.
    void Event(const Zelmo::ZelmoEvent<>& event, int ticks = 3) {
        eventJournal->DispatchEvent(event);
        Ticks(ticks);
    }
    /// The hero runs into the hat.
    void Touch() {
        // The trigger is called by hand instead of moving the hero, so the touch does not depend
        // on the physics step. The ticks after it leave time for the hat to shrink away over the
        // HideDuration of 0.1.
        views.Stand->OnTriggerEnter(*views.Stand->Owner().GetComponent<qv::Collider>(), *heroCollider);
        Ticks(12);
    }
    // How many times the hat has been offered, as kept in the model.
    int Teased(int index) { return hats->GetSkinData(SkinType::Hat, SkinRarity::Common, index).TeasingCounter(); }
    std::vector<std::string> Collected() {
        std::vector<std::string> out;
        for (const auto& e : journal.entries)
            if (e.starts_with("Collected")) out.push_back(e);
        return out;
    }

    skinshop::HatAssets assets;
    LoaderOfReferences loader;
    SkinShopSettings shop;
    SkinTeasingSettings teasing;
    std::unique_ptr<SkinShopModel> hats;
    SkinPlaceholderView* place = nullptr;
    SkinTeasingViews views;
    qv::Collider* heroCollider = nullptr;
    SkinTeasingController* controller = nullptr;
    SkinTeasingPopupController* popup = nullptr;
};

TEST_F(SkinTeasingControllerTest, APickedUpHatIsOfferedAfterTheWinAndTheNextLevelHasNone) {
    Event(LevelEvents::Loaded);
    ASSERT_EQ(controller->GetState(), State::Enabled);
    EXPECT_FALSE(views.Stand->Owner().ActiveSelf()) << "the stand stays empty until the run starts";
    Event(LevelEvents::Started);
    // The hat's model exists from Started on, and not merely from Loaded.
    ASSERT_NE(controller->SkinView(), nullptr);
    EXPECT_TRUE(views.Stand->Owner().ActiveSelf());
    EXPECT_EQ(controller->SkinView()->LocalScale(), qv::Vec3(2));

    Touch();
    Touch();  // a second touch of the same hat counts nothing
    EXPECT_EQ(Collected(), (std::vector<std::string>{"Collected C0"}));
    EXPECT_EQ(controller->GetState(), State::Claimed);
    EXPECT_FALSE(views.Stand->Owner().ActiveSelf()) << "shrunk away";

    Event(LevelEvents::PreCompleted, 40);
    ASSERT_TRUE(popup->IsPopupShown());
    EXPECT_EQ(popup->Skin()->Name(), "C0");
    Tap(views.Popup->GetCtaButton());  // a video
    ASSERT_FALSE(videos.requests.empty());
    EXPECT_EQ(videos.requests.back().placement, "SkinTeasing");
    videos.Answer(false);
    // A refused video leaves the hat Locked, so it can be teased again later. The offer still
    // counts, as the counter of 1 after Clear shows.
    EXPECT_EQ(hats->GetSkinData(SkinType::Hat, SkinRarity::Common, 0).State, SkinState::Locked);

    Event(LevelEvents::Clear);
    // Clear turns Claimed into Cooldown, and the next level runs without a hat. The Clear of that
    // level ends the cooldown, so the Loaded after it is Enabled again.
    EXPECT_EQ(controller->GetState(), State::Cooldown);
    EXPECT_EQ(Teased(0), 1);
    Event(LevelEvents::Loaded);
    Event(LevelEvents::Started);
    EXPECT_FALSE(views.Stand->Owner().ActiveSelf()) << "no hat the level after a pick-up";
    Event(LevelEvents::Clear);
    Event(LevelEvents::Loaded);
    EXPECT_EQ(controller->GetState(), State::Enabled);
    // The counters stand at 1, 0 and 0; the tie between C1 and C2 goes to the lower index.
    EXPECT_EQ(controller->TeasedSkin()->Name(), "C1") << "the least offered hat comes next";
}

TEST_F(SkinTeasingControllerTest, KeepingTheHatWearsItAndARestartPutsItBackOnTheTrack) {
    Event(LevelEvents::Loaded);
    Event(LevelEvents::Started);
    Touch();
    // Unlike Clear, a restart after a pick-up brings no cooldown: the state goes from Claimed back
    // to Enabled with the hat on the stand.
    Event(LevelEvents::Restart);
    EXPECT_EQ(controller->GetState(), State::Enabled);
    EXPECT_TRUE(views.Stand->Owner().ActiveSelf());
    Touch();
    // The second entry proves that the restart made the hat touchable again, since two touches
    // within one run give a single entry.
    EXPECT_EQ(Collected().size(), 2u);

    model->SetNoAdsPurchased();  // videos are paid for: the button keeps the hat at once
    Event(LevelEvents::PreCompleted, 40);
    Tap(views.Popup->GetCtaButton());
    Ticks(30);
    // The hat goes straight from Locked to Equipped, with no video answered in between.
    EXPECT_EQ(hats->GetSkinData(SkinType::Hat, SkinRarity::Common, 0).State, SkinState::Equipped);
    EXPECT_FALSE(popup->IsPopupShown());
}

TEST_F(SkinTeasingControllerTest, AHatGivenMeanwhileIsNotOfferedForAVideo) {
    Event(LevelEvents::Loaded);
    Event(LevelEvents::Started);
    Touch();
    // Done after the touch, when the hat is already Claimed. Whether it is still worth offering
    // must therefore be decided at PreCompleted and not at the pick-up.
    hats->SetActiveSkin(SkinType::Hat, SkinRarity::Common, 0);  // the gift ahead of it gave the same hat
    Event(LevelEvents::PreCompleted, 40);
    EXPECT_FALSE(popup->IsPopupShown());
    EXPECT_TRUE(popups->IsEmpty());
    EXPECT_TRUE(videos.requests.empty());
}

TEST_F(SkinTeasingControllerTest, NoHatWhereTheLevelHasNoPlaceOrNoHatIsLeft) {
    // A placeholder at the origin counts as a level without a place for a hat.
    place->SetTransform({0, 0, 0}, qv::Quat{1, 0, 0, 0});
    Event(LevelEvents::Loaded);
    EXPECT_EQ(controller->GetState(), State::Disabled);
    // The place is put back first, so the second Disabled can only come from having no hat left to
    // tease.
    place->SetTransform({1.8f, 0, 40}, qv::Quat{1, 0, 0, 0});
    for (int i = 0; i < 3; ++i) hats->SetSkinOwned(SkinType::Hat, SkinRarity::Common, i);
    Event(LevelEvents::Loaded);
    Event(LevelEvents::Started);
    EXPECT_EQ(controller->GetState(), State::Disabled);
    EXPECT_FALSE(views.Stand->Owner().ActiveSelf());
}

}  // namespace
}  // namespace Game::test::skinteasing
