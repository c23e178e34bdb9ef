#pragma once
// Every outside service the game calls, provided on this machine: nothing leaves it. Each provider answers
// on a later tick, exactly once, and shows the player a plainly labelled placeholder where a real service
// would show something (video cards, the banner strip, the store's confirm sheet, in-world boards of each of
// the three in-world networks).
//
//     qv::platform::LocalServices services{world, env};        // reads env.saveFolder/services.json
//     services.Ads().ShowRewarded("FreeUpgrade", [](bool earned) { ... });
//     services.Store().Initialize({{"noads", ProductKind::NonConsumable}});
//     env.services.Set("network.reachable", "false");           // the playtest's `service` command
//
// Behaviour comes from services.json (see ServicesConfig.h); every field is also the override key
// "section.field" ("ads.videoSeconds", "store.outcome"), and each registered remote value is "remote.NAME".
// Every call is one line of services.log (ServiceLog.h).
//
// Lifetime: create it after the world and destroy it before; it unregisters its override keys on destruction.
// The game holds the interfaces by reference for as long as the services live.
#include "platform/LocalAdvertising.h"
#include "platform/LocalAnalytics.h"
#include "platform/LocalAttribution.h"
#include "platform/LocalAudioAds.h"
#include "platform/LocalConsent.h"
#include "platform/LocalDeviceSystem.h"
#include "platform/LocalInWorldAds.h"
#include "platform/LocalNetwork.h"
#include "platform/LocalPushMessaging.h"
#include "platform/LocalRemoteConfig.h"
#include "platform/LocalStore.h"
#include "platform/LocalStoreReview.h"
#include "platform/SdlHaptics.h"
#include "platform/SystemBrowser.h"
#include "platform/ServiceLog.h"
#include "platform/ServiceOverlay.h"
#include "platform/ServicesConfig.h"

#include <string>
#include <vector>

namespace qv {
struct GameEnvironment;
}

namespace qv::platform {

class LocalServices {
public:
    LocalServices(World& world, GameEnvironment& env);
    ~LocalServices();
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    Advertising& Ads() { return _ads; }
    AudioAds& AudioAdvertising() { return _audioAds; }
    Analytics& GetAnalytics() { return _analytics; }
    Attribution& GetAttribution() { return _attribution; }
    PushMessaging& Push() { return _push; }
    Consent& GetConsent() { return _consent; }
    RemoteConfig& Remote() { return _remote; }
    InWorldAdNetworks& Boards() { return _networks; }
    Store& GetStore() { return _store; }
    StoreReview& Review() { return _review; }
    Network& GetNetwork() { return _network; }
    Haptics& GetHaptics() { return _haptics; }
    Browser& GetBrowser() { return _browser; }
    DeviceSystem& Device() { return _device; }

    const ServicesConfig& Config() const { return _config; }
    ServiceLog& CallLog() { return _log; }
    /// The concrete providers, for tests and scripts that press their placeholders.
    LocalAdvertising& LocalAds() { return _ads; }
    LocalStore& LocalStoreProvider() { return _store; }

private:
    template <class Section>
    void RegisterSection(const char* name, Section& section);

    ServiceOverrides& _overrides;
    ServicesConfig _config;
    ServiceLog _log;
    ServiceOverlay _overlay;
    LocalAdvertising _ads;
    LocalAudioAds _audioAds;
    LocalAnalytics _analytics;
    LocalAttribution _attribution;
    LocalPushMessaging _push;
    LocalConsent _consent;
    LocalRemoteConfig _remote;
    LocalInWorldAds _adverty;
    LocalInWorldAds _anzu;
    LocalInWorldAds _gadsme;
    InWorldAdNetworks _networks;
    LocalStore _store;
    LocalStoreReview _review;
    LocalNetwork _network;
    SdlHaptics _haptics;
    SystemBrowser _browser;
    LocalDeviceSystem _device;
    std::vector<std::string> _keys;
};

}  // namespace qv::platform
