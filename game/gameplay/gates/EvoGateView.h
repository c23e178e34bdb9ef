#pragma once
// An evolution gate: walking through an upgrade gate grows the squad's monsters by one size, a downgrade
// gate shrinks them; a chargeable gate must first be filled with thrown energy and then works as an upgrade.
//
//     gate.SetType(EvoGateType::Chargeable);   // counter and charge track shown, field off, arrow grey
//     gate.SetChargeCapacity(4);
//     owner.StartRoutine(gate.ChargedRoutine(0.5f));   // once charged: the field fades in and becomes passable
//
// Only one of its two volumes reacts: the field (raises Passed once per entry of the hero) on a passable
// gate, the track before it (raises Triggered every physics step the hero stands on it) on a chargeable one.
#include "engine/render/MeshRenderer.h"
#include "engine/routines/Routine.h"
#include "game/foundation/components/SceneComponents.h"
#include "game/foundation/datatypes/LevelData.h"
#include "game/foundation/settings/EvoGatesSettings.h"
#include "game/gameplay/gates/ChargeableGate.h"

#include <vector>

namespace Game {

class EvoGateView final : public ChargeableGateGeneric<EvoGateLevelData> {
public:
    /// Field opacity of a passable gate.
    static constexpr float FieldAlpha = 0.5f;

    /// The hero entered the field of a passable gate.
    Zelmo::Signal<EvoGateView*> Passed;

    /// Running time of the arrow's bob and the gate's distance along the road; owned by its controller.
    float Timer = 0;
    float Distance = 0;

    struct Parts {
        /// Slides sideways on movable gates.
        qv::GameObject* Gate = nullptr;
        /// Bobs; turned over on downgrade gates.
        qv::GameObject* Arrow = nullptr;
        /// Shown only on chargeable gates.
        qv::GameObject* CounterObject = nullptr;
        qv::GameObject* ChargeTrack = nullptr;
        std::vector<qv::MeshRenderer*> ArrowRenderers;
        /// The arch, whose `Accent` colour (linear) takes the arrow's colour, so the type reads from afar.
        std::vector<qv::MeshRenderer*> AccentRenderers;
        qv::Vec4 Accent{1};
        std::vector<qv::MeshRenderer*> FieldRenderers;
        TriggerComponent* FieldTrigger = nullptr;
        TriggerComponent* TrackTrigger = nullptr;
    };
    void SetEvoParts(const Parts& parts);

    CollectableType ThrowableType() const override { return CollectableType::Energy; }
    EvoGateType Type() const { return _type; }
    bool IsMovable() const { return _isMovable; }
    bool IsInverted() const { return _isInverted; }
    void SetInverted(bool inverted) { _isInverted = inverted; }

    void SetType(EvoGateType type);
    /// Re-applies the type and puts the gate back in the middle.
    void ResetState();
    /// Sideways offset of the gate's body, mirrored on inverted gates.
    void SetOffset(float value);
    void SetArrowY(float value);
    void SetColorPreset(const EvoGateColorPreset& preset);
    void SetFieldAlpha(float alpha);
    void SetArrowSaturation(float value);
    void SetMovable(bool value) { _isMovable = value; }
    /// "<sprite=0>{0}": the energy icon, then the number.
    void SetText(int value) override;
    /// Turns a charged gate into a passable field over `duration` seconds of scaled time.
    qv::Routine ChargedRoutine(float duration);

    void Redraw() override;
    EvoGateLevelData GetData() const override;

    float FieldAlphaNow() const { return _fieldAlpha; }
    float ArrowSaturationNow() const { return _arrowSaturation; }

protected:
    void OnCreate() override;

private:
    static qv::Routine Charge(qv::Handle<EvoGateView> self, float duration);
    void OnFieldTriggerEnter(qv::GameObject* other);
    void OnTrackTriggerStay(qv::GameObject* other);

    bool _isMovable = false;
    bool _isInverted = false;
    EvoGateType _type = EvoGateType::Upgrade;
    qv::Handle<qv::GameObject> _gateTransform, _arrowTransform, _counterObject, _chargeTrack;
    std::vector<qv::Handle<qv::MeshRenderer>> _arrowRenderer, _fieldRenderer;
    std::vector<std::pair<qv::Handle<qv::MeshRenderer>, qv::MeshPtr>> _accentRenderer;  // and its original mesh
    qv::Vec4 _accent{1};
    qv::Handle<TriggerComponent> _fieldTrigger, _trackTrigger;
    qv::Vec4 _fieldColor{1, 1, 1, 1};
    float _fieldAlpha = FieldAlpha;
    float _arrowSaturation = 1;
};

}  // namespace Game
