#include "framework/popups/BasePopupController.h"
#include "framework/popups/PopupsEvents.h"
#include "game/features/characters/CharactersController.h"
#include "game/foundation/assets/ResourceProvider.h"
#include "game/foundation/events/CharactersEvents.h"
#include "tests/game/gameplay/hero/HeroFixture.h"
#include "tests/game/gameplay/hero/TestBody.h"

#include <gtest/gtest.h>

namespace Game::test::characters {
using namespace Game::test::hero;
namespace {

/// Character bodies by load path: an animator and the five hair meshes; every build is counted.
struct FakeResources : ResourceProvider {
    std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path, std::type_index) override {
        auto request = std::make_shared<ResourceRequest>();
        // The request is finished from the start, so no file is read and a body depends only on
        // ticks.
        request->IsDone = true;
        auto body = std::make_shared<Zelmo::Template<qv::GameObject>>();
        body->Name = path;
        body->Build = [this, path](qv::Scene& scene, qv::GameObject* parent) -> qv::GameObject& {
            // Counts builds rather than loads, which is what shows whether a worn body is used
            // again or copied.
            ++builds[path];
            qv::GameObject& root = scene.CreateObject(path, parent);
            AddTestAnimator(root);
            // The view finds its hair meshes by these names: the Headphones style, for one, shows
            // Hair_Headphones.
            for (const char* hair : {"Hair_Cropped", "Hair_Full", "Hair_Headphones", "Hair_Hidden", "Hair_Sleek"}) root.CreateChild(hair);
            return root;
        };
        request->Asset = body;
        return request;
    }
    void Unload(const std::shared_ptr<void>&) override {}
    std::map<std::string, int> builds;
};

struct LoaderOfReferences : IAssetsLoader {
    qv::Routine Load(ILoadableAsset& asset) override { return asset.LoadAsync(); }
    qv::Routine Load(std::vector<ILoadableAsset*> assets) override { return Run(std::move(assets)); }
    // The list is taken by value so that it lives in the coroutine's own frame; a reference could
    // outlive the caller's vector while the routine waits.
    static qv::Routine Run(std::vector<ILoadableAsset*> assets) {
        for (ILoadableAsset* a : assets) co_await a->LoadAsync();
    }
};

struct Popups : Zelmo::IPopupsManager {
    void Clear() override {}
    void ShowPopup(const std::string& type, std::any) override { shown.push_back(type); }
    void ShowPopupAdditive(const std::string& type, std::any) override { shown.push_back(type); }
    // Reports that nothing is open even after a popup was asked for, since requests are only
    // written down.
    bool IsEmpty() const override { return true; }
    std::vector<std::string> shown;
};

struct CountingProvider : ICharacterSkinProvider {
    void Initialize() override { ++initialized; }
    bool HasAvailableSkins(const std::string&) const override { return false; }
    SpriteReference* GetLoadableSprite(const std::string&) override { return nullptr; }
    std::shared_ptr<qv::Image> GetSkinSprite(const std::string&) override { return nullptr; }
    void ClaimSkin(const std::string&) override {}
    int initialized = 0;
};

class IntroPopup : public Zelmo::BasePopupController<> {
protected:
    void OnPopupShown() override {}
};

/// Journals what the hero shows when each CharacterSet arrives.
class SetRecorder : public Zelmo::Controller {
public:
    SetRecorder(Journal& journal, HeroView& hero) : _journal(journal), _hero(hero) {
        AddListener(CharactersEvents::CharacterSet, Zelmo::Callback<qv::GameObject*>{this, [this](qv::GameObject* hat) {
                        // Reads the hero at the moment the event arrives. If the event came before
                        // the hero took the body, the entry would say "none" or name the former
                        // body.
                        qv::Animator* a = _hero.AnimationPlayer();
                        _journal.push_back("Set " + (a ? a->Owner().Name() : std::string("none")) + (hat ? " hat" : ""));
                    }});
    }

private:
    Journal& _journal;
    HeroView& _hero;
};

class CharactersControllerTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        ResourceProvider::Install(&resources);
        // The order fixes the indexes used by the tests: 0 is Kiko, 1 is Bram, 2 is Dax.
        for (const char* name : {"Kiko", "Bram", "Dax"}) {
            CharacterSkinData data;
            data._name = name;
            // The resources are asked for by a shorter path: this one becomes
            // "models/characters/Kiko", without the leading folders and the ending, which is the
            // key Builds() uses.
            data.TemplateReference.m_AssetPath = std::string("Assets/Resources/models/characters/") + name + ".glb";
            characters.Skins.push_back(data);
        }
        charactersModel = std::make_unique<CharactersModel>(characters, *storage);
    }
    void TearDown() override {
        // The provider is installed globally but belongs to this fixture, so it is taken out
        // before the fixture's members are destroyed.
        ResourceProvider::Install(nullptr);
        HeroFixture::TearDown();
    }
    void Start(bool withIntroPopup) {
        // The registration alone decides whether the first level offers an introduction, so it is
        // made before the context.
        if (withIntroPopup) registry.RegisterPopup<IntroPopup>(CharactersController::kIntroPopup);
        MakeContext([this](Zelmo::ContextBase& c) {
            c.BindInstance(*charactersModel);
            c.BindInstance(characters);
            c.BindInstance<Zelmo::IPopupsManager, Popups>(popups);
            c.BindInstance(registry);
            c.BindInstance<IAssetsLoader, LoaderOfReferences>(loader);
            c.BindInstance<ICharacterSkinProvider, CountingProvider>(provider);
            c.BindController<SetRecorder>();
            c.BindController<CharactersController>();
        });
        Ticks(1);
        controller = Find<CharactersController>();
        ASSERT_NE(controller, nullptr);
    }
    /// Wears `index` and lets the body load.
    void Wear(int index) {
        charactersModel->SetActiveSkinIndex(index);
        Ticks(3);
    }
    // A body never built has no entry yet, and the lookup then gives 0.
    int Builds(const char* name) { return resources.builds["models/characters/" + std::string(name)]; }

    FakeResources resources;
    CharactersSettings characters;
    std::unique_ptr<CharactersModel> charactersModel;
    Popups popups;
    Zelmo::PopupsControllerData registry;
    LoaderOfReferences loader;
    CountingProvider provider;
    CharactersController* controller = nullptr;
};

TEST_F(CharactersControllerTest, AnIndexBeyondTheListWearsTheLastAndAWornBodyIsReused) {
    // Index 5 is saved but only three characters exist, so the last, index 2, is worn.
    store->SetString(CharactersModel::kKey, R"({"_skins":[],"ActiveSkinIndex":5})");
    Start(false);
    Dispatch(GameEvents::PlayerStateLoaded);
    Ticks(3);
    EXPECT_EQ(charactersModel->ActiveSkinIndex(), 2);
    ASSERT_NE(controller->ActiveCharacter(), nullptr);
    EXPECT_EQ(Builds("Dax"), 1);
    EXPECT_EQ(provider.initialized, 1) << "no introduction past level 0";

    Wear(0);
    Wear(2);
    EXPECT_EQ(Builds("Dax"), 1) << "no second copy";
    EXPECT_EQ(Builds("Kiko"), 1);
    // Bodies are kept by character index; the worn one is active and the one put away is only
    // switched off.
    EXPECT_TRUE(controller->CreatedCharacters()[2].Get()->Owner().ActiveSelf());
    EXPECT_FALSE(controller->CreatedCharacters()[0].Get()->Owner().ActiveSelf());
    EXPECT_EQ(journal, (Journal{"Set models/characters/Dax hat", "Set models/characters/Kiko hat", "Set models/characters/Dax hat"}))
        << "one CharacterSet a switch, after the hero took the body";
}

TEST_F(CharactersControllerTest, TheHairStyleIsKeptAcrossBodiesAndFootstepsComeFromTheWornOneOnly) {
    model->SetDebugLevel(3);
    Start(false);
    // The style arrives before there is a body to show it, so the controller has to remember it
    // for the first one and for each later one.
    Dispatch(CharactersEvents::HairStyleChanged, SkinHairStyle::Headphones);
    Dispatch(GameEvents::PlayerStateLoaded);
    Ticks(3);
    CharacterView* kiko = controller->ActiveCharacter();
    ASSERT_NE(kiko, nullptr);
    ASSERT_NE(kiko->ActiveHair(), nullptr);
    EXPECT_EQ(kiko->ActiveHair()->Name(), "Hair_Headphones");
    // Counting the visible meshes catches a former style that was left on beside the new one.
    int shown = 0;
    for (const auto& hair : kiko->Hair()) shown += hair.HairObject.Get()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);

    Wear(1);
    CharacterView* bram = controller->ActiveCharacter();
    EXPECT_EQ(bram->ActiveHair()->Name(), "Hair_Headphones");
    journal.clear();
    // Kiko's body still exists after the switch, so its footsteps have to be kept from the hero
    // while Bram is worn.
    kiko->OnFootstep();
    EXPECT_EQ(Count("Footstep"), 0);
    bram->OnFootstep();
    EXPECT_EQ(Count("Footstep"), 1);
}

TEST_F(CharactersControllerTest, TheFirstLevelOffersEveryCharacterAndItsCloseLocksAndSavesAtOnce) {
    Start(true);
    Dispatch(GameEvents::PlayerStateLoaded);
    Ticks(3);
    EXPECT_EQ(provider.initialized, 0) << "the prize lists wait for the introduction";
    Dispatch(LevelEvents::Loaded);
    EXPECT_EQ(popups.shown, (std::vector<std::string>{"CharactersIntro"}));
    // Every character is unlocked for the time of the introduction, so that the player can try
    // them all.
    EXPECT_TRUE(charactersModel->IsSkinUnlocked(1));
    EXPECT_TRUE(charactersModel->IsSkinUnlocked(2));

    Wear(1);
    Dispatch(Zelmo::PopupsEvents::Hidden, std::string("Settings"));
    EXPECT_TRUE(charactersModel->IsSkinUnlocked(2)) << "another popup's close changes nothing";
    Dispatch(Zelmo::PopupsEvents::Hidden, std::string("CharactersIntro"));
    // Only the character worn at the close, index 1, stays unlocked; even index 0, the first in
    // the list, is locked again.
    EXPECT_FALSE(charactersModel->IsSkinUnlocked(0));
    EXPECT_FALSE(charactersModel->IsSkinUnlocked(2));
    EXPECT_EQ(provider.initialized, 1);
    // A second model on the same storage sees only what was written, not what the first one holds
    // in memory.
    CharactersModel saved(characters, *storage);
    saved.LoadState();
    EXPECT_FALSE(saved.IsSkinUnlocked(0)) << "the relock is stored at once";
    EXPECT_TRUE(saved.IsSkinUnlocked(1));
    EXPECT_FALSE(saved.IsSkinUnlocked(2));

    Dispatch(LevelEvents::Loaded);  // level 0 again, after a fail
    // The introduction comes up a second time and unlocks all characters again, although the first
    // close had locked them.
    EXPECT_EQ(popups.shown.size(), 2u);
    EXPECT_TRUE(charactersModel->IsSkinUnlocked(2));
}

TEST_F(CharactersControllerTest, WithoutAnIntroductionPopupTheFirstLevelOpensNothing) {
    Start(false);
    Dispatch(GameEvents::PlayerStateLoaded);
    Dispatch(LevelEvents::Loaded);
    EXPECT_TRUE(popups.shown.empty());
    EXPECT_FALSE(charactersModel->IsSkinUnlocked(1));
    // With no introduction to wait for, the provider is initialized even at level 0.
    EXPECT_EQ(provider.initialized, 1);
}

}  // namespace
}  // namespace Game::test::characters
