#pragma once
// What the interface's walks need of an element's components, sorted once and kept until the components change.
// Looking components up by type on every walk costs more than everything else the walk does.
#include <cstdint>
#include <vector>

namespace qv {
class GameObject;
}

namespace qv::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutController;
class UiModelAnchor;

struct UiParts {
    std::vector<CanvasGroup*> groups;
    std::vector<Graphic*> graphics;
    std::vector<UiModelAnchor*> anchors;
    std::vector<LayoutController*> controllers;  // sizing ones first, then layout groups
    Canvas* canvas = nullptr;
    bool clips = false;  // a ScrollRect or RectMask

    /// Re-sorts the object's components when they changed since the last call.
    const UiParts& Refresh(const GameObject& object);

private:
    std::vector<uint64_t> _identity;  // slot and generation of each component, in order
};

}  // namespace qv::ui
