/*
 * Keeps two lists for the current level: handles to the views it listens to, and their moving
 * parts with a road distance. Loading fills both, Update writes a wave height to each moving part,
 * and a touch starts a shrink and a delayed hide before the events go out. Clearing the level
 * unsubscribes first, while the handles are still there to find the views.
 */
#include "game/gameplay/collectables/CollectablesController.h"

#include "engine/time/Clock.h"
#include "framework/animation/Tweener.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/extensions/ZelmoMath.h"
#include "game/foundation/events/CollectablesEvents.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

CollectablesController::CollectablesController(CollectablesList list, const CollectablesSettings& settings, RoadService& road)
    : _list(std::move(list)), _settings(settings), _road(road) {
    // The preset is copied once by kind, so Update needs no lookup; a null result leaves it empty
    // and Update returns early.
    if (const CollectablesAnimationPreset* preset = settings.GetPreset(_list.Type)) _preset = *preset;
    AddListener(LevelEvents::Restart, {this, &CollectablesController::Reset});
    AddListener(LevelEvents::Loaded, {this, &CollectablesController::OnLevelLoaded});
    AddListener(LevelEvents::Clear, {this, &CollectablesController::OnLevelClear});
}

void CollectablesController::OnLevelLoaded() {
    _animations.clear();
    _items.clear();
    if (_list.Items)
        for (CollectableView* view : _list.Items())
            if (view) _items.emplace_back(view);
    // Comes before the projection below, so the road distance is measured from parts at rest, not
    // from a leftover bob height.
    Reset();
    for (auto& handle : _items) {
        CollectableView* view = handle.Get();
        if (!view) continue;
        qv::GameObject& inner = view->LocalTransform();
        const SplineProjectionData projection = _road.GetProjectionData(inner.Position());
        // The road's heading goes on the owner, which leaves the visible part's own rotation free
        // for the spin in Update.
        Zelmo::TransformExtensions::SetLocalRotationY(view->Owner(), projection.Rotation);
        _animations.push_back({qv::Handle<qv::GameObject>(&inner), projection.Distance});
        view->Triggered.AddListener({this, &CollectablesController::OnTriggered});
    }
}

void CollectablesController::OnLevelClear() {
    for (auto& handle : _items)
        if (CollectableView* view = handle.Get()) view->Triggered.RemoveListener({this, &CollectablesController::OnTriggered});
    _items.clear();
    _animations.clear();
}

void CollectablesController::Reset() {
    // Must come before the views are restored: a hide still waiting from an earlier touch would
    // otherwise switch off an item that was just shown again.
    StopAllRoutines();
    for (auto& handle : _items)
        if (CollectableView* view = handle.Get()) view->ResetView();
}

void CollectablesController::Update(float deltaTime) {
    if (!_preset) return;
    const float t = static_cast<float>(qv::Time::Now());
    const CollectablesAnimationPreset& p = *_preset;
    for (const ItemAnimationData& item : _animations) {
        qv::GameObject* inner = item.Transform.Get();
        if (!inner) continue;
        // Items share the clock and differ in phase by speed times distance times factor: with
        // speed 2 and factor 0.1, two items 5 apart differ by 1 in the sine's argument. The height
        // is set, not added, so it cannot drift.
        const float height = Zelmo::ZelmoMath::FastSin(p.MovingSpeedY * (t + item.Distance * p.DistanceFactor)) * p.MovingAmplitudeY;
        Zelmo::TransformExtensions::SetLocalY(*inner, height);
        if (p.RotationSpeed != 0) inner->Rotate({0, deltaTime * p.RotationSpeed, 0});
    }
}

void CollectablesController::OnTriggered(CollectableView* view) {
    if (!view) return;
    // The callbacks below run after this call has returned, so they hold a handle and do nothing
    // if the view is gone by then.
    qv::Handle<CollectableView> item(view);
    StartRoutine(Zelmo::Tweener::TweenValue(1, 0, _settings.SizeTweenTime, [item](float value) {
        if (CollectableView* v = item.Get()) v->SetLocalScale(value);
    }));
    // Runs independently of the shrink: a HideDelay shorter than SizeTweenTime turns the object
    // off before it reaches scale 0.
    DelayedCall(_settings.HideDelay, [item] {
        if (CollectableView* v = item.Get()) v->Owner().SetActive(false);
    });
    view->PlayCollectFX();
    // Switched off before the events are sent, so another squad monster running through the item
    // cannot report it again; ResetView turns it back on.
    view->DisableCollider();

    const CollectableType type = _list.Type;
    DispatchEvent(CollectablesEvents::Received, type);
    switch (type) {
        case CollectableType::Egg: DispatchEvent(CollectablesEvents::EggCollected); break;
        case CollectableType::Gem: DispatchEvent(CollectablesEvents::GemCollected); break;
        case CollectableType::Key: DispatchEvent(CollectablesEvents::KeyCollected); break;
        default: break;
    }
}

}  // namespace Game
