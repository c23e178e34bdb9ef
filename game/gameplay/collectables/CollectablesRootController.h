#pragma once
// Owns one CollectablesController per kind of pick-up, made when the tree is initialised, in the order
// eggs, gems, energy, keys, upgraders, downgraders, heal spheres.
//
// The seven lists are the shared lists the object factory fills for each level; the children read them live.
#include "framework/core/Controller.h"
#include "framework/core/ViewCollections.h"
#include "game/gameplay/collectables/CollectableKinds.h"

namespace Game {

class CollectablesRootController : public Zelmo::Controller {
public:
    CollectablesRootController(Zelmo::ViewList<BallView>& balls, Zelmo::ViewList<GemView>& gems,
                               Zelmo::ViewList<EnergyView>& energies, Zelmo::ViewList<KeyView>& keys,
                               Zelmo::ViewList<UpgraderView>& upgraders, Zelmo::ViewList<DowngraderView>& downgraders,
                               Zelmo::ViewList<HealSphereView>& healSpheres)
        : _balls(balls), _gems(gems), _energies(energies), _keys(keys), _upgraders(upgraders), _downgraders(downgraders),
          _healSpheres(healSpheres) {}

protected:
    void OnInitialized() override;

private:
    Zelmo::ViewList<BallView>& _balls;
    Zelmo::ViewList<GemView>& _gems;
    Zelmo::ViewList<EnergyView>& _energies;
    Zelmo::ViewList<KeyView>& _keys;
    Zelmo::ViewList<UpgraderView>& _upgraders;
    Zelmo::ViewList<DowngraderView>& _downgraders;
    Zelmo::ViewList<HealSphereView>& _healSpheres;
};

}  // namespace Game
