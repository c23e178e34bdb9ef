/*
 * Gathers short checks of unrelated helpers: object names, touch positions, the feature service
 * list and the authoring hooks. Each test stands alone and sets up just the world, input or record
 * it needs.
 */
#include "game/foundation/settings/MonstersSettings.h"
#include "game/foundation/utilities/BaseFeatureService.h"
#include "game/foundation/utilities/DirtyUtil.h"
#include "game/foundation/utilities/MaxSdkService.h"
#include "game/foundation/utilities/MonsterDataUtil.h"
#include "game/foundation/utilities/SceneObjectNameExtensions.h"
#include "game/foundation/utilities/TouchUtil.h"

#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace Game::test {
namespace {

TEST(SmallUtilitiesTest, NamesLoseTheirCopySuffix) {
    qv::World world{1};
    // The name is cut at its first underscore, so "Evo_Gate_2" becomes "Evo" and not "Evo_Gate"; a
    // leading underscore is kept, or "_Gem" would end up empty.
    for (auto [before, after] : {std::pair{"Gem_3", "Gem"}, {"_Gem", "_Gem"}, {"Gem", "Gem"}, {"Evo_Gate_2", "Evo"}}) {
        qv::GameObject& object = world.CreateObject(before);
        SceneObjectNameExtensions::FixName(object);
        EXPECT_EQ(object.Name(), after) << before;
    }
}

TEST(SmallUtilitiesTest, TouchesAreNormalisedToTheScreen) {
    qv::Input input;
    input.SetScreenSize({1080, 1920});
    TouchUtil touch(input, false);
    EXPECT_FALSE(touch.HasTouch());
    EXPECT_EQ(touch.GetNormalizedTouchPosition(), qv::Vec2(0));
    input.InjectTouchDown(0, {540, 480});
    // An injected touch counts once Apply has run. The position is divided by the screen size: 540
    // / 1080 = 0.5 and 480 / 1920 = 0.25.
    input.Apply();
    EXPECT_TRUE(touch.HasTouch());
    EXPECT_EQ(touch.GetNormalizedTouchPosition(), qv::Vec2(0.5f, 0.25f));
}

TEST(SmallUtilitiesTest, FeatureServicesListThemselves) {
    struct Words : BaseFeatureService {
        using BaseFeatureService::BaseFeatureService;
        std::string GetFeatureName() const override { return "Words"; }
        bool IsActive() const override { return true; }
    };
    // Declared before the service, since the destructor takes its entry out of this list again.
    BaseFeatureService::List services;
    {
        Words words(services);
        ASSERT_EQ(services.size(), 1u);
        EXPECT_EQ(services[0]->GetFeatureName(), "Words");
    }
    EXPECT_TRUE(services.empty());
}

TEST(SmallUtilitiesTest, TheAuthoringHooksLeaveWhatTheGameReadsAlone) {
    MonsterSettingsData data;
    data.Type = MonsterType::Cat;
    MonsterDataUtil::Fill(data);
    DirtyUtil::SetDirty(data);
    EXPECT_EQ(data.Type, MonsterType::Cat);
    EXPECT_TRUE(data.Evolutions.empty());
    EXPECT_TRUE(MaxSdkService::IsAppTrackingAuthorized());
}

}  // namespace
}  // namespace Game::test
