#include "engine/ui/UiSystem.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiModelAnchor.h"

#include <algorithm>
#include <stdexcept>

namespace qv::ui {

namespace {
std::vector<std::pair<const World*, UiSystem*>> gSystems;

/// What flows down the tree while walking it.
struct Walk {
    float alpha = 1;
    bool blocks = true;
    bool clipped = false;
    UiRect clip;  // screen pixels
};

Walk Enter(const GameObject& o, const RectTransform& rt, Walk w, float scale) {
    for (auto* g : o.GetComponents<CanvasGroup>()) {
        if (!g->Enabled()) continue;
        if (g->IgnoreParentGroups()) w.alpha = 1, w.blocks = true;
        w.alpha *= g->Alpha();
        w.blocks = w.blocks && g->BlocksRaycasts();
    }
    if (o.GetComponent<ScrollRect>() || o.GetComponent<RectMask>()) {
        UiRect r = rt.CanvasRect();
        UiRect s{r.x * scale, r.y * scale, r.width * scale, r.height * scale};
        w.clip = w.clipped ? RectIntersect(w.clip, s) : s;
        w.clipped = true;
    }
    return w;
}

/// Canvases that draw a subtree: top-level ones and nested ones, each with its own order.
std::vector<Canvas*> DrawRoots(const World& world) {
    std::vector<Canvas*> out;
    for (size_t i = 0; i < world.SceneCount(); ++i) {
        Scene& scene = world.SceneAt(i);
        if (!scene.IsActivated()) continue;
        for (size_t r = 0; r < scene.RootCount(); ++r)
            for (auto* c : scene.Root(r).GetComponentsInChildren<Canvas>())
                if (c->IsActiveAndEnabled() && c->Owner().GetComponent<RectTransform>()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->SortOrder() < b->SortOrder(); });
    return out;
}

Walk WalkAbove(const Canvas& canvas, float scale) {
    // A nested canvas inherits the groups and clips of the tree above it.
    std::vector<const GameObject*> chain;
    for (const GameObject* o = canvas.Owner().Parent(); o; o = o->Parent()) chain.push_back(o);
    Walk w;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (auto* rt = (*it)->GetComponent<RectTransform>()) w = Enter(**it, *rt, w, scale);
    return w;
}

template <class Visit>
void WalkTree(GameObject& o, Walk w, float scale, bool isRoot, Visit& visit) {
    if (!o.ActiveSelf()) return;
    if (!isRoot && o.GetComponent<Canvas>()) return;  // drawn as its own root
    auto* rt = o.GetComponent<RectTransform>();
    if (!rt) return;
    w = Enter(o, *rt, w, scale);
    visit(o, *rt, w);
    for (size_t i = 0; i < o.ChildCount(); ++i) WalkTree(o.Child(i), w, scale, false, visit);
}

template <class T>
Component* FindUp(GameObject* o) {
    for (; o; o = o->Parent())
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            Component& c = o->ComponentAt(i);
            if (dynamic_cast<T*>(&c) && c.IsActiveAndEnabled()) return &c;
        }
    return nullptr;
}
}  // namespace

UiSystem::UiSystem(World& world, qv::Input& input) : _world(world), _input(input) {
    if (For(world)) throw std::logic_error("UiSystem: the world already has an interface system");
    gSystems.emplace_back(&world, this);
    world.AddSystem(*this);
}

UiSystem::~UiSystem() {
    _world.RemoveSystem(*this);
    std::erase_if(gSystems, [this](auto& s) { return s.second == this; });
}

UiSystem* UiSystem::For(const World& world) {
    for (auto& [w, s] : gSystems)
        if (w == &world) return s;
    return nullptr;
}

void UiSystem::SetScreenSize(IVec2 pixels) {
    _screen = glm::max(pixels, IVec2(1));
    if (_input.ScreenSize() != _screen) _input.SetScreenSize(_screen, _input.WindowSize());
}

void UiSystem::SetSafeArea(Vec4 insets) { _safeArea = glm::max(insets, Vec4(0)); }

std::vector<Canvas*> UiSystem::Canvases() const {
    std::vector<Canvas*> out;
    for (auto* c : DrawRoots(_world))
        if (!c->IsNested()) out.push_back(c);
    return out;
}

Graphic* UiSystem::Raycast(Vec2 screenPoint) const {
    auto roots = DrawRoots(_world);
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        Canvas& canvas = **it;
        if (!canvas.RootCanvas().TakesHits() || !canvas.TakesHits()) continue;
        float scale = canvas.ScaleFactor();
        Graphic* hit = nullptr;
        auto visit = [&](GameObject& o, RectTransform& rt, const Walk& w) {
            if (!w.blocks || (w.clipped && !RectContains(w.clip, screenPoint))) return;
            Vec2 local;
            bool computed = false;
            for (auto* g : o.GetComponents<Graphic>()) {
                if (!g->Enabled() || !g->RaycastTarget()) continue;
                if (!computed) local = rt.LocalToCanvas().Inverse(screenPoint / scale), computed = true;
                if (g->HitsLocal(local)) hit = g;  // later in drawing order is on top
            }
        };
        WalkTree(canvas.Owner(), WalkAbove(canvas, scale), scale, true, visit);
        if (hit) return hit;
    }
    return nullptr;
}

PointerEvent UiSystem::MakeEvent(const Press& p, Vec2 screen) const {
    PointerEvent e;
    e.touchId = p.touchId;
    e.screenPosition = screen;
    Canvas* canvas = p.canvas.Get();
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    e.position = screen / scale;
    e.delta = (screen - p.lastScreen) / scale;
    e.pressPosition = p.pressScreen / scale;
    e.canvas = canvas;
    return e;
}

void UiSystem::Began(const Touch& t) {
    Graphic* hit = Raycast(t.position);
    if (!hit) return;
    Press p;
    p.touchId = t.id;
    p.pressTarget = FindUp<PointerHandler>(&hit->Owner());
    p.dragTarget = FindUp<DragHandler>(&hit->Owner());
    p.canvas = hit->Owner().GetComponentInParent<Canvas>();
    p.pressScreen = p.lastScreen = t.position;
    _presses.push_back(p);
    if (auto* c = p.pressTarget.Get()) dynamic_cast<PointerHandler*>(c)->OnPointerDown(MakeEvent(p, t.position));
}

void UiSystem::Moved(Press& p, const Touch& t) {
    Canvas* canvas = p.canvas.Get();
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    if (!p.dragging && glm::length(t.position - p.pressScreen) > _dragThreshold * scale) {
        p.dragging = true;
        PointerEvent e = MakeEvent(p, t.position);
        if (auto* c = p.pressTarget.Get()) dynamic_cast<PointerHandler*>(c)->OnPointerCancel(e);
        if (auto* c = p.dragTarget.Get()) dynamic_cast<DragHandler*>(c)->OnBeginDrag(e);
        p.lastScreen = t.position;
        return;
    }
    if (p.dragging)
        if (auto* c = p.dragTarget.Get()) dynamic_cast<DragHandler*>(c)->OnDrag(MakeEvent(p, t.position));
    p.lastScreen = t.position;
}

void UiSystem::Ended(Press& p, const Touch& t) {
    PointerEvent e = MakeEvent(p, t.position);
    if (p.dragging) {
        if (auto* c = p.dragTarget.Get()) dynamic_cast<DragHandler*>(c)->OnEndDrag(e);
    }
    Component* press = p.pressTarget.Get();
    if (!press) return;
    Graphic* hit = Raycast(t.position);
    bool inside = !t.cancelled && hit &&
                  (&hit->Owner() == &press->Owner() || hit->Owner().IsDescendantOf(press->Owner()));
    auto* handler = dynamic_cast<PointerHandler*>(press);
    handler->OnPointerUp(e, inside);
    if (!p.dragging && inside && p.pressTarget.Get()) handler->OnPointerClick(e);
}

void UiSystem::Input() {
    _input.Apply();
    for (const Touch& t : _input.Touches()) {
        if (t.phase == TouchPhase::Began) {
            std::erase_if(_presses, [&](const Press& p) { return p.touchId == t.id; });
            Began(t);
            continue;
        }
        auto it = std::find_if(_presses.begin(), _presses.end(), [&](const Press& p) { return p.touchId == t.id; });
        if (it == _presses.end()) continue;
        Press p = *it;  // handlers may start or end other presses
        if (t.phase == TouchPhase::Moved) {
            Moved(p, t);
            auto again = std::find_if(_presses.begin(), _presses.end(), [&](const Press& q) { return q.touchId == t.id; });
            if (again != _presses.end()) *again = p;
        } else if (t.phase == TouchPhase::Ended) {
            std::erase_if(_presses, [&](const Press& q) { return q.touchId == t.id; });
            Ended(p, t);
        }
    }
}

void UiSystem::Layout() {
    std::vector<UiModelAnchor*> anchors;
    auto visit = [&](GameObject& o, RectTransform&, const Walk&) {
        auto controllers = o.GetComponents<LayoutController>();
        // Sizes of this element first (safe area, fitter), then the placement of its children.
        std::stable_partition(controllers.begin(), controllers.end(),
                              [](LayoutController* c) { return !dynamic_cast<LayoutGroup*>(c); });
        for (auto* c : controllers)
            if (auto* comp = dynamic_cast<Component*>(c); comp && comp->Enabled()) c->ApplyLayout();
        for (auto* a : o.GetComponents<UiModelAnchor>())
            if (a->Enabled()) anchors.push_back(a);
    };
    for (Canvas* canvas : DrawRoots(_world)) WalkTree(canvas->Owner(), Walk{}, 1, true, visit);
    for (auto* a : anchors) a->Place();
}

void UiSystem::Late() { Layout(); }

void UiSystem::BuildDrawList(UiDrawList& out, IVec2 screenSize) {
    SetScreenSize(screenSize);
    out.Clear();
    std::vector<UiMesh> meshes;
    for (Canvas* canvas : DrawRoots(_world)) {
        float scale = canvas->ScaleFactor();
        auto visit = [&](GameObject& o, RectTransform& rt, const Walk& w) {
            for (auto* a : o.GetComponents<UiModelAnchor>())
                if (a->Enabled() && a->Target())
                    out.models.push_back({a->Target(), static_cast<uint32_t>(out.batches.size())});
            if (w.alpha <= 0) return;
            meshes.clear();
            for (auto* g : o.GetComponents<Graphic>())
                if (g->Enabled()) g->Populate(meshes, scale * rt.LocalToCanvas().scale.y);
            if (meshes.empty()) return;
            UiXform x = rt.LocalToCanvas();
            x.scale *= scale;
            x.offset *= scale;
            for (auto& mesh : meshes)
                for (auto& q : mesh.quads) {
                    Vec4 color = q.color;
                    color.a *= w.alpha;
                    if (color.a <= 0) continue;
                    Vec2 corners[4];
                    for (int k = 0; k < 4; ++k) corners[k] = x.Apply(q.corners[k]);
                    out.AddQuad(mesh.image, corners, q.uvs, color, w.clipped ? &w.clip : nullptr, mesh.grayscale,
                                mesh.brightness);
                }
        };
        WalkTree(canvas->Owner(), WalkAbove(*canvas, scale), scale, true, visit);
    }
}

}  // namespace qv::ui
