#pragma once
// Events of the one-time offer.
//
//     DispatchEvent(OneTimeOfferEvents::OfferAccepted);
#include "framework/core/ZelmoEvent.h"

namespace Game {

struct OneTimeOfferEvents {
    /// The offered hat was taken for a video.
    static inline const Zelmo::ZelmoEvent<> OfferAccepted;
};

}  // namespace Game
