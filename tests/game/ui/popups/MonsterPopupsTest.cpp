/*
 * Runs the monster preview on the win screen, the unlock popup and the collection popup with their
 * real controllers and a real monsters service. Loading and models are faked: pictures arrive when
 * a test answers the requests, and models are bare objects. SetUp fills the settings and creates
 * the service, then Start builds the views and binds and registers the popups by name. Tests drive
 * the flow with game events, popup calls and taps, and must answer pictures and tick before a view
 * that waits on them can show. The popups share one queue.
 */
#include "engine/render/MaterialProperties.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayer.h"
#include "game/foundation/assets/IAssetsLoader.h"
#include "game/foundation/assets/ResourceProvider.h"
#include "game/foundation/services/BaseLevelsService.h"
#include "game/foundation/services/MonstersService.h"
#include "game/gameplay/monsters/MonsterEvolutionView.h"
#include "game/ui/popups/MonsterPreviewController.h"
#include "game/ui/popups/MonsterPreviewLayout.h"
#include "game/ui/popups/MonsterUnlockPopupController.h"
#include "game/ui/popups/MonstersPopupController.h"
#include "game/ui/popups/MonstersPopupLayout.h"
#include "game/ui/sprites/LoadableSpritesController.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace Game::test::popups {
namespace {

using T = MonsterType;

/// Pictures by load path, answered when the test says.
struct HeldPictures : ResourceProvider {
    std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path, std::type_index) override {
        // order keeps every path asked for, repeats included, while pending holds the latest
        // request for each path, and that one is what AnswerAll completes.
        order.push_back(path);
        auto request = std::make_shared<ResourceRequest>();
        pending[path] = request;
        return request;
    }
    void Unload(const std::shared_ptr<void>&) override { ++unloads; }
    /// Answers every request made so far.
    void AnswerAll() {
        for (auto& [path, request] : pending)
            if (!request->IsDone) {
                // Asset is set before IsDone, so whoever finds the request done also finds the
                // picture. Requests answered earlier are skipped and keep the picture they have.
                request->Asset = std::make_shared<qv::Image>(2, 2, 0xffffffffu);
                request->IsDone = true;
            }
    }
    std::vector<std::string> order;
    std::map<std::string, std::shared_ptr<ResourceRequest>> pending;
    int unloads = 0;
};

/// Loads what it is given, one after another, with no overlay.
struct PlainLoader : IAssetsLoader {
    qv::Routine Load(ILoadableAsset& asset) override { co_await asset.LoadAsync(); }
    // The list is taken by value because a coroutine keeps its own copy of such a parameter; a
    // reference could dangle once the caller moves on while a load is suspended.
    qv::Routine Load(std::vector<ILoadableAsset*> assets) override {
        for (ILoadableAsset* asset : assets) co_await asset->LoadAsync();
    }
};

/// A model's asset that loads at once and counts its releases.
struct CountedAsset : ILoadableAsset {
    qv::Routine LoadAsync() override { return Run(this); }
    static qv::Routine Run(CountedAsset* self) {
        self->loaded = true;
        co_return;
    }
    bool IsLoaded() const override { return loaded; }
    void Release() override { loaded = false; }
    bool loaded = false;
};

/// Bare models, one object each, all of one asset; `broken` makes every model fail.
struct BareModels : IMonsterPreviewModels {
    // Every monster type gets the same asset, so its loaded flag tells whether model assets are
    // held at the moment, whichever monster is shown.
    std::vector<ILoadableAsset*> GetLoadableAssets(MonsterType) override { return {&asset}; }
    MonsterEvolutionView& CreatePreviewModel(MonsterType type, MonsterSize size, qv::GameObject& parent) override {
        // Throws before the child object is created or counted, so a failed attempt leaves nothing
        // under the parent and made stays as it was.
        if (broken) throw std::invalid_argument("no model");
        // The name records type and size, such as Mole_Large, so a test can tell which model
        // stands at which place.
        auto& object = parent.CreateChild(std::string(qv::EnumName(type)) + "_" + std::string(qv::EnumName(size)));
        ++made;
        return object.AddComponent<MonsterEvolutionView>(MonsterEvolutionView::Parts{});
    }
    bool broken = false;
    int made = 0;
    CountedAsset asset;
};

/// A popup that stays open until the test closes it, in the win popup's place in the queue.
class HeldPopupView : public qv::Component {};
// Shows its view when its turn comes and does not close itself, so a test controls how long the
// popups behind it wait.
class HeldPopup : public Zelmo::BasePopupController<> {
public:
    explicit HeldPopup(HeldPopupView& view) : BasePopupController(view) {}
    void Close() { HidePopup(); }

protected:
    void OnPopupShown() override { PopupView()->Owner().SetActive(true); }
};

// Makes one picture entry per type: Dog with size Small gets the path
// Assets/Resources/sprites/Dog_Small.png, which the provider is later asked for as
// sprites/Dog_Small.
std::vector<MonsterSpriteData> Pictures(const std::vector<T>& types, const std::string& size) {
    std::vector<MonsterSpriteData> list;
    for (T type : types) {
        MonsterSpriteData data;
        data.Type = type;
        data.LoadableSprite = SpriteReference(std::string(qv::EnumName(type)) + size);
        data.LoadableSprite.m_AssetPath = "Assets/Resources/sprites/" + std::string(qv::EnumName(type)) + "_" + size + ".png";
        list.push_back(std::move(data));
    }
    return list;
}

struct MonsterPopupsTest : PopupsFixture {
    void SetUp() override {
        PopupsFixture::SetUp();
        // Installed before Start, so a picture request made by the controllers already lands in
        // the held provider.
        ResourceProvider::Install(&pictures);
        const std::vector<T> queue = {T::Cat, T::Dog, T::Bird, T::Bat, T::Mole, T::Worm, T::Snake, T::Spider,
                                      T::Plant, T::Hermit, T::Flower, T::Cactus, T::Rabbit, T::Bumble, T::Mushroom};
        // With three free monsters, Cat, Dog and Bird come first and Bat is the first one to be
        // won, which is why the win tests follow Bat's progress.
        servicesSettings.FreeAmount = 3;
        servicesSettings.UnlockQueue = queue;
        servicesSettings.UnlockQueueLegacy = queue;
        servicesSettings.CompanionsQueue = {T::Cat};
        // A win adds 0.3 to Bat, so a start at 0.75 or 0.9 passes 1 in a single win.
        servicesSettings.UnlockSteps = {{T::Bat, 0.3f}};
        servicesSettings.SmallSpritesData = Pictures(queue, "Small");
        servicesSettings.MediumSpritesData = Pictures(queue, "Medium");
        servicesSettings.PreviewSpritesData = Pictures(queue, "Large");
        // The state and the levels must be ready before the service, whose constructor takes both.
        state = std::make_unique<MonstersStateModel>(*storage);
        levels.Initialize();
        monsters = std::make_unique<MonstersService>(servicesSettings, *model, *state, levels, gym, *storage);
        for (T type : queue) {
            MonsterSettingsData data;
            data.Type = type;
            data.PreviewData3D.LeftTransform.Position = {-0.8f, 0, 0};
            data.PreviewData3D.RightTransform.Position = {0.8f, 0, 0};
            // The centre model ends at 1.2 * 0.5 = 0.6, the place's own scale times the common
            // one. The offset lowers it by half a unit.
            data.PreviewData3D.CenterTransform.Scale = 1.2f;
            data.PreviewData3D.Scale = 0.5f;
            data.PreviewData3D.Offset = {0, -0.5f, 0};
            monstersSettings._data.push_back(data);
        }
        monstersSettings.Initialize();
        previewSettings.TweenDelay = 0.1f;
        previewSettings.TweenDuration = 0.2f;
        unlockSettings.RaysSpeedA = 30;
        unlockSettings.RaysSpeedB = -20;
        collectionSettings.ButtonPrefab.Name = "MonstersPopupItem";
        collectionSettings.ButtonPrefab.Build = &BuildMonstersPopupItem;
        collectionSettings.ScrollDuration = 0.3f;
        collectionSettings.ScrollOffsetY = 120;

        Start(
            [this](qv::GameObject& root) {
                auto& canvas = root.AddComponent<qv::ui::Canvas>();
                canvas.SetLayer(qv::ui::UiLayer::Popup(0));
                root.AddComponent<qv::ui::RectTransform>().Stretch();
                preview = &BuildMonsterPreviewView(root, *sprites, {0, 0});
                collection = &BuildMonstersPopupView(*scene, &root, *sprites);
                unlock = &BuildMonsterUnlockPopupView(*scene, &root, *sprites);
                auto& held = root.CreateChild("Held");
                held.SetActive(false);
                held.AddComponent<HeldPopupView>();
            },
            [this](Zelmo::testing::TestContext& c) {
                c.BindInstance(*monsters);
                c.BindInstance(previewSettings);
                c.BindInstance(unlockSettings);
                c.BindInstance(collectionSettings);
                c.BindInstance(views);
                c.BindInstance<IAssetsLoader, PlainLoader>(loader);
                c.BindInstance<IMonsterPreviewModels, BareModels>(models);
                c.BindInstance(monstersSettings);
                c.BindFromHierarchy<MonsterPreviewView>();
                c.BindFromHierarchy<MonstersPopupView>();
                c.BindFromHierarchy<MonsterUnlockPopupView>();
                c.BindFromHierarchy<HeldPopupView>();
                c.Bind<CtaButtonController>().AsMultiply();
                c.BindController<LoadableSpritesController>();
                c.BindController<MonsterPreviewController>();
                // Each popup is bound first and then registered; the registered name is what
                // ShowPopup and FindPopup use later.
                auto& registry = c.GetInstance<Zelmo::PopupsControllerData>();
                c.BindController<HeldPopup>().NonLazy();
                registry.RegisterPopup<HeldPopup>("Win");
                c.BindController<MonstersPopupController>().NonLazy();
                registry.RegisterPopup<MonstersPopupController>("Monsters");
                c.BindController<MonsterUnlockPopupController>().NonLazy();
                registry.RegisterPopup<MonsterUnlockPopupController>("MonsterUnlock");
            });
        auto& manager = dynamic_cast<Zelmo::PopupsController&>(*popups);
        win = dynamic_cast<HeldPopup*>(manager.FindPopup("Win"));
        collectionController = dynamic_cast<MonstersPopupController*>(manager.FindPopup("Monsters"));
        unlockController = dynamic_cast<MonsterUnlockPopupController*>(manager.FindPopup("MonsterUnlock"));
        model->LevelType = LevelType::Regular;
    }
    void TearDown() override {
        // pictures is a member of this fixture, so the provider must be uninstalled before the
        // fixture is destroyed, or a dangling pointer would stay installed.
        ResourceProvider::Install(nullptr);
        PopupsFixture::TearDown();
    }
    /// The final kick, its picture loaded, then the win popup shown: what the game loop does.
    void WinWithPicture() {
        // The kick makes the preview ask for its picture. The panel shows on a win only if that
        // picture has arrived, so the answer and the ticks must come before ShowWin.
        Dispatch(GameEvents::BossBeaten);
        Ticks(1);
        pictures.AnswerAll();
        Ticks(2);
        ShowWin();
    }
    /// Answers every picture asked for, tick by tick, until nobody asks for more.
    void AnswerPictures() {
        // Pictures load one at a time, so an answer can lead to a new request on the next tick.
        // Six rounds cover the three sizes the unlock popup waits for.
        for (int i = 0; i < 6; ++i) {
            pictures.AnswerAll();
            Ticks(1);
        }
    }
    void ShowWin() {
        popups->ShowPopup("Win");
        Dispatch(GameEvents::WinPopupShown);
    }
    void CloseWin() {
        // The preview hears of the hiding while the win popup still holds the queue; Close then
        // lets the next popup in.
        Dispatch(GameEvents::WinPopupHidden);
        win->Close();
    }
    void Dispatch(const Zelmo::ZelmoEvent<>& event) { eventJournal->DispatchEvent(event); }
    std::string PercentText() const {
        return preview->Owner().Find("Percent")->GetComponent<qv::ui::Text>()->GetText();
    }
    bool IsShown(const std::string& name) const {
        auto* popup = dynamic_cast<Zelmo::PopupsController&>(*popups).FindPopup(name);
        return popup && popup->IsPopupShown();
    }
    /// The monsters state as the next start reads it.
    MonsterProgressState SavedState(T type) {
        // A fresh model on the same storage sees only what was written there, which tells saved
        // state from state held in memory. A type with no entry makes at() throw
        // std::out_of_range.
        MonstersStateModel saved(*storage);
        saved.Initialize(servicesSettings.UnlockQueue, servicesSettings.FreeAmount);
        saved.LoadState();
        return saved.ProgressDataByType().at(type)->State;
    }
    qv::GameObject& UnlockPart(const std::string& path) const { return *unlock->Owner().Find("SafeArea/Fit/Content/" + path); }

    HeldPictures pictures;
    PlainLoader loader;
    BareModels models;
    MonstersSettings monstersSettings;
    MonstersServiceSettings servicesSettings;
    GymLevelSettings gym;
    LevelsSettings levelsSettings;
    DefaultLevelsLoopSettings loop;
    // Members are built in the order they are declared, so levelsSettings and loop must stay above
    // levels, which takes both.
    DefaultLevelsService levels{levelsSettings, loop};
    std::unique_ptr<MonstersStateModel> state;
    std::unique_ptr<MonstersService> monsters;
    MonsterPreviewSettings previewSettings;
    MonsterUnlockPopupSettings unlockSettings;
    MonstersPopupSettings collectionSettings;
    LoadableSpriteViewsList views;
    MonsterPreviewView* preview = nullptr;
    MonstersPopupView* collection = nullptr;
    MonsterUnlockPopupView* unlock = nullptr;
    HeldPopup* win = nullptr;
    MonstersPopupController* collectionController = nullptr;
    MonsterUnlockPopupController* unlockController = nullptr;
};

TEST_F(MonsterPopupsTest, AWinPastTheLastStepCountsToAHundredAndTheUnlockWaitsBehindTheWin) {
    // One win adds the 0.3 step: 0.75 + 0.3 = 1.05, just past the end.
    monsters->SetMonsterUnlockProgress(T::Bat, 0.75f);
    WinWithPicture();
    EXPECT_TRUE(preview->Owner().ActiveSelf());
    EXPECT_EQ(PercentText(), "75%") << "the count starts from the old progress";
    Ticks(40);
    EXPECT_EQ(PercentText(), "100%") << "clamped, though the progress passed 1";
    EXPECT_NEAR(preview->Fill(), 1.05f, 1e-5f) << "the fill takes the value as it is";
    EXPECT_FALSE(IsShown("MonsterUnlock")) << "it waits for the win popup";
    EXPECT_FALSE(popups->IsEmpty());

    CloseWin();
    // The popup may be active in the queue but not yet visible, because its own pictures have not
    // been answered; either state shows that its turn has come.
    EXPECT_TRUE(IsShown("MonsterUnlock") || unlockController->State() == Zelmo::PopupState::Active);
    EXPECT_EQ(unlockController->ShownType(), T::Bat);
    EXPECT_FALSE(preview->HasSprite()) << "the picture of a monster at 100% is dropped when the win closes";
    EXPECT_EQ(pictures.unloads, 1) << "and released";
}

TEST_F(MonsterPopupsTest, NoPanelAndNoProgressWhereThePreviewDoesNotApply) {
    struct Case {
        const char* name;
        LevelType type;
        bool pictureLoaded;
        bool everyoneWon;
    };
    // The case that owns every monster comes last, since the states it sets are not undone and
    // would spoil a case after it.
    for (const Case& c : {Case{"bonus", LevelType::Bonus, true, false}, Case{"gym", LevelType::Gym, true, false},
                          Case{"picture still loading", LevelType::Regular, false, false},
                          Case{"nobody left to win", LevelType::Regular, true, true}}) {
        SCOPED_TRACE(c.name);
        for (T type : servicesSettings.UnlockQueue)
            monsters->SetMonsterState(type, c.everyoneWon ? MonsterProgressState::Owned : monsters->GetMonsterState(type));
        monsters->SetMonsterUnlockProgress(T::Bat, 0.2f);
        model->LevelType = c.type;
        // Switched on by hand, so that finding it off later proves the controller hid it.
        preview->Owner().SetActive(true);
        Dispatch(GameEvents::BossBeaten);
        Ticks(1);
        if (c.pictureLoaded) pictures.AnswerAll();
        Ticks(2);
        ShowWin();
        EXPECT_FALSE(preview->Owner().ActiveSelf());
        EXPECT_FLOAT_EQ(monsters->GetMonsterUnlockProgress(T::Bat), 0.2f);
        CloseWin();
        // Finishes the request left open by the still-loading case before the next case begins.
        pictures.AnswerAll();
        Ticks(2);
    }
}

TEST_F(MonsterPopupsTest, AMonsterChosenAgainAfterItsPictureWasDroppedShowsItsPicture) {
    // Reaching 100%, then a restart clears the queued unlock popup: the monster stays locked.
    monsters->SetMonsterUnlockProgress(T::Bat, 0.9f);
    // Here 0.9 + 0.3 = 1.2, so this win reaches 100% and queues the unlock popup that Clear then
    // removes.
    WinWithPicture();
    popups->Clear();
    // Clear has already emptied the queue, so the win's end is announced by the event alone,
    // without Close.
    Dispatch(GameEvents::WinPopupHidden);
    EXPECT_FALSE(preview->HasSprite());

    // Bat is still locked and is picked again, now with no picture left from before, so it must be
    // loaded anew.
    WinWithPicture();
    EXPECT_TRUE(preview->Owner().ActiveSelf());
    EXPECT_TRUE(preview->HasSprite()) << "the panel must not keep the empty picture it was left with";
}

TEST_F(MonsterPopupsTest, TheUnlockPopupShowsOnceItsPicturesAreThereAndAClosedOneStartsClean) {
    popups->ShowPopup("MonsterUnlock", MonsterUnlockData{T::Bat, false});
    Ticks(2);
    EXPECT_FALSE(unlock->Owner().ActiveSelf()) << "nothing to show before the pictures";
    // Cleared while the pictures are still on their way, so the late answers must find nobody
    // waiting to show them.
    popups->Clear();
    AnswerPictures();
    EXPECT_FALSE(unlock->Owner().ActiveSelf()) << "closed before its pictures came: never shown";

    popups->ShowPopup("MonsterUnlock", MonsterUnlockData{T::Mole, false});
    AnswerPictures();
    EXPECT_TRUE(unlock->Owner().ActiveSelf());
    EXPECT_EQ(unlockController->ShownType(), T::Mole);
    // Three models for one showing, one for each place; had Bat's cancelled showing made its own,
    // the count would be 6.
    EXPECT_EQ(models.made, 3) << "only the showing that got its assets made models";
    EXPECT_TRUE(models.asset.IsLoaded());
    ASSERT_NE(unlockController->CenterMonster(), nullptr);
    EXPECT_EQ(unlockController->LeftMonster()->Owner().Name(), "Mole_Small");
    EXPECT_EQ(unlockController->CenterMonster()->Owner().Name(), "Mole_Large");
    EXPECT_EQ(unlockController->RightMonster()->Owner().Name(), "Mole_Medium");
    Ticks(1);
    // Placed from the preview data, turned to face the player.
    EXPECT_NEAR(unlockController->LeftMonster()->Owner().LocalPosition().x, -0.8f, 1e-5f);
    EXPECT_NEAR(unlockController->CenterMonster()->Owner().LocalPosition().y, -0.5f, 1e-5f);
    EXPECT_NEAR(unlockController->CenterMonster()->Owner().LocalScale().x, 0.6f, 1e-5f);
    // A half turn about the vertical axis has a quaternion y of 1 or -1. Both signs are the same
    // rotation, hence fabs.
    EXPECT_NEAR(std::fabs(unlockController->CenterMonster()->Owner().LocalRotation().y), 1, 1e-5f);
    for (const char* part : {"Preview/Left", "Preview/Center", "Preview/Right"})
        EXPECT_FALSE(UnlockPart(part).ActiveSelf()) << part << ": the models stand, not the pictures";
    const float angle = UnlockPart("RaysA").GetComponent<RotatableImage>()->Angle();
    Ticks(10);
    EXPECT_NE(UnlockPart("RaysA").GetComponent<RotatableImage>()->Angle(), angle) << "the rays turn";

    // The models live only while the popup is open.
    qv::Handle<MonsterEvolutionView> center = unlockController->CenterMonster();
    Tap(*UnlockPart("NoThanks").GetComponent<SimpleButton>());
    // The handle turns empty when its component is destroyed, so it can be checked after closing,
    // which a raw pointer could not.
    EXPECT_FALSE(center);
    // And its pictures: kept, every monster ever unlocked would stay in memory for the rest of the session.
    EXPECT_FALSE(monsters->GetSmallLoadableSprite(T::Mole).IsLoaded());
    EXPECT_FALSE(monsters->GetLargeLoadableSprite(T::Mole).IsLoaded());
    EXPECT_FALSE(monsters->GetMediumLoadableSprite(T::Mole).IsLoaded());
    EXPECT_FALSE(models.asset.IsLoaded()) << "and its models";

    // A monster the collection does not hold closes at once: the queue does not wait behind it.
    popups->ShowPopup("MonsterUnlock", MonsterUnlockData{T::DarkDragon, true});
    Ticks(2);
    EXPECT_TRUE(popups->IsEmpty());

    // A monster whose models cannot be made is still offered, in pictures.
    models.broken = true;
    // CreatePreviewModel now throws, and the popup is expected to fall back to the three pictures
    // that were hidden above.
    popups->ShowPopup("MonsterUnlock", MonsterUnlockData{T::Worm, false});
    AnswerPictures();
    EXPECT_TRUE(unlock->Owner().ActiveSelf());
    for (const char* part : {"Preview/Left", "Preview/Center", "Preview/Right"}) EXPECT_TRUE(UnlockPart(part).ActiveSelf()) << part;
}

TEST_F(MonsterPopupsTest, TakingOwnsDecliningUnlocksAndEitherIsSavedWhenThePopupHides) {
    struct Case {
        const char* name;
        T type;
        bool free;
        const char* button;
        bool earned;
        MonsterProgressState expected;
    };
    // Each case uses another monster, because the state it leaves behind is saved and would change
    // the start of a later case.
    for (const Case& c : {Case{"free: one press", T::Bat, true, "Take", false, MonsterProgressState::Owned},
                          Case{"for a video", T::Mole, false, "Take", true, MonsterProgressState::Owned},
                          Case{"video failed, then declined", T::Worm, false, "NoThanks", false, MonsterProgressState::Unlocked}}) {
        SCOPED_TRACE(c.name);
        videos.requests.clear();
        journal.entries.clear();
        popups->ShowPopup("MonsterUnlock", MonsterUnlockData{c.type, c.free});
        AnswerPictures();
        Ticks(30);
        EXPECT_EQ(UnlockPart("NoThanks").ActiveSelf(), !c.free);
        EXPECT_EQ(UnlockPart("Take/VideoIcon").ActiveSelf(), !c.free);
        if (!c.free) {
            Tap(*UnlockPart("Take").GetComponent<SimpleButton>());
            ASSERT_EQ(videos.requests.size(), 1u);
            EXPECT_EQ(videos.requests[0].placement, "MonsterUnlock");
            videos.Answer(c.earned);
        }
        // For Mole this is a second press of Take, after the video has paid out; the free monster
        // gets just this one.
        Tap(*UnlockPart(c.button).GetComponent<SimpleButton>());
        EXPECT_FALSE(unlock->Owner().ActiveSelf());
        EXPECT_EQ(monsters->GetMonsterState(c.type), c.expected);
        EXPECT_EQ(SavedState(c.type), c.expected);
        // The journal's Unlocked entry goes with the Owned state, not with
        // MonsterProgressState::Unlocked: declining leaves the monster unlocked and writes no
        // entry.
        const bool unlocked = std::find(journal.entries.begin(), journal.entries.end(), "Unlocked") != journal.entries.end();
        EXPECT_EQ(unlocked, c.expected == MonsterProgressState::Owned);
    }
}

TEST_F(MonsterPopupsTest, TheCollectionReportsAndScrollsToTheLastUnlockedAndBuysOnlyThose) {
    popups->ShowPopup("Monsters");
    Ticks(30);
    EXPECT_EQ(std::count_if(journal.entries.begin(), journal.entries.end(),
                            [](const std::string& e) { return e.starts_with("RewardedButtonShowed"); }),
              0);
    EXPECT_FLOAT_EQ(collection->GetContentPosition(), 1) << "nothing unlocked: the list stays at the top";
    EXPECT_EQ(pictures.order.size(), 1u) << "the pictures load one at a time";
    pictures.AnswerAll();
    Ticks(2);
    EXPECT_EQ(pictures.order.size(), 2u);
    EXPECT_EQ(pictures.order[1], "sprites/Dog_Small");

    // A locked item takes no click.
    Tap(*collectionController->Item(T::Bat)->Button());
    EXPECT_TRUE(videos.requests.empty());
    Tap(*collection->Owner().Find("SafeArea/Fit/Content/Close")->GetComponent<SimpleButton>());
    Ticks(30);
    EXPECT_FALSE(collection->Owner().ActiveSelf());

    // Bat comes early in the queue and Cactus late, so the scroll has to pick the later one.
    monsters->UnlockMonster(T::Bat);
    monsters->UnlockMonster(T::Cactus);
    popups->ShowPopup("Monsters");
    // The background does not close a popup still springing in.
    Tap(*collection->Owner().Find("Blocker")->GetComponent<SimpleButton>());
    EXPECT_TRUE(collection->Owner().ActiveSelf());
    Ticks(40);
    EXPECT_EQ(std::vector<std::string>(journal.entries.end() - 2, journal.entries.end()),
              (std::vector<std::string>{"RewardedButtonShowed BatMonster", "RewardedButtonShowed CactusMonster"}));
    // The same 120 as ScrollOffsetY, so this is the position where the scroll is expected to end.
    const float target = collection->GetTargetPosition(
        *collectionController->Item(T::Cactus)->Owner().GetComponent<qv::ui::RectTransform>(), 120);
    EXPECT_LT(collection->GetContentPosition(), 1) << "scrolled down to the later one";
    EXPECT_NEAR(collection->GetContentPosition(), target, 1e-3f);
    EXPECT_EQ(collectionController->Item(T::Cactus)->State(), MonsterProgressState::Unlocked);
    EXPECT_EQ(collectionController->Item(T::Cat)->State(), MonsterProgressState::Owned);

    // Bought for a video: the unlock popup opens over the collection, free, and the item is owned at once.
    collectionController->Item(T::Cactus)->Clicked.Invoke();
    // The click was raised on the item itself, so this check does not depend on where the scroll
    // has put the button.
    ASSERT_EQ(videos.requests.size(), 1u);
    EXPECT_EQ(videos.requests[0].placement, "MonsterUnlockShop");
    videos.Answer(true);
    // Checked before any further tick or picture answer: ownership does not wait for the unlock
    // popup to show.
    EXPECT_EQ(collectionController->Item(T::Cactus)->State(), MonsterProgressState::Owned);
    EXPECT_TRUE(collectionController->IsPopupShown()) << "the collection stays open under it";
    AnswerPictures();
    EXPECT_TRUE(unlock->Owner().ActiveSelf());
    EXPECT_FALSE(UnlockPart("NoThanks").ActiveSelf()) << "free: no cancel";
}

TEST_F(MonsterPopupsTest, TheScrollTargetStaysWithinTheList) {
    popups->ShowPopup("Monsters");
    Ticks(30);
    const auto& first = *collectionController->Item(T::Cat)->Owner().GetComponent<qv::ui::RectTransform>();
    const auto& last = *collectionController->Item(T::Mushroom)->Owner().GetComponent<qv::ui::RectTransform>();
    // Position 1 is the top and 0 the bottom. Cat and Mushroom are the first and last of the
    // queue, so both targets sit on the limits despite the 120 offset.
    EXPECT_FLOAT_EQ(collection->GetTargetPosition(first, 120), 1) << "the top row: no empty space above";
    EXPECT_FLOAT_EQ(collection->GetTargetPosition(last, 120), 0) << "the bottom row: raised to the end";
}

}  // namespace
}  // namespace Game::test::popups
