#pragma once
// The store's in-game review prompt. The store decides whether it shows; the game only learns it is over.
//
//     review.RequestReview([this] { _asked = true; });
//
// Contract: `done` is called once, on a later tick, when the prompt is gone or was not shown.
#include <functional>

namespace qv::platform {

class StoreReview {
public:
    virtual ~StoreReview() = default;
    virtual void RequestReview(std::function<void()> done) = 0;
};

}  // namespace qv::platform
