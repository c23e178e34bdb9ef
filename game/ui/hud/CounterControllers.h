#pragma once
// The run's collectable counters. Each owns its run-model counter: it resets it when a level loads or
// restarts (the eggs to the saved BallLevel, the rest to 0), counts it down for a throw and up for a pick-up
// of its type, and counts up smoothly for a chest's claim. Eggs, energy and keys show only in levels that
// hold such pick-ups; nothing shows while the interface is switched off.
#include "framework/core/Controller.h"
#include "framework/core/ViewCollections.h"
#include "game/foundation/datatypes/PayloadData.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/CountersSettings.h"
#include "game/gameplay/collectables/CollectableKinds.h"
#include "game/ui/hud/CounterViews.h"

namespace Game {

class BaseCounterController : public Zelmo::Controller {
public:
    BaseCounterController(CollectableType type, BaseCounterView& view, GameModel& model, const CountersSettings& settings);

protected:
    /// Shows the view while the interface is on; the pick-up counters also need pick-ups in the level.
    virtual void UpdateVisibility();
    void ShowModelValue();

    CollectableType _type;
    BaseCounterView& _view;
    GameModel& _model;
    const CountersSettings& _settings;

private:
    void Reset();
    void OnThrown(const CollectableType& type);
    void OnReceived(const CollectableType& type);
    void OnClaim(const CollectableClaimData& claim);
    void Change(int delta);
    void PulseIcon();
    static qv::Routine CountUp(BaseCounterController* self, int start, int end);
};

/// A counter that shows only while the level holds pick-ups of its kind.
template <class Pickup, CollectableType Type, class View>
class PickupCounterController : public BaseCounterController {
public:
    PickupCounterController(View& view, GameModel& model, const CountersSettings& settings, Zelmo::ViewList<Pickup>& pickups)
        : BaseCounterController(Type, view, model, settings), _pickups(pickups) {}

protected:
    void UpdateVisibility() override { _view.Owner().SetActive(_model.IsEnabledUI && !_pickups.empty()); }
    Zelmo::ViewList<Pickup>& _pickups;
};

class BallsCounterController : public PickupCounterController<BallView, CollectableType::Egg, BallsCounterView> {
public:
    BallsCounterController(BallsCounterView& view, GameModel& model, const CountersSettings& settings,
                           Zelmo::ViewList<BallView>& balls);

protected:
    void OnInitialized() override { UpdateIcon(); }

private:
    /// The alternate creatures throw a different ball; a change shows from the next restart.
    void UpdateIcon();
    BallsCounterView& _balls;
};

class EnergyCounterController : public PickupCounterController<EnergyView, CollectableType::Energy, EnergyCounterView> {
public:
    using PickupCounterController::PickupCounterController;
};

class KeysCounterController : public PickupCounterController<KeyView, CollectableType::Key, KeysCounterView> {
public:
    using PickupCounterController::PickupCounterController;
};

class GemsCounterController : public BaseCounterController {
public:
    GemsCounterController(GemsCounterView& view, GameModel& model, const CountersSettings& settings)
        : BaseCounterController(CollectableType::Gem, view, model, settings) {}
};

/// Slides the counters in, one after another, when the level starts, and out when it is completed.
class CountersLayoutController : public Zelmo::Controller {
public:
    CountersLayoutController(CountersLayoutView& view, const CountersSettings& settings);

private:
    void Hide();
    void SlideIn();
    void SlideOut();
    static qv::Routine SlideInRoutine(CountersLayoutController* self);
    static qv::Routine SlideOutRoutine(CountersLayoutController* self);

    CountersLayoutView& _view;
    const CountersSettings& _settings;
};

}  // namespace Game
