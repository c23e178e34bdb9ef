// The video wait and the popup rules that span popups: a restart clears them all, and the character popups
// move the heads-up display aside.
#include "game/ui/popups/AdLoaderPopupController.h"
#include "game/ui/popups/AdLoaderPopupLayout.h"
#include "game/ui/popups/CustomPopupsController.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gtest/gtest.h>

namespace Game::test::popups {
namespace {

/// A stand-in for any other popup: shown by activating a plain object.
struct PlainView : qv::Component {};
// Keeps its own reference to the view, typed as PlainView, to reach the object it activates. The
// popups registered under different names share the one view in the scene.
class PlainPopup : public Zelmo::BasePopupController<> {
public:
    explicit PlainPopup(PlainView& view) : BasePopupController(view), _view(view) {}

protected:
    void OnPopupShown() override { _view.Owner().SetActive(true); }

private:
    PlainView& _view;
};

struct PopupPlumbingTest : PopupsFixture {
    void SetUp() override {
        PopupsFixture::SetUp();
        Start(
            [this](qv::GameObject& root) {
                loader = &BuildAdLoaderPopupView(*scene, &root, *sprites);
                auto& plain = root.CreateChild("Plain");
                plain.AddComponent<PlainView>();
                // Starts inactive, so the object becomes active just when a popup is shown.
                plain.SetActive(false);
            },
            [this](Zelmo::testing::TestContext& c) {
                // Start builds the views before the bindings are installed, so both lookups find
                // their components already under the root.
                c.BindFromHierarchy<AdLoaderPopupView>();
                c.BindFromHierarchy<PlainView>();
                c.BindController<AdLoaderPopupController>().NonLazy();
                c.Bind<PlainPopup>().AsMultiply();
                c.BindController<CustomPopupsController>();
                popupsData.RegisterPopup<AdLoaderPopupController>("AdLoader");
                // One class under four names: the manager makes one controller a name.
                for (const char* name : {"CharactersIntro", "SkinShop", "Characters", "Missions"})
                    popupsData.RegisterPopup<PlainPopup>(name);
            });
        // FindPopup is called on the concrete manager. The cast is to a reference, so a different
        // manager type throws here instead of leaving a null pointer.
        manager = &dynamic_cast<Zelmo::PopupsController&>(*popups);
    }
    /// Asks for a video as the rewarded-video service does when none is ready.
    void WaitForVideo() {
        popups->ShowPopupAdditive("AdLoader", std::make_shared<AdLoaderPopupData>(AdLoaderPopupData{
                                                  RewardedVideoTrigger::FreeUpgrade,
                                                  {&answers, [this](bool ok) { answers.push_back(ok); }},
                                                  "FreeUpgrade"}));
    }

    // Being a qv::Object lets it serve as the callback's owner, and being a vector lets a test
    // compare it directly with the expected answers.
    struct Answers : qv::Object, std::vector<bool> {};
    Answers answers;
    AdLoaderPopupView* loader = nullptr;
    Zelmo::PopupsController* manager = nullptr;
};

TEST_F(PopupPlumbingTest, AVideoThatBecomesReadyPlaysWithTheCallersCallbackAndTheWaitVanishes) {
    WaitForVideo();
    // No video is ready during these ticks, so the popup must stay up and must not have asked the
    // service for anything.
    Ticks(30);
    EXPECT_TRUE(loader->Owner().ActiveSelf());
    EXPECT_TRUE(videos.requests.empty());
    videos.ready = true;
    // One tick is enough for the wait to notice the video, close and pass the request on.
    Ticks(1);
    EXPECT_FALSE(loader->Owner().ActiveSelf());  // at once, without the hide animation
    EXPECT_TRUE(popups->IsEmpty());
    ASSERT_EQ(videos.requests.size(), 1u);
    EXPECT_EQ(videos.requests[0].placement, "FreeUpgrade");
    // The answer travels through the callback given in WaitForVideo, which shows that the popup
    // handed on the caller's own callback.
    videos.Answer(true);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(PopupPlumbingTest, CancellingTheWaitLeavesTheCallerWithoutAnAnswer) {
    WaitForVideo();
    Ticks(30);
    Tap(*loader->CancelButton());
    // A video turning up after the cancel must not start: the popup has to stop watching for it,
    // even while it is still hiding.
    videos.ready = true;
    Ticks(40);
    EXPECT_FALSE(loader->Owner().ActiveSelf());
    EXPECT_TRUE(videos.requests.empty());
    // The caller gets neither true nor false, so code that waits for a video can't count on its
    // callback being run.
    EXPECT_TRUE(answers.empty());
}

TEST_F(PopupPlumbingTest, ARestartClearsEveryPopupInTheSameTick) {
    popups->ShowPopup("Missions");
    popups->ShowPopup("SkinShop");
    WaitForVideo();
    // Without this the checks after the restart would also pass if nothing had been shown.
    ASSERT_FALSE(popups->IsEmpty());
    // No tick runs between the event and the checks, so the clearing has to happen inside the
    // dispatch itself.
    eventJournal->DispatchEvent(LevelEvents::Restart);
    EXPECT_TRUE(popups->IsEmpty());
    EXPECT_FALSE(loader->Owner().ActiveSelf());
}

TEST_F(PopupPlumbingTest, CharacterPopupsMoveTheDisplayAsideUnlessARestartClosesThem) {
    popups->ShowPopup("Missions");
    manager->FindPopup("Missions")->HidePopup();
    // Missions is opened and closed without an event, unlike the two character popups below.
    EXPECT_TRUE(journal.entries.empty());

    popups->ShowPopup("Characters");
    manager->FindPopup("Characters")->HidePopup();
    popups->ShowPopup("CharactersIntro");
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"CharacterPopupOpened", "CharacterPopupClosed", "CharacterPopupOpened"}));
    eventJournal->DispatchEvent(LevelEvents::Restart);
    // CharactersIntro is still open at the restart. A CharacterPopupClosed sent after the restart
    // would be the last entry and fail this check.
    EXPECT_EQ(journal.entries.back(), "Restart");
}

}  // namespace
}  // namespace Game::test::popups
