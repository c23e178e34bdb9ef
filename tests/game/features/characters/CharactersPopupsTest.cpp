/*
 * Drives the characters popup, its introduction, the tooltip and the heads-up button through taps
 * and ticks. The fixture fills the settings, builds the model from them, then starts a context in
 * which the real views and controllers share that model. Tests show a popup by name, tap cards by
 * grid position, answer the requested videos by hand, and read back the cards, the event journal
 * or a fresh model loaded from storage. A grid position is not a character index, because the
 * popup sorts its cards.
 */
#include "game/features/characters/CharactersButtonController.h"
#include "game/features/characters/CharactersIntroPopupController.h"
#include "game/features/characters/CharactersLayout.h"
#include "game/features/characters/CharactersPopupController.h"
#include "game/foundation/assets/ResourceProvider.h"
#include "game/foundation/components/UiKit.h"
#include "game/foundation/events/CharactersEvents.h"
#include "engine/ui/UiLayer.h"
#include "game/ui/sprites/LoadableSpritesController.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gtest/gtest.h>

namespace Game::test::characters {
namespace {

using U = CharacterSkinUnlockType;
using B = CharacterButtonState;

/// Every portrait is there a tick after it is asked for.
struct Portraits : ResourceProvider {
    // The request is already done when it is returned, and whatever the path, it carries a new
    // small image. Counting the calls lets a test prove that showing the popup again asks for
    // nothing.
    std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path, std::type_index) override {
        auto request = std::make_shared<ResourceRequest>();
        request->IsDone = true;
        request->Asset = std::make_shared<qv::Image>(4, 4, 0xff8040ffu);
        ++loads;
        return request;
    }
    // Nothing to release here: an image goes away with its last shared pointer.
    void Unload(const std::shared_ptr<void>&) override {}
    int loads = 0;
};

// The name serves twice: it links the feature to an unlock type, and it is the key under which the
// card's text is looked up.
struct Feature : BaseFeatureService {
    Feature(List& list, std::string name, bool active) : BaseFeatureService(list), name(std::move(name)), active(active) {}
    std::string GetFeatureName() const override { return name; }
    bool IsActive() const override { return active; }
    std::string name;
    bool active;
};

/// Writes down the characters chosen and the popups closed.
class ChosenJournal : public Zelmo::Controller {
public:
    explicit ChosenJournal(Zelmo::testing::Journal& journal) : _journal(journal) {
        AddListener(Zelmo::PopupsEvents::Hidden,
                    Zelmo::Callback<std::string>{this, [this](const std::string& name) { _journal.Add("Hidden " + name); }});
        AddListener(CharactersEvents::CharacterChosen,
                    Zelmo::Callback<const CharacterSkinData*>{this, [this](const CharacterSkinData* data) {
                        // The words "Chosen " and "Hidden " at the start of an entry are what
                        // Entries filters on, so they must change together with the tests.
                        _journal.Add("Chosen " + data->Name());
                    }});
    }

private:
    // Borrowed, so the journal has to outlive this controller.
    Zelmo::testing::Journal& _journal;
};

/// Seven characters: 0 worn, 3 owned; 1 and 4 for three and two videos; 2 and 5 won in the words (running);
/// 6 won in the missions, which are switched off.
struct CharactersPopupsTest : popups::PopupsFixture {
    // The order counts: the base fixture supplies the storage, the settings must be full before
    // the model is built from them, and the model must exist before the context binds it.
    void SetUp() override {
        PopupsFixture::SetUp();
        ResourceProvider::Install(&portraits);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the service is made. "Missions" is left out of the table on purpose
        // for the test of a name without a text.
        std::ofstream(LocalizationService::TablePath()) << R"({"Lines": ["id;EN;JP;KO", "Words;Word of the day;JP;KO"]})";
        texts = std::make_unique<LocalizationService>(textViews, buttonViews, legacyViews, environment);
        // Each pair is the ways to win and the number of videos. Hero5 has both words and a count
        // of 4, but the words come first, so its card is a feature card and not a video one.
        const std::vector<std::pair<std::vector<U>, int>> skins{{{U::Ads}, 0},   {{U::Ads}, 3},   {{U::Words}, 0},
                                                                  {{U::Ads}, 1},   {{U::Ads}, 2},   {{U::Words, U::Ads}, 4},
                                                                  {{U::Missions}, 0}};
        for (size_t i = 0; i < skins.size(); ++i) {
            CharacterSkinData data;
            data._name = "Hero" + std::to_string(i);
            data.UnlockTypes = skins[i].first;
            data.AdsToUnlock = skins[i].second;
            data.LoadableSpriteRefrence.m_AssetPath = "Assets/Resources/sprites/portrait_" + std::to_string(i) + ".png";
            settings.Skins.push_back(data);
        }
        // The doubled backslash puts a backslash and the letter n into the setting, not a line
        // break. The tooltip has to turn the pair into a real one.
        settings.Tooltips = {{U::Missions, "Finish missions\\nto win this hero!"}};
        characters = std::make_unique<CharactersModel>(settings, *storage);
        // Set on the model before the popups are built, so character 3 counts as owned from the
        // first show.
        characters->SetSkinState(3, CharacterSkinState::Unlocked);

        Start(
            [this](qv::GameObject& root) {
                intro = &BuildCharactersIntroPopupView(*scene, &root, *sprites, settings.TotalSkins());
                // The tooltip is built along with the popup and handed back through the last
                // argument.
                popup = &BuildCharactersPopupView(*scene, &root, *sprites, settings.TotalSkins(), &tooltip);
                auto& hud = UiKit::MakeCanvas(*scene, "Hud", qv::ui::UiLayer::HeadsUp, &root);
                button = &BuildCharactersButtonView(hud.Owner(), *sprites);
            },
            [this](Zelmo::testing::TestContext& c) {
                c.BindInstance(settings);
                // Bound as an instance, so a change a test makes on the model is one the
                // controllers see, and the other way round.
                c.BindInstance(*characters);
                c.BindInstance(features);
                c.Bind<CharactersService>();
                c.Bind<LoadableSpriteViewsList>();
                c.BindController<LoadableSpritesController>();
                c.BindController<ChosenJournal>();
                c.BindFromHierarchy<CharactersIntroPopupView>();
                c.BindFromHierarchy<CharactersPopupView>();
                c.BindFromHierarchy<CharactersTooltipView>();
                c.BindFromHierarchy<CharactersButtonView>();
                c.BindController<CharactersButtonController>();
                c.BindController<CharactersIntroPopupController>().NonLazy();
                c.BindController<CharactersPopupController>().NonLazy();
                // These names are what Show passes to ShowPopup and what FindPopup looks for
                // below.
                popupsData.RegisterPopup<CharactersIntroPopupController>("CharactersIntro");
                popupsData.RegisterPopup<CharactersPopupController>("Characters");
            });
        // Looked up after Start, because the context makes the controller. The cast of the
        // reference throws if the type is wrong, while the cast of the pointer gives null.
        controller = dynamic_cast<CharactersPopupController*>(dynamic_cast<Zelmo::PopupsController&>(*popups).FindPopup("Characters"));
    }
    void TearDown() override {
        PopupsFixture::TearDown();
        // The installed provider is a member of this fixture and dies with it, so it must not stay
        // installed for the next test. It is removed after the base teardown, so that whatever
        // shuts down there still finds it.
        ResourceProvider::Install(nullptr);
    }
    // The ticks give the opening time to finish and the portraits time to reach their cards before
    // a test looks.
    void Show(const char* name) {
        popups->ShowPopup(name);
        Ticks(40);
    }
    // Takes a place in the grid. In the first sorting, place 3 holds Hero1 and place 2 holds
    // Hero4.
    CharactersPopupButtonView& Card(BaseCharactersPopupView& view, int position) { return *view.Button(position); }
    std::vector<B> States(BaseCharactersPopupView& view) {
        std::vector<B> out;
        for (int p = 0; p < view.ButtonCount(); ++p) out.push_back(Card(view, p).State());
        return out;
    }
    qv::Vec4 FeatureColor(int position) {
        return Card(*popup, position).Owner().Find("FeaturePlate")->GetComponent<qv::ui::Image>()->Color();
    }
    /// The saved video count of character `index`, read back from the store.
    int SavedVideos(int index) {
        // A fresh model sees what was saved and not what the live one holds, so a count that was
        // raised but not written would show up as a lower number.
        CharactersModel saved(settings, *storage);
        saved.LoadState();
        return saved.Skins()[static_cast<size_t>(index)].AdsCounter;
    }
    // Keeps the journal's order, so the tests can compare sequences as well as counts.
    std::vector<std::string> Entries(const std::string& prefix) {
        std::vector<std::string> out;
        for (const auto& e : journal.entries)
            if (e.starts_with(prefix)) out.push_back(e);
        return out;
    }

    Portraits portraits;
    CharactersSettings settings;
    // Must be declared before the two features, which take it in their constructors: members are
    // built in the order of declaration.
    BaseFeatureService::List features;
    Feature words{features, "Words", true};
    Feature missions{features, "Missions", false};
    // Made in SetUp and not as a plain member, since the settings are still empty when the members
    // are constructed.
    std::unique_ptr<CharactersModel> characters;
    // These pointers are not owned here. SetUp fills them from the built scene and from the popups
    // controller.
    CharactersIntroPopupView* intro = nullptr;
    CharactersPopupView* popup = nullptr;
    CharactersTooltipView* tooltip = nullptr;
    CharactersButtonView* button = nullptr;
    CharactersPopupController* controller = nullptr;
};

TEST_F(CharactersPopupsTest, TheGridPutsOwnedFirstThenVideosThenFeaturesAndEachCardSaysHowItIsWon) {
    Show("Characters");
    // The worn 0 and the owned 3 lead. Among the videos the cheaper one comes first, so Hero4 with
    // two stands before Hero1 with three. The switched-off missions come last.
    EXPECT_EQ(controller->SortedSkins(), (std::vector<int>{0, 3, 4, 1, 5, 2, 6}));
    EXPECT_EQ(States(*popup), (std::vector<B>{B::Applied, B::Unlocked, B::LockedForAds, B::LockedForAds, B::LockedForFeature,
                                              B::LockedForFeature, B::LockedForFeature}));
    auto name = [&](int position) -> qv::GameObject& { return *Card(*popup, position).Owner().Find("Name"); };
    EXPECT_EQ(name(1).GetComponent<qv::ui::Text>()->GetText(), "HERO3");
    EXPECT_TRUE(name(1).ActiveSelf());
    EXPECT_FALSE(name(2).ActiveSelf()) << "a locked card shows its price where owned ones show the name";
    EXPECT_EQ(Card(*popup, 2).VideoCounterText(), "0/2");
    EXPECT_EQ(Card(*popup, 3).VideoCounterText(), "0/3");
    EXPECT_EQ(Card(*popup, 4).FeatureText(), "WORD OF THE DAY");
    EXPECT_EQ(Card(*popup, 6).FeatureText(), "MISSIONS") << "a name the texts lack is shown as it is";
    const auto on = settings.EnabledFeatureButtonColor, off = settings.DisabledFeatureButtonColor;
    EXPECT_EQ(FeatureColor(4), (qv::Vec4{on[0], on[1], on[2], on[3]}));
    EXPECT_EQ(FeatureColor(6), (qv::Vec4{off[0], off[1], off[2], off[3]}));
    // One entry per video card, in grid order. Hero5 adds none, although videos are its second way
    // to win.
    EXPECT_EQ(Entries("RewardedButtonShowed"),
              (std::vector<std::string>{"RewardedButtonShowed Hero4Character", "RewardedButtonShowed Hero1Character"}));
    for (int p = 0; p < popup->ButtonCount(); ++p) {
        LoadableSpriteView* picture = Card(*popup, p).LoadableSprite();
        EXPECT_TRUE(picture->Image()->Owner().ActiveSelf() && picture->Image()->GetSprite().image) << "portrait " << p;
        EXPECT_FALSE(picture->Spinner()->ActiveSelf());
    }
    EXPECT_EQ(portraits.loads, 7);

    // Tapping the worn one does nothing; tapping an owned one wears it, saved at once.
    Tap(*Card(*popup, 0).Button());
    EXPECT_TRUE(Entries("Chosen").empty());
    Tap(*Card(*popup, 1).Button());
    EXPECT_EQ(characters->ActiveSkinIndex(), 3);
    // The cards change state in place: the grid is not sorted again while the popup is open, so
    // Hero0 is still at place 0.
    EXPECT_EQ(States(*popup)[0], B::Unlocked);
    EXPECT_EQ(States(*popup)[1], B::Applied);
    EXPECT_EQ(Entries("Chosen"), (std::vector<std::string>{"Chosen Hero3"}));
    // Loaded separately to show that the choice was written by the tap, with no closing of the
    // popup needed.
    CharactersModel saved(settings, *storage);
    saved.LoadState();
    EXPECT_EQ(saved.ActiveSkinIndex(), 3);

    Show("Characters");  // shown again: no second load of a portrait
    EXPECT_EQ(portraits.loads, 7);
}

TEST_F(CharactersPopupsTest, EachVideoCountsAndIsSavedAtOnceAndTheLastOneWearsTheCharacter) {
    Show("Characters");
    CharactersPopupButtonView& card = Card(*popup, 3);  // Hero1, three videos
    Tap(*card.Button());
    // Must stop the test on failure, because the next line reads the first request.
    ASSERT_EQ(videos.requests.size(), 1u);
    EXPECT_EQ(videos.requests[0].placement, "CharacterSkinUnlock");
    videos.Answer(false);
    EXPECT_EQ(card.VideoCounterText(), "0/3") << "a failed video changes nothing";

    // Stops one short of the price, so the card must still be locked after both videos.
    for (const char* shown : {"1/3", "2/3"}) {
        Tap(*card.Button());
        videos.Answer(true);
        EXPECT_EQ(card.VideoCounterText(), shown);
        EXPECT_EQ(card.State(), B::LockedForAds);
    }
    EXPECT_EQ(SavedVideos(1), 2) << "every video that counts is in storage at once";

    Tap(*card.Button());
    videos.Answer(true);
    EXPECT_EQ(card.VideoCounterText(), "3/3");
    EXPECT_EQ(card.State(), B::Applied);
    EXPECT_EQ(characters->ActiveSkinIndex(), 1);
    EXPECT_EQ(Entries("Chosen"), (std::vector<std::string>{"Chosen Hero1"}));
    // The count is kept at 3 once the character is owned; it is not reset.
    EXPECT_EQ(SavedVideos(1), 3);

    // A video that pays out after the popup closed still counts.
    Tap(*Card(*popup, 2).Button());  // Hero4, two videos
    Tap(*popup->CloseButton());
    Ticks(40);
    // Makes sure the popup is really closed before the answer comes, or the case below would prove
    // nothing new.
    EXPECT_FALSE(controller->IsPopupShown());
    videos.Answer(true);
    // One of Hero4's two videos, written although no card was on screen to show it.
    EXPECT_EQ(SavedVideos(4), 1);
}

TEST_F(CharactersPopupsTest, AFeaturesCharacterOpensItsPopupAndASwitchedOffOneExplainsInATooltip) {
    Show("Characters");
    Tap(*Card(*popup, 4).Button());  // Hero5, won in the words: no such popup here, and the game goes on
    EXPECT_TRUE(controller->IsPopupShown());
    // Hero5 also lists videos, but a card locked for a feature must not ask for one.
    EXPECT_TRUE(videos.requests.empty());

    Tap(*Card(*popup, 6).Button());  // Hero6: the missions are off
    Ticks(30);
    EXPECT_TRUE(tooltip->IsVisible());
    // Here the backslash and n of the setting have become a line break.
    EXPECT_EQ(tooltip->TooltipText(), "Finish missions\nto win this hero!");
    // The note is itself a button, and tapping it puts it away.
    Tap(*tooltip->Owner().Find("Note")->GetComponent<SimpleButton>());
    Ticks(30);
    EXPECT_FALSE(tooltip->Owner().ActiveSelf());

    Tap(*Card(*popup, 6).Button());
    Ticks(30);
    // This time the popup is closed with the note still open, so the next show has to begin
    // without it.
    Tap(*popup->CloseButton());
    Ticks(40);
    Show("Characters");
    EXPECT_FALSE(tooltip->Owner().ActiveSelf()) << "a note left open is not there at the next show";
}

TEST_F(CharactersPopupsTest, TheIntroductionOffersEveryCharacterAndContinueCloses) {
    characters->UnlockAllSkins();
    Show("CharactersIntro");
    EXPECT_EQ(States(*intro), (std::vector<B>{B::Applied, B::Unlocked, B::Unlocked, B::Unlocked, B::Unlocked, B::Unlocked,
                                              B::Unlocked}));
    // With everything owned, sorting leaves the characters in index order, so place 6 is Hero6.
    // Its missions are switched off, yet it can be worn here without any condition.
    Tap(*Card(*intro, 6).Button());
    EXPECT_EQ(characters->ActiveSkinIndex(), 6);
    EXPECT_TRUE(videos.requests.empty());
    Tap(*intro->CloseButton());
    Tap(*intro->CloseButton());  // a second tap while it springs away
    Ticks(40);
    EXPECT_FALSE(intro->Owner().ActiveSelf());
    EXPECT_EQ(Entries("Hidden"), (std::vector<std::string>{"Hidden CharactersIntro"})) << "closed once";
    EXPECT_TRUE(popups->IsEmpty());
}

TEST_F(CharactersPopupsTest, TheHeadsUpButtonShowsFromItsLevelAndCountsWhatCanBeWon) {
    eventJournal->DispatchEvent(LevelEvents::Loaded);
    Ticks(20);
    EXPECT_FALSE(button->Owner().ActiveSelf()) << "not on the first level";

    // The level alone is not enough for the check: Loaded is sent again so the button can look at
    // the new level.
    model->SetDebugLevel(1);
    eventJournal->DispatchEvent(LevelEvents::Loaded);
    Ticks(20);
    EXPECT_TRUE(button->Owner().ActiveSelf());
    EXPECT_TRUE(button->IsIndicatorShown());
    // Counted are 1, 2, 4 and 5. Character 0 is worn, 3 is owned, and 6 cannot be won while its
    // feature is off.
    EXPECT_EQ(button->IndicatorText(), "4") << "videos and running features; the missions' character is left out";

    Tap(*button->Owner().Find("Characters")->GetComponent<SimpleButton>());
    Ticks(40);
    EXPECT_TRUE(controller->IsPopupShown());

    for (int i = 1; i < settings.TotalSkins(); ++i)
        if (i != 6) characters->SetSkinState(i, CharacterSkinState::Unlocked);
    // Now 1, 2, 4 and 5 are owned and the count drops from 4 to 0, which hides the indicator.
    // Character 6 is still locked, and that must not keep it showing.
    characters->SetActiveSkinIndex(2);
    EXPECT_FALSE(button->IsIndicatorShown());
}

}  // namespace
}  // namespace Game::test::characters
