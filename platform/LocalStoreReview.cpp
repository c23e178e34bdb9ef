#include "platform/LocalStoreReview.h"

#include "engine/scene/World.h"

#include <memory>

namespace qv::platform {

LocalStoreReview::LocalStoreReview(World& world, ServiceOverlay& overlay, ServiceLog& log)
    : _world(world), _overlay(overlay), _log(log) {}

LocalStoreReview::~LocalStoreReview() {
    for (auto& routine : _routines) routine.Stop();
    _overlay.Close(_card);
}

void LocalStoreReview::RequestReview(std::function<void()> done) {
    _log.Write("review", "RequestReview");
    std::erase_if(_routines, [](const RoutineHandle& r) { return !r.IsRunning(); });
    auto handle = _world.Routines().Start(Prompt(std::move(done)), nullptr, "review.prompt");
    if (handle.IsRunning()) _routines.push_back(std::move(handle));
}

Routine LocalStoreReview::Prompt(std::function<void()> done) {
    co_await NextTick();
    // A real store shows its prompt at most once in a while; asked again while it shows, it answers at once.
    if (!_card) {
        auto closing = std::make_shared<Closing>();
        _card = _overlay.ShowCard("ReviewCard", "Rate the game", "The store would ask for a rating here",
                                  "ReviewClose", "Not now");
        _card.primary->onClick.Subscribe(*_card.primary, [closing] { closing->closed = true; });
        while (!closing->closed && _card) co_await NextTick();
        _overlay.Close(_card);
        _card = {};
    }
    _log.Write("review", "Finished");
    if (done) done();
}

}  // namespace qv::platform
