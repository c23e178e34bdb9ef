/*
 * Drives monster views made by the real factory and checks what they show: the active evolution,
 * the collider radius, outline and look properties, trigger relay and clip playback. Each test
 * creates its monsters through the fixture's factory and starts no context, so no monster
 * controller reacts and the view is exercised alone. SetSize comes before anything that needs
 * ActiveView, since no evolution shows until then. Time moves only in the trigger and sequence
 * tests; the others read the result straight after the call.
 */
#include "game/gameplay/finale/OrbView.h"
#include "game/gameplay/monsters/MonsterEvolutionView.h"
#include "tests/game/gameplay/monsters/MonstersFixture.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace Game::test::monsters {
namespace {

using MonsterViewTest = MonstersFixture;

TEST_F(MonsterViewTest, TheFactoryBuildsThreeEvolutionsWithTheirClipsAndOnlyTheSquadCarriesAnOrb) {
    auto cat = factory->CreateMonsterData(T::Cat, MonsterCategory::Good);
    auto bat = factory->CreateMonsterData(T::Bat, MonsterCategory::Bad);
    MonsterView& view = ViewOf(*cat);
    EXPECT_EQ(view.Owner().Name(), "Cat");
    EXPECT_EQ(view.Owner().Parent()->Name(), "Monsters");
    ASSERT_EQ(view.Evolutions().size(), 3u);
    for (auto* evolution : view.Evolutions()) {
        EXPECT_FALSE(evolution->Owner().ActiveSelf()) << "no evolution shows before the first SetSize";
        // Asserted, not just expected: the clip loop dereferences the animator, so a null one has
        // to end the test here.
        ASSERT_NE(evolution->Animator(), nullptr);
        for (const char* clip : {"Idle", "Running", "Attack", "BattleCry", "Damage", "Dying"})
            EXPECT_TRUE(evolution->Animator()->HasClip(clip)) << clip;
    }
    // The orb tells the two categories apart, while both of them carry a projectile.
    EXPECT_NE(view.Orb(), nullptr);
    EXPECT_EQ(ViewOf(*bat).Orb(), nullptr);
    EXPECT_NE(view.Projectile(), nullptr);
    EXPECT_NE(ViewOf(*bat).Projectile(), nullptr);
    EXPECT_EQ(cat->Model->Type, T::Cat);

    EXPECT_THROW(factory->CreateMonsterData(T::Unknown, MonsterCategory::Bad), std::out_of_range);
    // The view already holds its three evolutions, so adding one more for Small is refused with an
    // exception.
    EXPECT_THROW(view.AddEvolution(*view.Evolutions()[0], MonsterSize::Small), std::invalid_argument);
}

TEST_F(MonsterViewTest, ASizeSwitchShowsOneEvolutionAndTheCapsuleTakesItsRadius) {
    auto cat = factory->CreateMonsterData(T::Cat, MonsterCategory::Good);
    MonsterView& view = ViewOf(*cat);
    auto* capsule = view.Owner().GetComponent<qv::CapsuleCollider>();
    const auto& evolutions = view.Evolutions();
    view.SetSize(MonsterSize::Small);
    // Read while Small is shown, because the head point follows the active evolution and would
    // give the Large height after the switch.
    const qv::Vec3 smallHead = cat->HeadPosition();
    // Resized through the monster's data this time, not the view: one call has to reach both the
    // shown evolution and Model->Size.
    cat->SetSize(MonsterSize::Large);
    EXPECT_FALSE(evolutions[0]->Owner().ActiveSelf());
    EXPECT_TRUE(evolutions[2]->Owner().ActiveSelf());
    EXPECT_EQ(view.ActiveView(), evolutions[2]);
    EXPECT_EQ(cat->Model->Size, MonsterSize::Large);
    EXPECT_FLOAT_EQ(capsule->Radius(), evolutions[2]->ColliderRadius());
    EXPECT_GT(cat->HeadPosition().y, smallHead.y) << "the head point is the shown evolution's";

    view.SetSize(MonsterSize::Large);  // the same size again shows it again
    EXPECT_TRUE(evolutions[2]->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(capsule->Radius(), evolutions[2]->ColliderRadius());
}

TEST_F(MonsterViewTest, EveryModelKeepsItsOwnOutlineAtItsScale) {
    // Two models of one type share their materials: the outline factor lives on each renderer, so scaling
    // one never changes the line of the other.
    auto first = factory->CreateMonsterData(T::Cat, MonsterCategory::Good);
    // Same type but the other category, so the pointer check below also shows that a material is
    // shared across categories.
    auto second = factory->CreateMonsterData(T::Cat, MonsterCategory::Bad);
    MonsterEvolutionView& a = *ViewOf(*first).Evolutions().front();
    MonsterEvolutionView& b = *ViewOf(*second).Evolutions().front();
    // Without a shared material, the different factors below would prove nothing about where the
    // outline is stored.
    ASSERT_EQ(a.Renderers().front()->GetMaterial(), b.Renderers().front()->GetMaterial());
    a.Owner().SetLocalScale(qv::Vec3(2));
    a.CalculateOutlineThickness();
    b.Owner().SetLocalScale(qv::Vec3(4));
    b.CalculateOutlineThickness();
    // The factor is the inverse of the local scale: 1 / 2 = 0.5 for a and 1 / 4 = 0.25 for b. Both
    // are read after both calculations, so b overwriting a's value would show up here.
    for (const auto& [view, factor] : {std::pair{&a, 0.5f}, std::pair{&b, 0.25f}})
        for (const auto* renderer : view->Renderers())
            EXPECT_FLOAT_EQ(renderer->PropertyValue(qv::MaterialProperty::kOutline).x, factor) << view->Owner().Name();
}

TEST_F(MonsterViewTest, ResetViewRestoresTheLookClearsTheOrbAndShowsTheMonster) {
    auto cat = factory->CreateMonsterData(T::Cat, MonsterCategory::Good);
    MonsterView& view = ViewOf(*cat);
    view.SetSize(MonsterSize::Medium);
    auto* renderer = view.ActiveView()->Renderers().front();
    // Saved before the block is edited, so that the reset is compared with the outline this model
    // really had and not with a fixed number.
    const float outline = renderer->Properties().GetFloat(qv::MaterialProperty::kOutline, 1);
    auto& block = view.GetPropertyBlock();
    block.SetFloat(qv::MaterialProperty::kDesaturate, 1);
    block.SetFloat(qv::MaterialProperty::kOutline, 0);
    view.ApplyPropertyBlock();
    // Proves that the grey reached the renderer; otherwise the zero expected after the reset could
    // pass without any reset.
    EXPECT_FLOAT_EQ(renderer->Properties().GetFloat(qv::MaterialProperty::kDesaturate, 0), 1);
    // More state for ResetView to undo: a shown orb, a doubled scale and a hidden owner.
    view.Orb()->Owner().SetActive(true);
    view.SetScale(2);
    view.Owner().SetActive(false);

    view.ResetView();
    EXPECT_TRUE(view.Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(view.Owner().LocalScale().x, 1);
    EXPECT_FALSE(view.Orb()->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(renderer->Properties().GetFloat(qv::MaterialProperty::kDesaturate, 0), 0);
    EXPECT_FLOAT_EQ(renderer->Properties().GetFloat(qv::MaterialProperty::kOutline, 1), outline);
}

TEST_F(MonsterViewTest, TriggersReachTheViewUnfiltered) {
    auto cat = factory->CreateMonsterData(T::Cat, MonsterCategory::Good);
    MonsterView& view = ViewOf(*cat);
    std::vector<qv::Collider*> seen;
    // The listener writes to a local vector by reference, so the vector has to outlive the ticks
    // below.
    view.Triggered.AddListener(Zelmo::Callback<qv::Collider*>{&levelView, [&seen](qv::Collider* c) { seen.push_back(c); }});
    view.SetSize(MonsterSize::Small);
    // The fixture's egg has a collider too; switching it off leaves the box as the contact this
    // test is about.
    eggObject.SetActive(false);
    // This object lacks the "Ball" tag that the egg has, so a view that filtered by tag would not
    // report it.
    auto& wall = world.CreateObject("Anything");
    auto& box = wall.AddComponent<qv::BoxCollider>(qv::Vec3{3, 3, 3});
    box.SetTrigger(true);
    // Overlaps are found while the world ticks, so a few frames have to pass first. The search
    // only asks that the box is among the colliders seen, not how often.
    Ticks(3);
    EXPECT_NE(std::find(seen.begin(), seen.end(), &box), seen.end());
}

TEST_F(MonsterViewTest, AMonsterShownAgainAfterAStopMovesAtOnce) {
    auto cat = factory->CreateMonsterData(T::Cat, MonsterCategory::Bad);
    MonsterView& view = ViewOf(*cat);
    view.SetSize(MonsterSize::Small);
    view.PlayAnimationImmediately(AnimationTrigger::Idle);
    view.SetSize(MonsterSize::Medium);  // Small is stopped
    view.StopAnimations();              // and Medium parked with its monster
    // Goes back to both evolutions because they stopped in different ways: Small when the view
    // switched away from it, Medium through StopAnimations while shown. Each must have a speed
    // above zero right after the play call, with no tick between.
    for (MonsterSize size : {MonsterSize::Small, MonsterSize::Medium}) {
        view.SetSize(size);
        view.PlayAnimationImmediately(AnimationTrigger::Idle);
        EXPECT_GT(view.ActiveView()->Animator()->speed, 0) << qv::EnumName(size);
    }
}

TEST_F(MonsterViewTest, AnAwaitedSequencePlaysTheSecondClipWhenTheFirstEnds) {
    auto cat = factory->CreateMonsterData(T::Cat, MonsterCategory::Bad);
    MonsterView& view = ViewOf(*cat);
    view.SetSize(MonsterSize::Small);
    view.PlayAnimationImmediately(AnimationTrigger::Idle);
    view.Owner().StartRoutine(view.PlayAnimationSequence(AnimationTrigger::Attack, AnimationTrigger::Idle));
    auto* animator = view.ActiveView()->Animator();
    // Checked before any tick: starting the routine already plays the first clip.
    EXPECT_EQ(animator->CurrentClip(), "Attack");
    // Three seconds are 180 ticks, enough for Attack to end and the sequence to move on to Idle.
    Seconds(3);
    EXPECT_EQ(animator->CurrentClip(), "Idle");
    EXPECT_EQ(view.ActiveView()->CurrentTrigger(), AnimationTrigger::Idle);
}

}  // namespace
}  // namespace Game::test::monsters
