/*
 * Answers each consent request from its own routine, all of them sharing _answer and _card. The
 * first that needs the player puts up the card and stores the answer, those arriving meanwhile
 * poll for it, and later ones go straight to the reply.
 */
#include "platform/LocalConsent.h"

#include "engine/scene/World.h"

#include <memory>

namespace qv::platform {

LocalConsent::LocalConsent(World& world, ServiceOverlay& overlay, ServiceLog& log, const ConsentConfig& config)
    : _world(world), _overlay(overlay), _log(log), _config(config) {}

LocalConsent::~LocalConsent() {
    for (auto& routine : _routines) routine.Stop();
    _overlay.Close(_card);
}

void LocalConsent::Request(std::function<void(bool)> done) {
    _log.Write("consent", "Request");
    std::erase_if(_routines, [](const RoutineHandle& r) { return !r.IsRunning(); });
    auto handle = _world.Routines().Start(Ask(std::move(done)), nullptr, "consent.ask");
    if (handle.IsRunning()) _routines.push_back(std::move(handle));
}

Routine LocalConsent::Ask(std::function<void(bool)> done) {
    co_await NextTick();
    if (!_answer && _config.ask) {
        // A second request while the card shows waits for the same answer instead of asking twice.
        if (_card) {
            while (!_answer) co_await NextTick();
        } else {
            auto choice = std::make_shared<Choice>();
            _card = _overlay.ShowCard("ConsentCard", "Personalised ads?",
                                      "The publisher would ask for consent here", "ConsentAllow", "Allow",
                                      "ConsentDecline", "Decline");
            _card.primary->onClick.Subscribe(*_card.primary, [choice] { choice->granted = true; });
            // The wait below tests whether a choice is present, not its value, so Decline, which
            // stores false, ends it just as Allow does.
            _card.secondary->onClick.Subscribe(*_card.secondary, [choice] { choice->granted = false; });
            while (!choice->granted && _card) co_await NextTick();
            // Nothing may suspend between here and the storing of _answer: a request running in
            // between would find neither card nor answer and ask again.
            _overlay.Close(_card);
            _card = {};
            _answer = choice->granted.value_or(false);  // a card gone without an answer declines
        }
    }
    // Still empty when asking is off. Storing the configured value fixes it, so a later change of
    // it has no effect.
    if (!_answer) _answer = _config.granted;
    _log.Write("consent", "Answered", Json(Json::ObjectType{{"granted", Json(*_answer)}}));
    if (done) done(*_answer);
}

}  // namespace qv::platform
