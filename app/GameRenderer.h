#pragma once
// Draws a session's world and interface to a display: the camera the interface stands before is the
// world's main camera, and the interface's draw list is built for the display's size.
//
//     qv::Display display({.size = {540, 960}});
//     qv::GameRenderer renderer(display);
//     renderer.Draw(session);
//     display.Present();
//
// Lifetime: after the Display, before it goes; drawing only reads the world.
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiDrawList.h"

namespace qv {

class GameSession;

class GameRenderer {
public:
    explicit GameRenderer(Display& display) : _display(display), _renderer(display) {}

    void Draw(GameSession& session);
    const RenderStats& Stats() const { return _renderer.Stats(); }
    RenderResidency Residency() const { return _renderer.Residency(); }
    Display& GetDisplay() { return _display; }

private:
    Display& _display;
    Renderer _renderer;
    UiDrawList _ui;
    size_t _preparedSprites = 0;  // interface kit sprites uploaded ahead of their first picture
    bool _allTextPrepared = false;  // the hidden texts too, not only the first picture's
    bool _hiddenTextPending = false;  // sprites came in since: the hidden texts are prepared in the next picture
};

}  // namespace qv
