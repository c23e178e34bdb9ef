#pragma once
// Touches, mouse, keys and typed text, queued as they arrive and applied once a tick.
//
//     qv::Input input;                      // the interface's UiSystem applies it first in the input phase
//     input.SetScreenSize({1080, 1920});    // pixels; finger events arrive normalised
//     // platform loop:  input.HandleSdlEvent(&sdlEvent);
//     // playtest:       input.InjectTouchDown(0, {540, 960}); input.InjectKeyDown("Escape");
//     for (const qv::Touch& t : input.Touches())
//         if (t.phase == qv::TouchPhase::Began) ...
//
// Rules:
// - The mouse is touch 0; fingers take ids from 1 in the order they land, the lowest free id first.
// - Screen points are pixels with the origin at the bottom left.
// - Events wait in a queue until the next Apply: UiSystem calls it at the start of the world's input phase,
//   before any pointer event; a program with no interface calls it once a tick itself. One tick sees at most one step of
//   each touch and key: a touch that goes down and up within one tick begins in that tick and ends in the
//   next, so a tap shorter than a tick still begins and ends. Moves in between are merged.
// - An ended touch is listed for the one tick it ends in, then dropped.
// - Losing focus ends every touch and releases every key.
#include "engine/math/Math.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};       // screen pixels, origin bottom left
    Vec2 delta{0};          // pixels moved since the previous tick
    Vec2 startPosition{0};  // where it went down
    bool cancelled = false;  // ended by a loss of focus, not lifted: no click
    bool IsActive() const { return phase != TouchPhase::Ended; }
};

class Input {
public:
    /// Pixels of the drawable area; finger and mouse coordinates are converted with it.
    void SetScreenSize(IVec2 pixels, IVec2 windowPoints = {0, 0});
    IVec2 ScreenSize() const { return _screen; }
    /// Window size in points as last set (0: the same as the pixels).
    IVec2 WindowSize() const { return _window; }

    /// Takes one SDL_Event (passed as `const SDL_Event*`, kept out of this header). Unknown events are ignored.
    void HandleSdlEvent(const void* sdlEvent);

    // --- injection (playtest driver, tests); same queue as real events ---
    void InjectTouchDown(int id, Vec2 screenPoint);
    void InjectTouchMove(int id, Vec2 screenPoint);
    void InjectTouchUp(int id, Vec2 screenPoint);
    /// Key names as SDL names them ("Escape", "Space", "Return", "A", "Left"); case does not matter.
    void InjectKeyDown(std::string_view name);
    void InjectKeyUp(std::string_view name);
    void InjectText(std::string_view utf8);
    /// Ends every touch and releases every key at the next Apply.
    void InjectFocusLost();

    /// Applies queued events as one tick's step.
    void Apply();

    // --- this tick's state ---
    const std::vector<Touch>& Touches() const { return _touches; }
    const Touch* FindTouch(int id) const;
    bool KeyDown(std::string_view name) const;
    bool KeyPressed(std::string_view name) const;   // went down this tick
    bool KeyReleased(std::string_view name) const;  // went up this tick
    /// UTF-8 text typed this tick.
    const std::string& Text() const { return _text; }

    /// Set by a focused text field; the platform layer turns the on-screen keyboard on while it is true.
    void SetWantsTextInput(bool wants) { _wantsText = wants; }
    bool WantsTextInput() const { return _wantsText; }

private:
    enum class Kind { TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, Text, FocusLost };
    struct Event {
        Kind kind;
        int id = 0;
        Vec2 point{0};
        std::string text;  // key name (lower case) or typed text
        bool cancel = false;  // a touch-up that a loss of focus caused
    };
    struct KeyState {
        std::string name;
        bool down = false, pressed = false, released = false;
    };
    void Queue(Event e) { _queue.push_back(std::move(e)); }
    KeyState* FindKey(std::string_view lowerName);
    const KeyState* FindKey(std::string_view lowerName) const;
    Vec2 WindowToScreen(float x, float y) const;
    int FingerId(long long sdlFinger, bool allocate);

    IVec2 _screen{1080, 1920};
    IVec2 _window{0, 0};
    std::deque<Event> _queue;
    std::vector<Touch> _touches;
    std::vector<KeyState> _keys;
    std::string _text;
    std::vector<std::pair<long long, int>> _fingers;  // SDL finger id -> touch id
    bool _mouseDown = false;
    bool _wantsText = false;
};

}  // namespace qv
