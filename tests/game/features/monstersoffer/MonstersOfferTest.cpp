/*
 * Runs the monsters offer through the popup manager, with simple test versions of the portraits,
 * the loader and the unlock popup. A test unlocks monsters, loads a level and ticks; the popup may
 * then open, and is answered through its buttons and the recorded video request. What follows is
 * read from a shared journal, where the order of entries counts, and from the saved state. The
 * fixture creates the monsters service before the context starts, because the bindings dereference
 * it.
 */
#include "game/features/monstersoffer/MonstersOfferController.h"
#include "game/features/monstersoffer/MonstersOfferLayout.h"
#include "game/features/monstersoffer/MonstersOfferPopupController.h"
#include "game/foundation/assets/ResourceProvider.h"
#include "game/foundation/datatypes/MonsterTeamData.h"
#include "game/foundation/services/BaseLevelsService.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gtest/gtest.h>

namespace Game::test::monstersoffer {
namespace {

using T = MonsterType;

/// Every portrait is there a tick after it is asked for.
struct Portraits : ResourceProvider {
    // The request is already finished when it is returned, so a test need not release portraits by
    // hand.
    std::shared_ptr<ResourceRequest> LoadAsync(const std::string&, std::type_index) override {
        auto request = std::make_shared<ResourceRequest>();
        request->IsDone = true;
        request->Asset = std::make_shared<qv::Image>(4, 4, 0xff8040ffu);
        return request;
    }
    void Unload(const std::shared_ptr<void>&) override { ++unloads; }
    int unloads = 0;
};

/// Loads one asset after the other, as the game's loader does (without its overlay).
struct PlainLoader : IAssetsLoader {
    qv::Routine Load(ILoadableAsset& asset) override { return asset.LoadAsync(); }
    // Hands the list to a coroutine that takes it by value: the parameter is moved into the
    // coroutine's frame and so stays alive across suspensions, after this call has returned.
    qv::Routine Load(std::vector<ILoadableAsset*> assets) override { return LoadAll(std::move(assets)); }
    static qv::Routine LoadAll(std::vector<ILoadableAsset*> assets) {
        // Awaiting inside the loop means that a load starts after the one before has ended. The
        // routine holds bare pointers, so the assets must outlive it.
        for (ILoadableAsset* asset : assets) co_await asset->LoadAsync();
    }
};

/// Stands in for the monster unlock popup: it records each monster and closes when the test says.
class UnlockStub : public Zelmo::BasePopupController<MonsterUnlockData> {
public:
    // Borrows the offer's own view, because the base class takes one; the tests follow this popup
    // through the journal instead.
    UnlockStub(Zelmo::testing::Journal& journal, MonstersOfferPopupView& view) : BasePopupController(view), _journal(journal) {}
    // Hides first and then reports it through OnHidden with its own type, so whoever waits for the
    // popup to close can go on to the next monster.
    void Close() { HideInternal(); OnHidden.Invoke(Type()); }

protected:
    void OnPopupShown(MonsterUnlockData data) override {
        // A free Dog gives the entry "Unlock Dog free"; without IsFree the entry ends with the
        // name.
        _journal.Add(std::string("Unlock ") + std::string(qv::EnumName(data.Type)) + (data.IsFree ? " free" : ""));
    }

private:
    Zelmo::testing::Journal& _journal;
};

// Records LevelEvents::Load, not the Loaded event that the fixture sends itself. Its place in the
// journal shows whether the level is rebuilt after the last unlock.
class LoadJournal : public Zelmo::Controller {
public:
    explicit LoadJournal(Zelmo::testing::Journal& journal) : _journal(journal) {
        AddListener(LevelEvents::Load, {this, [this] { _journal.Add("Load"); }});
    }

private:
    Zelmo::testing::Journal& _journal;
};

/// Six monsters in the unlock queue; the test unlocks those the offer may give.
struct MonstersOfferTest : popups::PopupsFixture {
    void SetUp() override {
        // The base fixture supplies storage and model, so its SetUp has to run before they are
        // dereferenced below.
        PopupsFixture::SetUp();
        ResourceProvider::Install(&portraits);
        monstersSettings.FreeAmount = 3;
        monstersSettings.UnlockQueue = {T::Bat, T::Cat, T::Dog, T::Mole, T::Worm, T::Snake};
        monstersSettings.UnlockQueueLegacy = monstersSettings.UnlockQueue;
        monstersSettings.CompanionsQueue = {T::Cat};
        for (T type : monstersSettings.UnlockQueue) {
            MonsterSpriteData sprite;
            sprite.Type = type;
            sprite.LoadableSprite.m_AssetPath = "Assets/Resources/sprites/large_" + std::string(qv::EnumName(type)) + ".png";
            monstersSettings.PreviewSpritesData.push_back(sprite);
        }
        // The state is created before the service that takes it, and is declared before it too, so
        // that the service is destroyed first.
        state = std::make_unique<MonstersStateModel>(*storage);
        levels.Initialize();
        monsters = std::make_unique<MonstersService>(monstersSettings, *model, *state, levels, gym, *storage);
        Start([this](qv::GameObject& root) { view = &BuildMonstersOfferPopupView(*scene, &root, *sprites, 2); },
              [this](Zelmo::testing::TestContext& c) {
                  c.BindInstance(settings);
                  c.BindInstance(*monsters);
                  c.BindInstance<IAssetsLoader, PlainLoader>(loader);
                  c.BindFromHierarchy<MonstersOfferPopupView>();
                  c.BindController<CtaButtonController>().AsMultiply();
                  c.BindController<LoadJournal>();
                  c.BindController<MonstersOfferController>();
                  c.BindController<MonstersOfferPopupController>().NonLazy();
                  c.BindController<UnlockStub>().NonLazy();
                  // The names registered here are the keys for the FindPopup calls below, so both
                  // sides must be changed together.
                  popupsData.RegisterPopup<MonstersOfferPopupController>("MonstersOffer");
                  popupsData.RegisterPopup<UnlockStub>("MonsterUnlock");
              });
        auto& manager = dynamic_cast<Zelmo::PopupsController&>(*popups);
        popup = dynamic_cast<MonstersOfferPopupController*>(manager.FindPopup("MonstersOffer"));
        unlock = dynamic_cast<UnlockStub*>(manager.FindPopup("MonsterUnlock"));
    }
    void TearDown() override {
        // The base is torn down while the provider is still installed, so portraits released on
        // the way still reach it.
        PopupsFixture::TearDown();
        ResourceProvider::Install(nullptr);
    }
    // Sets the number before the event, so that listeners find the new level in the model when
    // Loaded arrives. The ticks leave time for the portraits to load and the popup to open.
    void LoadLevel(int number) {
        model->SetDebugLevel(number);
        eventJournal->DispatchEvent(LevelEvents::Loaded);
        Ticks(40);
    }
    void Unlock(std::initializer_list<T> types) {
        for (T type : types) monsters->UnlockMonster(type);
    }
    // Walks the tree under the view with an explicit stack, the last child's branch first, and
    // returns the first object of that name. It throws for an unknown name, so a renamed button
    // stops the test with a clear message.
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

    Portraits portraits;
    PlainLoader loader;
    MonstersServiceSettings monstersSettings;
    MonstersOfferSettings settings;
    GymLevelSettings gym;
    LevelsSettings levelsSettings;
    DefaultLevelsLoopSettings loop;
    DefaultLevelsService levels{levelsSettings, loop};
    std::unique_ptr<MonstersStateModel> state;
    std::unique_ptr<MonstersService> monsters;
    MonstersOfferPopupView* view = nullptr;
    MonstersOfferPopupController* popup = nullptr;
    UnlockStub* unlock = nullptr;
};

TEST_F(MonstersOfferTest, TheOfferComesOnTheCyclesLevelWithEnoughCandidatesOnlyOnce) {
    Unlock({T::Dog, T::Mole});
    // Two candidates are ready on each of these levels, so the level number alone holds the offer
    // back. An offer does come on 7 here and on 1 in the test below, a step of six.
    for (int level : {0, 2, 6, 8}) {
        LoadLevel(level);
        EXPECT_FALSE(view->IsVisible()) << level;
    }
    LoadLevel(7);
    ASSERT_TRUE(popup->IsPopupShown());
    journal.entries.clear();  // the video button's impression
    EXPECT_EQ(popup->OfferedTypes(), (std::vector<T>{T::Dog, T::Mole}));
    EXPECT_NE(view->MonsterSprite(0), nullptr);
    EXPECT_NE(view->MonsterSprite(1), nullptr);
    // Declined: the sprites are let go, and both stay marked (saved), so no further offer comes.
    Tap(Button("NoThanks"));
    Ticks(40);
    EXPECT_FALSE(popup->IsPopupShown());
    EXPECT_EQ(portraits.unloads, 2);
    const std::string saved = store->GetString("MonstersState", "");
    size_t marked = 0;
    // Counts the marks in the saved text. Searching on from at + 1 keeps find from returning the
    // same match again.
    for (size_t at = saved.find("\"IsOffered\":true"); at != std::string::npos; at = saved.find("\"IsOffered\":true", at + 1))
        ++marked;
    EXPECT_EQ(marked, 2u) << saved;
    // Six levels further on, so the number fits the cycle, and it is the marks on Dog and Mole
    // that leave no candidate.
    LoadLevel(13);
    EXPECT_FALSE(popup->IsPopupShown());
    // A monster owned by other means is no candidate: one new unlock and one owned make no offer.
    Unlock({T::Worm, T::Snake});
    // Snake is taken out again, which leaves Worm alone. One candidate is not enough, though 19 is
    // six after 13 and fits the cycle too.
    monsters->SetMonsterState(T::Snake, MonsterProgressState::Owned);
    LoadLevel(19);
    EXPECT_FALSE(popup->IsPopupShown());
    EXPECT_TRUE(journal.entries.empty());
}

TEST_F(MonstersOfferTest, AfterTheVideoEachMonsterIsUnlockedInTurnThenTheLevelIsRebuilt) {
    // Three candidates for an offer of two: in the queue's order Dog and Mole come first, and Worm
    // is left over.
    Unlock({T::Dog, T::Mole, T::Worm});
    LoadLevel(1);
    ASSERT_TRUE(popup->IsPopupShown());
    journal.entries.clear();  // the video button's impression
    Tap(Button("GetVideo"));
    ASSERT_FALSE(videos.requests.empty());
    EXPECT_EQ(videos.requests.back().placement, "MonstersOffer");
    // Grants the video. Dog's unlock may show at first but not Mole's, which has to wait until the
    // popup for Dog has closed.
    videos.Answer(true);
    Ticks(40);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"Unlock Dog free"}));
    unlock->Close();
    Ticks(5);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"Unlock Dog free", "Unlock Mole free"}));
    // Closing the last unlock brings the Load entry; a level rebuilt too early would put it before
    // or between the unlocks.
    unlock->Close();
    Ticks(5);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"Unlock Dog free", "Unlock Mole free", "Load"}));
    // Worm was not offered: one candidate is too few for the next cycle.
    LoadLevel(7);
    EXPECT_FALSE(popup->IsPopupShown());
}

}  // namespace
}  // namespace Game::test::monstersoffer
