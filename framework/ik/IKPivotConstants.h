#pragma once
// Which handles move with which, and left-right mirroring of handles.
#include "framework/ik/IKPivot.h"

#include <vector>

namespace Zelmo::IKPivotConstants {

/// The handles below `pivot` in the body, in a fixed order; null when it has none.
const std::vector<IKPivot>* GetPivotChildren(IKPivot pivot);
/// The three joints of the limb a hand, foot or pole belongs to; null for other pivots.
const std::vector<IKPivot>* GetLimbChildren(IKPivot pivot);
/// The same joint on the other side; Unknown for poles, fingers, thumbs, the spine and head.
IKPivot GetMirroredPivot(IKPivot pivot);

}  // namespace Zelmo::IKPivotConstants
