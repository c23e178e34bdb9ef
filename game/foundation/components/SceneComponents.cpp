/*
 * Implements small scene components that mostly work alone: some act each tick, some only when
 * called, and one runs a routine and then destroys its object. Those that refer to other objects
 * hold them through handles and skip any that are gone, so parts may disappear before the
 * component does. The two grids share one index-to-cell rule and differ in the axis their rows
 * follow.
 */
#include "game/foundation/components/SceneComponents.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {
// Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 are the ones that start a
// character. The euro sign is E2 82 AC: only E2 counts, giving 1 and not 3.
size_t CharacterCount(const std::string& utf8) {
    return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
}  // namespace

// Scaling by the tick's length keeps the speed independent of frame rate: -200 over a 0.02 s tick
// turns -4 degrees.
void AutoRotationComponent::Update() { Owner().Rotate({0, 0, RotationSpeed * qv::Time::Delta()}); }

void RaysComponent::Update() {
    const float dt = qv::Time::Delta();
    if (auto* a = _a.Get()) a->Rotate({0, 0, SpeedA * dt});
    if (auto* b = _b.Get()) b->Rotate({0, 0, SpeedB * dt});
}

void BalanceAutosizeComponent::Redraw() {
    auto* value = _value.Get();
    auto* plate = _plate.Get();
    if (!value || !plate) return;
    const size_t characters = CharacterCount(value->GetText());
    // Three characters take Widths[2], 197. Empty text or more than seven characters fall back to
    // measuring: a preferred width of 200 gives 330, and anything up to 60 gives the 190 minimum.
    const float width = characters >= 1 && characters <= Widths.size()
                            ? Widths[characters - 1]
                            : std::max(value->PreferredWidth() + WhiteSpaceSize, MinBarWidth);
    plate->SetSizeDelta({width, plate->SizeDelta().y});
}

void EffectsInitializer::SetEffects(std::vector<qv::ParticleEmitter*> effects) {
    _effects.clear();
    for (auto* effect : effects) _effects.emplace_back(effect);
}

void EffectsInitializer::Start() { StartRoutine(WarmUp(this)); }

qv::Routine EffectsInitializer::WarmUp(EffectsInitializer* self) {
    auto setAll = [self](bool on) {
        for (auto& handle : self->_effects) {
            auto* effect = handle.Get();
            if (!effect) continue;
            for (auto* emitter : effect->Owner().GetComponentsInChildren<qv::ParticleEmitter>(true)) {
                emitter->SetEmitting(on);
                // Stopping alone would leave the particles already emitted, so they are cleared as
                // well.
                if (!on) emitter->Clear();
            }
        }
    };
    setAll(true);
    co_await qv::NextTick();
    co_await qv::NextTick();
    setAll(false);
    // Comes last because it destroys the object that owns this component and its effect list.
    self->Owner().Destroy();
}

void TriggerComponent::SetVolume(qv::Collider* volume) {
    _volume = volume;
    if (!volume) return;
    volume->triggerEntered.Add(this, [this](qv::Collider& other) { TriggerEnter.Invoke(&other.Owner()); });
    volume->triggerExited.Add(this, [this](qv::Collider& other) { TriggerExit.Invoke(&other.Owner()); });
    volume->triggerStayed.Add(this, [this](qv::Collider& other) { TriggerStay.Invoke(&other.Owner()); });
}

void TriggerComponent::SetEnabled(bool enabled) {
    if (auto* volume = _volume.Get()) volume->SetEnabled(enabled);
}

void GridComponentXY::Arrange() {
    // At least one column, since the count is a divisor below.
    const int columns = std::max(1, Columns);
    for (size_t index = 0; index < Owner().ChildCount(); ++index) {
        const int i = static_cast<int>(index);
        // With 3 columns and spacing 1, child 5 gets column 2 and row 1, so (2, -1, 0); rows go
        // downwards.
        Owner().Child(index).SetLocalPosition({static_cast<float>(i % columns) * SpacingX, -static_cast<float>(i / columns) * SpacingY, 0});
    }
}

void GridComponentXZ::Arrange() {
    const int columns = std::max(1, Columns);
    for (size_t index = 0; index < Owner().ChildCount(); ++index) {
        const int i = static_cast<int>(index);
        // The same cell rule, with rows going along positive z: child 5 of 3 columns lands at (2,
        // 0, 1).
        Owner().Child(index).SetLocalPosition({static_cast<float>(i % columns) * SpacingX, 0, static_cast<float>(i / columns) * SpacingZ});
    }
}

void GemParticleView::SetParts(std::vector<qv::MeshRenderer*> renderers, qv::TrailRenderer* trail) {
    _renderers.assign(renderers.begin(), renderers.end());
    _trail = trail;
}

void GemParticleView::SetRenderersEnabled(bool enabled) {
    for (const auto& handle : _renderers)
        if (qv::MeshRenderer* renderer = handle.Get()) renderer->SetEnabled(enabled);
}

void GemParticleView::Show() {
    _isShown = true;
    SetRenderersEnabled(true);
    if (qv::TrailRenderer* trail = _trail.Get()) {
        // Cleared before emitting resumes, so that no streak joins the gem's last place to its new
        // one.
        trail->Clear();
        trail->SetEmitting(true);
    }
}

void GemParticleView::Hide() {
    _isShown = false;
    SetRenderersEnabled(false);
    if (qv::TrailRenderer* trail = _trail.Get()) trail->SetEmitting(false);
}

}  // namespace Game
