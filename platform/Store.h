#pragma once
// The store the game sells its products through.
//
//     store.processPurchase = [this](const std::string& id) { Unlock(id); return PurchaseAnswer::Complete; };
//     store.onInitialized.Subscribe(owner, [this] { _ready = true; });
//     store.Initialize({{"com.example.noads", ProductKind::NonConsumable}});
//     store.Buy("com.example.noads");   // later: processPurchase, or onPurchaseFailed
//
// Contract: Initialize answers once, on a later tick, by onInitialized or onInitializeFailed. Each Buy answers
// once, on a later tick: processPurchase for a completed purchase, or onPurchaseFailed; a purchase awaiting
// approval raises onPurchaseDeferred first and completes later. A purchase answered Pending stays
// unfinished until ConfirmPendingPurchase, and is delivered again by Restore until then.
// Lifetime: the store lives for the run; signals follow UiSignal's owner rules.
#include "engine/ui/UiSignal.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv::platform {

enum class ProductKind { Consumable, NonConsumable, Subscription };

struct StoreProduct {
    std::string id;
    ProductKind kind = ProductKind::NonConsumable;
};

struct StorePrice {
    double amount = 0;
    /// ISO 4217 code, "USD".
    std::string currency;
};

enum class PurchaseFailure { NotInitialized, UnknownProduct, UserCancelled, PaymentDeclined, AlreadyInProgress };
/// The name of a failure, for logs ("UserCancelled").
const char* PurchaseFailureName(PurchaseFailure failure);

/// What the game answers a completed purchase: Complete finishes it; Pending keeps it until confirmed.
enum class PurchaseAnswer { Complete, Pending };

class Store {
public:
    virtual ~Store() = default;

    /// Registers the products and starts the store. A second call while one is starting starts it again.
    virtual void Initialize(std::vector<StoreProduct> products) = 0;
    virtual bool IsInitialized() const = 0;
    /// A registered product's price, or empty.
    virtual std::optional<StorePrice> Price(const std::string& productId) const = 0;
    virtual void Buy(std::string productId) = 0;
    /// Delivers owned non-consumables and subscriptions again through processPurchase; `done(ok)` once.
    virtual void Restore(std::function<void(bool ok)> done) = 0;
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;

    /// Called for every completed purchase. Unset, a purchase is left pending.
    std::function<PurchaseAnswer(const std::string& productId)> processPurchase;
    ui::UiSignal<> onInitialized;
    ui::UiSignal<std::string> onInitializeFailed;
    ui::UiSignal<std::string, PurchaseFailure> onPurchaseFailed;
    ui::UiSignal<std::string> onPurchaseDeferred;
};

}  // namespace qv::platform
