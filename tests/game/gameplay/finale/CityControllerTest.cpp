/*
 * Checks the grid of city tiles that CityController lays around a moving centre. The tiles are a
 * fixed pool, placed by cell and shown only as far as the view distance needs; the centre is the
 * hero, or the boss once the battle is won. Tests move the positions in the model and tick, or
 * call Layout directly, then read the tiles' local positions.
 */
#include "game/foundation/events/GameEvents.h"
#include "game/gameplay/effects/CityController.h"
#include "game/gameplay/effects/ColorText.h"
#include "engine/render/MeshRenderer.h"
#include "tests/game/gameplay/finale/FinaleFixture.h"

#include <gmock/gmock.h>

namespace Game::test::finale {
namespace {

struct CityTest : FinaleFixture {
    void SetUp() override {
        FinaleFixture::SetUp();
        view = &BuildCityView(world.ActiveScene(), nullptr);
        Start([this](auto& c) {
            c.BindInstance(*view);
            c.BindInstance(settings);
            c.template BindController<CityController>();
        });
        city = &Find<CityController>();
    }
    size_t Shown() const {
        size_t n = 0;
        for (auto* tile : city->Tiles()) n += tile->IsShown() ? 1 : 0;
        return n;
    }
    CitySettings settings;  // a 5 x 5 grid of 110-unit patterns within 200 units
    CityView* view = nullptr;
    CityController* city = nullptr;
};

TEST_F(CityTest, TilesCoverTheCellsAroundTheCentreColumnByColumn) {
    ASSERT_EQ(city->Tiles().size(), 25u);
    // On each axis the range runs from -200 / 110 = -1.82, cell -2, to 200 / 110 = 1.82, cell 1.
    // That makes 4 x 4 = 16 tiles; the other nine of the pool stay hidden.
    EXPECT_EQ(Shown(), 16u) << "cells -2 to 1 both ways around the origin";
    EXPECT_EQ(city->Tiles()[0]->Owner().LocalPosition(), qv::Vec3(-220, settings.DepthY, -220));
    EXPECT_EQ(city->Tiles()[1]->Owner().LocalPosition(), qv::Vec3(-220, settings.DepthY, -110)) << "rows run inside columns";
    // A column holds the four cells in use, not the grid's five, so index 4 already starts the
    // second column.
    EXPECT_EQ(city->Tiles()[4]->Owner().LocalPosition(), qv::Vec3(-110, settings.DepthY, -220));
    const auto* renderer = city->Tiles()[0]->Owner().GetComponent<qv::MeshRenderer>();
    EXPECT_EQ(renderer->Mesh(), city->Tiles()[24]->Owner().GetComponent<qv::MeshRenderer>()->Mesh()) << "one shared mesh";
}

TEST_F(CityTest, CellsRoundDownAndAWholeNegativeOneFurther) {
    EXPECT_EQ(CityController::Cell(1.8f), 1);
    EXPECT_EQ(CityController::Cell(-0.5f), -1);
    // Differs from a plain floor, which would give -2: an exact negative whole number goes one
    // cell further down.
    EXPECT_EQ(CityController::Cell(-2.0f), -3);
    // (-20 - 200) / 110 = -2, which becomes cell -3, and -3 x 110 = -330.
    city->Layout(-20, 0);  // (x - r) / s is exactly -2
    EXPECT_EQ(city->Tiles()[0]->Owner().LocalPosition().x, -330);
}

TEST_F(CityTest, TheCityFollowsTheHeroThenTheBossAfterTheWin) {
    model->HeroPosition = {0, 0, 500};
    model->BossPosition = {0, 0, 900};
    Ticks(1);
    // 500 - 200 = 300 and 300 / 110 = 2.73, so the first tile stands at cell 2, z = 220.
    EXPECT_EQ(city->Tiles()[0]->Owner().LocalPosition().z, 110 * CityController::Cell(300.0f / 110));
    model->LevelState = LevelState::BattleWin;
    Ticks(1);
    // Now the boss at 900 counts: 700 / 110 = 6.36, cell 6, z = 660.
    EXPECT_EQ(city->Tiles()[0]->Owner().LocalPosition().z, 110 * CityController::Cell(700.0f / 110));
    Dispatch(LevelEvents::Restart);
    model->LevelState = LevelState::Idle;
    model->HeroPosition = {0, 0, 0};
    Ticks(1);
    EXPECT_EQ(city->Tiles()[0]->Owner().LocalPosition(), qv::Vec3(-220, settings.DepthY, -220));
}

TEST_F(CityTest, TheLookTintsTheBuildings) {
    EnvironmentPreset look;
    look.CityTint = "#ff8080";
    // The event carries a pointer, so the preset has to live at least as long as the dispatch.
    Root().DispatchEvent(GameEvents::EnvironmentPresetApplied, &look);
    const auto* renderer = city->Tiles()[3]->Owner().GetComponent<qv::MeshRenderer>();
    EXPECT_EQ(renderer->PropertyValue(qv::MaterialProperty::Id("_Color")), ParseColor("#ff8080"));
}

}  // namespace
}  // namespace Game::test::finale
