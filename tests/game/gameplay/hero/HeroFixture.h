/*
 * Builds what a hero controller works with around one qv::World and leaves the controller under
 * test to the derived class. SetUp prepares the shared objects, MakeContext binds them, and from
 * the first tick on a test can look up controllers with Find and send events with Dispatch. Time
 * passes only through Ticks, which applies the injected input before it moves the world. Events
 * come back as text lines in one vector, which tests search with Count.
 */
#pragma once
// A world with physics and animation, a straight 200-unit track along +z, the run model over a store of
// its own, touch input, the hero view and a context that binds them with the test's controllers. The
// journal records the hero's events as they are dispatched.
#include "engine/animation/AnimationSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"
#include "framework/core/ZelmoRoutine.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/RoadService.h"
#include "game/foundation/settings/HeroSettings.h"
#include "game/foundation/utilities/TouchUtil.h"
#include "game/gameplay/hero/HeroView.h"
#include "game/gameplay/hero/HeroViewLayout.h"
#include "tests/framework/core/ContextFixture.h"
#include "tests/game/foundation/StoreFixture.h"

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game::test::hero {

using Journal = std::vector<std::string>;

// Writes one line per event, not per unit or hit, so a count shows how often something was
// dispatched. The enum names become part of the line, as in "Damaged Obstacle" or "Dead Saw", and
// tests compare whole lines: a changed format makes their counts drop to 0.
class HeroEventRecorder : public Zelmo::Controller {
public:
    explicit HeroEventRecorder(Journal& journal) : _journal(journal) {
        AddListener(GameEvents::MeterPassed, Zelmo::Callback<>{this, [this] { _journal.push_back("Meter"); }});
        AddListener(GameEvents::HeroDamaged, Zelmo::Callback<HeroDamageSource>{this, [this](HeroDamageSource s) {
                        _journal.push_back(fmt::format("Damaged {}", qv::EnumName(s)));
                    }});
        AddListener(GameEvents::HeroDead, Zelmo::Callback<FailType>{this, [this](FailType t) {
                        _journal.push_back(fmt::format("Dead {}", qv::EnumName(t)));
                    }});
        AddListener(LevelEvents::Started, Zelmo::Callback<>{this, [this] { _journal.push_back("Started"); }});
        AddListener(GameEvents::HeroFootstep, Zelmo::Callback<>{this, [this] { _journal.push_back("Footstep"); }});
    }

private:
    // Belongs to the fixture, which binds it as an instance, so lines stay readable there and a
    // test may clear them midway.
    Journal& _journal;
};

/// The shipped tuning's shape with round numbers, so tests can count steps.
inline HeroSettings TestHeroSettings() {
    HeroSettings s;
    s.FightPosition = {0, 0, -5};
    s.BossFightPosition = {0, 0, -4};
    s.SwipeSpeedX = 6;
    s.MaxMoveOffsetX = 2.4f;
    // Units per step, whereas RunningSpeedX below is units per second: at 60 steps a second, 12
    // allows 0.2 a step sideways.
    s.RunningSpeedZ = 0.15f;
    s.RunningSpeedX = 12;
    s.RunningLerpX = 0.3f;
    s.RotationOffsetX = 0.08f;
    s.MaxRotationY = 25;
    s.RotationLerpSpeed = 0.2f;
    s.ImpactDistance = 3;
    s.ImpactDuration = 0.5f;
    s.ImpactEffectDuration = 0.5f;
    s.ImpactEffectCurve = Zelmo::AnimationCurve({{0, 0, 0, 0}, {0.2f, 1, 0, 0}, {1, 0, 0, 0}});
    // At 60 ticks a second the wait is 15 ticks and the ramp after it 60; tests count on these
    // numbers.
    s.ReviveAccelerationDelay = 0.25f;
    s.ReviveAccelerationDuration = 1;
    s.GymArenaWinAccelerationDuration = 1;
    s.RotationTime = 0.25f;
    s.DefaultAnimationFade = 0.2f;
    using T = AnimationTrigger;
    // The second value has to match a clip name in HeroClips() of TestBody.h. Upgrade and
    // Happiness share one clip.
    s.Animations = {{T::Idle, "Idle", 1},       {T::Running, "Running", 1},     {T::Dying, "Dying", 1},
                    {T::Upgrade, "Happiness", 1}, {T::Winning, "Winning", 1},   {T::Damage, "Damage", 1},
                    {T::Happiness, "Happiness", 1}, {T::Posing, "Posing", 1}};
    return s;
}

class HeroFixture : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // These resets are static and reach beyond one fixture, so without them contexts and ids
        // would carry over from the test before.
        Zelmo::MvcContainer::ResetCrossContext();
        Zelmo::Controller::ResetIds();
        Zelmo::ZelmoRoutine::ResetIds();
        // Fixes the step so that tests can turn seconds into ticks: 0.5 s is 30.
        world.GetClock().SetFixedDelta(1.0f / 60.0f);
        model = std::make_unique<GameModel>(*storage);
        // The road is straight along z from the origin, so the distance run can be compared
        // directly with the body's z.
        road.SetSpline(qv::Spline({{0, 0, 0}, {0, 0, 100}, {0, 0, 200}}));
        input.SetScreenSize({1080, 1920});
        touch = std::make_unique<TouchUtil>(input, false);
    }
    void TearDown() override {
        Zelmo::MvcContainer::ResetCrossContext();
        StoreFixture::TearDown();
    }

    /// Binds the shared instances, then whatever the test adds; the context starts at the next tick.
    Zelmo::testing::TestContext& MakeContext(std::function<void(Zelmo::ContextBase&)> more) {
        // The world owns the context object. `install` is set after the component exists, so no
        // tick may come between creating it and setting the callback.
        auto& context = world.CreateObject("Context").AddComponent<Zelmo::testing::TestContext>();
        context.install = [this, more = std::move(more)](Zelmo::ContextBase& c) {
            c.BindInstance(journal);
            c.BindInstance(*model);
            // The same model under a second type: whoever asks for PlayerStateData shares its
            // state with whoever asks for GameModel.
            c.BindInstance<PlayerStateData, GameModel>(*model);
            c.BindInstance(settings);
            c.BindInstance(road);
            c.BindInstance(*touch);
            c.BindInstance(hero);
            c.BindController<HeroEventRecorder>();
            more(c);
        };
        _context = &context;
        return context;
    }
    // Needs MakeContext to have run, since _context is null until then; the same holds for Find.
    void Dispatch(const Zelmo::ZelmoEvent<>& event) { _context->DispatchEvent(event); }
    template <class T>
    void Dispatch(const Zelmo::ZelmoEvent<T>& event, const T& value) {
        _context->DispatchEvent(event, value);
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            // Input goes first, so a touch injected before the call is seen in the very next tick.
            input.Apply();
            world.Tick();
        }
    }
    /// The controller of type T among the root's children, or null.
    template <class T>
    T* Find() const {
        for (const auto& child : _context->RootController().Children())
            if (auto* t = dynamic_cast<T*>(child.get())) return t;
        return nullptr;
    }
    // Matches whole lines only: "Dead" does not count "Dead Saw".
    int Count(const std::string& line) const { return static_cast<int>(std::count(journal.begin(), journal.end(), line)); }

    Journal journal;
    HeroSettings settings = TestHeroSettings();
    std::unique_ptr<GameModel> model;
    RoadService road;
    qv::Input input;
    std::unique_ptr<TouchUtil> touch;
    // The order of these members matters. The systems and the hero view are built from the world,
    // so it has to come before them, and as members are destroyed in reverse, the systems go
    // before the world does. The model, declared earlier, outlives it too.
    qv::World world{1};
    qv::PhysicsSystem physics{world};
    qv::AnimationSystem animation{world};
    HeroView& hero = BuildHeroView(world.ActiveScene(), nullptr);

private:
    Zelmo::ContextBase* _context = nullptr;
};

}  // namespace Game::test::hero
