#pragma once
// One axis of an interface rectangle's anchored position or size.
//
//     using namespace Zelmo::RectTransformExtensions;
//     SetAnchoredY(panel, -40);
//     SetWidth(bar, 600 * fill);     // whatever the anchors are
#include "engine/ui/RectTransform.h"

namespace Zelmo::RectTransformExtensions {

inline void SetAnchoredX(qv::ui::RectTransform& t, float x) { t.SetAnchoredPosition({x, t.AnchoredPosition().y}); }
inline void SetAnchoredY(qv::ui::RectTransform& t, float y) { t.SetAnchoredPosition({t.AnchoredPosition().x, y}); }
inline void SetAnchoredXY(qv::ui::RectTransform& t, float x, float y) { t.SetAnchoredPosition({x, y}); }

/// The rectangle's size in canvas units, whatever its anchors (its own rect, before scales).
inline void SetSize(qv::ui::RectTransform& t, float width, float height) {
    t.SetSize(0, width);
    t.SetSize(1, height);
}
inline void SetWidth(qv::ui::RectTransform& t, float width) { t.SetSize(0, width); }
inline void SetHeight(qv::ui::RectTransform& t, float height) { t.SetSize(1, height); }
inline float GetWidth(const qv::ui::RectTransform& t) { return t.Size().x; }
inline float GetHeight(const qv::ui::RectTransform& t) { return t.Size().y; }

}  // namespace Zelmo::RectTransformExtensions
