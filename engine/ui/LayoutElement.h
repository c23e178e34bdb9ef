#pragma once
// Sizes that layout groups and size fitters ask of an element, and the components that arrange elements.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace qv::ui {

/// Implemented by components that know how big their element wants to be (Text, Image, layout groups).
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    /// Canvas units; axis 0 is x, 1 is y. A negative value says "no opinion".
    virtual float PreferredSize(int axis) { return -1; }
    virtual float MinSize(int axis) { return -1; }
    /// Share of spare space (0: none).
    virtual float FlexibleSize(int axis) { return -1; }
};

/// Implemented by components that set sizes or positions in the layout pass (late phase, parents first).
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void ApplyLayout() = 0;
};

/// Overrides what the other components of an element report. A negative value leaves theirs.
class LayoutElement : public Component, public LayoutSource {
public:
    void SetPreferred(Vec2 size) { _preferred = size; }
    void SetMin(Vec2 size) { _min = size; }
    void SetFlexible(Vec2 share) { _flexible = share; }
    /// Left out of its parent's layout group (placed by hand).
    void SetIgnoreLayout(bool ignore) { _ignore = ignore; }
    bool IgnoreLayout() const { return _ignore; }
    float PreferredSize(int axis) override { return _preferred[axis]; }
    float MinSize(int axis) override { return _min[axis]; }
    float FlexibleSize(int axis) override { return _flexible[axis]; }

private:
    Vec2 _preferred{-1}, _min{-1}, _flexible{-1};
    bool _ignore = false;
};

/// What an element reports on one axis after LayoutElement overrides, with the element's current size as the
/// preferred size when nothing has an opinion.
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};
LayoutSizes GetLayoutSizes(GameObject& element, int axis);

}  // namespace qv::ui
