// The level's dressing: haptic cues, camera shake, confetti and the environment's looks.
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/events/BigBossEvents.h"
#include "game/foundation/events/CollectablesEvents.h"
#include "game/gameplay/effects/ColorText.h"
#include "game/gameplay/effects/ConfettiController.h"
#include "game/gameplay/effects/EarthquakeController.h"
#include "game/gameplay/effects/EnvironmentController.h"
#include "game/gameplay/effects/EnvironmentLooks.h"
#include "game/gameplay/effects/FeedbackController.h"
#include "tests/game/gameplay/finale/FinaleFixture.h"

#include <gmock/gmock.h>

namespace Game::test::finale {
namespace {

using ::testing::ElementsAre;
using V = VibrationType;

// Takes the place of the device's vibration: each request is appended to a list, so tests can
// check both the kinds and their order.
struct RecordingVibration : IVibrationManager {
    void PlayVibration(VibrationType type) override { played.push_back(type); }
    std::vector<VibrationType> played;
};

struct FeedbackTest : FinaleFixture {
    void SetUp() override {
        FinaleFixture::SetUp();
        Start([this](auto& c) {
            // Bound under the interface type, because that is the type the controller asks for; a
            // plain BindInstance would deduce RecordingVibration.
            c.template BindInstance<IVibrationManager>(vibration);
            c.template BindController<FeedbackController>();
        });
    }
    RecordingVibration vibration;
};

TEST_F(FeedbackTest, EventsVibrateByTheTableOnlyWhileVibrationIsOn) {
    Dispatch(GameEvents::FinalKick);
    // Events with a payload other than a float go through the root directly, as the fixture's
    // Dispatch has overloads only for no payload and for a float.
    Root().DispatchEvent(GameEvents::HeroDead, FailType::RegularFight);
    Root().DispatchEvent(GameEvents::MultiplierReached, 2.5f);
    Root().DispatchEvent(CollectablesEvents::Received, CollectableType::Gem);
    Dispatch(BigBossEvents::Projectile);
    // One entry for each dispatch above, in the same order: the kick is Double, the hero's death
    // HeavyTriple, the wall Heavy, the gem Medium and the projectile Normal.
    EXPECT_THAT(vibration.played, ElementsAre(V::Double, V::HeavyTriple, V::Heavy, V::Medium, V::Normal));

    // This is a toggle, so it turns vibration off only because a fresh store starts with it on.
    model->SwitchVibration();
    vibration.played.clear();
    Dispatch(GameEvents::LastWallBroken);
    Dispatch(GameEvents::PowerCharged);
    EXPECT_TRUE(vibration.played.empty());
}

TEST_F(FeedbackTest, CounterTicksVibrateAtMostFifteenTimesASecond) {
    auto& feedback = Find<FeedbackController>();
    // Moves the clock well past one fifteenth of a second before the first counter tick.
    Run(0.5);
    for (int i = 0; i < 6; ++i) {  // 0.05 s apart
        feedback.OnCounterTick();
        Run(0.05);
    }
    // The shortest gap is 1 / 15 = 0.067 s. Of the ticks at 0, 0.05, 0.10, 0.15, 0.20 and 0.25 s,
    // those at 0, 0.10 and 0.20 play; each of the others comes only 0.05 s after one that played.
    EXPECT_EQ(vibration.played.size(), 3u);
    EXPECT_THAT(vibration.played, ::testing::Each(V::Light));
}

struct EarthquakeTest : FinaleFixture {
    void SetUp() override {
        FinaleFixture::SetUp();
        // Only this preset has a cooldown. The two presets also differ in vibration, so the
        // recorded kinds tell which one answered an event.
        settings.MultiplierPreset = {.Randomize = true, .Cooldown = true, .Vibration = V::Heavy, .Amplitude = 0.2f, .Frequency = 18};
        settings.FinalKickPreset = {.Vibration = V::Double, .Amplitude = 0.4f, .Frequency = 12};
        source = &BuildEarthquakeSource(world.ActiveScene(), nullptr);
        // The listener stands for the camera: a shake reaches the tests as its Offset.
        listener = &world.CreateObject("Camera").AddComponent<qv::CameraImpulseListener>();
        Start([this](auto& c) {
            c.BindInstance(*source);
            c.BindInstance(settings);
            c.template BindInstance<IVibrationManager>(vibration);
            c.template BindController<EarthquakeController>();
        });
    }
    EarthquakeSettings settings;
    qv::CameraImpulseSource* source = nullptr;
    qv::CameraImpulseListener* listener = nullptr;
    RecordingVibration vibration;
};

TEST_F(EarthquakeTest, ACoolingPresetShakesAndVibratesOnceAnEnvelope) {
    // The walls come 0.1 s apart, inside one envelope, so the second and third add neither an
    // impulse nor a vibration.
    for (float wall : {1.0f, 1.5f, 2.0f}) {
        Dispatch(GameEvents::MultiplierReached, wall);
        Run(0.1);
    }
    EXPECT_EQ(qv::LiveImpulseCount(world), 1u);
    EXPECT_THAT(vibration.played, ElementsAre(V::Heavy));
    // Together with the 0.3 s spent in the loop this outlasts the envelope begun by the first
    // wall, so the preset may answer again.
    Run(settings.DefaultSustainTime + settings.DefaultDecayTime);
    // WallCollided uses the same preset as MultiplierReached, hence the second Heavy.
    Dispatch(GameEvents::WallCollided);
    EXPECT_THAT(vibration.played, ElementsAre(V::Heavy, V::Heavy));
    Dispatch(LevelEvents::Restart);
    Dispatch(GameEvents::FinalKick);
    EXPECT_THAT(vibration.played, ElementsAre(V::Heavy, V::Heavy, V::Double)) << "a restart ends the cooldown";
    // Gives the kick's impulse a little time to act before the camera's offset is read.
    Ticks(2);
    EXPECT_GT(glm::length(listener->Offset()), 0);
}

TEST_F(EarthquakeTest, TheCooldownLastsTheWholeEnvelopeItsAttackIncluded) {
    // With S for sustain plus decay, the cooldown now ends at S + 0.3. The second wall comes at S
    // + 0.15 and is ignored; the third comes at S + 0.35 and plays.
    source->attack = 0.3f;
    Dispatch(GameEvents::MultiplierReached, 1.0f);
    Run(settings.DefaultSustainTime + settings.DefaultDecayTime + 0.15);
    Dispatch(GameEvents::MultiplierReached, 1.5f);  // sustain and decay are over, the attack's share is not
    EXPECT_THAT(vibration.played, ElementsAre(V::Heavy));
    Run(0.2);
    Dispatch(GameEvents::MultiplierReached, 2.0f);
    EXPECT_THAT(vibration.played, ElementsAre(V::Heavy, V::Heavy));
}

TEST_F(EarthquakeTest, AfterTheWinEventsStillVibrateButNothingShakes) {
    model->LevelState = LevelState::Completed;
    Dispatch(GameEvents::FinalKick);
    Dispatch(GameEvents::MultiplierReached, 1.0f);
    // No time passes between the two walls, so a running cooldown would have silenced this one.
    Dispatch(GameEvents::MultiplierReached, 1.5f);
    EXPECT_EQ(qv::LiveImpulseCount(world), 0u);
    EXPECT_THAT(vibration.played, ElementsAre(V::Double, V::Heavy, V::Heavy)) << "no shake, so no cooldown either";
}

struct ConfettiTest : FinaleFixture {
    void SetUp() override {
        FinaleFixture::SetUp();
        view = &BuildConfettiView(world.ActiveScene(), nullptr);
        // Short timings keep the test quick: the first burst is due 0.5 s after the win, with 0.1
        // s between effects.
        settings._regularPreset = {.Delay = 0.5f, .Interval = 0.1f};
        Start([this](auto& c) {
            c.BindInstance(*view);
            c.BindInstance(settings);
            c.template BindController<ConfettiController>();
        });
        // The recorder does not listen for Confetti, so it is added to the same log here.
        Root().AddListener(GameEvents::Confetti, {&Root(), [this] { events.push_back("Confetti"); }});
        // The height of 4 is deliberate: it lets the test tell a view placed on the ground from
        // one placed at the boss itself.
        model->BossPosition = {3, 4, 130};
    }
    // Adds up the live particles of all the effects of one level type, so it does not matter which
    // emitter has fired.
    size_t Particles(LevelType type) {
        size_t n = 0;
        for (const auto& effect : view->Effects(type)) n += effect.emitter->Particles().size();
        return n;
    }
    ConfettiView* view = nullptr;
    ConfettiSettings settings;
};

TEST_F(ConfettiTest, TheWinFiresAtTheFallenBossAfterTheDelay) {
    Dispatch(GameEvents::BossBeaten);
    EXPECT_EQ(view->Owner().Position(), qv::Vec3(3, 0, 130)) << "on the ground under the boss";
    // Stops at 0.4 s, just short of the 0.5 s delay; the next run goes to 0.6 s, just past it.
    Run(0.4);
    EXPECT_EQ(Count("Confetti"), 0u);
    Run(0.2);
    EXPECT_EQ(Count("Confetti"), 1u);
    Run(0.3);
    EXPECT_GT(Particles(LevelType::Regular), 0u);
    // Loading the next level must both hide the view and remove the particles still in the air.
    Dispatch(LevelEvents::Loaded);
    EXPECT_FALSE(view->Owner().ActiveSelf());
    EXPECT_EQ(Particles(LevelType::Regular), 0u);
}

TEST_F(ConfettiTest, AGymWinShowsNone) {
    model->LevelType = LevelType::Gym;
    Dispatch(GameEvents::BossBeaten);
    // Four times the regular delay, so a burst that was merely late would be caught.
    Run(2);
    EXPECT_EQ(Count("Confetti"), 0u);
    EXPECT_FALSE(view->Owner().ActiveSelf());
}

// Answers the two level lookups with separate records: GetLevelData gives `data` and
// FindLevelOfType gives `jumped`, whatever the number asked for. A test can fill them differently
// and see from the looks which lookup was used.
struct FakeLevels : ILevelsService {
    void Initialize() override {}
    const LevelData& GetLevelData(int) const override { return data; }
    bool IsFirstCycle(int, LevelType) const override { return true; }
    LevelType GetLevelType(int) const override { return LevelType::Regular; }
    int GetLevelIndex(int level, LevelType) const override { return level; }
    // Ten levels share one regular look: levels 0 to 9 have cycle 0, levels 10 to 19 cycle 1.
    int GetRegularLevelsCycle() const override { return 10; }
    const LevelData* FindLevelOfType(LevelType, int) const override { return &jumped; }
    LevelData data;
    LevelData jumped;
};

struct EnvironmentTest : FinaleFixture {
    void SetUp() override {
        FinaleFixture::SetUp();
        // Reads the game's own settings file, so tests compare with fields of the loaded presets
        // rather than with fixed colours.
        settings = qv::ReadRecordFile<EnvironmentSettings>(QV_SOURCE_DIR "/content/settings/EnvironmentSettings.json");
        // Fixes the number of looks in the rotation, so the expected wrap at level 40 does not
        // depend on the file's value.
        settings.TotalRegularPresets = 4;
        view = &BuildEnvironmentView(world.ActiveScene(), nullptr);
        // The return type is spelled out because a lambda would otherwise deduce a plain value and
        // try to copy the component.
        auto renderer = [this](const char* name) -> qv::MeshRenderer& { return world.CreateObject(name).AddComponent<qv::MeshRenderer>(); };
        road = &world.CreateObject("Road").AddComponent<RoadView>();
        road->SetRenderers(renderer("Deck"), renderer("Trim"), renderer("Rails"));
        roadStart = &world.CreateObject("Start").AddComponent<RoadStartSegmentView>();
        roadStart->SetMeshRenderer(renderer("Pad"));
        mainArena = &world.CreateObject("Arena").AddComponent<MainArenaView>();
        // SetFloor takes the object that holds the renderer, not the renderer, hence Owner().
        mainArena->SetFloor(renderer("ArenaFloor").Owner());
        middle = &world.CreateObject("Middle").AddComponent<MiddleArenaView>();
        middle->SetFloor(renderer("MiddleFloor").Owner());
        middleArenas.push_back(middle);
        Start([this](auto& c) {
            c.BindInstance(*view);
            c.BindInstance(*road);
            c.BindInstance(*roadStart);
            c.BindInstance(*mainArena);
            c.BindInstance(middleArenas);
            c.BindInstance(settings);
            c.template BindInstance<ILevelsService>(levels);
            c.template BindController<EnvironmentController>();
        });
        // Keeps a copy of the name, not the pointer, so the log does not depend on how long the
        // preset lives.
        Root().AddListener(GameEvents::EnvironmentPresetApplied,
                           Zelmo::Callback<const EnvironmentPreset*>{&Root(), [this](const EnvironmentPreset* p) { applied.push_back(p->Name); }});
    }
    // Level and type are set before Loaded, since the look is chosen while that event is handled.
    // Returns the name of the applied look, or an empty string when there is none.
    std::string LookOf(int level, LevelType type) {
        model->SetDebugLevel(level);
        model->LevelType = type;
        Dispatch(LevelEvents::Loaded);
        return view->Applied() ? view->Applied()->Name : "";
    }
    // Reads the colour set on this one renderer, as the looks tint through renderer properties.
    qv::Vec4 Tint(qv::MeshRenderer* renderer) const { return renderer->PropertyValue(qv::MaterialProperty::Id("_Color")); }

    EnvironmentSettings settings;
    EnvironmentView* view = nullptr;
    RoadView* road = nullptr;
    RoadStartSegmentView* roadStart = nullptr;
    MainArenaView* mainArena = nullptr;
    MiddleArenaView* middle = nullptr;
    Zelmo::ViewList<MiddleArenaView> middleArenas;
    FakeLevels levels;
    std::vector<std::string> applied;
};

TEST_F(EnvironmentTest, RegularLooksChangeOncePerCycleAndOtherTypesHaveTheirOwn) {
    const auto& p = settings.Presets;
    EXPECT_EQ(LookOf(0, LevelType::Regular), p[0].Name);
    EXPECT_EQ(LookOf(9, LevelType::Regular), p[0].Name);
    EXPECT_EQ(LookOf(10, LevelType::Regular), p[1].Name);
    EXPECT_EQ(LookOf(19, LevelType::Regular), p[1].Name);
    // 40 / 10 = 4 and 4 modulo 4 looks = 0, the first look again.
    EXPECT_EQ(LookOf(40, LevelType::Regular), p[0].Name) << "four looks, then round again";
    EXPECT_EQ(LookOf(3, LevelType::Bonus), settings.BonusPreset.Name);
    EXPECT_EQ(LookOf(1, LevelType::Gym), settings.GymPresets[1].Name);
    // The fake returns the level number unchanged as the index, so 7 runs past the list of gym
    // looks.
    EXPECT_EQ(LookOf(7, LevelType::Gym), settings.BossPreset.Name) << "past the gym looks: the boss's";
    // The order of the calls matters: the look before this one is the boss's, and the colour
    // checks that follow all rely on it still being applied.
    EXPECT_EQ(LookOf(5, LevelType::Creative), settings.BossPreset.Name) << "creative levels keep the look before them";
    EXPECT_EQ(applied.back(), settings.BossPreset.Name);
    EXPECT_EQ(view->Air().settings.skyTop, ParseColor3(settings.BossPreset.SkyMaterial.Top));
    EXPECT_EQ(view->Air().settings.skyBottom, ParseColor3(settings.BossPreset.SkyMaterial.Bottom));
    EXPECT_EQ(view->Air().settings.reflectionTop, ParseColor3(settings.BossPreset.ReflectionTexture().Top)) << "the scene reflects the sky";
    EXPECT_EQ(Tint(&road->DeckRenderer()), ParseColor(settings.BossPreset.RoadMaterial.Color));
    EXPECT_EQ(Tint(&road->RailsRenderer()), ParseColor(settings.BossPreset.RoadMaterial.RailColor));
    EXPECT_EQ(Tint(roadStart->MeshRenderer()), ParseColor(settings.BossPreset.RoadMaterial.Color));
    // The arena floors take the ColorR of the arena material, not the road's colour.
    EXPECT_EQ(Tint(mainArena->MeshRenderer()), ParseColor(settings.BossPreset.ArenaMaterial.ColorR));
    EXPECT_EQ(Tint(middle->MeshRenderer()), ParseColor(settings.BossPreset.ArenaMaterial.ColorR));
}

TEST_F(EnvironmentTest, ALevelWearsTheLooksItNamesSkyAndRoadApart) {
    const EnvironmentPreset& sunset = settings.Presets[1];
    const EnvironmentPreset& gym = settings.GymPresets[0];
    // SkyLook decides the sky; RoadLook decides the road, the rails and the arena floors. The two
    // come from different lists here, so a mix-up would show.
    levels.data.SkyLook = sunset.Name;
    levels.data.RoadLook = gym.Name;
    LookOf(20, LevelType::Regular);  // by index this would be Presets[2]
    EXPECT_EQ(view->Air().settings.skyTop, ParseColor3(sunset.SkyMaterial.Top));
    EXPECT_EQ(Tint(&road->DeckRenderer()), ParseColor(gym.RoadMaterial.Color));
    EXPECT_EQ(Tint(&road->RailsRenderer()), ParseColor(gym.RoadMaterial.RailColor)) << "the rails go with the road";
    EXPECT_EQ(Tint(middle->MeshRenderer()), ParseColor(gym.ArenaMaterial.ColorR));
    // When the two halves come from different presets, the applied look carries both names, sky
    // first.
    EXPECT_EQ(applied.back(), sunset.Name + " + " + gym.Name);

    // A boss level may name any look, and one it leaves unnamed is its type's.
    levels.data.SkyLook.clear();
    levels.data.RoadLook = settings.BonusPreset.Name;
    // With SkyLook empty, the sky falls back to the look of the level's type, here the boss's,
    // while the named road look still applies.
    LookOf(3, LevelType::Boss);
    EXPECT_EQ(view->Air().settings.skyTop, ParseColor3(settings.BossPreset.SkyMaterial.Top));
    EXPECT_EQ(Tint(mainArena->MeshRenderer()), ParseColor(settings.BonusPreset.ArenaMaterial.ColorR));

    levels.data.SkyLook = "Nowhere";
    // The exception passes out through Dispatch to the caller, and its text names both the field
    // and the unknown look.
    EXPECT_THAT([&] { LookOf(4, LevelType::Regular); },
                ::testing::ThrowsMessage<std::logic_error>(::testing::HasSubstr(R"(SkyLook: no environment look is named "Nowhere")")));
}

TEST_F(EnvironmentTest, AJumpedLevelWearsItsOwnLooksNotTheSequencesLevelOfThatNumber) {
    const EnvironmentPreset& sunset = settings.Presets[1];
    const EnvironmentPreset& gym = settings.GymPresets[0];
    levels.data.SkyLook = sunset.Name;  // the sequence's level 20
    // Each record names a different half, so the applied name shows which record was read and
    // which half was filled by index.
    levels.jumped.RoadLook = gym.Name;  // entry 20 of the regular list
    model->IsJumpedLevel = true;
    LookOf(20, LevelType::Regular);
    // From `jumped` comes only the road; the sky falls back to the look by index, 20 / 10 = 2. The
    // sunset named in `data` must not appear.
    EXPECT_EQ(applied.back(), settings.Presets[2].Name + " + " + gym.Name);
    EXPECT_EQ(Tint(&road->DeckRenderer()), ParseColor(gym.RoadMaterial.Color));

    model->IsJumpedLevel = false;
    LookOf(20, LevelType::Regular);
    // The reverse case: the same number, read through the sequence, takes its sky from `data` and
    // its road by index.
    EXPECT_EQ(applied.back(), sunset.Name + " + " + settings.Presets[2].Name);
}

TEST(EnvironmentLooksTest, EveryPresetIsNamedOnce) {
    EnvironmentSettings settings = qv::ReadRecordFile<EnvironmentSettings>(QV_SOURCE_DIR "/content/settings/EnvironmentSettings.json");
    const std::vector<std::string> names = LookNames(settings);
    // The 2 stands for the bonus and boss presets, which are single fields rather than lists.
    EXPECT_EQ(names.size(), settings.Presets.size() + settings.GymPresets.size() + 2);
    // FindLook returns a pointer into the settings passed in, so the address is compared and not
    // just the name.
    EXPECT_EQ(FindLook(settings, "StormArena"), &settings.BossPreset);
    EXPECT_EQ(FindLook(settings, "Nowhere"), nullptr);
    // Creates a duplicate across two lists: names must be unique over all the presets, and the
    // error names both holders.
    settings.GymPresets[1].Name = settings.Presets[0].Name;
    EXPECT_THAT([&] { LookNames(settings); },
                ::testing::ThrowsMessage<qv::RecordError>(::testing::HasSubstr("GymPresets[1].Name: \"ClearMorning\" is taken by Presets[0]")));
}

TEST(ColorTextTest, ReadsSrgbTextAsLinearAndNamesBadText) {
    EXPECT_EQ(ParseColor("#ffffff"), qv::Vec4(1));
    // 0x80 / 255 = 0.502 in sRGB, which is about 0.216 in linear light.
    EXPECT_NEAR(ParseColor("#808080").x, 0.2158f, 1e-3f);
    // Alpha is not a colour and stays as written: 0x80 / 255 = 0.502, without the sRGB curve.
    EXPECT_NEAR(ParseColor("#00000080").w, 0.502f, 1e-3f);
    // Three separate faults: no leading #, five digits instead of six, and digits that are not
    // hexadecimal.
    for (const char* bad : {"ffffff", "#fffff", "#ggffff"}) EXPECT_THROW(ParseColor(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace Game::test::finale
