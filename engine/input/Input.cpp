/*
 * Queues SDL and injected events, then plays the queue into the touch and key state of one tick.
 * SDL events are converted to bottom-left pixels, touch ids and key names, and go through the same
 * Inject methods as a playtest's, so both follow one path. Apply clears what belonged to the last
 * tick, takes the events in order and puts back those that would be a second step for a touch or
 * key. The queries read what Apply left, so a queued event stays unseen until then.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace qv {

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast keeps bytes above 127 from reaching tolower as negative values, for which it is
    // undefined.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

void Input::SetScreenSize(IVec2 pixels, IVec2 windowPoints) {
    // At least one pixel each way, because WindowToScreen divides by this size when no window size
    // is set.
    _screen = glm::max(pixels, IVec2(1));
    _window = windowPoints;
}

Vec2 Input::WindowToScreen(float x, float y) const {
    // Mouse positions are in window points, which differ from pixels on dense displays. With no
    // window size the scale is 1.
    Vec2 window = _window.x > 0 && _window.y > 0 ? Vec2(_window) : Vec2(_screen);
    Vec2 s = Vec2(_screen) / window;
    // For a 540x960 window on 1080x1920 pixels, the point (270, 240) becomes (540, 1920 - 480) =
    // (540, 1440).
    return {x * s.x, static_cast<float>(_screen.y) - y * s.y};
}

// Returns the touch id of a finger, or -1 for an unknown one when `allocate` is false.
int Input::FingerId(long long sdlFinger, bool allocate) {
    for (auto& [finger, id] : _fingers)
        if (finger == sdlFinger) return id;
    if (!allocate) return -1;
    // With ids 1 and 3 in use, the next finger gets 2.
    int id = 1;
    while (std::any_of(_fingers.begin(), _fingers.end(), [&](auto& f) { return f.second == id; })) ++id;
    _fingers.emplace_back(sdlFinger, id);
    return id;
}

void Input::HandleSdlEvent(const void* sdlEvent) {
    const auto& e = *static_cast<const SDL_Event*>(sdlEvent);
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        // SDL also reports fingers as mouse events under this id; letting them through would add
        // touch 0 beside the finger's own touch.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        _mouseDown = true;
        InjectTouchDown(0, WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
    case SDL_MOUSEMOTION:
        // Movement without the button held makes no touch event, so hovering is not reported.
        if (e.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) break;
        InjectTouchMove(0, WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        // After a focus loss _mouseDown is already false, so the late release of that press is
        // ignored here.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !_mouseDown) break;
        _mouseDown = false;
        InjectTouchUp(0, WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger coordinates are 0..1 of the window, origin top left.
        Vec2 p{e.tfinger.x * static_cast<float>(_screen.x), (1.0f - e.tfinger.y) * static_cast<float>(_screen.y)};
        // Only a landing finger may claim an id. A motion or lift of a finger forgotten at focus
        // loss gives -1 and is skipped.
        int id = FingerId(static_cast<long long>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
        if (id < 0) break;
        if (e.type == SDL_FINGERDOWN) InjectTouchDown(id, p);
        else if (e.type == SDL_FINGERMOTION) InjectTouchMove(id, p);
        else {
            InjectTouchUp(id, p);
            // The id is free again as soon as the up is queued. A new finger may take it within
            // the same tick, and Apply then keeps the two touches apart by holding back the second
            // down.
            std::erase_if(_fingers, [&](auto& f) { return f.second == id; });
        }
        break;
    }
    case SDL_KEYDOWN:
        if (!e.key.repeat) InjectKeyDown(SDL_GetKeyName(e.key.keysym.sym));
        break;
    case SDL_KEYUP:
        InjectKeyUp(SDL_GetKeyName(e.key.keysym.sym));
        break;
    case SDL_TEXTINPUT:
        InjectText(e.text.text);
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The device bookkeeping is reset at once, while the touches and keys themselves end
            // when Apply reaches the queued event.
            _mouseDown = false;
            _fingers.clear();
            InjectFocusLost();
        }
        break;
    default:
        break;
    }
}

void Input::InjectTouchDown(int id, Vec2 p) { Queue({Kind::TouchDown, id, p, {}}); }
void Input::InjectTouchMove(int id, Vec2 p) { Queue({Kind::TouchMove, id, p, {}}); }
void Input::InjectTouchUp(int id, Vec2 p) { Queue({Kind::TouchUp, id, p, {}}); }
void Input::InjectKeyDown(std::string_view name) {
    // SDL gives an empty name for a key it cannot name. The rest are stored in lower case, so the
    // key queries lower their argument before FindKey compares exactly.
    if (!name.empty()) Queue({Kind::KeyDown, 0, {}, Lower(name)});
}
void Input::InjectKeyUp(std::string_view name) {
    if (!name.empty()) Queue({Kind::KeyUp, 0, {}, Lower(name)});
}
void Input::InjectText(std::string_view utf8) { Queue({Kind::Text, 0, {}, std::string(utf8)}); }
void Input::InjectFocusLost() { Queue({Kind::FocusLost, 0, {}, {}}); }

Input::KeyState* Input::FindKey(std::string_view name) {
    for (auto& k : _keys)
        if (k.name == name) return &k;
    return nullptr;
}
const Input::KeyState* Input::FindKey(std::string_view name) const {
    for (auto& k : _keys)
        if (k.name == name) return &k;
    return nullptr;
}

// The pointer is into _touches, so it must not be kept across an Apply, which adds and erases
// entries.
const Touch* Input::FindTouch(int id) const {
    for (auto& t : _touches)
        if (t.id == id) return &t;
    return nullptr;
}

bool Input::KeyDown(std::string_view name) const {
    auto* k = FindKey(Lower(name));
    return k && k->down;
}
// Never true together with KeyReleased for the same key, since Apply holds back the second of the
// two changes.
bool Input::KeyPressed(std::string_view name) const {
    auto* k = FindKey(Lower(name));
    return k && k->pressed;
}
bool Input::KeyReleased(std::string_view name) const {
    auto* k = FindKey(Lower(name));
    return k && k->released;
}

// Moves the state on by one tick. Down, up, down of one touch queued together takes three calls:
// it begins in the first, ends in the second and begins again in the third.
void Input::Apply() {
    // Last tick's ended touches go; the rest start the tick stationary.
    std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    // Positions at the start of the tick, where before[i] belongs to _touches[i]. Inside the loop
    // both only grow, at the end and together, so the indices stay matched.
    std::vector<Vec2> before;
    for (auto& t : _touches) {
        t.phase = TouchPhase::Stationary;
        before.push_back(t.position);
    }
    // A released key keeps its entry for one tick so that KeyReleased can find it; it is dropped
    // here.
    std::erase_if(_keys, [](const KeyState& k) { return !k.down; });
    for (auto& k : _keys) k.pressed = k.released = false;
    _text.clear();

    // One step per touch and key a tick: an event that would take a second step waits for the next tick, and
    // so does everything queued after it for the same touch or key, to keep their order.
    std::vector<int> heldTouches;
    std::vector<std::string> heldKeys;
    std::deque<Event> later;
    auto touchHeld = [&](int id) { return std::find(heldTouches.begin(), heldTouches.end(), id) != heldTouches.end(); };
    auto keyHeld = [&](const std::string& n) { return std::find(heldKeys.begin(), heldKeys.end(), n) != heldKeys.end(); };
    bool focusLost = false;

    while (!_queue.empty()) {
        Event e = std::move(_queue.front());
        _queue.pop_front();
        if (focusLost) {  // the loss ends this tick's step; what follows starts the next tick
            later.push_back(std::move(e));
            continue;
        }
        switch (e.kind) {
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp: {
            // Once one event of a touch waits, its later ones must wait too, or a move could
            // overtake the up queued before it.
            if (touchHeld(e.id)) {
                later.push_back(std::move(e));
                break;
            }
            auto it = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.id == e.id; });
            if (e.kind == Kind::TouchDown) {
                if (it != _touches.end()) {
                    if (it->phase == TouchPhase::Ended) {  // down again after an up this tick: next tick
                        heldTouches.push_back(e.id);
                        later.push_back(std::move(e));
                    } else {  // a second down without an up: treat as a move
                        it->position = e.point;
                        // Began is kept even if the touch moves in its first tick, so that readers
                        // see the start.
                        if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
                    }
                    break;
                }
                Touch t;
                t.id = e.id;
                t.phase = TouchPhase::Began;
                t.position = t.startPosition = e.point;
                _touches.push_back(t);
                before.push_back(e.point);
            } else if (it == _touches.end() || it->phase == TouchPhase::Ended) {
                break;  // a move or up for no touch (the down was lost with focus)
            } else if (e.kind == Kind::TouchMove) {
                it->position = e.point;
                // Further moves just overwrite the position, so a tick shows the last one.
                if (it->phase == TouchPhase::Stationary) it->phase = TouchPhase::Moved;
            } else if (it->phase == TouchPhase::Began) {
                heldTouches.push_back(e.id);
                later.push_back(std::move(e));
            } else {
                // The up carries its own point, so movement on the way to the lift still counts in
                // this tick's delta.
                it->position = e.point;
                it->phase = TouchPhase::Ended;
                it->cancelled = e.cancel;
            }
            break;
        }
        case Kind::KeyDown:
        case Kind::KeyUp: {
            if (keyHeld(e.text)) {
                later.push_back(std::move(e));
                break;
            }
            KeyState* k = FindKey(e.text);
            if (e.kind == Kind::KeyDown) {
                if (k && k->down) break;  // already held
                if (k && k->released) {
                    heldKeys.push_back(e.text);
                    later.push_back(std::move(e));
                    break;
                }
                if (!k) {
                    // Growing the vector may move its elements, so the pointer is taken again from
                    // the new last entry.
                    _keys.push_back({e.text});
                    k = &_keys.back();
                }
                k->down = k->pressed = true;
            } else {
                if (!k || !k->down) break;
                // An up in the tick of the press waits, so the key reads as down for at least one
                // tick.
                if (k->pressed) {
                    heldKeys.push_back(e.text);
                    later.push_back(std::move(e));
                    break;
                }
                k->down = false;
                k->released = true;
            }
            break;
        }
        case Kind::Text:
            // Text has no steps to hold back: all of it lands in this tick, even while key events
            // around it wait, unless a focus loss came first.
            _text += e.text;
            break;
        case Kind::FocusLost:
            for (auto& t : _touches)
                if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Ended, t.cancelled = true;
                else heldTouches.push_back(t.id);
            for (auto& k : _keys)
                if (k.down && !k.pressed) k.down = false, k.released = true;
                else if (k.down) heldKeys.push_back(k.name);
            // Touches and keys that only began this tick end in the next one.
            for (int id : heldTouches) later.push_back({Kind::TouchUp, id, FindTouch(id)->position, {}, true});
            // A touch or key with an up already waiting gets another here; by the time the extra
            // one is applied nothing is down, and it is dropped.
            for (auto& n : heldKeys) later.push_back({Kind::KeyUp, 0, {}, n});
            focusLost = true;
            break;
        }
    }
    _queue = std::move(later);
    // A touch that began this tick has delta 0 even if it moved: down at 100 and on to 130 gives
    // 0, then a move to 150 in the next tick gives 20.
    for (size_t i = 0; i < _touches.size(); ++i)
        _touches[i].delta = _touches[i].phase == TouchPhase::Began ? Vec2(0) : _touches[i].position - before[i];
}

}  // namespace qv
