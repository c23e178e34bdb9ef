/*
 * Tests the offer of a premium hat for a video: when it may appear, what is saved about it and
 * what accepting it changes. Each test first calls StartWith, which builds the context either with
 * the shipped feature or with a subclass that reports itself as available. Offers are then
 * provoked by events or by ApplicationResume, while the clock, the level and the hero's state are
 * moved by hand. The popup, the model's iteration and the journal show the result.
 */
#include "game/features/onetimeoffer/OneTimeOfferController.h"
#include "game/features/onetimeoffer/OneTimeOfferEvents.h"
#include "game/features/onetimeoffer/OneTimeOfferFeature.h"
#include "game/features/onetimeoffer/OneTimeOfferLayout.h"
#include "game/features/onetimeoffer/OneTimeOfferPopupController.h"
#include "game/foundation/assets/ResourceProvider.h"
#include "game/foundation/events/SkinShopEvents.h"
#include "tests/game/features/skinshop/SkinShopFixture.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gtest/gtest.h>

namespace Game::test::onetimeoffer {
namespace {

struct Pictures : ResourceProvider {
    // Returns a finished request, so the hat's picture needs no further step by the test.
    std::shared_ptr<ResourceRequest> LoadAsync(const std::string&, std::type_index) override {
        auto request = std::make_shared<ResourceRequest>();
        request->IsDone = true;
        request->Asset = std::make_shared<qv::Image>(200, 150, 0xff8040ffu);
        return request;
    }
    void Unload(const std::shared_ptr<void>&) override {}
};

struct PlainLoader : IAssetsLoader {
    qv::Routine Load(ILoadableAsset& asset) override { return asset.LoadAsync(); }
    // LoadAll owns its list; a coroutine that kept a reference instead would read a vector that is
    // gone once Load has returned.
    qv::Routine Load(std::vector<ILoadableAsset*> assets) override { return LoadAll(std::move(assets)); }
    static qv::Routine LoadAll(std::vector<ILoadableAsset*> assets) {
        for (ILoadableAsset* asset : assets) co_await asset->LoadAsync();
    }
};

/// The shipped feature with its availability switched on.
class AvailableOneTimeOffer : public OneTimeOfferFeature {
public:
    // Overriding this one answer leaves the rest of the base feature as it is, so the tests run
    // the feature's own bindings.
    bool IsAvailable() override { return true; }
};

class OfferJournal : public Zelmo::Controller {
public:
    explicit OfferJournal(Zelmo::testing::Journal& journal) : _journal(journal) {
        AddListener(OneTimeOfferEvents::OfferAccepted, {this, [this] { _journal.Add("OfferAccepted"); }});
        // The empty Callback<> ignores the event's argument, the type of skin that changed, as the
        // journal needs just the order.
        AddListener(SkinShopEvents::SkinChanged, Zelmo::Callback<>{this, [this] { _journal.Add("SkinChanged"); }});
    }

private:
    Zelmo::testing::Journal& _journal;
};

/// Five premium hats on sale (and the common ones the test owns); a day's cooldown from level 3.
struct OneTimeOfferTest : popups::PopupsFixture {
    // Called by each test and not from SetUp, since the choice of feature must be made before the
    // context is built.
    void StartWith(bool available) {
        ResourceProvider::Install(&pictures);
        // The start time and the cooldown of 86400 are both multiples of 128, the spacing of
        // floats between 2^30 and 2^31. A time of offer taken from this clock therefore survives
        // the conversion to float unchanged. Another start could shift it by up to 64 s, which
        // matters because a test below moves on by exactly one cooldown.
        environment.clock = qv::WallClock::Manual(1'800'000'000);
        settings.AvailableFromLevel = 3;
        settings.CooldownSeconds = 86400;
        skinSettings = skinshop::SettingsOf(1, 5);
        skins = std::make_unique<SkinShopModel>(*storage, skinSettings);
        // With the common hat owned, the five premium ones are what is left to offer.
        skins->SetSkinOwned(SkinType::Hat, SkinRarity::Common, 0);
        Start([this](qv::GameObject& root) { view = &BuildOneTimeOfferPopupView(*scene, &root, *sprites); },
              [this, available](Zelmo::testing::TestContext& c) {
                  c.BindInstance(settings);
                  c.BindInstance(environment);
                  c.BindInstance(*store);
                  c.BindInstance(*skins);
                  c.BindInstance<IAssetsLoader, PlainLoader>(loader);
                  c.BindController<CtaButtonController>().AsMultiply();
                  c.BindController<OfferJournal>();
                  if (available)
                      c.BindFeature<AvailableOneTimeOffer>();
                  else
                      c.BindFeature<OneTimeOfferFeature>();
              });
        // Switched off, the feature binds nothing that could be looked up. The three pointers
        // below stay null, so such a test may use the view but not offer, controller or popup.
        if (!available) return;
        auto& context = *contextObject->GetComponent<Zelmo::testing::TestContext>();
        offer = &context.GetInstance<OneTimeOfferModel>();
        // Searches by type and not by position, because the feature adds the controller among
        // others and its index is not fixed here.
        for (const auto& child : context.RootController().Children())
            if (auto* found = dynamic_cast<OneTimeOfferController*>(child.get())) controller = found;
        ASSERT_NE(controller, nullptr);
        popup = dynamic_cast<OneTimeOfferPopupController*>(dynamic_cast<Zelmo::PopupsController&>(*popups).FindPopup("OneTimeOffer"));
    }
    void TearDown() override {
        PopupsFixture::TearDown();
        ResourceProvider::Install(nullptr);
    }
    // The ticks let an offer load its picture and finish opening. Where none is due, they give a
    // wrong one the time to show itself.
    void Dispatch(const Zelmo::ZelmoEvent<>& event) {
        eventJournal->DispatchEvent(event);
        Ticks(40);
    }
    void LoadLevel(int number) {
        model->SetDebugLevel(number);
        Dispatch(LevelEvents::Loaded);
    }
    // Declines the offer, so the popup must be open. The ticks let it finish closing before the
    // test provokes another.
    void Close() {
        Tap(Button("NoThanks"));
        Ticks(40);
    }
    // Searches depth first from the view's own object and throws when no object has the name.
    qv::Component& Button(std::string_view name) {
        std::vector<qv::GameObject*> open{&view->Owner()};
        while (!open.empty()) {
            qv::GameObject* node = open.back();
            open.pop_back();
            if (node->Name() == name) return *node->GetComponent<qv::ui::RectTransform>();
            for (size_t i = 0; i < node->ChildCount(); ++i) open.push_back(&node->Child(i));
        }
        throw std::logic_error("no button " + std::string(name));
    }

    Pictures pictures;
    PlainLoader loader;
    OneTimeOfferSettings settings;
    SkinShopSettings skinSettings;
    std::unique_ptr<SkinShopModel> skins;
    OneTimeOfferPopupView* view = nullptr;
    OneTimeOfferModel* offer = nullptr;
    OneTimeOfferController* controller = nullptr;
    OneTimeOfferPopupController* popup = nullptr;
};

TEST_F(OneTimeOfferTest, SwitchedOffNothingIsBound) {
    StartWith(false);
    // Looks at the registered names themselves, since a view that stays hidden would not prove
    // that the popup was never registered.
    for (const auto& [name, create] : popupsData.RegisteredTypes()) EXPECT_NE(name, "OneTimeOffer");
    // Level 5 is above the limit of 3, so the level is not what keeps the popup away.
    LoadLevel(5);
    EXPECT_FALSE(view->IsVisible());
}

TEST_F(OneTimeOfferTest, AnOfferComesOncePerCooldownWhileTheHeroIsIdleFromItsLevel) {
    StartWith(true);
    model->SetDebugLevel(3);
    Dispatch(SkinShopEvents::SkinShopLoaded);  // the first offer is due at once
    ASSERT_TRUE(popup->IsPopupShown());
    EXPECT_EQ(offer->Iteration, 1);
    EXPECT_EQ(store->GetInt(OneTimeOfferModel::IterationKey), 1);
    Close();
    LoadLevel(4);
    EXPECT_FALSE(popup->IsPopupShown()) << "a day must pass";

    // Exactly one cooldown later the next offer is due, so the running hero is now the one thing
    // that holds it back.
    environment.clock.Advance(86400);
    model->HeroState = HeroState::Running;
    controller->ApplicationResume();
    Ticks(40);
    EXPECT_FALSE(popup->IsPopupShown()) << "not while the hero runs";
    // The refused try has used nothing up: the offer still comes once the hero is idle, and
    // Iteration goes from 1 to 2.
    model->HeroState = HeroState::Idle;
    controller->ApplicationResume();
    Ticks(40);
    EXPECT_TRUE(popup->IsPopupShown());
    EXPECT_EQ(offer->Iteration, 2);
    Close();

    // The time of the last offer is kept as a float: it reads back within 128 s.
    store->Save();
    // A second model on the same store, so what it reports after LoadState comes from saved values
    // and not from the running game.
    OneTimeOfferModel again(settings, *store, environment);
    again.LoadState();
    EXPECT_EQ(again.Iteration, 2);
    EXPECT_NEAR(static_cast<double>(again.CooldownTimeStamp), static_cast<double>(offer->CooldownTimeStamp), 128);

    // Every hat owned: no offer.
    environment.clock.Advance(86400);
    // Time, level and an idle hero would allow an offer here. With indices 0 to 4 owned there is
    // no premium hat left to give.
    for (int i = 0; i < 5; ++i) skins->SetSkinOwned(SkinType::Hat, SkinRarity::Premium, i);
    LoadLevel(6);
    EXPECT_FALSE(popup->IsPopupShown());
}

TEST_F(OneTimeOfferTest, BelowItsLevelThereIsNoOffer) {
    StartWith(true);
    // One below AvailableFromLevel; at level 3 the same event brings the offer at once. Iteration
    // must stay 0, so a chance missed for the level is not counted.
    model->SetDebugLevel(2);
    Dispatch(SkinShopEvents::SkinShopLoaded);
    EXPECT_FALSE(popup->IsPopupShown());
    EXPECT_EQ(offer->Iteration, 0);
}

TEST_F(OneTimeOfferTest, TheVideoWearsTheOfferedHat) {
    StartWith(true);
    model->SetDebugLevel(3);
    Dispatch(SkinShopEvents::SkinShopLoaded);
    ASSERT_TRUE(popup->IsPopupShown());
    ASSERT_NE(view->Sprite(), nullptr) << "the hat's picture is loaded for the popup";
    // Clears what opening the popup has written, so the list at the end holds the effects of the
    // video alone.
    journal.entries.clear();
    Tap(Button("GetVideo"));
    ASSERT_FALSE(videos.requests.empty());
    EXPECT_EQ(videos.requests.back().placement, "OneTimeOffer");
    videos.Answer(true);
    Ticks(40);
    EXPECT_FALSE(popup->IsPopupShown());
    EXPECT_TRUE(skins->HasActiveSkin(SkinType::Hat));
    // The test leaves open which of the five hats is offered, so it checks the rarity and not an
    // index.
    EXPECT_EQ(skins->GetActiveSkinData(SkinType::Hat).Rarity(), SkinRarity::Premium);
    // The order matters: the change of skin is announced before the acceptance, so a listener to
    // OfferAccepted comes after those that react to the new hat.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"SkinChanged", "OfferAccepted"}));
}

}  // namespace
}  // namespace Game::test::onetimeoffer
