#pragma once
// A monster gate: charged by thrown eggs, it releases the monster waiting in it into the squad.
//
//     gate.Initialize(GateColor::Blue, MonsterSize::Medium);
//     gate.SetChargeCapacity(capacity);
//     gate.SetColorPreset(settings.GetColorPreset(gate.Color()));
//
// Triggered is raised once a physics step while a collider tagged "Hero" stays in its volume.
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/datatypes/LevelData.h"
#include "game/foundation/datatypes/MonsterEnums.h"
#include "game/foundation/settings/MonsterGatesSettings.h"
#include "game/gameplay/gates/ChargeableGate.h"

#include <vector>

namespace Game {

class MonsterGateView final : public ChargeableGateGeneric<MonsterGateLevelData>, public qv::ContactListener {
public:
    /// Wiring: the arch's renderers, whose `accent` colour (linear) a preset replaces; the field and the
    /// track's renderers, tinted by the preset and keeping their opacity; and the trigger volume.
    void SetRenderers(std::vector<qv::MeshRenderer*> gate, qv::Vec4 accent, std::vector<qv::MeshRenderer*> track,
                      qv::Collider* volume);

    CollectableType ThrowableType() const override { return CollectableType::Egg; }

    void Initialize(GateColor color, MonsterSize size);
    void SetColorPreset(const GateColorPreset& preset);
    GateColor Color() const { return _color; }
    Game::MonsterSize MonsterSize() const { return _monsterSize; }
    Game::MonsterIndex MonsterIndex() const { return _monsterIndex; }
    void SetMonsterIndex(Game::MonsterIndex index) { _monsterIndex = index; }

    /// Authoring: the capacity used when the authored one is below 1.
    void SetDefaultCapacity(int value);
    void Redraw() override;
    MonsterGateLevelData GetData() const override;

protected:
    void OnCreate() override;
    void OnTriggerStay(qv::Collider& self, qv::Collider& other) override;

private:
    int _defaultCapacity = 0;
    GateColor _color = GateColor::Orange;
    Game::MonsterSize _monsterSize = MonsterSize::Small;
    Game::MonsterIndex _monsterIndex = MonsterIndex::First;
    struct Part {
        qv::Handle<qv::MeshRenderer> renderer;
        qv::MeshPtr original;
    };
    std::vector<Part> _gateRenderer;
    qv::Vec4 _accent{1};
    std::vector<std::pair<qv::Handle<qv::MeshRenderer>, float>> _trackRenderer;  // and its opacity
    qv::Handle<qv::Collider> _volume;
};

}  // namespace Game
