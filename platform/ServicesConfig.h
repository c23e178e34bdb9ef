#pragma once
// How the local providers of outside services behave, read from `services.json` in the save folder.
// Every key is optional; a missing file means the defaults. A file that does not parse is logged as an error
// and gives the defaults. Otherwise each bad value (wrong type, unknown key or name, broken rule) is logged as
// an error of its own naming the file, the key and what is wrong, and keeps its default; the good values count.
//
//     { "ads": { "rewardedReady": false, "videoSeconds": 3 },
//       "store": { "outcome": "pending" },
//       "network": { "reachable": false },
//       "remote": { "InGameAds": 2, "TournamentNoCooldown": 1 } }
//
// The playtest's `service KEY VALUE` uses the same names with a dot: `service ads.rewardedReady false`.
#include "engine/serialization/Record.h"
#include "platform/DeviceSystem.h"
#include "platform/StoreReview.h"

#include <filesystem>
#include <map>
#include <string>

namespace qv::platform {

QV_ENUM(PurchaseOutcome, success, cancel, fail, pending)

struct AdsConfig {
    /// The mediation has started. When false every rewarded request answers "not earned" and nothing shows.
    bool initialized = true;
    bool rewardedReady = true;
    bool interstitialReady = true;
    bool bannerReady = true;
    /// Seconds (unscaled) after start-up before the mediation reports itself initialised. Negative is an error.
    double initializeDelaySeconds = 0.5;
    /// Seconds a placeholder video runs before it may close with its reward. Too long stalls play scripts.
    double videoSeconds = 5;
    /// Seconds an interstitial card stays before it closes itself.
    double interstitialSeconds = 2;
    /// The video fails to display: the card never shows and the request answers "not earned".
    bool failToShow = false;
    QV_FIELDS(AdsConfig, initialized, rewardedReady, interstitialReady, bannerReady, initializeDelaySeconds,
              videoSeconds, interstitialSeconds, failToShow);
    void Check(RecordReader& reader) const;
};

struct StoreConfig {
    /// What a confirmed purchase becomes: success, cancel (the player backs out), fail, or pending (deferred
    /// approval, delivered `pendingSeconds` later).
    PurchaseOutcome outcome = PurchaseOutcome::success;
    /// The store starts; when false initialisation reports failure.
    bool available = true;
    /// Seconds (unscaled) from a request to the store's answer. At least one tick is always taken.
    double delaySeconds = 0.3;
    double pendingSeconds = 5;
    /// Shows the sheet that asks the player to confirm. When false the outcome comes on its own.
    bool sheet = true;
    /// Display price and ISO currency code of every product.
    double price = 2.99;
    std::string currency = "USD";
    QV_FIELDS(StoreConfig, outcome, available, delaySeconds, pendingSeconds, sheet, price, currency);
    void Check(RecordReader& reader) const;
};

struct NetworkConfig {
    bool reachable = true;
    QV_FIELDS(NetworkConfig, reachable);
};

struct HapticsConfig {
    /// Whether the device has a vibrator. A device without one plays nothing; that is not an error.
    bool vibrator = true;
    QV_FIELDS(HapticsConfig, vibrator);
};

struct BoardsConfig {
    /// Seconds (unscaled) before a board's content arrives; negative means it never does.
    double deliverSeconds = 1;
    QV_FIELDS(BoardsConfig, deliverSeconds);
};

struct ReviewConfig {
    /// What every request for the review prompt answers: NoError lets it show; any other fails with it.
    ReviewError error = ReviewError::NoError;
    QV_FIELDS(ReviewConfig, error);
};

struct PushConfig {
    /// Whether the messaging dependency resolves as available, so that a token arrives.
    bool available = true;
    QV_FIELDS(PushConfig, available);
};

struct ConsentConfig {
    /// Shows a card that asks the player; when false the answer is `granted`, given on its own.
    bool ask = false;
    bool granted = true;
    QV_FIELDS(ConsentConfig, ask, granted);
};

struct DeviceConfig {
    /// The operating system the game answers for: the one the build ships on, unless a test asks for the other.
    OperatingSystem system = OperatingSystem::Android;
    /// The interface level of the phone's system (DeviceSystem::SystemVersion).
    int systemVersion = 34;
    QV_FIELDS(DeviceConfig, system, systemVersion);
};

struct ServicesConfig {
    AdsConfig ads;
    StoreConfig store;
    NetworkConfig network;
    HapticsConfig haptics;
    BoardsConfig boards;
    PushConfig push;
    ConsentConfig consent;
    ReviewConfig review;
    DeviceConfig device;
    /// Remote values (A/B variables) by name; a name not listed reads as its registered default.
    std::map<std::string, int> remote;
    QV_FIELDS(ServicesConfig, ads, store, network, haptics, boards, push, consent, review, device, remote);

    static constexpr const char* kFileName = "services.json";
    /// Reads `folder/services.json`. Never throws: what is broken is logged, and defaults stand in for it.
    static ServicesConfig Load(const std::filesystem::path& folder);
};

}  // namespace qv::platform
