/*
 * Throws collected items at a gate while the hero triggers it. OnInitialized makes one pool per
 * thrown type; each GateTriggered event then passes the checks in OnGateTriggered, takes a view
 * from its pool and starts a ThrowRoutine. That routine lowers the gate's counter at once, flies
 * the view to the target, shows the new count on landing and returns the view to the pool. A level
 * restart puts away the views in flight and stops the routines.
 */
#include "game/gameplay/hero/ThrowingController.h"

#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "framework/animation/Tweener.h"
#include "framework/core/ContextBase.h"
#include "game/foundation/events/CollectablesEvents.h"
#include "game/foundation/events/GatesEvents.h"
#include "game/foundation/events/LevelEvents.h"

#include <algorithm>

namespace Game {

namespace {
// MakePools walks this list. A type left out gets no pool, and OnGateTriggered then drops its
// throws.
constexpr CollectableType kThrownTypes[] = {CollectableType::Egg, CollectableType::Energy, CollectableType::Key};
}  // namespace

// --- the pool --------------------------------------------------------------------------------------------

ThrowableView& ThrowingController::Pool::GetInstance() {
    // Takes from the back of the pool and discards handles whose view is gone, until a live one
    // turns up or the pool is empty and a new view is built.
    ThrowableView* view = nullptr;
    while (!view && !_pool.empty()) {
        view = _pool.back().Get();
        _pool.pop_back();
    }
    if (!view) {
        qv::GameObject* layer = _layer.Get();
        if (!layer) throw std::logic_error("ThrowingController: the \"Throwables\" object is gone");
        view = &_template.Build(layer->GetScene(), layer);
    }
    // Runs for new and reused views alike, since a reused one comes back shrunk and with its
    // collider disabled.
    view->ResetView();
    _activeInstances.emplace_back(view);
    return *view;
}

void ThrowingController::Pool::DisposeInstance(ThrowableView& view) {
    view.DisableCollider();
    view.Owner().SetActive(false);
    _activeInstances.remove_if([&view](const qv::Handle<ThrowableView>& h) { return h.Get() == &view; });
    // A view listed twice could be handed to two throws at once, so it is added only if absent.
    if (std::none_of(_pool.begin(), _pool.end(), [&view](const auto& h) { return h.Get() == &view; })) _pool.emplace_back(&view);
}

// Puts views away without calling DisposeInstance, which would remove entries from the list being
// walked here.
void ThrowingController::Pool::Reset() {
    for (auto& handle : _activeInstances) {
        ThrowableView* view = handle.Get();
        if (!view) continue;
        view->StopTrail();
        view->DisableCollider();
        view->Owner().SetActive(false);
        _pool.push_back(handle);
    }
    _activeInstances.clear();
}

// --- the controller --------------------------------------------------------------------------------------

ThrowingController::ThrowingController(GameModel& model, ThrowingSettings& settings) : _model(model), _settings(settings) {
    AddListener(LevelEvents::Restart, {this, &ThrowingController::OnLevelRestart});
    AddListener(GatesEvents::GateTriggered, {this, &ThrowingController::OnGateTriggered});
}

void ThrowingController::OnInitialized() { MakePools(); }

void ThrowingController::MakePools() {
    if (!_pools.empty() || !Context()) return;
    qv::GameObject& layer = Context()->Owner().GetScene().CreateObject(LayerName);
    _layer = &layer;
    for (CollectableType type : kThrownTypes) {
        // The alternate creatures catch balls instead of eggs; the choice is made once, here.
        const bool ball = type == CollectableType::Egg && _model.IsFabletsMode && _settings.SnarecapTemplate.Build;
        const Zelmo::Template<ThrowableView>& original = ball ? _settings.SnarecapTemplate : _settings.GetTemplate(type);
        _pools.push_back(std::make_unique<Pool>(original, layer));
        // The plain pointer stays valid as _pools grows, because the vector moves the unique_ptr
        // and not the Pool it owns.
        _poolByType[type] = _pools.back().get();
    }
}

ThrowingController::Pool* ThrowingController::GetPool(CollectableType type) {
    auto it = _poolByType.find(type);
    return it == _poolByType.end() ? nullptr : it->second;
}

void ThrowingController::OnGateTriggered(ChargeableGate* const& gate) {
    if (!gate) return;
    const CollectableType type = gate->ThrowableType();
    if (!_model.HasCollectable(type) || !gate->IsNotCharged()) return;
    Pool* pool = GetPool(type);
    if (!pool) return;

    const double now = qv::Time::Now();
    // A stopped hero (speed factor 0) throws at the slowest pace rather than dividing by zero.
    const float speed = _model.HeroSpeedMultiplier > 0 ? _model.HeroSpeedMultiplier : 1.0f;
    // A faster hero throws more often: a delay of 0.4 s at speed factor 2 becomes 0.2 s.
    const double interval = _settings.GetDelay(gate->Capacity()) / speed;
    // One timer serves all types and gates. A trigger that comes too early is dropped, not queued,
    // so the next throw needs another GateTriggered event.
    if (!(now - _lastShotTime > interval)) return;

    const qv::Vec3 target = gate->TargetPosition();
    const qv::Vec3 gap = target - _model.HeroPosition;
    const qv::Vec3 direction = glm::length(gap) > 1e-5f ? glm::normalize(gap) : qv::Vec3(0);
    ThrowableView& throwable = pool->GetInstance();
    const float side = _settings.OffsetRange.GetRandomValue();
    const qv::Quat facing = qv::LookRotation(direction);
    const qv::Vec3 start =
        _model.HeroPosition + qv::Vec3(0, _settings.HeroHeight, 0) + direction * _settings.HandLength + facing * (qv::kRight * side);
    throwable.Owner().SetPosition(start);
    if (glm::length(target - start) > 1e-5f) throwable.Owner().LookAt(target);

    StartRoutine(ThrowRoutine(type, gate, &throwable, target));
    _lastShotTime = now;
}

// The gate and the view are held by handles because either may be destroyed while the routine
// waits between ticks. Each is looked up again after a wait.
qv::Routine ThrowingController::ThrowRoutine(CollectableType type, qv::Handle<ChargeableGate> gate,
                                             qv::Handle<ThrowableView> throwable, qv::Vec3 target) {
    int value = 0;
    // The counter drops at the throw, but the returned value is kept and shown only when the item
    // lands.
    if (ChargeableGate* g = gate.Get()) value = g->DecreaseCounter();
    DispatchEvent(CollectablesEvents::Thrown, type);
    if (type == CollectableType::Egg) DispatchEvent(CollectablesEvents::EggThrown);
    co_await qv::NextTick();
    if (!throwable) co_return;
    throwable->PlayTrail();

    while (true) {
        ThrowableView* view = throwable.Get();
        if (!view) co_return;
        qv::GameObject& object = view->Owner();
        const qv::Vec3 gap = target - object.Position();
        // Compares the squared distance, so 1e-10 means 0.00001 m. Leaving here also keeps the
        // division by length below away from zero.
        if (glm::dot(gap, gap) < 1e-10f) break;
        const float step = _settings.ThrowSpeed * qv::Time::Delta();
        const float length = glm::length(gap);
        // The last step is clamped to the target: with a step of 0.4 and 0.3 left, the item lands
        // exactly on it instead of overshooting, and the next pass ends the loop.
        object.SetPosition(step >= length ? target : object.Position() + gap / length * step);
        co_await qv::NextTick();
    }

    // The handle needs no new check, since the loop found the view alive and nothing has been
    // awaited since.
    throwable->PlayCollectFX();
    throwable->StopTrail();
    // The shrink runs beside this routine, so HideDelay counts from the landing and not from the
    // end of the tween.
    StartRoutine(Zelmo::Tweener::TweenValue(1, 0, _settings.SizeTweenTime, [throwable](float s) {
        if (ThrowableView* view = throwable.Get()) view->SetLocalScale(s);
    }));
    if (ChargeableGate* g = gate.Get()) g->SetCounterValue(value);
    co_await qv::Seconds(_settings.HideDelay);
    if (ThrowableView* view = throwable.Get())
        if (Pool* pool = GetPool(type)) pool->DisposeInstance(*view);
}

void ThrowingController::OnLevelRestart() {
    for (auto& pool : _pools) pool->Reset();
    // Ends the flights whose views were just pooled. A routine left running would go on moving a
    // view that a later throw may have taken.
    StopAllRoutines();
}

}  // namespace Game
