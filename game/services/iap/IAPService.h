#pragma once
// Purchases through the store (see IIAPService for the signals).
//
//     Game::IAPService iap{store};                 // by the container
//     iap.Initialize(settings.ProductsList());     // the purchase controller does it on level load
//
// Starting: products of type Undefined, and a second product of one type or id, are logged and skipped; a
// second Initialize while the store is starting is ignored, and one after it started is an error in the log.
// A completed purchase of a registered product raises PurchaseSuccess and is finished with the store; one
// whose id is not registered, or whose granting throws, is reported as PurchaseFailed and left unfinished
// with the store (answered "pending"), so the payment is kept and delivered again by a restore. Every
// purchase that started raises PurchaseFinished, whatever happens.
// In the editor nothing reaches the store: buying succeeds at once, and the store never starts.
//
// Messages are logged with the prefix "[IAPService] ".
// Lifetime: a singleton of the root context; it takes the store's purchase callback and signals for its life.
#include "game/services/iap/IIAPService.h"
#include "platform/Store.h"

#include <map>
#include <memory>
#include <string_view>

namespace Game {

class IAPService final : public IIAPService {
public:
    static constexpr const char* MockFullPrice = "2.99 USD";
    static constexpr const char* ClassName = "IAPService";

    explicit IAPService(qv::platform::Store& store);
    ~IAPService() override;
    IAPService(const IAPService&) = delete;
    IAPService& operator=(const IAPService&) = delete;

    void Initialize(const std::vector<IAPProductData>& products) override;
    void BuyProduct(IAPType type) override;
    void RestorePurchases() override;
    double GetPrice(IAPType type) const override;
    std::string GetCurrency(IAPType type) const override;
    std::optional<std::string> GetFullPrice(IAPType type) const override;
    const IAPProductData* GetProduct(IAPType type) const override;
    bool HasProduct(IAPType type) const override { return _productsByType.contains(type); }
    bool IsInitialized() const override { return _isInitialized; }
    bool IsInitializing() const { return _isInitializing; }

private:
    void OnInitialized();
    void OnInitializeFailed(const std::string& reason);
    qv::platform::PurchaseAnswer ProcessPurchase(const std::string& productId);
    void OnPurchaseFailed(const std::string& productId, qv::platform::PurchaseFailure reason);
    void StartPurchase(const std::string& productId);
    void LogInfo(std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogError(std::string_view message) const;

    qv::platform::Store& _store;
    std::map<IAPType, IAPProductData> _productsByType;
    std::map<std::string, IAPProductData, std::less<>> _productsByID;
    bool _isInitialized = false;
    bool _isInitializing = false;
    int _subscriptions[4] = {};
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // answers due after destruction see it gone
};

}  // namespace Game
