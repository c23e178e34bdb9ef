/*
 * Checks how the gameplay root switches whole sets of child controllers when the level type
 * changes. Small test controllers journal their creation and switching, so the expected lists pin
 * down both what is switched and in which order. The type is written to the model and PreLoaded is
 * dispatched; the root then turns the old set off, creates what the new set still lacks and turns
 * the new set on. The last test needs no context, as it reads the game's own sets as plain data.
 */
#include "game/gameplay/bigboss/AttackEffectController.h"
#include "game/gameplay/bigboss/BigBossController.h"
#include "game/gameplay/bigboss/BigBossTextController.h"
#include "game/gameplay/bigboss/GrowthBarController.h"
#include "game/gameplay/bigboss/MonsterGrowthController.h"
#include "game/gameplay/bonus/ChestController.h"
#include "game/gameplay/level/GameplayRootController.h"

#include "LevelFixture.h"

#include <gmock/gmock.h>

namespace Game::test::level {
namespace {

/// Journals its switches under its own name.
template <int N>
class Switched : public Zelmo::Controller {
public:
    // Every N is a class of its own with its own typeid, which is what lets the sets and the root
    // tell these controllers apart.
    explicit Switched(Journal& journal) : _journal(journal) {}

protected:
    void OnInitialized() override { _journal.push_back(fmt::format("create {}", N)); }
    void OnEnabled() override { _journal.push_back(fmt::format("on {}", N)); }
    void OnDisabled() override { _journal.push_back(fmt::format("off {}", N)); }

private:
    Journal& _journal;
};

class GameplayRootControllerTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // Shaped like the game's sets: 1 and 2 shared by Regular and Gym, 3 Gym only, 4 Bonus only.
        sets.Register<Switched<1>>({LevelType::Regular, LevelType::Gym});
        sets.Register<Switched<2>>({LevelType::Regular, LevelType::Gym});
        sets.Register<Switched<3>>({LevelType::Gym});
        sets.Register<Switched<4>>({LevelType::Bonus});
        // The sets are filled before the context is made. They bind their controllers into the
        // same context that holds the root, and the root is handed the same sets object.
        context = &MakeContext([this](Zelmo::ContextBase& c) {
            sets.BindControllers(c);
            c.BindInstance(sets);
            c.BindController<GameplayRootController>();
        });
        Ticks(1);
        root = dynamic_cast<GameplayRootController*>(context->RootController().Children().back().get());
    }
    // The type must be in the model before the dispatch, because the event carries no value.
    // Clearing first leaves only the lines of this one switch.
    void PreLoad(LevelType type) {
        journal.clear();
        model->LevelType = type;
        context->RootController().DispatchEvent(LevelEvents::PreLoaded);
    }
    // Drops the lines for the PreLoaded event itself, so that only those of the test controllers
    // are compared.
    std::vector<std::string> Switches() const {
        std::vector<std::string> out;
        for (const std::string& line : journal)
            if (!line.starts_with("PreLoaded")) out.push_back(line);
        return out;
    }
    LevelControllerSets sets;
    Zelmo::ContextBase* context = nullptr;
    GameplayRootController* root = nullptr;
};

TEST_F(GameplayRootControllerTest, SetsAreCreatedOnFirstUseSharedAndSwitchedAsAWhole) {
    using ::testing::ElementsAre;
    PreLoad(LevelType::Regular);  // nothing to switch off: Unknown has no set
    EXPECT_THAT(Switches(), ElementsAre("create 1", "on 1", "create 2", "on 2"));
    // Loading the same type again must neither switch nor create anything, so a repeated level
    // does not restart its controllers.
    PreLoad(LevelType::Regular);
    EXPECT_THAT(Switches(), ElementsAre());
    PreLoad(LevelType::Gym);  // the shared two go off and on again; only 3 is new, made before the switch on
    // A new controller comes on as part of its creation, which is why 3 is on before the shared 1
    // and 2 return.
    EXPECT_THAT(Switches(), ElementsAre("off 1", "off 2", "create 3", "on 3", "on 1", "on 2"));
    PreLoad(LevelType::Creative);  // no set: everything off
    EXPECT_THAT(Switches(), ElementsAre("off 1", "off 2", "off 3"));
    // Both controllers were made earlier and kept, so they only come on again and no create line
    // appears.
    PreLoad(LevelType::Regular);
    EXPECT_THAT(Switches(), ElementsAre("on 1", "on 2"));
    PreLoad(LevelType::Bonus);
    EXPECT_THAT(Switches(), ElementsAre("off 1", "off 2", "create 4", "on 4"));

    EXPECT_EQ(root->CreatedControllers(LevelType::Gym).size(), 3u);
    // The pointers are compared, which shows that both types hold the same instance and not two of
    // one class.
    EXPECT_EQ(root->CreatedControllers(LevelType::Gym)[0], root->CreatedControllers(LevelType::Regular)[0]);
    // Six registrations of four classes give four children, in the order of creation, so index 2
    // is the Gym-only one.
    EXPECT_EQ(root->Children().size(), 4u);
    EXPECT_FALSE(root->Children()[2]->IsActive());  // the Gym-only controller stays made, and off
}

TEST_F(GameplayRootControllerTest, RegistrationsAreTheRootsOwnAndAddOnToTheBoundSets) {
    using ::testing::ElementsAre;
    const std::type_info* one = &typeid(Switched<1>);
    const std::type_info* two = &typeid(Switched<2>);
    const std::type_info* three = &typeid(Switched<3>);
    // The order of registration is kept, and the list is known although no level has been loaded
    // yet.
    EXPECT_THAT(root->RegisteredControllers(LevelType::Gym), ElementsAre(one, two, three));
    EXPECT_TRUE(root->RegisteredControllers(LevelType::Creative).empty());
    // Twice for one type lists it twice; a type met first starts with no created controller.
    root->RegisterController<Switched<1>>({LevelType::Boss, LevelType::Boss});
    EXPECT_THAT(root->RegisteredControllers(LevelType::Boss), ElementsAre(one, one));
    EXPECT_TRUE(root->CreatedControllers(LevelType::Boss).empty());
    PreLoad(LevelType::Boss);
    EXPECT_THAT(Switches(), ElementsAre("create 1", "on 1"));  // the one instance, switched on once
    // Both entries of the doubled registration point to the one instance, so the list of created
    // controllers stays as long as the list of registered ones.
    EXPECT_EQ(root->CreatedControllers(LevelType::Boss)[0], root->CreatedControllers(LevelType::Boss)[1]);
}

TEST(GameplayControllerSetsTest, TheBossLevelRunsItsBossDuelAndGrowthControllersAndNoOtherTypeDoes) {
    const LevelControllerSets sets = GameplayControllerSets();
    // Reduces a set to its type pointers, in order, so that it can be compared as one vector.
    auto types = [&](LevelType type) {
        std::vector<const std::type_info*> list;
        for (const auto& entry : sets.Of(type)) list.push_back(entry.Type);
        return list;
    };
    const std::vector<const std::type_info*> boss{&typeid(AttackEffectController), &typeid(BigBossController),
                                                  &typeid(BigBossTextController), &typeid(GrowthBarController),
                                                  &typeid(MonsterGrowthController)};
    // Comparing whole vectors fixes the order as well as the members.
    EXPECT_EQ(types(LevelType::Boss), boss);
    for (LevelType other : {LevelType::Regular, LevelType::Bonus, LevelType::Gym})
        for (const std::type_info* type : types(other))
            EXPECT_EQ(std::find(boss.begin(), boss.end(), type), boss.end()) << qv::EnumName(other);
    EXPECT_EQ(types(LevelType::Bonus), (std::vector<const std::type_info*>{&typeid(ChestController)}));
    EXPECT_FALSE(sets.HasSet(LevelType::Creative));
}

}  // namespace
}  // namespace Game::test::level
