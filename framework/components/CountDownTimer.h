#pragma once
// Shows seconds left as "05m:07s", or "01h:00m:00s" from an hour up, and writes the text only when the
// number changes.
//
//     auto& timer = label.AddComponent<Zelmo::CountDownTimer>();
//     timer.SetText(label.GetComponent<qv::ui::Text>());
//     timer.SetTime(secondsLeft);     // every tick; negative counts as 0
//
// The first SetTime always writes, so an authored placeholder never outlives it.
#include "engine/ui/Text.h"

#include <cstdint>

namespace Zelmo {

class CountDownTimer : public qv::Component {
public:
    void SetText(qv::ui::Text* text) { _timeText = text; }
    void SetTime(int64_t timeInSeconds);
    /// The text for a number of seconds (negative counts as 0).
    static std::string Format(int64_t timeInSeconds);

private:
    qv::Handle<qv::ui::Text> _timeText;
    int64_t _lastPrintedTime = -1;  // nothing written yet
};

}  // namespace Zelmo
