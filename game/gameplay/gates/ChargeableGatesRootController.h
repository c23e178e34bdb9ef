#pragma once
// Owns one ChargeableGatesController per kind of chargeable gate, made when the tree is initialised, in the
// order monster, evolution, chest. The three lists are the shared lists the object factory fills per level.
#include "framework/core/Controller.h"
#include "framework/core/ViewCollections.h"
#include "game/gameplay/gates/ChestGateView.h"
#include "game/gameplay/gates/EvoGateView.h"
#include "game/gameplay/gates/MonsterGateView.h"

namespace Game {

class ChargeableGatesRootController : public Zelmo::Controller {
public:
    ChargeableGatesRootController(Zelmo::ViewList<MonsterGateView>& monsterGates, Zelmo::ViewList<EvoGateView>& evoGates,
                                  Zelmo::ViewList<ChestGateView>& chestGates)
        : _monsterGates(monsterGates), _evoGates(evoGates), _chestGates(chestGates) {}

protected:
    void OnInitialized() override;

private:
    Zelmo::ViewList<MonsterGateView>& _monsterGates;
    Zelmo::ViewList<EvoGateView>& _evoGates;
    Zelmo::ViewList<ChestGateView>& _chestGates;
};

}  // namespace Game
