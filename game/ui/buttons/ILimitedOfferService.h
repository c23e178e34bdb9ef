#pragma once
// What the heads-up buttons ask of the limited offer: whether it may open now. The limited offer's feature
// implements it; without that feature there is never an offer, and the root context binds NoLimitedOffer.
//
//     if (offer.IsOfferAvailable()) popups.ShowPopup(PopupType::LimitedOffer);
namespace Game {

class ILimitedOfferService {
public:
    virtual ~ILimitedOfferService() = default;
    virtual bool IsOfferAvailable() const = 0;
};

/// No limited offer in this game: the no-advertisements button goes to the store.
class NoLimitedOffer final : public ILimitedOfferService {
public:
    bool IsOfferAvailable() const override { return false; }
};

}  // namespace Game
