#pragma once
// Fades, disables or lets touches through a whole subtree. Groups multiply their alpha down the tree, and any
// group above that is not interactable or does not block raycasts makes its subtree so too, unless a group
// sets IgnoreParentGroups.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace qv::ui {

class CanvasGroup : public Component {
public:
    /// 0 to 1; values outside are clamped. Alpha 0 still takes hits: turn BlocksRaycasts off for that.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParents; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParents = ignore; }

    /// What a GameObject inherits from every enabled group on it and above (alpha product, and-ed flags).
    struct Effective {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effective Resolve(const GameObject& object);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParents = false;
};

}  // namespace qv::ui
