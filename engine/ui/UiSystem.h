#pragma once
// The interface's part of the tick: touches to widgets in the input phase, layout in the late phase, and the
// draw list on request.
//
//     qv::Input input;
//     ui::UiSystem ui(world, input);             // joins the world; one a world
//     ui.SetScreenSize({1080, 2340});
//     ui.SetSafeArea({0, 90, 0, 120});           // pixels: left, bottom, right, top
//     ui.SetCamera({view, projection});          // each picture, before drawing
//     world.Tick();
//     ui.BuildDrawList(drawList, {1080, 2340});
//
// Canvases are found by walking the world's activated scenes each tick, so a canvas needs no registration.
// Hits go to canvases from the highest sort order down, and within a canvas from the last drawn element back;
// the first graphic that takes hits wins, unless a canvas group or a clip above it says no. Each touch keeps the
// press and drag handlers it found when it went down until it ends (see PointerHandler.h).
//
// Lifetime: the system adds itself to the world and removes itself when destroyed; destroy it before the world.
#include "engine/input/Input.h"
#include "engine/render/UiDrawList.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"

#include <climits>
#include <vector>

namespace qv::ui {

class Graphic;

class UiSystem final : public WorldSystem {
public:
    /// Lowest of all: the interface sees touches before gameplay does.
    static constexpr int kOrder = INT_MIN;

    UiSystem(World& world, qv::Input& input);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// The system of a world, or null.
    static UiSystem* For(const World& world);

    int Order() const override { return kOrder; }
    /// Applies the input queue, then sends pointer events.
    void Input() override;
    /// Runs the layout pass and places models.
    void Late() override;

    void SetScreenSize(IVec2 pixels);
    IVec2 ScreenSize() const { return _screen; }
    /// Pixels kept clear at the screen's edges: left, bottom, right, top. Negative values are taken as 0.
    void SetSafeArea(Vec4 insets);
    Vec4 SafeArea() const { return _safeArea; }
    void SetCamera(const UiCamera& camera) { _camera = camera; }
    const UiCamera& Camera() const { return _camera; }
    /// Screen pixels (at the reference scale) a touch may move before it becomes a drag; scaled with the canvas.
    void SetDragThreshold(float referenceUnits) { _dragThreshold = referenceUnits; }
    float DragThreshold() const { return _dragThreshold; }
    qv::Input& GetInput() const { return _input; }

    /// Top-level canvases of the activated scenes, lowest sort order first (stable: scene order otherwise).
    std::vector<Canvas*> Canvases() const;
    /// Whether a touch went down on the interface (and so is not gameplay's, until it ends).
    bool TookTouch(int touchId) const;
    /// The topmost graphic at a screen point that takes hits, or null.
    Graphic* Raycast(Vec2 screenPoint) const;
    /// Lays out every canvas now (the late phase does it too).
    void Layout();
    /// Rasterises the glyphs of every text of every scene, hidden ones and scenes not yet activated too, at
    /// the size its canvas gives it (the scales of the objects around it left out).
    void PrepareText();

    /// Everything visible, in drawing order, in screen pixels for `screenSize` (which also becomes the screen
    /// size the canvases scale to).
    void BuildDrawList(UiDrawList& out, IVec2 screenSize);

private:
    struct Press {
        int touchId = 0;
        Handle<Component> pressTarget;  // a PointerHandler
        Handle<Component> dragTarget;   // a DragHandler
        Handle<Component> hitObjectOwner;
        Handle<Canvas> canvas;
        Vec2 pressScreen{0};
        Vec2 lastScreen{0};
        bool dragging = false;
    };
    PointerEvent MakeEvent(const Press& p, Vec2 screen) const;
    void Began(const Touch& t);
    void Moved(Press& p, const Touch& t);
    void Ended(Press& p, const Touch& t);

    World& _world;
    qv::Input& _input;
    IVec2 _screen{1080, 1920};
    Vec4 _safeArea{0};
    UiCamera _camera;
    float _dragThreshold = 24;
    std::vector<Press> _presses;
};

}  // namespace qv::ui
