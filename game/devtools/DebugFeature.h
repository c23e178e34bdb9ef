#pragma once
// Binds the developer tools by the build's mode: the log console in development and pre-production builds;
// the debug panel, the frame counter, the creative caption, the editor's progress seeding and the developer
// dumps in development builds only. A production build binds none of them.
//
//     context.BindFeature<DebugFeature>();   // after the daily gifts, before the badges; the views come from
//                                           // the scene (BuildDebugViews, DebugLayout.h)
#include "framework/core/FeatureBase.h"

namespace Game {

class DebugFeature : public Zelmo::FeatureBase {
public:
    void OnFeatureEnabled() override;
};

}  // namespace Game
