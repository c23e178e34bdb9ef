#pragma once
// While the hero runs through a chargeable gate, throws the gate's kind of item at it, one at a time, at a
// rate that lets a full charge take ChargeDuration: eggs into monster gates, energy into evolution gates,
// keys into chest gates. Each throw is a pooled object flying straight to the gate's target point.
//
//     context.BindController<ThrowingController>();   // hears GatesEvents::GateTriggered every physics step
//
// The gate's counter falls as a throw leaves (so no more throws start than the gate needs) and shows the
// count when it lands; the landing that leaves 0 charges the gate. CollectablesEvents::Thrown (and, for
// eggs, EggThrown) go out as each throw leaves. A restart hides every throw in flight at once: the gates
// reset their own counters.
//
// Lifetime: the "Throwables" object and the pools live as long as the scene; throws are never destroyed.
// A level's load does not touch them, so throws in the air when a level ends land normally.
#include "engine/math/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "framework/core/Controller.h"
#include "framework/core/Template.h"
#include "game/foundation/datatypes/LevelEnums.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/settings/ThrowingSettings.h"
#include "game/gameplay/collectables/CollectableView.h"
#include "game/gameplay/gates/ChargeableGate.h"

#include <list>
#include <map>
#include <memory>
#include <vector>

namespace Game {

class ThrowingController : public Zelmo::Controller {
public:
    static constexpr const char* LayerName = "Throwables";

    /// Parked and flying copies of one template.
    class Pool {
    public:
        Pool(const Zelmo::Template<ThrowableView>& original, qv::GameObject& layer) : _template(original), _layer(&layer) {}

        /// A parked copy, or a new one when none is parked; reset and counted as active.
        ThrowableView& GetInstance();
        /// Collider off, hidden, parked.
        void DisposeInstance(ThrowableView& view);
        /// Every active copy: trail stopped, collider off, hidden, parked.
        void Reset();
        size_t ActiveCount() const { return _activeInstances.size(); }
        size_t ParkedCount() const { return _pool.size(); }

    private:
        Zelmo::Template<ThrowableView> _template;
        qv::Handle<qv::GameObject> _layer;
        std::vector<qv::Handle<ThrowableView>> _pool;
        std::list<qv::Handle<ThrowableView>> _activeInstances;
    };

    ThrowingController(GameModel& model, ThrowingSettings& settings);

    /// One throw into `gate` if it is due (see the class comment); runs every step the hero is in a gate.
    void OnGateTriggered(ChargeableGate* const& gate);
    /// Null until the controller joined its context.
    Pool* GetPool(CollectableType type);
    double LastShotTime() const { return _lastShotTime; }

protected:
    void OnInitialized() override;

private:
    void OnLevelRestart();
    void MakePools();
    qv::Routine ThrowRoutine(CollectableType type, qv::Handle<ChargeableGate> gate, qv::Handle<ThrowableView> throwable,
                             qv::Vec3 target);

    GameModel& _model;
    ThrowingSettings& _settings;
    qv::Handle<qv::GameObject> _layer;
    std::vector<std::unique_ptr<Pool>> _pools;
    std::map<CollectableType, Pool*> _poolByType;
    /// Scaled seconds of the last throw of the game; never reset, so a new level keeps the pace.
    double _lastShotTime = 0;
};

}  // namespace Game
