/*
 * Drives the settings popup through its controller, view and player storage, with a recording
 * browser and a counting store bound in place of the platform ones. SetUp writes a localization
 * table, builds the view and registers the popup as "Settings"; a test then opens it through the
 * popups service and lets it run before tapping. Results are read in three places: the scene
 * objects under the content node, the live model, and a second model loaded from the same storage,
 * which shows whether a change was really written.
 */
#include "game/ui/popups/SettingsPopupController.h"
#include "game/ui/popups/SettingsPopupLayout.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gtest/gtest.h>

namespace Game::test::popups {
namespace {

struct RecordingBrowser : qv::platform::Browser {
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

/// A store that the test says is ready or not; it counts restores.
struct CountingStore : IIAPService {
    void Initialize(const std::vector<IAPProductData>&) override {}
    void BuyProduct(IAPType) override {}
    void RestorePurchases() override { ++restores; }
    double GetPrice(IAPType) const override { return 0; }
    std::string GetCurrency(IAPType) const override { return {}; }
    std::optional<std::string> GetFullPrice(IAPType) const override { return std::string(); }
    const IAPProductData* GetProduct(IAPType) const override { return nullptr; }
    bool HasProduct(IAPType) const override { return false; }
    bool IsInitialized() const override { return initialized; }
    bool initialized = false;
    int restores = 0;
};

struct SettingsPopupTest : PopupsFixture {
    void SetUp() override {
        PopupsFixture::SetUp();
        // The temporary stream is flushed and closed at the end of this statement, so the table is
        // complete on disk when the service is constructed next. Its one data row gives the
        // English default name, "Player", that the name test expects.
        std::ofstream(LocalizationService::TablePath())
            << R"({"Lines": ["id;EN;JP;KO", "DefaultPlayerName;Player;プレイヤー;플레이어"]})";
        texts = std::make_unique<LocalizationService>(textViews, buttonViews, legacyViews, environment);
        // The first callback builds the hierarchy that BindFromHierarchy in the second one
        // searches for the view.
        Start([this](qv::GameObject& root) { view = &BuildSettingsPopupView(*scene, &root, *sprites, input); },
              [this](Zelmo::testing::TestContext& c) {
                  // Bound under its interface, so code asking for a Browser gets the recorder,
                  // while the test keeps the object and reads what was opened.
                  c.BindInstance<qv::platform::Browser, RecordingBrowser>(browser);
                  c.BindInstance<IIAPService, CountingStore>(iap);
                  c.BindInstance(audio);
                  c.BindFromHierarchy<SettingsPopupView>();
                  c.BindController<SettingsPopupController>().NonLazy();
                  c.GetInstance<Zelmo::PopupsControllerData>().RegisterPopup<SettingsPopupController>("Settings");
              });
        // Counts the change events apart from the saves, so a test can tell a new name from a
        // state that was merely written again.
        model->PlayerNameChanged.AddListener({this, [this] { ++nameChanges; }});
    }
    // The path is relative to the content node and must name an existing object that carries a
    // SimpleButton, since the result is dereferenced at once.
    SimpleButton& Part(const std::string& path) const {
        return *view->Owner().Find("SafeArea/Fit/Content/" + path)->GetComponent<SimpleButton>();
    }
    qv::GameObject& Object(const std::string& path) const { return *view->Owner().Find("SafeArea/Fit/Content/" + path); }
    void Open() {
        popups->ShowPopup("Settings");
        Ticks(30);
    }
    /// The player state as the next start reads it.
    std::unique_ptr<GameModel> Saved() {
        // A fresh model over the same storage sees just what was written, not what the live model
        // still holds in memory.
        auto saved = std::make_unique<GameModel>(*storage);
        saved->LoadPlayerState();
        return saved;
    }

    qv::Audio audio;
    RecordingBrowser browser;
    CountingStore iap;
    SettingsPopupView* view = nullptr;
    int nameChanges = 0;
};

TEST_F(SettingsPopupTest, ItsCaptionsAndControlsStandApart) {
    Open();
    const char* parts[] = {"Sound", "SoundCaption", "Vibration", "VibrationCaption", "NameCaption", "Name", "PrivacyPolicy"};
    // With j below i, each pair is compared once and no part with itself: 7 parts make 21 pairs.
    for (size_t i = 0; i < std::size(parts); ++i)
        for (size_t j = 0; j < i; ++j) {
            const qv::UiRect overlap = qv::ui::RectIntersect(
                Object(parts[i]).GetComponent<qv::ui::RectTransform>()->CanvasRect(),
                Object(parts[j]).GetComponent<qv::ui::RectTransform>()->CanvasRect());
            // Both extents must be positive to count as an overlap, so two parts that merely share
            // an edge pass.
            EXPECT_FALSE(overlap.width > 0 && overlap.height > 0) << parts[j] << " and " << parts[i] << " overlap";
        }
}

TEST_F(SettingsPopupTest, TheSwitchesFlipAndAreSavedAtTheClick) {
    Open();
    // The switch shows its state twice, by its On and Off children and by the button's selected
    // flag; both are checked before and after the tap.
    EXPECT_TRUE(Object("Sound/On").ActiveSelf());
    EXPECT_TRUE(Part("Sound").IsSelected());
    Tap(Part("Sound"));
    EXPECT_FALSE(model->IsSoundEnabled());
    EXPECT_TRUE(audio.MusicMuted()) << "the music stops with the sounds";
    EXPECT_TRUE(audio.SoundMuted());
    EXPECT_FALSE(Saved()->IsSoundEnabled()) << "saved before the popup closes";
    EXPECT_TRUE(Object("Sound/Off").ActiveSelf());
    EXPECT_FALSE(Object("Sound/On").ActiveSelf());
    EXPECT_FALSE(Part("Sound").IsSelected());

    // Off and on again, each state read back through a new model, so both directions of the switch
    // are seen to reach storage.
    Tap(Part("Vibration"));
    EXPECT_FALSE(Saved()->IsVibrationEnabled());
    Tap(Part("Vibration"));
    EXPECT_TRUE(Saved()->IsVibrationEnabled());
    EXPECT_TRUE(Object("Vibration/On").ActiveSelf());
    EXPECT_TRUE(view->Owner().ActiveSelf()) << "switching closes nothing";
}

TEST_F(SettingsPopupTest, TheNameIsKeptAsTypedSavedOnClosingAndDrawnAsPlainText) {
    Open();
    // Kept across the closings below: hiding deactivates the popup's objects and leaves them in
    // place, so the same field serves each reopening.
    auto* field = Object("Name").GetComponent<qv::ui::InputField>();
    EXPECT_EQ(field->Value(), "Player");
    // Closing untouched changes no name, yet the state is written.
    Tap(Part("Close"));
    Ticks(30);
    EXPECT_FALSE(view->Owner().ActiveSelf());
    EXPECT_EQ(nameChanges, 0);

    Open();
    field->SetValue("<b>Mika</b>");
    auto* text = Object("Name/Clip/Text").GetComponent<qv::ui::Text>();
    // The typed text has 11 characters, 3 for the opening tag, 4 for the name and 4 for the
    // closing tag. If the tags were taken as markup, just the 4 of the name would be drawn.
    EXPECT_EQ(text->Chars().size(), std::string("<b>Mika</b>").size()) << "markup is drawn as the characters typed";
    // A tap beside the panel, on the dimmed background.
    input.InjectTouchDown(0, {4, 4});
    input.InjectTouchUp(0, {4, 4});
    Ticks(30);
    // The earlier closing left the count at 0, so this 1 comes from the edit alone.
    EXPECT_EQ(nameChanges, 1);
    EXPECT_EQ(Saved()->PlayerName(), "<b>Mika</b>") << "the name survives a restart as typed";

    // An empty name is kept empty and drawn as the default name.
    Open();
    field->SetValue("");
    EXPECT_TRUE(Object("Name/Clip/Placeholder").ActiveSelf());
    EXPECT_EQ(Object("Name/Clip/Placeholder").GetComponent<qv::ui::Text>()->GetText(), "Player");
    Tap(Part("Close"));
    Ticks(30);
    EXPECT_EQ(Saved()->PlayerName(), "");
    // The empty name has now been stored and shown again, and the placeholder still stands in for
    // it. Typing then hides the placeholder at once, with no tick in between.
    Open();
    EXPECT_TRUE(Object("Name/Clip/Placeholder").ActiveSelf());
    field->SetValue("Jo");
    EXPECT_FALSE(Object("Name/Clip/Placeholder").ActiveSelf());
}

TEST_F(SettingsPopupTest, TheLegalNoticeGoesToTheBrowserAndRestoringWaitsForTheStore) {
    Open();
    EXPECT_FALSE(Object("Restore").ActiveSelf()) << "no restore on Android";
    Tap(Part("PrivacyPolicy"));
    EXPECT_EQ(browser.opened, (std::vector<std::string>{std::string(SettingsPopupController::PolicyURL)}));

    // Invoked on the view itself, because the restore button is inactive here and cannot be
    // tapped.
    view->RestoreClicked.Invoke();
    EXPECT_EQ(iap.restores, 0) << "the store is not ready";
    iap.initialized = true;
    // The count ends at 1, not 2: the request made while the store was not ready was dropped and
    // not kept for later.
    view->RestoreClicked.Invoke();
    EXPECT_EQ(iap.restores, 1);
}

}  // namespace
}  // namespace Game::test::popups
