/*
 * Checks the path from a game event to a sound source: the SoundController turns events into
 * requests, and the SoundService picks a source for the id or drops the request. What was picked
 * is read back through LastSource, so nothing needs to be heard. Faulty records and unknown ids
 * show up as logged errors, which the fixture collects through a log sink. Time matters, since
 * each id may have a minimum interval between plays.
 */
#include "engine/core/Log.h"
#include "game/foundation/events/CollectablesEvents.h"
#include "game/gameplay/effects/SoundController.h"
#include "tests/game/gameplay/finale/FinaleFixture.h"

#include <gmock/gmock.h>

namespace Game::test::finale {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct SoundsTest : FinaleFixture {
    void SetUp() override {
        FinaleFixture::SetUp();
        // The sink holds `this`, so it must be removed in TearDown before the fixture is gone, or
        // a later log line would write into a dead object.
        sink = qv::Log::AddSink([this](qv::LogLevel level, std::string_view line) {
            if (level == qv::LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        qv::Log::RemoveSink(sink);
        FinaleFixture::TearDown();
    }
    /// The sources chosen by `plays` requests, `gap` seconds of real time apart.
    std::vector<int> Sequence(SoundService& service, SoundID id, int plays, double gap = 0.2) {
        std::vector<int> out;
        // The source is read right after each request, before time moves on. The gap between
        // requests lets a minimum interval run out.
        for (int i = 0; i < plays; ++i) {
            service.PlaySound(id, 1);
            out.push_back(service.LastSource(id));
            Run(gap);
        }
        return out;
    }

    qv::Audio audio;
    std::vector<std::string> errors;
    int sink = 0;
};

TEST_F(SoundsTest, TheFirstRecordOfAnIdWinsAndFaultyRecordsAreSkippedWithAMessage) {
    SoundSettings settings;
    // Three records, one usable: the second repeats the first one's id and the third has no id.
    // Each of the two is skipped with its own message, and building the service goes on.
    settings._sounds = {{.Id = SoundID::WallBreaking, .Sounds = {"wall_breaking"}},
                        {.Id = SoundID::WallBreaking, .Sounds = {"collect_gem"}},
                        {.Id = SoundID::None, .Sounds = {"confetti"}}};
    SoundService service(settings, audio);
    EXPECT_EQ(service.SourceCount(SoundID::WallBreaking), 3u) << "the three baked variants of the first record";
    EXPECT_THAT(errors, ElementsAre("<color=red>[SoundService] Trying to add sound twice. Sound ID = WallBreaking</color>",
                                    "<color=red>[SoundService] Trying to add sound without ID.</color>"));
    // Asking for an id without a record logs an error and does not throw.
    service.PlaySound(SoundID::Confetti, 1);
    EXPECT_THAT(errors.back(), HasSubstr("There is no sound with ID = Confetti"));
}

TEST_F(SoundsTest, VariantsPlayInTurnOrAtRandomWithoutRepeats) {
    SoundSettings settings;
    settings._sounds = {{.Id = SoundID::WallBreaking, .Sounds = {"wall_breaking"}},
                        {.Id = SoundID::Confetti, .Sounds = {"confetti"}, .Randomize = true}};
    SoundService service(settings, audio);
    // Three variants in turn wrap round: the fourth play is source 0 again.
    EXPECT_THAT(Sequence(service, SoundID::WallBreaking, 5), ElementsAre(0, 1, 2, 0, 1));
    // Two clips at random alternate: a draw of the clip just played moves on to the other, also after a wrap.
    SoundService::SoundPlayer two(audio, {{}, {}}, {.Id = SoundID::CollectGem, .Sounds = {}, .MinInterval = 0, .Randomize = true});
    std::vector<int> random;
    // A plain random draw between two clips would get through 200 plays without a repeat with a
    // chance of 1 in 2^199, so the check below does not pass by luck.
    for (int i = 0; i < 200; ++i) {
        two.Play(1, i);
        random.push_back(two.LastSource());
    }
    EXPECT_NE(std::count(random.begin(), random.end(), 0), 0);
    EXPECT_NE(std::count(random.begin(), random.end(), 1), 0);
    for (size_t i = 1; i < random.size(); ++i) EXPECT_NE(random[i], random[i - 1]) << "play " << i;
    // With a single clip the rule against repeats has to give way, or the sound would play just
    // once.
    EXPECT_THAT(Sequence(service, SoundID::Confetti, 3), ElementsAre(0, 0, 0)) << "one clip always plays";
}

TEST_F(SoundsTest, AMinimumIntervalDropsRequestsWithoutMovingTheStamp) {
    SoundSettings settings;
    settings._sounds = {{.Id = SoundID::WallBreaking, .Sounds = {"wall_breaking"}, .MinInterval = 0.1f}};
    SoundService service(settings, audio);
    // Moves away from time zero, so that the first request is not measured against the service's
    // start.
    Run(1);
    service.PlaySound(SoundID::WallBreaking, 1);  // 0.00: plays
    Run(0.05);
    service.PlaySound(SoundID::WallBreaking, 1);  // 0.05: dropped
    EXPECT_EQ(service.LastSource(SoundID::WallBreaking), 0);
    Run(0.07);
    // Had the dropped request moved the stamp to 0.05, only 0.07 s would have passed and this one
    // would be dropped as well.
    service.PlaySound(SoundID::WallBreaking, 1);  // 0.12: plays, as the drop did not move the stamp
    EXPECT_EQ(service.LastSource(SoundID::WallBreaking), 1);
}

// Uses the authored settings, so it also proves that each id has at least one source.
TEST_F(SoundsTest, EventsPlayTheirSoundsOnlyWhileSoundIsOn) {
    auto settings = qv::ReadRecordFile<SoundSettings>(QV_SOURCE_DIR "/content/settings/SoundSettings.json");
    SoundService service(settings, audio);
    EXPECT_TRUE(errors.empty()) << "every sound of the settings is baked";
    // Starts at 1 to pass over None, which is no sound.
    for (int id = 1; id < static_cast<int>(EnumNames(SoundID{}).size()); ++id)
        EXPECT_GT(service.SourceCount(static_cast<SoundID>(id)), 0u) << qv::EnumName(static_cast<SoundID>(id));
    Run(1);  // past every sound's minimum interval since start-up
    Start([&](auto& c) {
        c.BindInstance(service);
        c.template BindController<SoundController>();
    });
    Root().DispatchEvent(CollectablesEvents::Received, CollectableType::HealSphere);
    Root().DispatchEvent(CollectablesEvents::Received, CollectableType::Gem);
    Dispatch(GameEvents::LastWallBroken);
    // LastSource is -1 until the id has played, so 0 or more means that it did, whichever variant
    // was chosen.
    EXPECT_GE(service.LastSource(SoundID::CollectOrb), 0) << "a heal sphere sounds like an orb";
    EXPECT_GE(service.LastSource(SoundID::CollectGem), 0);
    EXPECT_EQ(service.LastSource(SoundID::WallSlowMo), 0);
    EXPECT_EQ(SoundController::ReceivedSound(CollectableType::Egg), SoundID::CollectOrb);

    model->SwitchSound();
    Dispatch(GameEvents::PowerShot);
    // Still -1: with the sound switched off the event made no source play, and the expectation
    // below shows that it logged no error either.
    EXPECT_EQ(service.LastSource(SoundID::PowerShot), -1);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace Game::test::finale
