#pragma once
#include "framework/core/AbstractFeature.h"
#include "framework/core/ContextBase.h"
#include "framework/popups/PopupsControllerData.h"

#include <string>

namespace Zelmo {

/// A feature that registers popups in its context's popup registry.
class FeatureBase : public AbstractFeature {
protected:
    /// Registers popup controller T under the name `type` (the context binds PopupsControllerData first).
    template <class T>
    void RegisterPopup(const std::string& type) {
        Context().GetInstance<PopupsControllerData>().template RegisterPopup<T>(type);
    }
};

}  // namespace Zelmo
