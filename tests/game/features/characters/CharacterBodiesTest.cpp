// Every shipped character must be wearable: its body loads, has a hair mesh for each style, a hat anchor,
// every clip the hero's animation table names, and footsteps in its run.
#include "engine/assets/ModelLoader.h"
#include "engine/scene/World.h"
#include "framework/core/Template.h"
#include "game/features/characters/CharacterView.h"
#include "game/foundation/assets/AssetsResourceProvider.h"
#include "game/foundation/settings/CharactersSettings.h"
#include "game/foundation/settings/HeroSettings.h"

#include <gtest/gtest.h>

#include <set>

namespace Game::test::characters {
namespace {

// Works on the real settings and asset files, so a character added to the settings is tested
// without a change here.
TEST(CharacterBodiesTest, EveryShippedCharacterCanBeWornByTheHero) {
    const auto characters = qv::ReadRecordFile<CharactersSettings>(QV_ASSETS_DIR "/settings/CharactersSettings.json");
    const auto hero = qv::ReadRecordFile<HeroSettings>(QV_ASSETS_DIR "/settings/HeroSettings.json");
    qv::World world{1};
    qv::ModelCache models;
    AssetsResourceProvider resources{models, QV_ASSETS_DIR};
    ASSERT_GE(characters.Skins.size(), 6u);
    for (const CharacterSkinData& skin : characters.Skins) {
        SCOPED_TRACE(skin.Name());
        const auto path = skin.TemplateReference.GetAssetPath();
        ASSERT_TRUE(path.has_value());
        // The cast is not checked at run time, so the type asked for in LoadNow has to be the one
        // cast to.
        auto body = std::static_pointer_cast<Zelmo::Template<qv::GameObject>>(
            resources.LoadNow(*path, typeid(Zelmo::Template<qv::GameObject>)));
        ASSERT_TRUE(body && body->Build);
        qv::GameObject& object = body->Build(world.ActiveScene(), nullptr);
        CharacterView& view = object.AddComponent<CharacterView>();

        std::set<SkinHairStyle> styles;
        for (const auto& hair : view.Hair()) styles.insert(hair.HairStyle);
        // A set counts styles, not meshes, so two meshes of one style cannot make up for a style
        // that has none.
        EXPECT_EQ(styles.size(), EnumNames(SkinHairStyle{}).size()) << "a hair mesh for every style";
        qv::Animator* animator = view.AnimationPlayer();
        // An ASSERT ends the whole test here, since the lines below use the animator; the
        // characters after this one then go untested.
        ASSERT_NE(animator, nullptr);
        // Joint 0 is a valid answer; a negative index means the joint is missing.
        EXPECT_GE(animator->FindJoint(CharacterView::kHatAnchor), 0);
        for (const AnimationData& a : hero.Animations) EXPECT_TRUE(animator->HasClip(a.AnimationClip)) << a.AnimationClip;

        int steps = 0;
        view.Footstep.AddListener(Zelmo::Callback<>{&view, [&steps] { ++steps; }});
        animator->Play("Running");
        // Thirty steps of 1/60 s advance the clip by 0.5 s without ticking the world.
        for (int i = 0; i < 30; ++i) animator->Advance(1.0f / 60);
        EXPECT_GE(steps, 2) << "half a second of running has footsteps";
        EXPECT_FALSE(view.Renderers().empty());
    }
}

}  // namespace
}  // namespace Game::test::characters
