#pragma once
// What a player could see and touch, found the way the playtest driver finds it: visible interface
// elements by the end of their path, and scene objects through the main camera.
//
//     for (const auto& target : qv::VisibleInterface(ui)) Log::Info("{} at {}", target.path, target.screen.x);
//     auto point = qv::FindTapPoint(world, ui, "PlayButton", screenSize);   // the middle of it, or empty
#include "engine/render/UiDrawList.h"
#include "engine/math/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class World;
class GameObject;
namespace ui {
class UiSystem;
}

struct InterfaceTarget {
    std::string path;  // object names from the scene root, joined by '/'
    UiRect screen;     // pixels, origin bottom left, clipped to the screen
    bool button = false;       // a button a touch would press (interactable, taking hits)
    std::optional<std::string> text;  // the text it shows, when it is a text element
};

/// Active, not fully transparent interface elements with a button or a text that overlap the screen,
/// in drawing order (canvases from the lowest sort order up, depth first within each).
std::vector<InterfaceTarget> VisibleInterface(const ui::UiSystem& ui);

/// Object names from the scene root, joined by '/'.
std::string ObjectPath(const GameObject& object);
/// Whether `path` ends with `name` at a '/' boundary ("Popup/Close" ends with "Close" and "Popup/Close").
bool PathEndsWith(std::string_view path, std::string_view name);

/// The middle of a visible interface element whose path ends with `name` (the topmost when several match),
/// else of an active scene object whose path ends with it, in front of the main camera and on screen.
std::optional<Vec2> FindTapPoint(const World& world, const ui::UiSystem& ui, std::string_view name, IVec2 screen);
/// The same, among the interface's `visible` targets already found.
std::optional<Vec2> FindTapPoint(const World& world, const std::vector<InterfaceTarget>& visible, std::string_view name,
                                 IVec2 screen);

}  // namespace qv
