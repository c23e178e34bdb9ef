#pragma once
// Turns every pass through a heal gate into GatesEvents::HealGatePassed; the squad does the healing.
//
// Lifetime: gates are pooled, so a subscription kept past LevelEvents::Clear would heal twice on a later level:
// every subscription made at a load is dropped at the following clear.
#include "framework/core/Controller.h"
#include "framework/core/ViewCollections.h"
#include "game/gameplay/gates/HealGateView.h"

#include <vector>

namespace Game {

class HealGateController : public Zelmo::Controller {
public:
    explicit HealGateController(Zelmo::ViewList<HealGateView>& gates);

private:
    void Subscribe();
    void Unsubscribe();
    void OnGatePassed();

    Zelmo::ViewList<HealGateView>& _gates;
    std::vector<qv::Handle<HealGateView>> _subscribed;
};

}  // namespace Game
