#pragma once
// Rows and columns: a horizontal or vertical group places its active children one after another.
//
//     auto& row = go.AddComponent<ui::LayoutGroup>(ui::LayoutGroup::Axis::Horizontal);
//     row.SetSpacing(24);
//     row.SetPadding({32, 32, 16, 16});     // left, right, top, bottom
//     row.SetChildAlignment({0.5f, 0.5f});  // centred on both axes
//
// Along the axis each child takes its preferred size (when the group controls sizes) plus a share of spare
// space by its flexible size; across the axis it takes the inner size when it is flexible or forced, else its
// preferred size. Children with LayoutElement::IgnoreLayout are skipped. Children's anchors are set to the
// group's top left. The group reports its children's total as its own preferred size, for a ContentSizeFitter.
#include "engine/ui/LayoutElement.h"

namespace qv::ui {

class LayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    enum class Axis { Horizontal, Vertical };
    explicit LayoutGroup(Axis axis = Axis::Vertical) : _axis(axis) {}

    /// Canvas units: left, right, top, bottom.
    void SetPadding(Vec4 leftRightTopBottom) { _padding = leftRightTopBottom; }
    void SetSpacing(float units) { _spacing = units; }
    /// Where the block of children sits when it is smaller than the group: 0 left/bottom, 1 right/top.
    void SetChildAlignment(Vec2 alignment) { _alignment = alignment; }
    /// Whether the group sets the children's sizes (else it only places them).
    void SetControlChildSize(bool width, bool height) { _controlSize = {width, height}; }
    /// Children stretch to fill spare space along (and across) the axis even when not flexible.
    void SetForceExpand(bool width, bool height) { _forceExpand = {width, height}; }
    /// Children read top to bottom (vertical) or left to right; set to reverse.
    void SetReverse(bool reverse) { _reverse = reverse; }

    float PreferredSize(int axis) override;
    float MinSize(int axis) override;
    void ApplyLayout() override;

private:
    float Total(int axis, bool preferred);
    Axis _axis;
    Vec4 _padding{0};
    float _spacing = 0;
    Vec2 _alignment{0, 1};
    glm::bvec2 _controlSize{true, true};
    glm::bvec2 _forceExpand{false, false};
    bool _reverse = false;
};

/// Sizes its element to what its components prefer (a popup growing with its text or list).
class ContentSizeFitter : public Component, public LayoutController {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    void SetFit(Fit horizontal, Fit vertical) { _fit[0] = horizontal, _fit[1] = vertical; }
    void ApplyLayout() override;

private:
    Fit _fit[2] = {Fit::Unconstrained, Fit::PreferredSize};
};

}  // namespace qv::ui
