#pragma once
// Small components authors place on scene objects: spinning decorations, a balance plate that fits its
// number, a one-shot warm-up of particle effects, a trigger volume that reports contacts as signals, a gem
// that shows and hides with its trail, and markers that other code looks up. (The interface's safe-area fitting is the engine's qv::ui::SafeArea.)
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/signals/Signal.h"

#include <array>
#include <vector>

namespace Game {

/// Turns its object about its local z axis, in scaled time.
class AutoRotationComponent : public qv::Component {
public:
    /// Degrees a second; negative turns clockwise as seen from the camera.
    float RotationSpeed = -200;

protected:
    void Update() override;
};

/// Turns two ray images about their local z axes at their own speeds, in scaled time.
class RaysComponent : public qv::Component {
public:
    void SetRays(qv::GameObject* a, qv::GameObject* b) { _a = a, _b = b; }
    /// Degrees a second.
    float SpeedA = -30;
    float SpeedB = -20;

protected:
    void Update() override;

private:
    qv::Handle<qv::GameObject> _a, _b;
};

/// Sizes the gems balance plate to its number.
class BalanceAutosizeComponent : public qv::Component {
public:
    /// Interface units added around a long number, and the narrowest plate.
    static constexpr float WhiteSpaceSize = 130;
    static constexpr float MinBarWidth = 190;
    /// Plate widths for numbers of 1 to 7 characters.
    static constexpr std::array<float, 7> Widths{190, 190, 197, 222, 246, 274, 295};

    void SetParts(qv::ui::Text* value, qv::ui::RectTransform* plate) { _value = value, _plate = plate; }
    void Redraw();

private:
    qv::Handle<qv::ui::Text> _value;
    qv::Handle<qv::ui::RectTransform> _plate;
};

/// Plays its effects once as the scene starts, so their first real use does not stutter, then removes
/// its object two ticks later.
class EffectsInitializer : public qv::Component {
public:
    void SetEffects(std::vector<qv::ParticleEmitter*> effects);

protected:
    void Start() override;

private:
    static qv::Routine WarmUp(EffectsInitializer* self);
    std::vector<qv::Handle<qv::ParticleEmitter>> _effects;
};

/// Reports the contacts of a trigger volume, each with the other volume's scene object.
class TriggerComponent : public qv::Component {
public:
    Zelmo::Signal<qv::GameObject*> TriggerEnter;
    Zelmo::Signal<qv::GameObject*> TriggerExit;
    Zelmo::Signal<qv::GameObject*> TriggerStay;

    void SetVolume(qv::Collider* volume);
    /// Switches the volume: a disabled one raises nothing.
    void SetEnabled(bool enabled);

private:
    qv::Handle<qv::Collider> _volume;
};

/// A gem a chest pays out: its model, and a trail of glowing particles that follows it while it moves.
class GemParticleView : public qv::Component {
public:
    /// The renderers that draw the gem's model, and its trail (may be null).
    void SetParts(std::vector<qv::MeshRenderer*> renderers, qv::TrailRenderer* trail);
    /// The model shows, and its trail starts afresh from where the gem is.
    void Show();
    /// The model hides; the trail already drawn fades out by itself, and no more is drawn.
    void Hide();
    bool IsShown() const { return _isShown; }

private:
    void SetRenderersEnabled(bool enabled);

    std::vector<qv::Handle<qv::MeshRenderer>> _renderers;
    /// Grows only where the shown gem moves: a gem at rest draws none.
    qv::Handle<qv::TrailRenderer> _trail;
    bool _isShown = true;
};

/// Markers. A projectile view moves effects carrying DetachableComponent under its projectile point; a
/// monster model's head and shot points carry the other two.
class DetachableComponent : public qv::Component {};
class MonsterHeadPoint : public qv::Component {};
class MonsterShotPoint : public qv::Component {};

/// Arranges its children in rows of Columns, for authoring; the running game does not call it.
class GridComponentXY : public qv::Component {
public:
    int Columns = 1;
    float SpacingX = 1, SpacingY = 1;
    void Arrange();
};

class GridComponentXZ : public qv::Component {
public:
    int Columns = 1;
    float SpacingX = 1, SpacingZ = 1;
    void Arrange();
};

}  // namespace Game
