#pragma once
// In-app purchases: the removal of advertisements is the one product sold.
//
//     iap.PurchaseSuccess.AddListener({this, &NoAdsButtonController::OnPurchased});
//     if (iap.IsInitialized()) iap.BuyProduct(IAPType::NoAds);
//
// Each purchase raises PurchaseStarted, then PurchaseSuccess or PurchaseFailed, then PurchaseFinished (the
// loading overlay follows Started and Finished). A request the store cannot take (not started, a type not
// registered) raises PurchaseFailed alone.
#include "framework/signals/Signal.h"
#include "game/foundation/settings/IAPSettings.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

class IIAPService {
public:
    virtual ~IIAPService() = default;
    /// Registers the products and starts the store.
    virtual void Initialize(const std::vector<IAPProductData>& products) = 0;
    virtual void BuyProduct(IAPType type) = 0;
    virtual void RestorePurchases() = 0;
    /// The price in the store's currency; 0 when unknown.
    virtual double GetPrice(IAPType type) const = 0;
    /// ISO 4217 code; empty when unknown.
    virtual std::string GetCurrency(IAPType type) const = 0;
    /// "2.99 USD"; none for a type that is not registered.
    virtual std::optional<std::string> GetFullPrice(IAPType type) const = 0;
    /// The registered product, once the store has started; null otherwise.
    virtual const IAPProductData* GetProduct(IAPType type) const = 0;
    virtual bool HasProduct(IAPType type) const = 0;
    virtual bool IsInitialized() const = 0;

    Zelmo::Signal<> Initialized;
    Zelmo::Signal<> PurchaseStarted;
    Zelmo::Signal<> PurchaseFinished;
    Zelmo::Signal<IAPType> PurchaseFailed;
    Zelmo::Signal<IAPType> PurchaseSuccess;
};

/// Purchases with no store: every purchase succeeds at once, nothing has a price.
class EmptyIAPService final : public IIAPService {
public:
    void Initialize(const std::vector<IAPProductData>&) override {}
    void BuyProduct(IAPType type) override { PurchaseSuccess.Invoke(type); }
    void RestorePurchases() override {}
    double GetPrice(IAPType) const override { return 0; }
    std::string GetCurrency(IAPType) const override { return {}; }
    std::optional<std::string> GetFullPrice(IAPType) const override { return std::string(); }
    const IAPProductData* GetProduct(IAPType) const override { return nullptr; }
    bool HasProduct(IAPType) const override { return false; }
    bool IsInitialized() const override { return false; }
};

}  // namespace Game
