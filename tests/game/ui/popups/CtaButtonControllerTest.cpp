/*
 * Drives a video button's controller from its owner's side: clicks go straight to the button,
 * video requests are collected by the fixture and answered by hand, and successes and impressions
 * are counted. The owner creates the controller when it is initialised and listens to its Success.
 * The button object starts hidden, so each test decides when the first showing happens.
 */
#include "game/ui/buttons/CtaButtonController.h"
#include "tests/game/ui/popups/PopupsFixture.h"

#include <gtest/gtest.h>

namespace Game::test::popups {
namespace {

/// An owner as the popups are: it makes the button's controller when initialised and counts its successes.
class Owner : public Zelmo::Controller {
public:
    explicit Owner(SimpleCtaButton& button) : _button(button) {}
    CtaButtonController* cta = nullptr;
    int successes = 0;

protected:
    void OnInitialized() override {
        // The cast hands the button over as its interface type, next to the trigger that names the
        // video placement until SetTrigger changes it.
        cta = &CreateController<CtaButtonController>(
            Zelmo::Arguments{static_cast<ICtaButton&>(_button), RewardedVideoTrigger::MonsterUnlock});
        cta->Success.AddListener({this, [this] { ++successes; }});
    }

private:
    SimpleCtaButton& _button;
};

struct CtaButtonTest : PopupsFixture {
    void SetUp() override {
        PopupsFixture::SetUp();
        Start(
            [this](qv::GameObject& root) {
                buttonObject = &root.CreateChild("Video");
                button = &buttonObject->AddComponent<SimpleCtaButton>();
                buttonObject->SetActive(false);
            },
            [](Zelmo::testing::TestContext& c) {
                c.BindFromHierarchy<SimpleCtaButton>();
                c.Bind<CtaButtonController>().AsMultiply();
                c.Bind<Owner>();
            });
        owner = &contextObject->GetComponent<Zelmo::testing::TestContext>()->GetInstance<Owner>();
    }
    void Click() {
        // Calls the pointer handlers directly, so the button needs no touch position or layout.
        button->OnPointerDown({});
        button->OnPointerUp({}, true);
    }
    std::vector<std::string> Impressions() const {
        // Keeps whole entries in journal order, so a test can check the trigger's name as well as
        // the count.
        std::vector<std::string> out;
        for (const auto& e : journal.entries)
            if (e.rfind("RewardedButtonShowed", 0) == 0) out.push_back(e);
        return out;
    }

    qv::GameObject* buttonObject = nullptr;
    SimpleCtaButton* button = nullptr;
    Owner* owner = nullptr;
};

TEST_F(CtaButtonTest, WithoutAVideoAClickSucceedsAtOnceAndShowingReportsNothing) {
    button->SetAdsEnabled(false);
    buttonObject->SetActive(true);
    Ticks(2);
    Click();
    EXPECT_EQ(owner->successes, 1);
    EXPECT_TRUE(videos.requests.empty());
    EXPECT_TRUE(Impressions().empty());
}

TEST_F(CtaButtonTest, AClickPlaysAVideoAndOnlyAPaidOutVideoSucceeds) {
    buttonObject->SetActive(true);
    Click();
    Click();  // two clicks before an answer: each asks for a video
    ASSERT_EQ(videos.requests.size(), 2u);
    EXPECT_EQ(videos.requests[0].placement, "MonsterUnlock");
    EXPECT_EQ(owner->successes, 0);
    // The requests are answered one by one, so the unpaid answer is seen to add nothing before the
    // paid one adds 1.
    videos.requests[0].callback(false);
    EXPECT_EQ(owner->successes, 0);
    videos.requests[1].callback(true);
    EXPECT_EQ(owner->successes, 1);

    // The new trigger applies from the next click on, with the same controller.
    owner->cta->SetTrigger(RewardedVideoTrigger::ReviveInBattle);
    Click();
    EXPECT_EQ(videos.requests.back().placement, "ReviveInBattle");
}

TEST_F(CtaButtonTest, EachShowingReportsOneImpressionNextTickAsTheOwnerLeftTheVideoThen) {
    buttonObject->SetActive(true);
    EXPECT_TRUE(Impressions().empty());
    Ticks(2);
    EXPECT_EQ(Impressions(), std::vector<std::string>{"RewardedButtonShowed MonsterUnlock"});
    Click();
    Ticks(2);
    EXPECT_EQ(Impressions().size(), 1u);  // clicks report none

    // Hiding and showing again counts as a new showing, and the flag changes in the same tick,
    // before the delayed report reads it.
    buttonObject->SetActive(false);
    buttonObject->SetActive(true);
    button->SetAdsEnabled(false);  // switched off in the tick it shows: no impression
    Ticks(2);
    EXPECT_EQ(Impressions().size(), 1u);

    button->SetAdsEnabled(false);
    buttonObject->SetActive(false);
    buttonObject->SetActive(true);
    button->SetAdsEnabled(true);  // switched on in that tick: reported
    Ticks(2);
    EXPECT_EQ(Impressions().size(), 2u);
}

TEST_F(CtaButtonTest, AnAnswerAfterTheControllerIsGoneIsDropped) {
    buttonObject->SetActive(true);
    Click();
    owner->Dispose();
    videos.Answer(true);
    // The owner is read after its disposal, so the count shows whether the late paid answer still
    // reached the listener.
    EXPECT_EQ(owner->successes, 0);
}

}  // namespace
}  // namespace Game::test::popups
