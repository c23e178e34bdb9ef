#pragma once
// The store on this machine. Buy shows a sheet naming the product and its price with "Buy" and "Cancel";
// "Cancel" fails the purchase as UserCancelled, "Buy" gives StoreConfig::outcome after `delaySeconds`:
// success completes it, cancel and fail fail it, pending defers it and completes it `pendingSeconds` later.
// With `sheet` false the outcome comes on its own. Ownership is kept for this run only; a purchase that was
// confirmed and not yet finished by the game is kept in `records` (the save folder's store.json), as a real
// store keeps it on its side, so that a game killed before it granted the purchase gets it again at the next
// start.
//
// Lifetime: on destruction its routines stop, its sheet closes and pending answers are dropped.
#include "engine/routines/Routine.h"
#include "platform/ServiceLog.h"
#include "platform/ServiceOverlay.h"
#include "platform/ServicesConfig.h"
#include "platform/Store.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace qv::platform {

class LocalStore final : public Store {
public:
    /// `records` empty: nothing outlives the run.
    LocalStore(World& world, ServiceOverlay& overlay, ServiceLog& log, const StoreConfig& config,
               std::filesystem::path records = {});
    ~LocalStore() override;
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    void Initialize(std::vector<StoreProduct> products) override;
    bool IsInitialized() const override { return _initialized; }
    std::optional<StorePrice> Price(const std::string& productId) const override;
    void Buy(std::string productId) override;
    void Restore(std::function<void(bool ok)> done) override;
    void ConfirmPendingPurchase(const std::string& productId) override;

    const ServiceOverlay::Card& Sheet() const { return _sheet; }

private:
    enum class Choice { Waiting, Buy, Cancel };
    struct Answer {
        Choice choice = Choice::Waiting;
    };
    Routine StartStore(uint64_t generation);
    Routine Purchase(std::string productId);
    Routine RestoreOwned(std::function<void(bool)> done);
    void Deliver(const std::string& productId);
    void Fail(const std::string& productId, PurchaseFailure failure);
    void Keep(RoutineHandle handle);
    void ReadRecords();
    void WriteRecords() const;

    World& _world;
    ServiceOverlay& _overlay;
    ServiceLog& _log;
    const StoreConfig& _config;
    bool _initialized = false;
    uint64_t _startGeneration = 0;
    bool _buying = false;
    std::map<std::string, ProductKind> _products;
    std::set<std::string> _owned;
    std::set<std::string> _unfinished;
    std::filesystem::path _records;
    ServiceOverlay::Card _sheet;
    std::vector<RoutineHandle> _routines;
};

}  // namespace qv::platform
