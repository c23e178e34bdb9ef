#pragma once
// The root of an interface tree: scales a 1080 x 1920 reference layout to the screen and places it on a plane
// before the camera.
//
//     auto& root = world.CreateObject("Hud");
//     auto& canvas = root.AddComponent<ui::Canvas>();
//     canvas.SetLayer(ui::UiLayer::HeadsUp);
//     auto& counter = root.CreateChild("Gems").AddComponent<ui::RectTransform>();
//     Vec3 target = counter.WorldPosition();   // where a flying gem lands
//
// The canvas's own RectTransform always covers the screen: its size is the screen divided by ScaleFactor().
// The scale matches the reference width, height, or a blend (`match`: 0 width, 1 height, blended
// logarithmically). Screen size, safe area and camera come from the world's UiSystem; with none, the screen is
// the reference size and the camera is identity. A Canvas below another canvas draws its subtree with its own
// sort order.
#include "engine/math/Math.h"
#include "engine/render/UiDrawList.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiLayer.h"

#include <vector>

namespace qv::ui {

class RectTransform;

/// The camera the interface plane stands before. View and projection as the renderer uses them.
struct UiCamera {
    Mat4 view{1};
    Mat4 projection{1};
};

class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};
    ~Canvas() override;

    /// Canvases enabled and active in the hierarchy, of every world, in no set order: the interface's walks start
    /// here rather than searching every object of the world each tick.
    static const std::vector<Canvas*>& Live();

    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    /// Sets the sort order from UiLayer; the transition cover also stops taking hits.
    void SetLayer(int layerOrder);
    /// When false, nothing on this canvas is hit: touches go through to what is below.
    bool TakesHits() const { return _takesHits; }
    void SetTakesHits(bool takes) { _takesHits = takes; }

    /// 0 matches the reference width, 1 the reference height. Values outside 0..1 are clamped.
    float Match() const { return _match; }
    void SetMatch(float match) { _match = Clamp01(match); }
    /// Metres from the camera to the interface plane. A value at or below the near plane hides world positions
    /// behind the camera; keep it small and positive (default 1 m).
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float metres) { _planeDistance = metres; }

    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    IVec2 ScreenSize() const;
    /// Canvas size in canvas units: the screen divided by ScaleFactor().
    Vec2 Size() const;
    /// The top-level canvas (itself when not nested).
    Canvas& RootCanvas();
    bool IsNested() const;

    // --- conversions; canvas and screen origins are bottom left ---
    Vec2 CanvasToScreen(Vec2 canvasPoint) const { return canvasPoint * ScaleFactor(); }
    Vec2 ScreenToCanvas(Vec2 screenPoint) const { return screenPoint / ScaleFactor(); }
    /// The world point on the interface plane seen at a screen point.
    Vec3 ScreenToWorld(Vec2 screenPoint) const;
    /// The screen point where a world point is seen (z: its distance in front of the camera, negative behind).
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 CanvasToWorld(Vec2 canvasPoint) const { return ScreenToWorld(CanvasToScreen(canvasPoint)); }
    Vec2 WorldToCanvas(Vec3 world) const;
    /// World metres per canvas unit on the interface plane at the screen's centre.
    float WorldUnitsPerCanvasUnit() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _liveIndex = -1;
    int _sortOrder = 0;
    bool _takesHits = true;
    float _match = 0;
    float _planeDistance = 1;
};

}  // namespace qv::ui
