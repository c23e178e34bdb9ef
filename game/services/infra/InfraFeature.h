#pragma once
// The platform services of the game: localisation, the assets loader, rewarded videos and interstitials,
// analytics and attribution, the banner, purchases and push-token forwarding.
//
//     Game::BindPlatformServices(context, services);   // the outside services, first
//     context.BindFeature<Game::InfraFeature>();
//
// What it binds depends on the build: the empty video and interstitial services when advertisements are
// off or in the editor, the real ones otherwise; analytics and attribution in release builds only; the
// banner everywhere but the editor. The context needs bound: the GameEnvironment (for the language), the
// popups manager, GameModel, StorageUtil, IAPSettings, IIAPService, the loading overlay as HidableObject,
// and the outside services. The rewarded-video button controller belongs to the interface and is bound
// with it, for multiple instances.
#include "framework/core/FeatureBase.h"

namespace Game {

class InfraFeature final : public Zelmo::FeatureBase {
public:
    void OnFeatureEnabled() override;
};

}  // namespace Game
