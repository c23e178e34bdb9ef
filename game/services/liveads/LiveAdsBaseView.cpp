/*
 * Runs the life of one advertising board: asking a network for a face, revealing the frame when
 * content arrives, and popping the whole board in and out. Initialize and the reset routine both
 * end in a hook through which the network-specific subclass calls CreatePlacement. Its delivery
 * leads to Activate, which tells listeners through ContentLoaded. Code that resumes or is called
 * back later goes through a checked handle, because the board may have been destroyed meanwhile.
 */
#include "game/services/liveads/LiveAdsBaseView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "platform/InWorldAds.h"

namespace Game {

void LiveAdsBaseView::SetParts(qv::GameObject* border, qv::GameObject* propellerL, qv::GameObject* propellerR,
                               Zelmo::Tween* showTween, Zelmo::Tween* hideTween) {
    _border = border;
    _propellerL = propellerL;
    _propellerR = propellerR;
    _showTween = showTween;
    _hideTween = hideTween;
}

// The border is hidden before the hook runs, so a network that delivers during the request still
// ends with the border showing. The parts and the network must be set by then.
void LiveAdsBaseView::Initialize() {
    if (auto* tween = _showTween.Get()) tween->RewindToStart();
    if (auto* border = _border.Get()) border->SetActive(false);
    OnInitialize();
}

// The border is switched on before the signal, so listeners already find IsBorderActive true.
void LiveAdsBaseView::Activate() {
    if (auto* border = _border.Get()) border->SetActive(true);
    ContentLoaded.Invoke();
}

bool LiveAdsBaseView::IsBorderActive() const {
    auto* border = _border.Get();
    return border && border->ActiveSelf();
}

// Adds to the current yaw, so repeated calls accumulate: three calls with 10 turn each rotor by 30
// degrees. A propeller that is gone is skipped.
void LiveAdsBaseView::MovePropellers(float degrees) {
    for (auto* propeller : {_propellerL.Get(), _propellerR.Get()})
        if (propeller) propeller->SetLocalEulerAngles(propeller->LocalEulerAngles() + qv::Vec3(0, degrees, 0));
}

// There is no pop-out here; the board vanishes at once. The owner is switched back on before the
// hook, so the new face is created under an active board.
qv::Routine LiveAdsBaseView::ResetRoutine() {
    if (auto* tween = _showTween.Get()) tween->RewindToStart();
    if (auto* border = _border.Get()) border->SetActive(false);
    qv::Handle<LiveAdsBaseView> self(this);
    Owner().SetActive(false);
    // The board can be destroyed during this tick, so the handle is checked before any member is
    // touched again.
    co_await qv::NextTick();
    if (!self) co_return;
    self->Owner().SetActive(true);
    self->OnPlacementRestarted();
}

// Nothing of the board is used after the wait, so this routine needs no handle to itself, unlike
// HideRoutine.
qv::Routine LiveAdsBaseView::ShowRoutine() {
    Owner().SetActive(true);
    if (auto* tween = _showTween.Get()) co_await tween->AnimationRoutine();
}

qv::Routine LiveAdsBaseView::HideRoutine() {
    qv::Handle<LiveAdsBaseView> self(this);
    if (auto* tween = _hideTween.Get()) co_await tween->AnimationRoutine();
    if (self) self->Owner().SetActive(false);
}

// Makes each request distinguishable by number. If face 1 is still waiting when a reset creates
// face 2, the counter stands at 2, and a late delivery carrying 1 fails the comparison and is
// dropped. Without a network nothing changes and the old face stays.
void LiveAdsBaseView::CreatePlacement(std::function<void()> delivered) {
    if (!_network) return;
    if (auto* face = _face.Get()) face->Destroy();
    qv::GameObject* border = Border();
    // As a child of the border the face is hidden and shown with it; a board without a border
    // carries the face directly.
    qv::GameObject& parent = border ? *border : Owner();
    const uint64_t placement = ++_placement;
    qv::Handle<LiveAdsBaseView> self(this);
    qv::GameObject& face =
        _network->CreateBoard(parent, FaceWidth, FaceHeight, [self, placement, delivered = std::move(delivered)] {
            if (self && self->_placement == placement && delivered) delivered();
        });
    face.SetLocalPosition({0, 0, -0.06f});  // just before the frame, towards the camera
    _face = &face;
}

// Subscribes once for the board's life, since a reset only replaces the face and the subscription
// still serves it. Listening starts before the face is requested, so an immediate delivery is
// heard. The face gets no callback of its own, as that would activate the board a second time.
void LiveAdsAdvertyView::OnInitialize() {
    // The network tells of content for any of its boards at once; there is one board, so any delivery is ours.
    if (!_isSubscribed && Network()) {
        qv::Handle<LiveAdsAdvertyView> self(this);
        Network()->onDelivered.Subscribe(*this, [self] {
            if (self) self->Activate();
        });
        _isSubscribed = true;
    }
    CreatePlacement(nullptr);
}

// Serves both the first request and each restart. Every face gets a new callback, so there is no
// subscription to guard against doubling.
void LiveAdsAnzuView::StartPlacement() {
    // Playback starts once the placement has its content; that is the board's cue.
    qv::Handle<LiveAdsAnzuView> self(this);
    CreatePlacement([self] {
        if (self) self->Activate();
    });
}

// The handle keeps a delivery that outlives the board from calling into a destroyed object.
void LiveAdsGadsmeView::StartPlacement() {
    qv::Handle<LiveAdsGadsmeView> self(this);
    CreatePlacement([self] {
        if (self) self->Activate();
    });
}

}  // namespace Game
