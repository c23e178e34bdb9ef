/*
 * Fills the context with the game's platform services in one pass when the feature is switched on.
 * Localisation and its text and button views come first, then the assets loader, then services
 * chosen by build and platform. The conditions are read once here, so users of the interfaces need
 * no build checks of their own.
 */
#include "game/services/infra/InfraFeature.h"

#include "game/foundation/assets/AssetsLoadController.h"
#include "game/foundation/core/App.h"
#include "game/services/ads/EmptyRewardedVideoService.h"
#include "game/services/ads/InterstitialService.h"
#include "game/services/ads/RewardedVideoService.h"
#include "game/services/analytics/AdjustController.h"
#include "game/services/analytics/AnalyticsController.h"
#include "game/services/analytics/BannersController.h"
#include "game/services/analytics/FirebaseMessagingController.h"
#include "game/services/iap/IAPController.h"
#include "game/services/localization/LocalizationService.h"

namespace Game {

void InfraFeature::OnFeatureEnabled() {
    auto& context = Context();
    context.Bind<LocalizationService>();
    context.BindListFromHierarchy<LocalizedTextView>();
    context.BindListFromHierarchy<LocalizedButtonView>();
    context.BindListFromHierarchy<LegacyLocalizedTextView>();
    // A service that others are given: bound as a plain single instance, not as a unique controller.
    context.Bind<IAssetsLoader, AssetsLoadController>();
    // Both branches bind the same two interfaces, so a class that takes either by constructor
    // resolves in every build. Keep the branches in step when adding an advertising interface.
    if (!App::IsAdsAvailable() || App::IsEditor()) {
        context.Bind<IRewardedVideoService, EmptyRewardedVideoService>();
        context.Bind<IInterstitialService, EmptyInterstitialService>();
    } else {
        context.Bind<IRewardedVideoService, RewardedVideoService>();
        context.Bind<IInterstitialService, InterstitialService>();
    }
    if (App::IsReleaseVersion()) {
        context.BindController<AnalyticsController>();
        context.BindController<AdjustController>();
    }
    if (!App::IsEditor()) context.BindController<BannersController>();
    context.BindController<IAPController>();
    if (App::IsAndroid) context.Bind<FirebaseMessagingController>();
}

}  // namespace Game
