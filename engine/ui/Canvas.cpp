/*
 * Converts between screen pixels, canvas units and world points on the interface plane. Canvas
 * units go through ScaleFactor, world points through the UiSystem's camera, and both are worked
 * out afresh on each call. Enabled canvases also keep themselves in one static list shared by all
 * worlds.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/LiveList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiLayer.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace qv::ui {

namespace {
const UiSystem* SystemOf(const Component& c) { return UiSystem::For(c.Owner().GetWorld()); }
LiveList<Canvas>& Registry() {
    static LiveList<Canvas> list;
    return list;
}
}  // namespace

Canvas::~Canvas() { Registry().Remove(_liveIndex); }
const std::vector<Canvas*>& Canvas::Live() { return Registry().Items(); }
void Canvas::OnEnable() { Registry().Add(this, _liveIndex); }
void Canvas::OnDisable() { Registry().Remove(_liveIndex); }

// Overwrites any earlier SetTakesHits choice, whichever layer is given.
void Canvas::SetLayer(int layerOrder) {
    _sortOrder = layerOrder;
    _takesHits = layerOrder != UiLayer::TransitionCover;
}

IVec2 Canvas::ScreenSize() const {
    if (auto* system = SystemOf(*this)) return system->ScreenSize();
    return IVec2(kReferenceSize);
}

float Canvas::ScaleFactor() const {
    const Canvas* root = this;
    for (GameObject* o = Owner().Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    // A nested canvas takes the outermost canvas's scale, so its own match has no effect.
    if (root != this) return root->ScaleFactor();
    Vec2 screen(ScreenSize());
    float logW = std::log2(screen.x / kReferenceSize.x);
    float logH = std::log2(screen.y / kReferenceSize.y);
    // Blending logarithms lets opposite stretches cancel: a 2160 x 960 screen at match 0.5 has
    // logs 1 and -1, hence scale 1, where averaging the ratios would give 1.25.
    return std::exp2(Lerp(logW, logH, _match));
}

Vec2 Canvas::Size() const { return Vec2(ScreenSize()) / ScaleFactor(); }

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (GameObject* o = Owner().Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return *root;
}

bool Canvas::IsNested() const {
    for (GameObject* o = Owner().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return true;
    return false;
}

namespace {
UiCamera CameraOf(const Component& c) {
    if (auto* system = SystemOf(c)) return system->Camera();
    return {};
}
}  // namespace

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) const {
    UiCamera cam = CameraOf(*this);
    Vec2 ndc = screenPoint / Vec2(ScreenSize()) * 2.0f - 1.0f;
    Mat4 invProj = glm::inverse(cam.projection);
    Vec4 n = invProj * Vec4(ndc, -1, 1);
    Vec4 f = invProj * Vec4(ndc, 1, 1);
    Vec3 nearPt = Vec3(n) / n.w, farPt = Vec3(f) / f.w;
    // The plane is at a fixed depth in view space; the ray through the pixel meets it there.
    float dz = farPt.z - nearPt.z;
    // With an identity projection the near and far points lie at z -1 and 1, so plane distance 1
    // gives t = 1.
    float t = dz == 0 ? 0 : (_planeDistance - nearPt.z) / dz;
    Vec3 view = nearPt + (farPt - nearPt) * t;
    return Vec3(glm::inverse(cam.view) * Vec4(view, 1));
}

Vec3 Canvas::WorldToScreen(Vec3 world) const {
    UiCamera cam = CameraOf(*this);
    Vec4 view = cam.view * Vec4(world, 1);
    Vec4 clip = cam.projection * view;
    // A point with w of 0 has no projection and reports the screen centre. Behind a perspective
    // camera w is negative, which mirrors x and y, so check z before using them.
    Vec2 ndc = clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w;
    Vec2 screen = (ndc + 1.0f) * 0.5f * Vec2(ScreenSize());
    return {screen, view.z};
}

Vec2 Canvas::WorldToCanvas(Vec3 world) const { return ScreenToCanvas(Vec2(WorldToScreen(world))); }

float Canvas::WorldUnitsPerCanvasUnit() const {
    Vec2 c = Size() * 0.5f;
    return glm::length(CanvasToWorld(c + Vec2(1, 0)) - CanvasToWorld(c));
}

}  // namespace qv::ui
