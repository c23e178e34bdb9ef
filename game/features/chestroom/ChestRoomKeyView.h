#pragma once
// One key of the chest room's row: in colour while it can be spent, greying out as it is used.
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace Game {

class ChestRoomKeyView : public qv::Component {
public:
    void SetImage(qv::ui::Image* image);
    /// Seconds of the greying, and the brightness of the grey.
    void SetLook(float duration, float brightness) {
        _duration = duration;
        _brightness = brightness;
    }

    /// From available to spent the key greys over its duration; back to available it is in colour at once.
    void SetAvailable(bool available);
    bool IsAvailable() const { return _isAvailable; }
    float Grayscale() const;

private:
    qv::Handle<qv::ui::Image> _image;
    float _duration = 0.3f;
    float _brightness = 0.8f;
    bool _isAvailable = true;
    qv::RoutineHandle _tween;
};

}  // namespace Game
