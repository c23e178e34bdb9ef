/*
 * Presents an evolution gate and switches it between a passable field and a chargeable track.
 * SetType sets the baseline for the stored type: which trigger is enabled, whether the counter
 * shows, and the field and arrow look. Charge later moves a filled gate to the passable look
 * without changing that type, so applying the type again returns it to its uncharged state.
 * Trigger contacts by the hero leave as Passed or Triggered, and the controller supplies colours
 * and motion.
 */
#include "game/gameplay/gates/EvoGateView.h"

#include "engine/render/MaterialProperties.h"
#include "framework/animation/Tweener.h"
#include "framework/extensions/TransformExtensions.h"
#include "game/foundation/utilities/SceneObjectNameExtensions.h"
#include "game/gameplay/gates/GateColors.h"

#include <string>

namespace Game {

void EvoGateView::SetEvoParts(const Parts& parts) {
    _gateTransform = parts.Gate;
    _arrowTransform = parts.Arrow;
    _counterObject = parts.CounterObject;
    _chargeTrack = parts.ChargeTrack;
    _arrowRenderer.assign(parts.ArrowRenderers.begin(), parts.ArrowRenderers.end());
    _fieldRenderer.assign(parts.FieldRenderers.begin(), parts.FieldRenderers.end());
    // Each arch renderer is stored with the mesh it has now, so SetEvoParts must run before any
    // recolouring for that mesh to be the original.
    _accentRenderer.clear();
    for (qv::MeshRenderer* r : parts.AccentRenderers)
        if (r) _accentRenderer.emplace_back(qv::Handle<qv::MeshRenderer>(r), r->Mesh());
    _accent = parts.Accent;
    _fieldTrigger = parts.FieldTrigger;
    _trackTrigger = parts.TrackTrigger;
}

// The trigger handles must already be filled by SetEvoParts; an empty one gets no listener, and
// its volume then raises nothing.
void EvoGateView::OnCreate() {
    SceneObjectNameExtensions::FixName(Owner());
    if (TriggerComponent* field = _fieldTrigger.Get()) field->TriggerEnter.AddListener({this, &EvoGateView::OnFieldTriggerEnter});
    if (TriggerComponent* track = _trackTrigger.Get()) track->TriggerStay.AddListener({this, &EvoGateView::OnTrackTriggerStay});
}

void EvoGateView::OnFieldTriggerEnter(qv::GameObject* other) {
    if (other && other->Tag() == "Hero") Passed.Invoke(this);
}

void EvoGateView::OnTrackTriggerStay(qv::GameObject* other) {
    if (other && other->Tag() == "Hero") Triggered.Invoke(this);
}

void EvoGateView::SetType(EvoGateType type) {
    _type = type;
    const bool chargeable = type == EvoGateType::Chargeable;
    if (qv::GameObject* counter = _counterObject.Get()) counter->SetActive(chargeable);
    if (qv::GameObject* track = _chargeTrack.Get()) track->SetActive(chargeable);
    if (TriggerComponent* track = _trackTrigger.Get()) track->SetEnabled(chargeable);
    if (TriggerComponent* field = _fieldTrigger.Get()) field->SetEnabled(!chargeable);
    SetFieldAlpha(chargeable ? 0 : FieldAlpha);
    SetArrowSaturation(chargeable ? 0 : 1);
    if (chargeable) ParticlesFX().Stop();
    else ParticlesFX().Play();
}

// On a charged gate this closes the field and enables the track again, since _type is still
// Chargeable.
void EvoGateView::ResetState() {
    SetType(_type);
    SetOffset(0);
}

void EvoGateView::SetOffset(float value) {
    // With inversion set, an offset of 2 moves the body to -2, so two gates given the same value
    // slide in opposite directions.
    if (qv::GameObject* gate = _gateTransform.Get()) Zelmo::TransformExtensions::SetLocalX(*gate, _isInverted ? -value : value);
}

void EvoGateView::SetArrowY(float value) {
    if (qv::GameObject* arrow = _arrowTransform.Get()) Zelmo::TransformExtensions::SetLocalY(*arrow, value);
}

// Reads _type for the arrow's turn, so the type has to be set before the preset is applied.
void EvoGateView::SetColorPreset(const EvoGateColorPreset& preset) {
    const qv::Vec4 arrow = GateColors::Material(preset.ArrowMaterial);
    for (auto& handle : _arrowRenderer)
        if (qv::MeshRenderer* r = handle.Get()) r->Properties().SetColor(qv::MaterialProperty::kColor, arrow);
    for (auto& [handle, original] : _accentRenderer)
        if (qv::MeshRenderer* r = handle.Get()) r->SetMesh(GateColors::Recolor(original, _accent, arrow));
    _fieldColor = GateColors::Material(preset.FieldMaterial);
    // Writes the new tint with the opacity in force. As colour and opacity are both remembered,
    // the field's tint comes out the same whether SetType or SetColorPreset runs first.
    SetFieldAlpha(_fieldAlpha);
    ParticlesFX().SetStartColor(preset.ParticlesColor);
    if (qv::GameObject* a = _arrowTransform.Get())
        Zelmo::TransformExtensions::SetLocalRotationZ(*a, _type == EvoGateType::Downgrade ? 180.0f : 0.0f);
}

void EvoGateView::SetFieldAlpha(float alpha) {
    // The field is a transparent surface: its opacity is the alpha of its tint.
    _fieldAlpha = alpha;
    for (auto& handle : _fieldRenderer)
        if (qv::MeshRenderer* r = handle.Get())
            r->Properties().SetColor(qv::MaterialProperty::kColor, {_fieldColor.r, _fieldColor.g, _fieldColor.b, alpha});
}

void EvoGateView::SetArrowSaturation(float value) {
    _arrowSaturation = value;
    for (auto& handle : _arrowRenderer)
        if (qv::MeshRenderer* r = handle.Get()) r->Properties().SetFloat(qv::MaterialProperty::kSaturation, value);
}

void EvoGateView::SetText(int value) {
    if (GateLabel* text = CounterText()) {
        text->SetIcon(GateLabel::Icon("icon_energy"));
        text->SetText(std::to_string(value));
    }
}

qv::Routine EvoGateView::ChargedRoutine(float duration) { return Charge(qv::Handle<EvoGateView>(this), duration); }

// Takes a handle rather than a bare this, because the gate may be destroyed while the tween is
// running; the step then does nothing.
qv::Routine EvoGateView::Charge(qv::Handle<EvoGateView> self, float duration) {
    if (!self) co_return;
    // The triggers swap before the fade, so the hero can pass while the field is still faint, and
    // the track stops raising Triggered at once.
    if (TriggerComponent* field = self->_fieldTrigger.Get()) field->SetEnabled(true);
    if (TriggerComponent* track = self->_trackTrigger.Get()) track->SetEnabled(false);
    self->ParticlesFX().Play();
    co_await Zelmo::Tweener::Tween(duration, [self](float r) {
        if (EvoGateView* gate = self.Get()) {
            // Halfway through, at r = 0.5, the field's opacity is 0.25 and the arrow's saturation
            // 0.5; at the end they equal what SetType gives a passable gate.
            gate->SetFieldAlpha(r * FieldAlpha);
            gate->SetArrowSaturation(r);
        }
    });
}

void EvoGateView::Redraw() {
    ChargeableGate::Redraw();
    SetType(_type);
}

EvoGateLevelData EvoGateView::GetData() const {
    EvoGateLevelData data;
    data.Type = _type;
    data.Position = Owner().Position();
    data.Rotation = Owner().Rotation();
    data.IsMovable = _isMovable;
    data.Capacity = CapacityInternal();
    return data;
}

}  // namespace Game
