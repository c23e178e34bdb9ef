/*
 * Simulates a store whose slow steps run as routines in the world. Initialize fills the product
 * map and starts the store; until a start has succeeded, purchases fail and Price returns nothing.
 * A purchase passes through the sheet and the configured outcome to Deliver, which asks the game's
 * processPurchase whether it is complete. _unfinished holds the ids confirmed but not completed
 * and is written to the records file as purchases change it, while _owned holds what Restore
 * delivers again.
 */
#include "platform/LocalStore.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>

namespace qv::platform {

const char* PurchaseFailureName(PurchaseFailure failure) {
    switch (failure) {
        case PurchaseFailure::NotInitialized: return "NotInitialized";
        case PurchaseFailure::UnknownProduct: return "UnknownProduct";
        case PurchaseFailure::UserCancelled: return "UserCancelled";
        case PurchaseFailure::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailure::AlreadyInProgress: return "AlreadyInProgress";
    }
    // Reached only by a value outside the cases above. With no default label, compilers can warn
    // when a new enumerator is not handled.
    return "Unknown";
}

namespace {
Json Product(const std::string& id) { return Json(Json::ObjectType{{"product", Json(id)}}); }
}  // namespace

LocalStore::LocalStore(World& world, ServiceOverlay& overlay, ServiceLog& log, const StoreConfig& config,
                       std::filesystem::path records)
    : _world(world), _overlay(overlay), _log(log), _config(config), _records(std::move(records)) {
    ReadRecords();
}

void LocalStore::ReadRecords() {
    // An empty path turns persistence off, and a missing file means nothing is waiting.
    if (_records.empty() || !std::filesystem::exists(_records)) return;
    try {
        std::ifstream in(_records, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const Json json = Json::Parse(text, _records.string());
        if (const Json* unfinished = json.Find("unfinished"))
            for (const Json& id : unfinished->AsArray()) _unfinished.insert(id.AsString());
    } catch (const std::exception& e) {
        // Bad records do not stop construction; ids read before the error stay in the set.
        Log::Error("[Services] the store's records {} cannot be read: {}", _records.string(), e.what());
    }
}

void LocalStore::WriteRecords() const {
    if (_records.empty()) return;
    Json ids = Json(Json::ArrayType{});
    for (const auto& id : _unfinished) ids.Push(Json(id));
    // Written beside and renamed over, so a kill leaves the old records or the new ones.
    const std::filesystem::path temporary = _records.string() + ".tmp";
    {
        // The inner scope closes the stream, and so flushes it, before the file is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << Json(Json::ObjectType{{"unfinished", ids}}).Dump();
    }
    std::error_code error;
    std::filesystem::rename(temporary, _records, error);
    if (error) Log::Error("[Services] the store's records {} cannot be written: {}", _records.string(), error.message());
}

LocalStore::~LocalStore() {
    // The routines use this object and its sheet, so they stop before anything is torn down.
    for (auto& routine : _routines) routine.Stop();
    _overlay.Close(_sheet);
}

void LocalStore::Keep(RoutineHandle handle) {
    // Handles of finished routines are dropped whenever a new one is added, so the list does not
    // grow with every purchase.
    std::erase_if(_routines, [](const RoutineHandle& r) { return !r.IsRunning(); });
    if (handle.IsRunning()) _routines.push_back(std::move(handle));
}

void LocalStore::Initialize(std::vector<StoreProduct> products) {
    Json ids = Json::Array();
    for (const auto& p : products) ids.Push(Json(p.id));
    _log.Write("store", "Initialize", Json(Json::ObjectType{{"products", ids}}));
    _products.clear();
    // If an id appears twice, the last kind wins.
    for (auto& p : products) _products.insert_or_assign(std::move(p.id), p.kind);
    // Starting again replaces the start in flight: only the last one answers.
    Keep(_world.Routines().Start(StartStore(++_startGeneration), nullptr, "store.start"));
}

Routine LocalStore::StartStore(uint64_t generation) {
    co_await RealSeconds(_config.delaySeconds);
    // After two quick Initialize calls the generations are 1 and 2; the first routine wakes, finds
    // 2 and leaves without answering.
    if (generation != _startGeneration) co_return;
    if (!_config.available) {
        _log.Write("store", "InitializeFailed", Json(Json::ObjectType{{"reason", Json("PurchasingUnavailable")}}));
        onInitializeFailed.Emit("PurchasingUnavailable");
        co_return;
    }
    _initialized = true;
    _log.Write("store", "Initialized");
    onInitialized.Emit();
    // Purchases the game left pending come back, as a real store does at start.
    for (const auto& id : std::set<std::string>(_unfinished)) Deliver(id);
}

std::optional<StorePrice> LocalStore::Price(const std::string& productId) const {
    // An empty result means the store has not started or the id was not in the last Initialize;
    // known products all share the configured price.
    if (!_initialized || !_products.contains(productId)) return std::nullopt;
    return StorePrice{_config.price, _config.currency};
}

void LocalStore::Buy(std::string productId) {
    _log.Write("store", "Buy", Product(productId));
    Keep(_world.Routines().Start(Purchase(std::move(productId)), nullptr, "store.buy"));
}

void LocalStore::Fail(const std::string& productId, PurchaseFailure failure) {
    _log.Write("store", "PurchaseFailed",
               Json(Json::ObjectType{{"product", Json(productId)}, {"reason", Json(PurchaseFailureName(failure))}}));
    onPurchaseFailed.Emit(productId, failure);
}

// Hands a purchase to the game and records it until the game completes it. Callers loop over
// copies of _unfinished and _owned because this method, or the game's answer to it, can change
// those sets.
void LocalStore::Deliver(const std::string& productId) {
    // Saved before the game is asked, so a kill during processPurchase leaves the id on disk.
    // After a normal purchase the id is already there and no second write happens.
    if (_unfinished.insert(productId).second) WriteRecords();
    // Consumables are never marked as owned, so Restore does not grant them again.
    if (auto it = _products.find(productId); it != _products.end() && it->second != ProductKind::Consumable)
        _owned.insert(productId);
    _log.Write("store", "PurchaseCompleted", Product(productId));
    // With no processPurchase set, the purchase stays pending until ConfirmPendingPurchase or a
    // later delivery completes it.
    PurchaseAnswer answer = PurchaseAnswer::Pending;
    try {
        if (processPurchase) answer = processPurchase(productId);
    } catch (const std::exception& e) {
        // The purchase stays unfinished, so it comes back rather than being lost.
        Log::Error("[Services] the game failed to process the purchase of {}: {}", productId, e.what());
        return;
    }
    // The game may have called ConfirmPendingPurchase from inside processPurchase; the id is then
    // already gone and the file needs no further write.
    if (answer == PurchaseAnswer::Complete && _unfinished.erase(productId) > 0) WriteRecords();
}

// Takes the id by value because the coroutine outlives the call to Buy. Waiting a tick first means
// that even an immediate refusal reaches listeners after Buy has returned.
Routine LocalStore::Purchase(std::string productId) {
    co_await NextTick();
    if (!_initialized) {
        Fail(productId, PurchaseFailure::NotInitialized);
        co_return;
    }
    if (!_products.contains(productId)) {
        Fail(productId, PurchaseFailure::UnknownProduct);
        co_return;
    }
    if (_buying) {
        Fail(productId, PurchaseFailure::AlreadyInProgress);
        co_return;
    }
    // Held through the sheet and both delays, so a second Buy during a long pending purchase fails
    // as AlreadyInProgress.
    _buying = true;
    if (_config.sheet) {
        // Shared with the click handlers, so the choice stays valid for them even if this routine
        // is stopped first.
        auto answer = std::make_shared<Answer>();
        _sheet = _overlay.ShowCard("StoreSheet", "Store: confirm purchase",
                                   fmt::format("{}\n{:.2f} {}\nNothing is charged", productId, _config.price,
                                               _config.currency),
                                   "StoreBuy", "Buy", "StoreCancel", "Cancel");
        _sheet.primary->onClick.Subscribe(*_sheet.primary, [answer] { answer->choice = Choice::Buy; });
        _sheet.secondary->onClick.Subscribe(*_sheet.secondary, [answer] { answer->choice = Choice::Cancel; });
        while (answer->choice == Choice::Waiting && _sheet) co_await NextTick();
        _overlay.Close(_sheet);
        _sheet = {};
        // A sheet that disappears without a click leaves the choice at Waiting, which counts as a
        // cancel.
        if (answer->choice != Choice::Buy) {
            _buying = false;
            Fail(productId, PurchaseFailure::UserCancelled);
            co_return;
        }
    }
    // Read once, after the sheet: an override given during the delays must not turn a purchase
    // already recorded as paid into a failure.
    const PurchaseOutcome outcome = _config.outcome;
    // Confirmed and charged: from here the purchase is the player's, whatever happens to the game.
    if ((outcome == PurchaseOutcome::success || outcome == PurchaseOutcome::pending) &&
        _unfinished.insert(productId).second)
        WriteRecords();
    co_await RealSeconds(_config.delaySeconds);
    if (outcome == PurchaseOutcome::pending) {
        _log.Write("store", "PurchaseDeferred", Product(productId));
        onPurchaseDeferred.Emit(productId);
        co_await RealSeconds(_config.pendingSeconds);
    }
    _buying = false;
    // A pending purchase has served its extra wait by now and is delivered just like a success.
    switch (outcome) {
        case PurchaseOutcome::success:
        case PurchaseOutcome::pending: Deliver(productId); break;
        case PurchaseOutcome::cancel: Fail(productId, PurchaseFailure::UserCancelled); break;
        case PurchaseOutcome::fail: Fail(productId, PurchaseFailure::PaymentDeclined); break;
    }
}

void LocalStore::Restore(std::function<void(bool)> done) {
    _log.Write("store", "Restore");
    Keep(_world.Routines().Start(RestoreOwned(std::move(done)), nullptr, "store.restore"));
}

Routine LocalStore::RestoreOwned(std::function<void(bool)> done) {
    co_await RealSeconds(_config.delaySeconds);
    // Read after the delay, so a store that finishes starting in the meantime still counts. If it
    // has not started, nothing is delivered and done receives false.
    const bool ok = _initialized;
    if (ok)
        for (const auto& id : std::set<std::string>(_owned))
            if (_products.contains(id)) Deliver(id);
    _log.Write("store", "RestoreFinished", Json(Json::ObjectType{{"ok", Json(ok)}}));
    if (done) done(ok);
}

void LocalStore::ConfirmPendingPurchase(const std::string& productId) {
    _log.Write("store", "ConfirmPendingPurchase", Product(productId));
    // An id that is not waiting is logged but causes no write.
    if (_unfinished.erase(productId) > 0) WriteRecords();
}

}  // namespace qv::platform
