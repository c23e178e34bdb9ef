/*
 * Chooses the vibration manager to bind; the editor is tested first, so it stays silent even where
 * a phone platform's flag is also set.
 */
#include "game/services/vibration/VibrationFeature.h"

#include "game/foundation/core/App.h"
#include "game/services/vibration/AndroidVibrationManager.h"

namespace Game {

void VibrationFeature::OnFeatureEnabled() {
    if (App::IsEditor()) Context().Bind<IVibrationManager, EmptyVibrationManager>();
    else if (App::IsIOS) Context().Bind<IVibrationManager, IOSVibrationManager>();
    else if (App::IsAndroid) Context().Bind<IVibrationManager, AndroidVibrationManager>();
}

}  // namespace Game
