#pragma once
// What the advertising mediation is asked about the player's tracking choice.
namespace Game {

class MaxSdkService {
public:
    /// Always true: this build targets Android, which has no app-tracking prompt to refuse, so the
    /// mediation may always treat tracking as allowed.
    static bool IsAppTrackingAuthorized() { return true; }
};

}  // namespace Game
