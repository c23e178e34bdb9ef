/*
 * Moves a chest between closed and open, using a tween for its picture, a flash and an optional
 * gems object, each skipped when its handle is empty. Wobble and settling both write the owner's z
 * angle, so opening starts from whatever tilt the wobble left.
 */
#include "game/features/chestroom/ChestRoomChestView.h"

#include "engine/scene/GameObject.h"
#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"

#include <cmath>

namespace Game {

void ChestRoomChestView::SetParts(Zelmo::Tween* openTween, qv::GameObject* gems, Zelmo::Tween* openFX, float rotationDuration) {
    _openTween = openTween;
    _gems = gems;
    _openFX = openFX;
    _rotationDuration = rotationDuration;
}

void ChestRoomChestView::ResetChest() {
    IsOpened = false;
    // Running routines stop before the rewind, or an unfinished opening could write over the
    // closed pose on its next step.
    Owner().StopAllRoutines();
    if (auto* tween = _openTween.Get()) tween->RewindToStart();
    if (auto* gems = _gems.Get()) gems->SetActive(false);
    if (auto* fx = _openFX.Get())
        if (auto* object = fx->GetSceneObject()) object->SetActive(false);
    SetWobble(0);
}

void ChestRoomChestView::SetWobble(float degrees) {
    qv::Vec3 euler = Owner().LocalEulerAngles();
    euler.z = degrees;
    Owner().SetLocalEulerAngles(euler);
}

void ChestRoomChestView::PlayOpenAnimation(RewardType type) {
    IsOpened = true;
    if (auto* gems = _gems.Get()) gems->SetActive(type == RewardType::Gems);
    // An inactive chest still counts as opened and has its gems set, but plays nothing.
    if (!Owner().ActiveInHierarchy()) return;
    if (auto* fx = _openFX.Get()) {
        if (auto* object = fx->GetSceneObject()) object->SetActive(true);
        StartRoutine(fx->AnimationRoutine());
    }
    if (auto* tween = _openTween.Get()) StartRoutine(tween->AnimationRoutine());
    // The shorter way back to upright.
    float from = std::fmod(Owner().LocalEulerAngles().z, 360.0f);
    // A tilt of 350 becomes -10, so the chest turns back 10 degrees, not 350.
    if (from > 180) from -= 360;
    StartRoutine(Settle(&Owner(), from, _rotationDuration));
}

qv::Routine ChestRoomChestView::Settle(qv::Handle<qv::GameObject> target, float from, float seconds) {
    co_await Zelmo::Tweener::Tween(seconds, Zelmo::Easing::GetEasingMethod(Zelmo::EasingType::SineOut), [target, from](float r) {
        // The handle is asked at each step because the chest may be gone before the tween ends.
        if (auto* object = target.Get()) {
            qv::Vec3 euler = object->LocalEulerAngles();
            euler.z = from * (1 - r);
            object->SetLocalEulerAngles(euler);
        }
    });
}

}  // namespace Game
