/*
 * Derives the countdown from the word's start date and the clock at each update instead of summing
 * frame times, so time away from the game counts too. The level's load starts a word only when the
 * model has no date; Update starts the later ones and corrects a date that lies ahead of the
 * clock. The model's RemainingSeconds holds the last count sent out.
 */
#include "game/features/words/WordsTimerController.h"

#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/WordsEvents.h"
#include "game/foundation/utilities/DateTimeUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game {

WordsTimerController::WordsTimerController(WordsSettings& settings, WordsService& service, WordsModel& model,
                                           qv::GameEnvironment& environment)
    : _settings(settings), _service(service), _model(model), _environment(environment) {
    SetEventsPriority(Zelmo::ControllerEventPriority::High);
    AddListener(LevelEvents::Loaded, {this, &WordsTimerController::OnLevelLoaded});
}

void WordsTimerController::OnLevelLoaded() {
    if (_service.IsAvailable() && _model.CurrentDate == Zelmo::DateTime{}) StartNewWord();
}

int64_t WordsTimerController::SecondsLeft() const {
    const int64_t lifetime = static_cast<int64_t>(_settings.TotalHours) * SecondsInHour;
    // From the zero date every lifetime is over.
    if (_model.CurrentDate == Zelmo::DateTime{}) return std::numeric_limits<int32_t>::min();
    // Whole seconds only, and the result may be negative: with TotalHours 24, 90000 s after the
    // start give 86400 - 90000 = -3600.
    const int64_t elapsed =
        (DateTimeUtil::Now(_environment.clock).Ticks - _model.CurrentDate.Ticks) / Zelmo::DateTime::TicksPerSecond;
    return lifetime - elapsed;
}

void WordsTimerController::Update(float) {
    if (!_service.IsAvailable()) return;
    if (_model.CurrentDate != Zelmo::DateTime{} && DateTimeUtil::Now(_environment.clock) < _model.CurrentDate) {
        // The clock went back before the word began: the same word counts again from today's midnight.
        _model.CurrentDate = TodayMidnight();
        _model.Save();
        // The save above still holds the old count, so a second one must follow when the new count
        // is set.
        _countUnsaved = true;
    }
    int64_t left = SecondsLeft();
    if (left <= 0) {
        StartNewWord();
        // Read again, since the earlier value belongs to the word that just ended.
        left = SecondsLeft();
    }
    const int32_t shown = static_cast<int32_t>(std::max<int64_t>(0, left));
    // Frames within the same second stop here, so TimerTick goes out only when the shown number
    // changes.
    if (shown == _model.RemainingSeconds) return;
    _model.RemainingSeconds = shown;
    if (_countUnsaved) {
        _model.Save();
        _countUnsaved = false;
    }
    DispatchEvent(WordsEvents::TimerTick, shown);
}

void WordsTimerController::StartNewWord() {
    _model.CurrentDate = TodayMidnight();
    _model.SetNextWord();
    _countUnsaved = true;
    // Sent after the date and the word are set; RemainingSeconds still has the old word's count
    // until Update refreshes it.
    DispatchEvent(WordsEvents::TimerReset);
}

Zelmo::DateTime WordsTimerController::TodayMidnight() const {
    const qv::WallClock& clock = _environment.clock;
    const double local = clock.LocalNow();
    // Local 100000 s floors to 86400; with an offset of +120 minutes the instant is 86400 - 7200 =
    // 79200 s UTC.
    const double midnightLocal = std::floor(local / 86400.0) * 86400.0;
    const int64_t utcSeconds = static_cast<int64_t>(midnightLocal) - int64_t{clock.UtcOffsetMinutes()} * 60;
    return {utcSeconds * Zelmo::DateTime::TicksPerSecond + Zelmo::DateTime::UnixEpochTicks};
}

}  // namespace Game
