#pragma once
// The products the game sells, by store: only the Android list is offered (ProductsList).
//
//     auto settings = qv::ReadRecordFile<Game::IAPSettings>(path);
//     for (const Game::IAPProductData& product : settings.ProductsList()) ...
#include "engine/serialization/Record.h"

#include <string>
#include <vector>

namespace Game {

/// What a product gives. `Undefined` products are skipped when the store starts.
QV_ENUM(IAPType, Undefined, NoAds, VipSubscription);
/// How the store treats a product: used up, owned for good, or renewed.
QV_ENUM(IAPProductType, Consumable, NonConsumable, Subscription);

struct IAPProductData {
    /// The store's product identifier.
    std::string ID;
    IAPType InAppType = IAPType::Undefined;
    IAPProductType ProductType = IAPProductType::NonConsumable;
    QV_FIELDS(IAPProductData, ID, InAppType, ProductType);
};

struct IAPSettings {
    std::vector<IAPProductData> ProductsIOS;
    std::vector<IAPProductData> ProductsAndroid;
    QV_FIELDS(IAPSettings, ProductsIOS, ProductsAndroid);

    const std::vector<IAPProductData>& ProductsList() const { return ProductsAndroid; }

    void Check(qv::RecordReader& reader) const {
        for (const auto* list : {&ProductsIOS, &ProductsAndroid})
            for (const auto& product : *list) reader.Require(!product.ID.empty(), "ID", "must not be empty");
    }
};

}  // namespace Game
