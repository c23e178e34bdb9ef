#pragma once
// The argument of the "OneTimeOffer" popup: the hat offered.
namespace Game {

class SkinData;

struct OneTimeOfferPopupData {
    Game::SkinData* SkinData = nullptr;
};

}  // namespace Game
