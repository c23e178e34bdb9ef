/*
 * Turns the interface's canvases into a flat list of on-screen targets, and resolves a name to a
 * point to tap. VisibleInterface starts Collect at each canvas, and Collect walks depth first with
 * one path string shared by the whole walk. FindTapPoint searches that list first; only when no
 * target matches does it look through the activated scenes and project an object through the main
 * camera. Both searches compare names with PathEndsWith.
 */
#include "app/InterfaceProbe.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiSystem.h"

namespace qv {
namespace {

// Below this alpha an element is invisible to a player.
constexpr float kVisibleAlpha = 0.02f;

/// `path` holds the names above `object`, joined by '/'; it is restored before returning. The bot asks for
/// this every tick, so nothing is built for the many objects that are no target.
void Collect(const GameObject& object, const UiRect& screen, std::string& path, std::vector<InterfaceTarget>& out) {
    if (!object.ActiveInHierarchy()) return;
    // Only the length is remembered, not a copy: at "Main" (4), adding "Hud" makes "Main/Hud", and
    // the resize at the end cuts it back to "Main" for the next sibling.
    const size_t above = path.size();
    if (!path.empty()) path += '/';
    path += object.Name();
    // One pass over the components finds what a search by type would: the first of each kind.
    const ui::RectTransform* rect = nullptr;
    const ui::Button* button = nullptr;
    const ui::Text* text = nullptr;
    // Other kinds of buttons handle presses themselves.
    const ui::PointerHandler* pressable = nullptr;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* c = &object.ComponentAt(i);
        if (!rect) rect = ComponentCast<const ui::RectTransform>(c);
        if (!button) button = ComponentCast<const ui::Button>(c);
        if (!text) text = ComponentCast<const ui::Text>(c);
        // This keeps the last handler that accepts presses rather than the first, which is enough
        // because only its presence is used.
        if (auto* handler = ComponentCast<const ui::PointerHandler>(c); handler && handler->AcceptsPress()) pressable = handler;
    }
    // Where there is a Button, its own state decides alone, so a disabled one is not reported as
    // pressable through a handler on the same object.
    if (button) pressable = nullptr;
    if (rect && (button || pressable || text)) {
        auto group = ui::CanvasGroup::Resolve(object);
        // Clipping keeps the tap point on the visible part: a rect from x = -20, 100 wide, becomes
        // x = 0, 80 wide, with its middle at 40.
        UiRect visible = ui::RectIntersect(rect->ScreenRect(), screen);
        if (group.alpha > kVisibleAlpha && visible.width > 0 && visible.height > 0) {
            InterfaceTarget target;
            target.path = path;
            target.screen = visible;
            // An element that cannot be pressed is still listed, with this flag false, so a target
            // is not proof of a working button.
            target.button = ((button && button->Enabled() && button->IsInteractable()) || pressable) && group.blocksRaycasts;
            if (text && text->Enabled()) target.text = text->GetText();
            out.push_back(std::move(target));
        }
    }
    // Children are visited even when this object gave no target, since each is judged by its own
    // rect and group.
    for (size_t i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), screen, path, out);
    path.resize(above);
}

}  // namespace

std::string ObjectPath(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* parent = object.Parent(); parent; parent = parent->Parent()) path = parent->Name() + "/" + path;
    return path;
}

// "Close" matches "Popup/Close" because the character at 11 - 5 - 1 = 5 is '/'; "lose" fails
// because index 6 holds 'C'. The size check comes first so that the unsigned subtractions cannot
// wrap, and an empty name matches nothing.
bool PathEndsWith(std::string_view path, std::string_view name) {
    if (name.empty() || path.size() < name.size()) return false;
    if (path.substr(path.size() - name.size()) != name) return false;
    return path.size() == name.size() || path[path.size() - name.size() - 1] == '/';
}

std::vector<InterfaceTarget> VisibleInterface(const ui::UiSystem& ui) {
    std::vector<InterfaceTarget> targets;
    IVec2 size = ui.ScreenSize();
    UiRect screen{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    std::string path;
    for (ui::Canvas* canvas : ui.Canvases()) {
        const GameObject& root = canvas->Owner();
        // A canvas may sit below other objects, so the path starts with its parents' names;
        // Collect adds the canvas object's own.
        path = root.Parent() ? ObjectPath(*root.Parent()) : std::string();
        Collect(root, screen, path, targets);
    }
    return targets;
}

namespace {

const GameObject* FindObject(const GameObject& object, std::string_view name) {
    if (!object.ActiveInHierarchy()) return nullptr;
    if (PathEndsWith(ObjectPath(object), name)) return &object;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (auto* found = FindObject(object.Child(i), name)) return found;
    return nullptr;
}

}  // namespace

std::optional<Vec2> FindTapPoint(const World& world, const ui::UiSystem& ui, std::string_view name, IVec2 screen) {
    return FindTapPoint(world, VisibleInterface(ui), name, screen);
}

std::optional<Vec2> FindTapPoint(const World& world, const std::vector<InterfaceTarget>& targets, std::string_view name,
                                 IVec2 screen) {
    // Later targets are drawn over earlier ones, so searching from the end finds the topmost
    // match. A text matches as well as a button.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it)
        if (PathEndsWith(it->path, name)) return ui::RectCenter(it->screen);

    const Camera* camera = Camera::Main(world);
    if (!camera) return std::nullopt;
    for (size_t s = 0; s < world.SceneCount(); ++s) {
        const Scene& scene = world.SceneAt(s);
        if (!scene.IsActivated()) continue;
        for (size_t r = 0; r < scene.RootCount(); ++r) {
            // Each root offers only its first match, parents before children; if that point is off
            // screen, the search moves on to the next root.
            const GameObject* found = FindObject(scene.Root(r), name);
            if (!found) continue;
            Vec3 point = camera->WorldToScreenPoint(found->Position(), screen);
            if (point.z > 0 && point.x >= 0 && point.y >= 0 && point.x <= screen.x && point.y <= screen.y)
                return Vec2(point.x, point.y);
        }
    }
    return std::nullopt;
}

}  // namespace qv
