// A gate the hero has run through sinks out of the running camera's sight, and stands again when the camera
// is back before it (a restart, or the gate taken again from a pool).
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/gameplay/gates/GateOcclusion.h"
#include "game/gameplay/gates/GatesLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace Game::test::gates {
namespace {

TEST(GateOcclusionTest, APassedGateSinksAndStandsAgainWhenTheCameraIsBackBeforeIt) {
    qv::World world;
    qv::Scene& scene = world.CreateScene("Run");
    qv::Camera& camera = scene.CreateObject("Camera").AddComponent<qv::Camera>();
    // The running framing: 9 m up and 8.5 m behind the hero, looking ahead and down at the road.
    auto frameHeroAt = [&](float heroZ) {
        camera.Owner().SetPosition({0, 9, heroZ - 8.5f});
        camera.Owner().LookAt({0, 0, heroZ + 6});
        world.Tick();
    };
    using Build = std::function<qv::GameObject&()>;
    const Build kinds[] = {
        [&]() -> qv::GameObject& { return BuildMonsterGateTemplate(scene, nullptr).Owner(); },
        [&]() -> qv::GameObject& { return BuildEvoGateTemplate(scene, nullptr).Owner(); },
        [&]() -> qv::GameObject& { return BuildChestGateTemplate(scene, nullptr).Owner(); },
        [&]() -> qv::GameObject& { return BuildHealGateTemplate(scene, nullptr).Owner(); },
    };
    for (const Build& build : kinds) {
        qv::GameObject& gate = build();
        SCOPED_TRACE(gate.Name());
        gate.SetPosition({0, 0, 40});
        auto* occlusion = gate.GetComponent<GateOcclusion>();
        ASSERT_NE(occlusion, nullptr);
        std::vector<qv::GameObject*> signs;
        for (GateLabel* label : gate.GetComponentsInChildren<GateLabel>(true)) signs.push_back(&label->Owner());
        ASSERT_FALSE(signs.empty());
        auto lowestSign = [&] {
            float y = 1e9f;
            for (qv::GameObject* sign : signs) y = std::min(y, sign->Position().y);
            return y;
        };
        const float standing = lowestSign();

        for (float heroZ : {0.0f, 30.0f, 38.5f}) {  // running up to it and into it: it stands
            frameHeroAt(heroZ);
            EXPECT_EQ(occlusion->Sunk(), 0) << heroZ;
        }
        EXPECT_FLOAT_EQ(lowestSign(), standing);

        frameHeroAt(42);  // two metres past it: under the road
        EXPECT_EQ(occlusion->Sunk(), 1);
        EXPECT_LT(lowestSign(), 0);

        frameHeroAt(0);  // the restart cuts the camera back
        EXPECT_EQ(occlusion->Sunk(), 0);
        EXPECT_FLOAT_EQ(lowestSign(), standing);

        frameHeroAt(42);  // put back in the pool while sunk
        gate.SetActive(false);
        EXPECT_FLOAT_EQ(lowestSign(), standing);
    }
}

}  // namespace
}  // namespace Game::test::gates
