#pragma once
// The review prompt on this machine: a card saying the store would ask for a rating, closed by its button.
// `review.error` in services.json makes every request fail with that error (the store is missing, offline...).
//
// Lifetime: on destruction its routines stop, its card closes and pending answers are dropped.
#include "engine/routines/Routine.h"
#include "platform/ServiceLog.h"
#include "platform/ServiceOverlay.h"
#include "platform/ServicesConfig.h"
#include "platform/StoreReview.h"

#include <set>
#include <vector>

namespace qv::platform {

class LocalStoreReview final : public StoreReview {
public:
    LocalStoreReview(World& world, ServiceOverlay& overlay, ServiceLog& log, const ReviewConfig& config);
    ~LocalStoreReview() override;
    LocalStoreReview(const LocalStoreReview&) = delete;
    LocalStoreReview& operator=(const LocalStoreReview&) = delete;

    void RequestReviewFlow(std::function<void(ReviewError, ReviewInfo)> done) override;
    void LaunchReviewFlow(ReviewInfo info, std::function<void()> done) override;
    const ServiceOverlay::Card& Card() const { return _card; }

private:
    struct Closing {
        bool closed = false;
    };
    void Start(Routine routine, const char* name);
    Routine Answer(std::function<void(ReviewError, ReviewInfo)> done);
    Routine Prompt(bool allowed, std::function<void()> done);

    World& _world;
    ServiceOverlay& _overlay;
    ServiceLog& _log;
    const ReviewConfig& _config;
    ServiceOverlay::Card _card;
    std::vector<RoutineHandle> _routines;
    std::set<uint64_t> _unused;  // infos given and not launched yet
    uint64_t _lastId = 0;
};

}  // namespace qv::platform
