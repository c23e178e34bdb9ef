/*
 * Runs a review in two steps: RequestReviewFlow hands out an id, and LaunchReviewFlow spends it to
 * show the card. _unused links the two. Each step finishes in a routine that first waits a tick,
 * so callbacks do not run inside the call that passed them.
 */
#include "platform/LocalStoreReview.h"

#include "engine/scene/World.h"

#include <memory>

namespace qv::platform {

LocalStoreReview::LocalStoreReview(World& world, ServiceOverlay& overlay, ServiceLog& log, const ReviewConfig& config)
    : _world(world), _overlay(overlay), _log(log), _config(config) {}

LocalStoreReview::~LocalStoreReview() {
    // Prompt works on _card, so it is stopped before the card is closed.
    for (auto& routine : _routines) routine.Stop();
    _overlay.Close(_card);
}

void LocalStoreReview::Start(Routine routine, const char* name) {
    std::erase_if(_routines, [](const RoutineHandle& r) { return !r.IsRunning(); });
    auto handle = _world.Routines().Start(std::move(routine), nullptr, name);
    if (handle.IsRunning()) _routines.push_back(std::move(handle));
}

void LocalStoreReview::RequestReviewFlow(std::function<void(ReviewError, ReviewInfo)> done) {
    _log.Write("review", "RequestReviewFlow");
    Start(Answer(std::move(done)), "review.request");
}

Routine LocalStoreReview::Answer(std::function<void(ReviewError, ReviewInfo)> done) {
    co_await NextTick();
    // Read when answering, so a `service review.error` given after the request still counts, as a store that
    // went away in between would.
    const ReviewError error = _config.error;
    ReviewInfo info;
    if (error == ReviewError::NoError) {
        // Ids count up from 1 and are not reused; on an error none is recorded, so nothing new can
        // be launched.
        info.id = ++_lastId;
        _unused.insert(info.id);
    }
    _log.Write("review", "ReviewFlowAnswered", Json(Json::ObjectType{{"error", Json(EnumName(error))}}));
    if (done) done(error, info);
}

void LocalStoreReview::LaunchReviewFlow(ReviewInfo info, std::function<void()> done) {
    // Erasing spends the id: a second launch with the same info is not allowed and shows no card.
    const bool allowed = _unused.erase(info.id) > 0;
    _log.Write("review", "LaunchReviewFlow", Json(Json::ObjectType{{"allowed", Json(allowed)}}));
    Start(Prompt(allowed, std::move(done)), "review.prompt");
}

Routine LocalStoreReview::Prompt(bool allowed, std::function<void()> done) {
    co_await NextTick();
    // A real store shows its prompt at most once in a while; launched again while it shows, it answers at once.
    if (allowed && !_card) {
        // The click handler shares this state, so it stays valid even if the routine stops first.
        // The wait also ends if the card goes away without a click.
        auto closing = std::make_shared<Closing>();
        _card = _overlay.ShowCard("ReviewCard", "Rate the game", "The store would ask for a rating here",
                                  "ReviewClose", "Not now");
        _card.primary->onClick.Subscribe(*_card.primary, [closing] { closing->closed = true; });
        while (!closing->closed && _card) co_await NextTick();
        _overlay.Close(_card);
        _card = {};
    }
    // A refused launch ends here too, so done does not tell the caller whether a card was shown.
    _log.Write("review", "Finished");
    if (done) done();
}

}  // namespace qv::platform
