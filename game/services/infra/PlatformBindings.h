#pragma once
// Puts the outside services into a context, each under its interface, so the game's services and
// controllers take what they need by constructor (`qv::platform::Advertising&`, `Network&`, ...).
//
//     qv::platform::LocalServices services{world, env};   // the app owns it for the run
//     void GameContext::InstallBindings() {
//         Game::BindPlatformServices(*this, services);      // before the features that use them
//         ...
//     }
//
// Bound: Advertising, AudioAds, Analytics, Attribution, PushMessaging, Consent, RemoteConfig, InWorldAdNetworks,
// Store, StoreReview, Network, Haptics and Browser. Lifetime: `services` must outlive the context.
namespace Zelmo {
class ContextBase;
}
namespace qv::platform {
class LocalServices;
}

namespace Game {

void BindPlatformServices(Zelmo::ContextBase& context, qv::platform::LocalServices& services);

}  // namespace Game
