/*
 * Repaints a gate from a colour preset, reports the hero inside its volume and converts between
 * authored data and charge capacity. SetRenderers comes before SetColorPreset, which paints only
 * what was recorded there.
 */
#include "game/gameplay/gates/MonsterGateView.h"

#include "engine/render/MaterialProperties.h"
#include "game/foundation/utilities/SceneObjectNameExtensions.h"
#include "game/gameplay/gates/GateColors.h"

#include <algorithm>

namespace Game {

void MonsterGateView::SetRenderers(std::vector<qv::MeshRenderer*> gate, qv::Vec4 accent, std::vector<qv::MeshRenderer*> track,
                                   qv::Collider* volume) {
    _gateRenderer.clear();
    for (qv::MeshRenderer* r : gate)
        if (r) _gateRenderer.push_back({qv::Handle<qv::MeshRenderer>(r), r->Mesh()});
    _accent = accent;
    _trackRenderer.clear();
    for (qv::MeshRenderer* r : track)
        if (r) _trackRenderer.emplace_back(qv::Handle<qv::MeshRenderer>(r), r->PropertyValue(qv::MaterialProperty::kColor).a);
    _volume = volume;
}

void MonsterGateView::OnCreate() { SceneObjectNameExtensions::FixName(Owner()); }

void MonsterGateView::OnTriggerStay(qv::Collider& self, qv::Collider& other) {
    // The listener may hear of contacts on another collider, so only those on the wired volume
    // count.
    if (&self == _volume.Get() && other.Owner().Tag() == "Hero") Triggered.Invoke(this);
}

void MonsterGateView::Initialize(GateColor color, Game::MonsterSize size) {
    _color = color;
    _monsterSize = size;
}

void MonsterGateView::SetColorPreset(const GateColorPreset& preset) {
    const qv::Vec4 arc = GateColors::Material(preset.ArcMaterial);
    // Each repaint starts from the mesh recorded at wiring, not the one now shown, so a reused
    // gate can change colour repeatedly while the accent can still be found.
    for (Part& part : _gateRenderer)
        if (qv::MeshRenderer* r = part.renderer.Get()) r->SetMesh(GateColors::Recolor(part.original, _accent, arc));
    const qv::Vec4 track = GateColors::Material(preset.TrackMaterial);
    // The recorded opacity replaces the preset's alpha.
    for (auto& [handle, alpha] : _trackRenderer)
        if (qv::MeshRenderer* r = handle.Get()) r->Properties().SetColor(qv::MaterialProperty::kColor, {track.r, track.g, track.b, alpha});
    if (GateLabel* text = CounterText()) {
        GateLabelStyle style = text->Style();
        style.Fill = GateColors::ToSrgb(GateColors::Material(preset.TextMaterial));
        text->SetStyle(style);
    }
    ParticlesFX().SetStartColor(preset.ParticlesColor);
}

void MonsterGateView::SetDefaultCapacity(int value) {
    _defaultCapacity = value;
    Redraw();
}

void MonsterGateView::Redraw() {
    // An authored -3 is stored as 0 and, with a default of 20, gives a charge capacity of 20; an
    // authored 5 stays 5.
    SetCapacityInternal(std::max(0, CapacityInternal()));
    SetChargeCapacity(CapacityInternal() < 1 ? _defaultCapacity : CapacityInternal());
}

MonsterGateLevelData MonsterGateView::GetData() const {
    MonsterGateLevelData data;
    data.Color = _color;
    data.MonsterIndex = _monsterIndex;
    data.MonsterSize = _monsterSize;
    data.Position = Owner().Position();
    data.Rotation = Owner().Rotation();
    data.Capacity = CapacityInternal();
    return data;
}

}  // namespace Game
