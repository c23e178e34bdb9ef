#pragma once
// Consent on this machine: with `consent.ask` a card asks the player ("Allow" or "Decline"); otherwise the
// answer is `consent.granted`, given on the next tick. The answer lasts for the run.
//
// Lifetime: on destruction its routines stop, its card closes and pending answers are dropped.
#include "engine/routines/Routine.h"
#include "platform/Consent.h"
#include "platform/ServiceLog.h"
#include "platform/ServiceOverlay.h"
#include "platform/ServicesConfig.h"

#include <optional>
#include <vector>

namespace qv::platform {

class LocalConsent final : public Consent {
public:
    LocalConsent(World& world, ServiceOverlay& overlay, ServiceLog& log, const ConsentConfig& config);
    ~LocalConsent() override;
    LocalConsent(const LocalConsent&) = delete;
    LocalConsent& operator=(const LocalConsent&) = delete;

    void Request(std::function<void(bool granted)> done) override;
    bool HasAnswer() const override { return _answer.has_value(); }
    bool Granted() const override { return _answer.value_or(false); }
    const ServiceOverlay::Card& Card() const { return _card; }

private:
    struct Choice {
        std::optional<bool> granted;
    };
    Routine Ask(std::function<void(bool)> done);

    World& _world;
    ServiceOverlay& _overlay;
    ServiceLog& _log;
    const ConsentConfig& _config;
    std::optional<bool> _answer;
    ServiceOverlay::Card _card;
    std::vector<RoutineHandle> _routines;
};

}  // namespace qv::platform
