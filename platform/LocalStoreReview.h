#pragma once
// The review prompt on this machine: a card saying the store would ask for a rating, closed by its button.
//
// Lifetime: on destruction its routine stops, its card closes and a pending `done` is dropped.
#include "engine/routines/Routine.h"
#include "platform/ServiceLog.h"
#include "platform/ServiceOverlay.h"
#include "platform/StoreReview.h"

#include <vector>

namespace qv::platform {

class LocalStoreReview final : public StoreReview {
public:
    LocalStoreReview(World& world, ServiceOverlay& overlay, ServiceLog& log);
    ~LocalStoreReview() override;
    LocalStoreReview(const LocalStoreReview&) = delete;
    LocalStoreReview& operator=(const LocalStoreReview&) = delete;

    void RequestReview(std::function<void()> done) override;
    const ServiceOverlay::Card& Card() const { return _card; }

private:
    struct Closing {
        bool closed = false;
    };
    Routine Prompt(std::function<void()> done);

    World& _world;
    ServiceOverlay& _overlay;
    ServiceLog& _log;
    ServiceOverlay::Card _card;
    std::vector<RoutineHandle> _routines;
};

}  // namespace qv::platform
