/*
 * Drives the squad's orbs from charging to impact. A won battle or a reached chest starts one
 * endless Charge routine for each living monster with an orb; PowerCharged stops these and starts
 * a Shot for each, then FinalKick follows after the shot's duration. The routines are tied to this
 * controller, so a restart or a load ends them together. They hold orbs by handle and test it
 * after each wait, because an orb may be gone by then.
 */
#include "game/gameplay/finale/OrbsController.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"
#include "game/foundation/events/BattleEvents.h"
#include "game/foundation/events/BonusEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

OrbsController::OrbsController(GameModel& model, const OrbsSettings& settings) : _model(model), _settings(settings) {
    AddListener(LevelEvents::Restart, {this, &OrbsController::Reset});
    AddListener(LevelEvents::Loaded, {this, &OrbsController::Reset});
    AddListener(BattleEvents::Win, {this, &OrbsController::StartCharging});
    AddListener(BonusEvents::ChestReached, {this, &OrbsController::StartCharging});
    AddListener(GameEvents::PowerCharged, {this, &OrbsController::OnPowerCharged});
}

OrbView* OrbsController::FindOrb(const MonsterData& monster) {
    // The view is stored under another type, so it is cast across to a component; a null or
    // unrelated view yields no orb. Initialize leaves orbs inactive, so the search has to include
    // hidden objects.
    auto* component = dynamic_cast<qv::Component*>(monster.View);
    return component ? component->Owner().GetComponentInChildren<OrbView>(true) : nullptr;
}

bool OrbsController::IsAlive(const MonsterData& monster) { return monster.Model && monster.State() != MonsterState::DeadOnBattle; }

qv::Vec3 OrbsController::GetTargetPosition() const { return _model.LevelType == LevelType::Bonus ? _model.ChestPosition : _model.BossPosition; }

// Ends the routines only; returning an orb to its hidden, unscaled state is the work of
// OrbView::Clear.
void OrbsController::Reset() { StopAllRoutines(); }

void OrbsController::StartCharging() {
    for (const auto& monster : _model.SquadMonsters)
        if (monster && IsAlive(*monster))
            if (auto* orb = FindOrb(*monster)) StartRoutine(Charge(this, orb));
}

/// The monster's object: the orb's parent, whose pose the orb hangs before.
static qv::GameObject& Monster(OrbView& orb) { return orb.Owner().Parent() ? *orb.Owner().Parent() : orb.Owner(); }

qv::Routine OrbsController::Charge(OrbsController* self, qv::Handle<OrbView> orb) {
    const auto& s = self->_settings;
    auto* effect = orb->ChargeFX();
    float current = s.ChargeScaleRange.Min;
    orb->Owner().SetActive(true);
    OrbView::Play(*effect);
    // Runs until the orb is gone or StopAllRoutines is called. The raw effect pointer belongs to
    // the orb, so it is used only after this test.
    while (orb) {
        const float target = s.ChargeScaleRange.Evaluate(self->_model.Power);
        const float rate = target > current ? s.IncreasePowerLerp : s.DecreasePowerLerp;
        // Closes a share of the gap each frame: a rate of 5 and a frame of 0.02 s move it by 10%.
        // The clamp stops a long frame from overshooting, as 5 at 0.5 s would give 2.5.
        current += (target - current) * qv::Clamp01(rate * qv::Time::Delta());
        OrbView::SetScale(*effect, current);
        const auto& monster = Monster(*orb);
        // Placed anew each frame, with the offset turned by the monster's rotation, so the glow
        // stays at the same spot relative to the monster.
        effect->Owner().SetPosition(monster.Position() + monster.Rotation() * s.StartPointOffset.Value());
        co_await qv::NextTick();
    }
}

void OrbsController::OnPowerCharged() {
    // The Charge routines must end first, or they would keep setting the scale that Shrink is
    // bringing down.
    StopAllRoutines();
    const auto squad = _model.SquadMonsters;  // a copy: listeners of PowerShot may change the squad
    for (size_t place = 0; place < squad.size(); ++place) {
        const auto& monster = squad[place];
        if (!monster || !IsAlive(*monster)) continue;
        DispatchEvent(GameEvents::PowerShot);
        if (auto* orb = FindOrb(*monster)) StartRoutine(Shot(this, orb, static_cast<int>(place)));
    }
    // Uses the same duration as the sphere's flight, so the kick falls at about the moment the
    // spheres arrive. It is scheduled even when no monster had an orb.
    DelayedCall(_settings.ShotDuration, [this] { DispatchFinalKick(); });
}

void OrbsController::DispatchFinalKick() { DispatchEvent(GameEvents::FinalKick); }

// Leaves the effect at scale 0, so whoever plays it next has to set a scale again, as Charge and
// Shot do. From a scale of 1.5, an eased t of 0.5 gives 0.75.
qv::Routine OrbsController::Shrink(qv::Handle<OrbView> orb, qv::ParticleEmitter* effect, float from, float duration) {
    // From the effect's own scale, so a large charge does not jump to the base size before it shrinks.
    co_await Zelmo::Tweener::Tween(duration, Zelmo::Easing::QuadOut, [orb, effect, from](float t) {
        if (orb) OrbView::SetScale(*effect, from * (1 - t));
    });
    if (orb) OrbView::Stop(*effect);
}

qv::Routine OrbsController::Shot(OrbsController* self, qv::Handle<OrbView> orb, int place) {
    const auto& s = self->_settings;
    auto* charge = orb->ChargeFX();
    // Started as a routine of its own, so the charge fades while the sphere is already flying.
    self->StartRoutine(Shrink(orb, charge, OrbView::Scale(*charge), s.HideChargeDuration));

    auto* sphere = orb->SphereFX();
    // Read once, so the sphere and its later nova are sized by the same power even if the model's
    // value changes during the flight.
    const float power = self->_model.Power;
    OrbView::SetScale(*sphere, orb->SphereScale() * s.SphereScaleRange.Evaluate(power));
    const auto& monster = Monster(*orb);
    const qv::Quat r = monster.Rotation();
    const qv::Vec3 start = monster.Position() + r * s.StartPointOffset.Value();
    // Fixed at launch: the sphere flies straight to this point and does not follow a target that
    // moves.
    const qv::Vec3 end = self->GetTargetPosition() + r * s.EndPointOffset.Value();
    sphere->Owner().SetPosition(start);
    OrbView::Play(*sphere);
    co_await Zelmo::Tweener::Tween(s.ShotDuration, [orb, sphere, start, end](float t) {
        if (orb) sphere->Owner().SetPosition(start + (end - start) * qv::Clamp01(t));
    });
    if (!orb) co_return;
    self->StartRoutine(Shrink(orb, sphere, OrbView::Scale(*sphere), s.HideSphereDuration));
    // Staggers the novas by place: with a NovaDelay of 0.1, place 0 bursts at once and place 3
    // after 0.3 s.
    if (place > 0) co_await qv::Seconds(s.NovaDelay * static_cast<float>(place));
    if (!orb) co_return;
    // Tied to place 0, so a volley announces at most one explosion however many novas it has.
    if (place == 0) self->DispatchEvent(GameEvents::PowerExplosion);
    auto* nova = orb->NovaFX();
    OrbView::SetScale(*nova, orb->NovaScale() * s.SphereScaleRange.Evaluate(power));
    // Moved to the impact point before Play, since a burst releases its particles at once.
    nova->Owner().SetPosition(end);
    OrbView::Play(*nova);
}

}  // namespace Game
