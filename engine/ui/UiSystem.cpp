/*
 * Sends touches to widget handlers, lays out canvases and turns visible graphics into quads for
 * one world. Hit testing, layout and drawing start from DrawRoots, which gathers and orders the
 * canvases afresh; Raycast goes through that order backwards, so what is drawn last is hit first.
 * Raycast and BuildDrawList share WalkTree, which carries alpha, blocking and clip from parent to
 * child, while Layout recurses by itself because it changes rectangles on the way. Between ticks a
 * touch lives in _presses, whose handles are checked again before use because handlers may free
 * widgets. Touches and clips are in pixels, rectangles in canvas units, and the canvas's
 * ScaleFactor converts between them.
 */
#include "engine/ui/UiSystem.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModelAnchor.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace qv::ui {

namespace {
// Raw pointers, at most one entry a world: the constructor refuses a second system and the
// destructor takes its entry out.
std::vector<std::pair<const World*, UiSystem*>> gSystems;

/// What flows down the tree while walking it.
struct Walk {
    float alpha = 1;
    bool blocks = true;
    bool clipped = false;
    // Read only while clipped is true.
    UiRect clip;  // screen pixels
};

/// One element as a walk sees it: its rectangle in its own space and the map from there to canvas units.
struct Node {
    GameObject& object;
    RectTransform& rect;
    const UiParts& parts;
    UiRect local;
    UiXform toCanvas;
    UiRect CanvasRect() const {
        // Sorting the two mapped corners keeps the size from going negative when the map flips an
        // axis: corners landing on (30, 10) and (10, 20) give x 10, y 10, width 20, height 10.
        Vec2 a = toCanvas.Apply(RectMin(local)), b = toCanvas.Apply(RectMax(local));
        Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

// The walk comes in by value, so what one element changes reaches its own subtree but not its
// siblings. An element's own groups and clip apply to itself too.
Walk Enter(const Node& n, Walk w, float scale) {
    for (auto* g : n.parts.groups) {
        if (!g->Enabled()) continue;
        // The reset must come before this group's own values are applied. Under an inherited alpha
        // of 0.5, a group of 0.4 gives 0.2, or 0.4 when it ignores its parents. The clip is not
        // reset.
        if (g->IgnoreParentGroups()) w.alpha = 1, w.blocks = true;
        w.alpha *= g->Alpha();
        w.blocks = w.blocks && g->BlocksRaycasts();
    }
    if (n.parts.clips) {
        UiRect r = n.CanvasRect();
        UiRect s{r.x * scale, r.y * scale, r.width * scale, r.height * scale};
        // A nested clip can narrow the inherited one but not widen it.
        w.clip = w.clipped ? RectIntersect(w.clip, s) : s;
        w.clipped = true;
    }
    return w;
}

/// Where an object stands in its world's depth-first order: its scene's place, its root's, then each
/// ancestor's place among its siblings.
void HierarchyPlace(const World& world, const GameObject& object, std::vector<size_t>& out) {
    out.clear();
    const GameObject* o = &object;
    for (; o->Parent(); o = o->Parent()) out.push_back(static_cast<size_t>(o->SiblingIndex()));
    const Scene& scene = o->GetScene();
    for (size_t r = 0; r < scene.RootCount(); ++r)
        if (&scene.Root(r) == o) out.push_back(r);
    for (size_t i = 0; i < world.SceneCount(); ++i)
        if (&world.SceneAt(i) == &scene) out.push_back(i);
    // The indices were gathered from the object up to its scene. Reversed, they compare scene
    // first, and a parent's place is a prefix of its child's, so the parent sorts first: {0, 2}
    // comes before {0, 2, 1}.
    std::reverse(out.begin(), out.end());
}

/// Canvases that draw a subtree: top-level ones and nested ones, each with its own order; of one order, in the
/// world's depth-first order.
std::vector<Canvas*> DrawRoots(const World& world) {
    struct Entry {
        Canvas* canvas;
        std::vector<size_t> place;
    };
    std::vector<Entry> found;
    for (Canvas* c : Canvas::Live()) {
        GameObject& owner = c->Owner();
        // Live canvases may belong to other worlds, so the world is checked here. Nested canvases
        // pass as well; Canvases() filters them out later.
        if (&owner.GetWorld() != &world || !owner.GetScene().IsActivated() || !c->IsActiveAndEnabled() ||
            !owner.GetComponent<RectTransform>())
            continue;
        found.push_back({c, {}});
        HierarchyPlace(world, owner, found.back().place);
    }
    // Different objects have different places, so the order between them does not depend on how
    // Live() lists them.
    std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->SortOrder() != b.canvas->SortOrder()) return a.canvas->SortOrder() < b.canvas->SortOrder();
        return a.place < b.place;
    });
    std::vector<Canvas*> out;
    out.reserve(found.size());
    for (const Entry& e : found) out.push_back(e.canvas);
    return out;
}

// Starts at the canvas's parent, because WalkNode enters the canvas's own element; including it
// here would apply its group alpha twice.
Walk WalkAbove(const Canvas& canvas, float scale) {
    // A nested canvas inherits the groups and clips of the tree above it.
    std::vector<GameObject*> chain;
    for (GameObject* o = canvas.Owner().Parent(); o; o = o->Parent()) chain.push_back(o);
    Walk w;
    // From the root down, since a group that ignores its parents must discard what was gathered
    // above it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (auto* rt = (*it)->GetComponent<RectTransform>())
            w = Enter({**it, *rt, rt->Parts(), rt->LocalRect(), rt->LocalToCanvas()}, w, scale);
    return w;
}

// Declared ahead because WalkNode and WalkChildren call each other.
template <class Visit>
void WalkChildren(const Node& n, const Walk& w, float scale, Visit& visit);

template <class Visit>
void WalkNode(Node n, Walk w, float scale, Visit& visit) {
    w = Enter(n, w, scale);
    visit(n, w);
    WalkChildren(n, w, scale, visit);
}

template <class Visit>
void WalkChildren(const Node& n, const Walk& w, float scale, Visit& visit) {
    for (size_t i = 0; i < n.object.ChildCount(); ++i) {
        GameObject& child = n.object.Child(i);
        // ActiveSelf is enough here: WalkTree has checked the canvas's ancestors, and inactive
        // branches are not entered.
        if (!child.ActiveSelf()) continue;
        auto* rt = child.GetComponent<RectTransform>();
        // An object without a RectTransform ends its branch, even if objects below it have one.
        if (!rt) continue;
        const UiParts& parts = rt->Parts();
        // A disabled nested canvas does not stop the walk; its content is drawn as part of the
        // canvas above.
        if (parts.canvas && parts.canvas->Enabled()) continue;  // drawn as its own root
        // The child's map is chained onto the parent's, so the walk need not climb back to the
        // canvas for each element.
        WalkNode({child, *rt, parts, rt->LocalRectIn(n.local), n.toCanvas.Then(rt->ToParentIn(n.local))}, w, scale,
                 visit);
    }
}

/// Walks a canvas's tree (stopping at nested canvases), calling visit(node, walk) parents first.
template <class Visit>
void WalkTree(Canvas& canvas, float scale, Visit visit) {
    GameObject& o = canvas.Owner();
    auto* rt = o.GetComponent<RectTransform>();
    if (!rt || !o.ActiveInHierarchy()) return;
    WalkNode({o, *rt, rt->Parts(), rt->LocalRect(), rt->LocalToCanvas()}, WalkAbove(canvas, scale), scale, visit);
}

/// Whether a quad, drawn under the walk's clip, fills a screen of `size` pixels: upright, and holding it whole.
bool CoversScreen(const Vec2 corners[4], const Walk& w, IVec2 size) {
    // Exact comparison: a quad with even a slight tilt does not count as covering.
    const bool upright = corners[0].y == corners[1].y && corners[1].x == corners[2].x &&
                         corners[2].y == corners[3].y && corners[3].x == corners[0].x;
    if (!upright) return false;
    const Vec2 lo = glm::min(corners[0], corners[2]), hi = glm::max(corners[0], corners[2]);
    const Vec2 screen(size);
    if (lo.x > 0 || lo.y > 0 || hi.x < screen.x || hi.y < screen.y) return false;
    // The clip has to hold the whole screen as well, or it would cut the quad short of an edge.
    return !w.clipped || (w.clip.x <= 0 && w.clip.y <= 0 && w.clip.x + w.clip.width >= screen.x &&
                          w.clip.y + w.clip.height >= screen.y);
}

// Searches the object itself first, then its ancestors, so the nearest enabled handler wins and a
// disabled one lets the search go on. It returns a Component so that a Handle can keep it; callers
// cast back to the handler type.
template <class T>
Component* FindUp(GameObject* o) {
    for (; o; o = o->Parent())
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            Component& c = o->ComponentAt(i);
            if (ComponentCast<T>(&c) && c.IsActiveAndEnabled()) return &c;
        }
    return nullptr;
}
}  // namespace

UiSystem::UiSystem(World& world, qv::Input& input) : _world(world), _input(input) {
    // Thrown before anything is registered, as the destructor does not run for a constructor that
    // throws.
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
    // At least one pixel each way, so a size of 0 by 0 becomes 1 by 1.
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
        // A nested canvas takes hits only if its root canvas does too.
        if (!canvas.RootCanvas().TakesHits() || !canvas.TakesHits()) continue;
        float scale = canvas.ScaleFactor();
        Graphic* hit = nullptr;
        WalkTree(canvas, scale, [&](const Node& n, const Walk& w) {
            // This skips the element but not its children: a group further down may ignore its
            // parents and block again.
            if (!w.blocks || (w.clipped && !RectContains(w.clip, screenPoint))) return;
            // Pixels to canvas units, then to the element's own space: at a scale of 1.5, pixel
            // 540 is unit 360.
            Vec2 local = n.toCanvas.Inverse(screenPoint / scale);
            for (auto* g : n.parts.graphics)
                if (g->Enabled() && g->RaycastTarget() && g->HitsLocal(local)) hit = g;  // later drawn is on top
        });
        if (hit) return hit;
    }
    return nullptr;
}

// Began keeps a press for any graphic hit, even with no handler above it, so a plain panel also
// takes the touch.
bool UiSystem::TookTouch(int touchId) const {
    return std::any_of(_presses.begin(), _presses.end(), [&](const Press& p) { return p.touchId == touchId; });
}

// The delta is measured from lastScreen, so build the event before moving lastScreen on. At a
// scale of 2, going from pixel 100 to 130 gives a delta of 15. If the canvas has been freed, the
// scale is 1 and the values stay in pixels.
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
    // The two targets are found separately, so a press can go to a button while a drag goes to the
    // scrolling list around it.
    p.pressTarget = FindUp<PointerHandler>(&hit->Owner());
    p.dragTarget = FindUp<DragHandler>(&hit->Owner());
    p.canvas = hit->Owner().GetComponentInParent<Canvas>();
    p.pressScreen = p.lastScreen = t.position;
    // Stored before the handler runs, so TookTouch already answers true inside OnPointerDown. The
    // call below uses the local copy because the handler may change _presses.
    _presses.push_back(p);
    if (auto* c = p.pressTarget.Get()) dynamic_cast<PointerHandler*>(c)->OnPointerDown(MakeEvent(p, t.position));
}

void UiSystem::Moved(Press& p, const Touch& t) {
    Canvas* canvas = p.canvas.Get();
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // Measured from where the touch went down, not from its last position: a threshold of 24 at a
    // scale of 1.5 needs more than 36 pixels. Once set, dragging stays set until the touch ends.
    if (!p.dragging && glm::length(t.position - p.pressScreen) > _dragThreshold * scale) {
        p.dragging = true;
        PointerEvent e = MakeEvent(p, t.position);
        // The press is cancelled even when there is no drag target, so a touch that strays too far
        // does not click.
        if (auto* c = p.pressTarget.Get()) dynamic_cast<PointerHandler*>(c)->OnPointerCancel(e);
        if (auto* c = p.dragTarget.Get()) dynamic_cast<DragHandler*>(c)->OnBeginDrag(e);
        p.lastScreen = t.position;
        // The move that begins a drag sends no OnDrag; its delta has gone out with OnBeginDrag.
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
    // Fetched after OnEndDrag, which may have freed the press target.
    Component* press = p.pressTarget.Get();
    if (!press) return;
    Graphic* hit = Raycast(t.position);
    // A lift on a child, such as a label on its button, counts as inside. A cancelled touch does
    // not.
    bool inside = !t.cancelled && hit &&
                  (&hit->Owner() == &press->Owner() || hit->Owner().IsDescendantOf(press->Owner()));
    auto* handler = dynamic_cast<PointerHandler*>(press);
    handler->OnPointerUp(e, inside);
    // The handle is asked again because OnPointerUp may have freed the handler.
    if (!p.dragging && inside && p.pressTarget.Get()) handler->OnPointerClick(e);
}

void UiSystem::Input() {
    _input.Apply();
    for (const Touch& t : _input.Touches()) {
        if (t.phase == TouchPhase::Began) {
            // A press left over under the same id is dropped without telling its handlers.
            std::erase_if(_presses, [&](const Press& p) { return p.touchId == t.id; });
            Began(t);
            continue;
        }
        auto it = std::find_if(_presses.begin(), _presses.end(), [&](const Press& p) { return p.touchId == t.id; });
        // The touch missed the interface when it went down, so sliding onto a widget later does
        // nothing.
        if (it == _presses.end()) continue;
        Press p = *it;  // handlers may start or end other presses
        if (t.phase == TouchPhase::Moved) {
            Moved(p, t);
            // Found again because handlers may have moved or removed the entry; if it is gone, the
            // updated copy is dropped.
            auto again = std::find_if(_presses.begin(), _presses.end(), [&](const Press& q) { return q.touchId == t.id; });
            if (again != _presses.end()) *again = p;
        } else if (t.phase == TouchPhase::Ended) {
            // Removed before the handlers run, so TookTouch is already false inside them.
            std::erase_if(_presses, [&](const Press& q) { return q.touchId == t.id; });
            Ended(p, t);
        }
    }
}

// Parents first: sizes of an element (safe area, fitter), then the placement of its children. A controller
// changes the rectangles below it, so each element is read afresh rather than from the walk. The walk runs
// over every element every tick: its parts are read from the element's cached list, not searched for.
namespace {
void LayOut(GameObject& o, bool root, std::vector<UiModelAnchor*>& anchors) {
    auto* rt = o.GetComponent<RectTransform>();
    if (!rt || !o.ActiveSelf()) return;
    const UiParts& parts = rt->Parts();
    if (!root && parts.canvas && parts.canvas->Enabled()) return;  // an enabled nested canvas is its own root
    // Run before the children are visited, so that these read the rectangles set here.
    for (auto* c : parts.controllers)
        if (auto* comp = dynamic_cast<Component*>(c); comp && comp->Enabled()) c->ApplyLayout();
    // Only collected here: Layout places the anchors once all canvases are laid out and rectangles
    // have settled.
    for (auto* a : parts.anchors)
        if (a->Enabled()) anchors.push_back(a);
    for (size_t i = 0; i < o.ChildCount(); ++i) LayOut(o.Child(i), false, anchors);
}
}  // namespace

void UiSystem::Layout() {
    std::vector<UiModelAnchor*> anchors;
    for (Canvas* canvas : DrawRoots(_world))
        if (canvas->Owner().ActiveInHierarchy()) LayOut(canvas->Owner(), true, anchors);
    for (auto* a : anchors) a->Place();
}

void UiSystem::Late() { Layout(); }

// A text with no canvas above it is passed over, as there is no scale to prepare it at.
void UiSystem::PrepareText() {
    // Every scene, activated or still held by its loader, and every text, hidden or not.
    for (size_t i = 0; i < _world.SceneCount(); ++i) {
        Scene& scene = _world.SceneAt(i);
        for (size_t r = 0; r < scene.RootCount(); ++r)
            for (Text* text : scene.Root(r).GetComponentsInChildren<Text>(true))
                if (const Canvas* canvas = text->Owner().GetComponentInParent<Canvas>())
                    text->Prepare(canvas->ScaleFactor());
    }
}

void UiSystem::BuildDrawList(UiDrawList& out, IVec2 screenSize) {
    // Comes first because the canvas scales read below depend on the screen size.
    SetScreenSize(screenSize);
    out.Clear();
    std::vector<UiMesh> meshes;
    std::vector<bool> backdrops;  // by mesh: from a backdrop graphic
    for (Canvas* canvas : DrawRoots(_world)) {
        float scale = canvas->ScaleFactor();
        WalkTree(*canvas, scale, [&](const Node& n, const Walk& w) {
            // Each model records how many batches exist so far, which fixes its place in the
            // drawing order. This precedes the alpha and clip tests, so a faded or clipped element
            // still lists its models.
            for (auto* a : n.parts.anchors)
                if (a->Enabled() && a->Target())
                    out.models.push_back({a->Target(), static_cast<uint32_t>(out.batches.size())});
            // Skips this element alone; a group below may ignore its parents and be visible.
            if (w.alpha <= 0 || n.parts.graphics.empty()) return;
            if (w.clipped) {  // scrolled out of sight: nothing to draw
                UiRect r = n.CanvasRect();
                UiRect s{r.x * scale, r.y * scale, r.width * scale, r.height * scale};
                if (RectIntersect(s, w.clip).width <= 0 || RectIntersect(s, w.clip).height <= 0) return;
            }
            meshes.clear();
            backdrops.clear();
            for (auto* g : n.parts.graphics)
                if (g->Enabled()) {
                    g->Populate(meshes, scale * n.toCanvas.scale.y, scale);
                    // Resizing keeps the earlier flags and gives the new meshes this graphic's
                    // flag, so backdrops[m] belongs to meshes[m]. Two meshes from a plain graphic
                    // and one from a backdrop give false, false, true.
                    backdrops.resize(meshes.size(), g->IsBackdrop());
                }
            if (meshes.empty()) return;
            UiXform x = n.toCanvas;
            // With scale and offset both multiplied, the map goes straight from the element's
            // space to pixels.
            x.scale *= scale;
            x.offset *= scale;
            for (size_t m = 0; m < meshes.size(); ++m)
                for (const UiMesh& mesh = meshes[m]; auto& q : mesh.quads) {
                    Vec4 color = q.color;
                    color.a *= w.alpha;
                    if (color.a <= 0) continue;
                    Vec2 corners[4];
                    for (int k = 0; k < 4; ++k) corners[k] = x.Apply(q.corners[k]);
                    out.AddQuad(mesh.image, corners, q.uvs, color, w.clipped ? &w.clip : nullptr, mesh.grayscale,
                                mesh.brightness);
                    // Covers combine as stacked layers: two backdrops of alpha 0.5 give 1 - 0.5 *
                    // 0.5 = 0.75. Alpha is capped at 1 so the remaining share cannot go negative.
                    if (backdrops[m] && !mesh.image && CoversScreen(corners, w, _screen))
                        out.worldCover = 1 - (1 - out.worldCover) * (1 - std::min(color.a, 1.0f));
                }
        });
    }
}

}  // namespace qv::ui
