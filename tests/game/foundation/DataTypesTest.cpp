/*
 * Checks the small data types the game passes around: the level list with its endless loop,
 * positions along a track, enum names and numbers, the sprite view list and the event catalogues.
 * The level tests build numbered levels with one helper and turn a range of lookups back into IDs
 * with another, so a whole playing order compares as one list. The event test gathers hashes in a
 * set, where two equal ones would collapse into one.
 */
#include "game/foundation/datatypes/LevelsBundle.h"
#include "game/foundation/datatypes/LoadableSpriteViewsList.h"
#include "game/foundation/datatypes/PresentationEnums.h"
#include "game/foundation/datatypes/TrackData.h"
#include "game/foundation/events/VectorEvent.h"
#include "game/ui/sprites/LoadableSpriteView.h"

#include <gtest/gtest.h>

#include <vector>

namespace Game::test {
namespace {

// Each ID is the level's position, because the size is read before the level is added: {true,
// false} gives a tutorial with ID 0 and a normal level with ID 1.
std::vector<LevelData> Levels(std::initializer_list<bool> tutorials) {
    std::vector<LevelData> levels;
    for (bool tutorial : tutorials) {
        LevelData level;
        level.ID = static_cast<int>(levels.size());
        level.IsTutorial = tutorial;
        levels.push_back(level);
    }
    return levels;
}

// Covers from up to but not including to. A null level becomes -1, which can't be mistaken for a
// level because Levels numbers from 0.
std::vector<int> Ids(const LevelsBundle& bundle, int from, int to) {
    std::vector<int> ids;
    for (int i = from; i < to; ++i) {
        const LevelData* level = bundle.GetLevel(i);
        ids.push_back(level ? level->ID : -1);
    }
    return ids;
}

TEST(LevelsBundleTest, PlaysTheListOnceThenLoopsItsNonTutorialLevelsByStep) {
    struct Case {
        std::vector<LevelData> levels;
        int step;
        std::vector<int> ids;  // from index 0
    };
    // Past the end of the list, the n-th lookup takes entry n * step, modulo the number of
    // non-tutorial levels. In the first case these are 1 to 5 and the step is 3, so indexes 6 to
    // 11 take entries 0, 3, 1, 4, 2, 0, which are the IDs 1, 4, 2, 5, 3, 1.
    const Case cases[] = {
        {Levels({true, false, false, false, false, false}), 3, {0, 1, 2, 3, 4, 5, 1, 4, 2, 5, 3, 1}},
        {Levels({false, false, false, false}), 3, {0, 1, 2, 3, 0, 3, 2, 1, 0}},
        {Levels({false, false, false}), 3, {0, 1, 2, 0, 0, 0}},   // step equal to the loop repeats one level
        {Levels({true, false, false}), 0, {0, 1, 2, 1, 1, 1}},    // step 0 repeats the first looped level
        {Levels({true, true}), 2, {0, 1, -1, -1}},                // nothing can loop
        {Levels({false, false, false}), -1, {0, 1, 2, 0, 2, 1}},  // a negative step still picks an entry
    };
    for (const Case& c : cases) {
        LevelsBundle bundle(c.levels, c.step);
        EXPECT_EQ(Ids(bundle, 0, static_cast<int>(c.ids.size())), c.ids);
        // The first cycle covers exactly the list: with 6 levels, index 5 still belongs to it and
        // index 6 does not.
        EXPECT_TRUE(bundle.IsFirstCycle(static_cast<int>(c.levels.size()) - 1));
        EXPECT_FALSE(bundle.IsFirstCycle(static_cast<int>(c.levels.size())));
    }
    auto levels = Levels({false, false, false, false, false});
    LevelsBundle bundle(levels, 3);
    // Five levels and a step of 3 make a product near 6,000,000,000, beyond the range of a 32-bit
    // int.
    EXPECT_NE(bundle.GetLevel(2'000'000'000), nullptr);  // no overflow on a very long career
    EXPECT_EQ(bundle.GetLevel(-1), nullptr);
}

TEST(TrackDataTest, SplinePositionsCompareLerpAndProject) {
    const SplinePosition a(10, -1), b(20, 1);
    // Lerp clamps its factor to 0..1, so -1 gives the start and 2 gives the end.
    EXPECT_TRUE(SplinePosition::Lerp(a, b, -1).Equals(a));
    EXPECT_TRUE(SplinePosition::Lerp(a, b, 2).Equals(b));
    EXPECT_TRUE(SplinePosition::Lerp(a, b, 0.5f).Equals({15, 0}));
    // The tolerance grows with the value: 0.5 is lost beside a million, while 0.001 beside 1 still
    // counts as a difference.
    EXPECT_TRUE(SplinePosition(1e6f, 0).Equals({1e6f + 0.5f, 0}));  // within a millionth
    EXPECT_FALSE(SplinePosition(1, 0).Equals({1.001f, 0}));
    // The second value becomes x and the first becomes z, with y left at 0.
    EXPECT_EQ(a.ToVector(), qv::Vec3(-1, 0, 10));
    // The rotation is kept as a positive angle, so a yaw of -90 is stored as 270. The comparison
    // is loose because the angle passes through a quaternion.
    for (auto [yaw, stored] : {std::pair{90.0f, 90.0f}, {-90.0f, 270.0f}, {0.0f, 0.0f}}) {
        SplineProjectionData data({}, qv::EulerToQuat({0, yaw, 0}), 5, 1);
        EXPECT_NEAR(data.Rotation, stored, 1e-3f) << yaw;
    }
}

TEST(DataTypesTest, NamesAndNumbersOfTheValueSets) {
    EXPECT_EQ(AnimationTriggerName(AnimationTrigger::ANY), "ANY");
    EXPECT_EQ(AnimationTriggerName(AnimationTrigger::Posing), "Posing");
    EXPECT_EQ(ParseAnimationTrigger("WallSmash"), AnimationTrigger::WallSmash);
    // The numbers are pinned as well as the names: an enumerator inserted ahead of one of these
    // without an explicit value would shift it.
    EXPECT_EQ(static_cast<int>(AnimationTrigger::Posing), 12);
    EXPECT_THROW(AnimationTriggerName(static_cast<AnimationTrigger>(40)), qv::RecordError);
    EXPECT_EQ(GameCameraTypeExtensions::ToInt(GameCameraType::GymBattle), 15);
    EXPECT_EQ(static_cast<int>(MonsterType::Mindwraith), 37);
    EXPECT_EQ(qv::EnumName(GemsChangerId::MissionsBigReward), "MissionsBigReward");
}

TEST(DataTypesTest, ASpriteViewIsListedAndAnnouncedOnce) {
    LoadableSpriteViewsList list;
    LoadableSpriteView first, second;
    int added = 0;
    list.ItemAdded.AddListener({&list, [&](LoadableSpriteView* const&) { ++added; }});
    // Identity is the pointer. The repeated add of first is neither listed nor announced, which
    // leaves two announcements for three calls.
    list.AddItem(&first);
    list.AddItem(&first);
    list.AddItem(&second);
    EXPECT_EQ(added, 2);
    EXPECT_EQ(list.Items(), (std::vector<LoadableSpriteView*>{&first, &second}));
}

}  // namespace
}  // namespace Game::test

#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/BonusEvents.h"
#include "game/foundation/events/CollectablesEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/GatesEvents.h"
#include "game/foundation/events/KeyboardEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/MonsterEvents.h"
#include "game/foundation/events/TouchEvents.h"

#include <set>

namespace Game::test {
namespace {

TEST(EventCataloguesTest, EventsOfEveryCatalogueAreDistinctAndStayInTheirContext) {
    // Pointers to the base let events with different payloads share one array. LevelEvents and
    // BattleEvents both have a Started, so a hash must tell apart events that share a member name.
    const Zelmo::ZelmoEventBase* events[] = {&GameEvents::ArenaReached,   &GameEvents::NoAdsClicked,   &LevelEvents::Started,
                                             &BattleEvents::Started,      &MonsterEvents::Dying,       &GatesEvents::GateTriggered,
                                             &CollectablesEvents::Claim,  &BonusEvents::ChestOpened,   &TouchEvents::TouchMoved,
                                             &KeyboardEvents::UpKeyPressed, &LevelEvents::Failed,      &GameEvents::HeroDead};
    std::set<int> hashes;
    for (const auto* event : events) {
        EXPECT_FALSE(event->IsCrossContext());
        hashes.insert(event->Hash());
    }
    EXPECT_EQ(hashes.size(), std::size(events));
    EXPECT_EQ(LevelEvents::Failed.PayloadType(), typeid(FailType));
    EXPECT_EQ(MonsterEvents::SpawnBadMonsters.PayloadType(), typeid(BadMonstersTeamData));
}

}  // namespace
}  // namespace Game::test
