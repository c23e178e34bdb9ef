#pragma once
// The store's in-game review prompt, in two steps: ask whether the store will show it, then show it.
//
//     review.RequestReviewFlow([this](ReviewError error, ReviewInfo info) {
//         if (error == ReviewError::NoError) review.LaunchReviewFlow(info, [] {});
//     });
//
// Contract: each call answers once, on a later tick. A request that fails says why and gives no info; the
// store decides whether a launched prompt really shows, and the game only learns that it is over. An info
// launched a second time, or not from this store, answers at once without a prompt.
#include "engine/serialization/Record.h"

#include <cstdint>
#include <functional>

namespace qv::platform {

/// Why the store will not show its prompt; `NoError` when it will.
QV_ENUM(ReviewError, NoError, ServiceUnavailable, NetworkError, InternalError)

/// The store's leave to show its prompt once.
struct ReviewInfo {
    uint64_t id = 0;
};

class StoreReview {
public:
    virtual ~StoreReview() = default;
    virtual void RequestReviewFlow(std::function<void(ReviewError error, ReviewInfo info)> done) = 0;
    /// `done` is called when the prompt is gone or was not shown.
    virtual void LaunchReviewFlow(ReviewInfo info, std::function<void()> done) = 0;
};

}  // namespace qv::platform
