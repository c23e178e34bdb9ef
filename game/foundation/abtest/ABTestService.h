#pragma once
// A/B values from the remote configuration, waited for at most 5 s of real time at start.
//
// Lifetime: holds the initializer (which may be absent: no SDK) by pointer; it must outlive the service.
#include "game/foundation/abtest/IABTestService.h"
#include "game/foundation/abtest/RemoteConfigInitializer.h"

namespace Game {

class ABTestService : public IABTestService {
public:
    /// Seconds of unscaled time the start waits for remote values before going on with defaults.
    static constexpr double TimeoutSeconds = 5;

    explicit ABTestService(RemoteConfigInitializer* initializer) : _initializer(initializer) {}

    qv::Routine Initialize() override { return Wait(_initializer); }
    int GetIntValue(ABVariables variable) const override;

private:
    static qv::Routine Wait(RemoteConfigInitializer* initializer);
    RemoteConfigInitializer* _initializer;
};

/// Pre-production: the developer's values from the A/B menu (ABMenu::Model()); every variable is 0 while the
/// menu has not been shown.
class ABTestServiceDebug : public IABTestService {
public:
    qv::Routine Initialize() override { return WaitOneTick(); }
    int GetIntValue(ABVariables variable) const override;

private:
    static qv::Routine WaitOneTick();
};

}  // namespace Game
