/*
 * Stands between the game's product types and the store's product ids: Initialize fills two maps
 * from one list, purchases go out by type, and the store's answers come back by id.
 * _isInitializing and _isInitialized gate the work. The first is set before the store is started
 * and cleared by either answer; the second is set on success only and opens buying, restoring and
 * product lookup. Results reach the game through the signals of IIAPService.
 */
#include "game/services/iap/IAPService.h"

#include "engine/core/Log.h"
#include "game/foundation/core/App.h"

#include <fmt/format.h>

namespace Game {

namespace {

qv::platform::ProductKind KindOf(IAPProductType type) {
    switch (type) {
        case IAPProductType::Consumable: return qv::platform::ProductKind::Consumable;
        case IAPProductType::Subscription: return qv::platform::ProductKind::Subscription;
        case IAPProductType::NonConsumable: break;
    }
    // NonConsumable leaves the switch to end here, together with any value outside the enum.
    return qv::platform::ProductKind::NonConsumable;
}

std::string_view TypeName(IAPType type) {
    auto names = EnumNames(IAPType{});
    const auto index = static_cast<size_t>(type);
    // The value serves as an index into the names, so one beyond the last name is printed as
    // "Unknown" instead of reading past the end.
    return index < names.size() ? names[index] : std::string_view("Unknown");
}

}  // namespace

IAPService::IAPService(qv::platform::Store& store) : _store(store) {
    // A single slot that returns an answer to the store, unlike the signals below, so the
    // destructor clears it by assigning null.
    _store.processPurchase = [this](const std::string& id) { return ProcessPurchase(id); };
    _subscriptions[0] = _store.onInitialized.Subscribe([this] { OnInitialized(); });
    _subscriptions[1] = _store.onInitializeFailed.Subscribe([this](const std::string& reason) { OnInitializeFailed(reason); });
    _subscriptions[2] = _store.onPurchaseFailed.Subscribe(
        [this](const std::string& id, qv::platform::PurchaseFailure reason) { OnPurchaseFailed(id, reason); });
    _subscriptions[3] = _store.onPurchaseDeferred.Subscribe(
        [this](const std::string& id) { LogInfo("Register purchased product: " + id); });
}

IAPService::~IAPService() {
    _store.processPurchase = nullptr;
    _store.onInitialized.Unsubscribe(_subscriptions[0]);
    _store.onInitializeFailed.Unsubscribe(_subscriptions[1]);
    _store.onPurchaseFailed.Unsubscribe(_subscriptions[2]);
    _store.onPurchaseDeferred.Unsubscribe(_subscriptions[3]);
}

void IAPService::LogInfo(std::string_view message) const { qv::Log::Info("[{}] {}", ClassName, message); }
void IAPService::LogWarning(std::string_view message) const { qv::Log::Warning("[{}] {}", ClassName, message); }
void IAPService::LogError(std::string_view message) const { qv::Log::Error("[{}] {}", ClassName, message); }

void IAPService::Initialize(const std::vector<IAPProductData>& products) {
    if (App::IsEditor()) return;
    if (_isInitialized) {
        LogError("Trying to initialize IAPService twice.");
        return;
    }
    // Starting again while the store starts would register everything twice and answer twice.
    if (_isInitializing) return;
    LogInfo("Start initialization.");
    // A failed start leaves its products in the maps. Without clearing them, a retry would skip
    // each product as registered already and hand the store an empty list.
    _productsByType.clear();
    _productsByID.clear();
    std::vector<qv::platform::StoreProduct> registered;
    for (const IAPProductData& product : products) {
        if (product.InAppType == IAPType::Undefined) {
            LogWarning("Trying to register product with undefined type.");
            continue;
        }
        // Both keys must be new, which keeps the two maps holding the same products. With type
        // NoAds and id "a" taken, NoAds with id "b" is dropped, and so is another type with id
        // "a".
        if (_productsByType.contains(product.InAppType) || _productsByID.contains(product.ID)) {
            LogWarning(fmt::format("Product \"{}\" of type {} is registered already; this one is skipped.", product.ID,
                                   TypeName(product.InAppType)));
            continue;
        }
        _productsByType.emplace(product.InAppType, product);
        _productsByID.emplace(product.ID, product);
        registered.push_back({product.ID, KindOf(product.ProductType)});
    }
    // Set before the call, because the store may answer within it and the answer clears the flag.
    // Set afterwards, it would stay true and block later tries.
    _isInitializing = true;
    _store.Initialize(std::move(registered));
}

void IAPService::OnInitialized() {
    _isInitializing = false;
    // Both flags change before the signal, so a listener of Initialized can already buy or look up
    // products.
    _isInitialized = true;
    Initialized.Invoke();
    LogInfo("Initialization completed");
}

void IAPService::OnInitializeFailed(const std::string& reason) {
    // The purchase controller tries again on a later level load.
    _isInitializing = false;
    LogWarning("Initialization failed: " + reason);
}

void IAPService::BuyProduct(IAPType type) {
    // Only PurchaseSuccess is raised here, without PurchaseStarted or PurchaseFinished, so the
    // loading overlay stays out of sight in the editor.
    if (App::IsEditor()) {
        PurchaseSuccess.Invoke(type);
        return;
    }
    if (!_isInitialized) {
        LogWarning(fmt::format("Trying to buy {}, but {} is not initialized.", TypeName(type), ClassName));
        PurchaseFailed.Invoke(type);
        return;
    }
    auto found = _productsByType.find(type);
    if (found == _productsByType.end()) {
        LogError(fmt::format("Error during purchase. InApp with type \"{}\" is not registered.", TypeName(type)));
        PurchaseFailed.Invoke(type);
        return;
    }
    StartPurchase(found->second.ID);
}

void IAPService::StartPurchase(const std::string& productId) {
    // Raised before Buy, so that even a store answering within the call gives PurchaseStarted
    // ahead of PurchaseFinished.
    PurchaseStarted.Invoke();
    try {
        _store.Buy(productId);
    } catch (const std::exception& e) {
        LogWarning(std::string("Exception during start purchase. ") + e.what());
        // The overlay shown on PurchaseStarted is hidden by this signal, so it has to be raised
        // when Buy throws too.
        PurchaseFinished.Invoke();
    }
}

qv::platform::PurchaseAnswer IAPService::ProcessPurchase(const std::string& productId) {
    // Pending stands unless PurchaseSuccess.Invoke returns without throwing. The listeners do the
    // granting, so it happens before the store is told that the purchase is complete.
    auto answer = qv::platform::PurchaseAnswer::Pending;
    auto found = _productsByID.find(productId);
    if (found == _productsByID.end()) {
        LogError("Error during purchase processing. There is no registered products with ID \"" + productId + "\"");
        PurchaseFailed.Invoke(IAPType::Undefined);
    } else {
        try {
            PurchaseSuccess.Invoke(found->second.InAppType);
            answer = qv::platform::PurchaseAnswer::Complete;
            LogInfo("Purchase finished: " + productId);
        } catch (const std::exception& e) {
            // Not granted: the store keeps the purchase unfinished, and a restore delivers it again.
            LogError(std::string("Exception during purchase processing: ") + e.what());
            PurchaseFailed.Invoke(found->second.InAppType);
        }
    }
    // Raised for success and failure alike. Purchases delivered by a restore pass here too, so one
    // PurchaseStarted may be followed by several PurchaseFinished, and listeners must bear that.
    PurchaseFinished.Invoke();
    return answer;
}

void IAPService::OnPurchaseFailed(const std::string& productId, qv::platform::PurchaseFailure reason) {
    const std::string message = fmt::format("Purchase failed: {}. Reason: {}", productId, qv::platform::PurchaseFailureName(reason));
    if (reason == qv::platform::PurchaseFailure::UnknownProduct) LogError(message);
    else LogWarning(message);
    auto found = _productsByID.find(productId);
    // An id that is not in the map still reports a failure, with Undefined as its type.
    PurchaseFailed.Invoke(found == _productsByID.end() ? IAPType::Undefined : found->second.InAppType);
    PurchaseFinished.Invoke();
}

void IAPService::RestorePurchases() {
    if (App::IsEditor()) return;
    if (!_isInitialized) {
        LogWarning("Trying to restore purchases, but IAPService is not initialized.");
        return;
    }
    PurchaseStarted.Invoke();
    try {
        // The restore callback captures this but checks the weak pointer before touching a member.
        // Capturing the shared pointer instead would keep the flag alive, and the check would
        // never see the service gone.
        std::weak_ptr<bool> alive = _alive;
        _store.Restore([this, alive](bool ok) {
            if (alive.expired()) return;
            if (ok) LogInfo("Restore completed");
            else LogError("Restore failed");
            PurchaseFinished.Invoke();
        });
    } catch (const std::exception& e) {
        LogWarning(std::string("Exception during restore purchases. ") + e.what());
        PurchaseFinished.Invoke();
    }
}

const IAPProductData* IAPService::GetProduct(IAPType type) const {
    // HasProduct looks at the map alone, so while the store is starting it can be true when this
    // still gives null.
    if (!_isInitialized) return nullptr;
    auto found = _productsByType.find(type);
    // The pointer leads into the map, which is not changed once the service is initialized, so it
    // holds for the service's life. The caller does not own it.
    return found == _productsByType.end() ? nullptr : &found->second;
}

double IAPService::GetPrice(IAPType type) const {
    const IAPProductData* product = GetProduct(type);
    if (!product) return 0;
    auto price = _store.Price(product->ID);
    // A missing product and a missing store price both read as 0, so 0 does not mean that the
    // product is free.
    return price ? price->amount : 0;
}

std::string IAPService::GetCurrency(IAPType type) const {
    const IAPProductData* product = GetProduct(type);
    if (!product) return {};
    auto price = _store.Price(product->ID);
    return price ? price->currency : std::string();
}

std::optional<std::string> IAPService::GetFullPrice(IAPType type) const {
    if (App::IsEditor()) return std::string(MockFullPrice);
    // Only registration is checked: a product whose price the store does not give yields a zero
    // amount with an empty currency, not nullopt.
    if (!HasProduct(type)) {
        LogError(fmt::format("Error during getting product price. InApp with type \"{}\" is not registered.", TypeName(type)));
        return std::nullopt;
    }
    // The amount is written in its shortest form, so 2.5 in USD becomes "2.5 USD".
    return fmt::format("{} {}", GetPrice(type), GetCurrency(type));
}

}  // namespace Game
