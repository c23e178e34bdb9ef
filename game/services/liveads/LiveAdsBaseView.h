#pragma once
// The in-world advertising board: a framed face that the provider fills, two propellers on top, and tweens
// to pop it in and out. It stays switched off (border hidden) until its content arrives.
//
//     LiveAdsBaseView& board = BuildLiveAdsBoardView(scene, nullptr, boards);
//     board.ContentLoaded.AddListener({this, &LiveAdsController::OnContentLoaded});
//     board.Initialize();                       // asks the provider for content
//     controller.StartRoutine(board.ShowRoutine());  // once loaded and in play
//
// The routines switch the board itself on and off, so run them on an object that stays active.
// Lifetime: the border, propellers and tweens are followed by checked handles.
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "framework/animation/Tween.h"
#include "framework/signals/Signal.h"

namespace qv {
class GameObject;
class Scene;
}  // namespace qv
namespace qv::platform {
class InWorldAds;
}

namespace Game {

class LiveAdsBaseView : public qv::Component {
public:
    void SetParts(qv::GameObject* border, qv::GameObject* propellerL, qv::GameObject* propellerR, Zelmo::Tween* showTween,
                  Zelmo::Tween* hideTween);

    /// Rewinds the pop-in, hides the border and asks for content.
    void Initialize();
    /// The content arrived: the border shows and ContentLoaded is raised.
    void Activate();
    void MovePropellers(float degrees);
    bool IsBorderActive() const;
    qv::GameObject* Border() const { return _border.Get(); }

    /// Rewinds, switches the board off for one tick and on again, which asks for fresh content.
    qv::Routine ResetRoutine();
    qv::Routine ShowRoutine();
    /// Pops out, then switches the board off.
    qv::Routine HideRoutine();

    Zelmo::Signal<> ContentLoaded;

protected:
    virtual void OnInitialize() = 0;
    /// The board came back on after a reset.
    virtual void OnPlacementRestarted() {}

private:
    qv::Handle<qv::GameObject> _border;
    qv::Handle<qv::GameObject> _propellerL, _propellerR;
    qv::Handle<Zelmo::Tween> _showTween, _hideTween;
};

/// A board filled by the platform's in-world provider.
class LiveAdsBoardView final : public LiveAdsBaseView {
public:
    /// The face's size in metres, before the board's scale.
    static constexpr float FaceWidth = 1.6f;
    static constexpr float FaceHeight = 0.9f;

    void SetProvider(qv::platform::InWorldAds* provider) { _provider = provider; }

protected:
    void OnInitialize() override { RequestContent(); }
    void OnPlacementRestarted() override { RequestContent(); }

private:
    void RequestContent();

    qv::platform::InWorldAds* _provider = nullptr;
    qv::Handle<qv::GameObject> _face;
    uint64_t _request = 0;  // only the latest face's delivery counts
};

/// Builds a board, inactive, under `parent` (null: at the top of `scene`).
LiveAdsBoardView& BuildLiveAdsBoardView(qv::Scene& scene, qv::GameObject* parent, qv::platform::InWorldAds& provider);

}  // namespace Game
