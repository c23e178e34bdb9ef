#pragma once
// The first touch as the hero's steering reads it. The mouse is touch 0, so the editor needs no case of
// its own.
#include "engine/input/Input.h"
#include "engine/math/Math.h"

namespace Game {

class TouchUtil {
public:
    /// The screen size is taken now, as the steering expects a fixed one.
    TouchUtil(const qv::Input& input, bool isEditor) : _input(input), _isEditor(isEditor), _screenSize(input.ScreenSize()) {}

    /// The first touch over the screen size: (0, 0) bottom left, (1, 1) top right; zero without a touch.
    qv::Vec2 GetNormalizedTouchPosition() const;
    bool HasTouch() const { return !_input.Touches().empty(); }
    bool IsEditor() const { return _isEditor; }

private:
    const qv::Input& _input;
    bool _isEditor;
    qv::Vec2 _screenSize;
};

}  // namespace Game
