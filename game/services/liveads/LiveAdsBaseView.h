#pragma once
// The in-world advertising board: a framed face that an in-world network fills, two propellers on top, and
// tweens to pop it in and out. It stays switched off (border hidden) until its content arrives. One view a
// network, since each tells of its content in its own way:
//
//     LiveAdsAnzuView& board = settings.AnzuTemplate.Build(scene, nullptr);
//     board.SetNetwork(networks.Anzu());
//     board.ContentLoaded.AddListener({this, &LiveAdsController::OnContentLoaded});
//     board.Initialize();                            // asks the network for content
//     controller.StartRoutine(board.ShowRoutine());  // once loaded and in play
//
// The routines switch the board itself on and off, so run them on an object that stays active.
// Lifetime: the border, propellers, tweens and face are followed by checked handles; the network must outlive
// the board.
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "framework/animation/Tween.h"
#include "framework/signals/Signal.h"

#include <cstdint>
#include <functional>

namespace qv {
class GameObject;
class Scene;
}  // namespace qv
namespace qv::platform {
class InWorldAds;
}

namespace Game {

class TemplateCatalog;

class LiveAdsBaseView : public qv::Component {
public:
    /// The face's size in metres, before the board's scale.
    static constexpr float FaceWidth = 1.6f;
    static constexpr float FaceHeight = 0.9f;

    void SetParts(qv::GameObject* border, qv::GameObject* propellerL, qv::GameObject* propellerR, Zelmo::Tween* showTween,
                  Zelmo::Tween* hideTween);
    /// The network that fills the face; set before Initialize.
    void SetNetwork(qv::platform::InWorldAds& network) { _network = &network; }

    /// Rewinds the pop-in, hides the border and asks for content.
    void Initialize();
    /// The content arrived: the border shows and ContentLoaded is raised.
    void Activate();
    void MovePropellers(float degrees);
    bool IsBorderActive() const;
    qv::GameObject* Border() const { return _border.Get(); }
    qv::GameObject* Face() const { return _face.Get(); }

    /// Rewinds, switches the board off for one tick and on again, which asks for fresh content.
    qv::Routine ResetRoutine();
    qv::Routine ShowRoutine();
    /// Pops out, then switches the board off.
    qv::Routine HideRoutine();

    Zelmo::Signal<> ContentLoaded;

protected:
    virtual void OnInitialize() = 0;
    /// The board came back on after a reset: the placement starts again.
    virtual void OnPlacementRestarted() = 0;

    qv::platform::InWorldAds* Network() const { return _network; }
    /// A fresh face in the frame, replacing the last; `delivered` runs only for the latest face.
    void CreatePlacement(std::function<void()> delivered);

private:
    qv::Handle<qv::GameObject> _border;
    qv::Handle<qv::GameObject> _propellerL, _propellerR;
    qv::Handle<Zelmo::Tween> _showTween, _hideTween;
    qv::platform::InWorldAds* _network = nullptr;
    qv::Handle<qv::GameObject> _face;
    uint64_t _placement = 0;  // counts faces, so a replaced face's delivery is ignored
};

/// Its network announces every delivery on one network-wide event, which the board listens to.
class LiveAdsAdvertyView final : public LiveAdsBaseView {
protected:
    void OnInitialize() override;
    void OnPlacementRestarted() override { CreatePlacement(nullptr); }

private:
    bool _isSubscribed = false;
};

/// Its placement starts playback when content has arrived, and calls the board back then.
class LiveAdsAnzuView final : public LiveAdsBaseView {
protected:
    void OnInitialize() override { StartPlacement(); }
    void OnPlacementRestarted() override { StartPlacement(); }

private:
    void StartPlacement();
};

/// Its placement raises a content-loaded event, which the board listens to.
class LiveAdsGadsmeView final : public LiveAdsBaseView {
protected:
    void OnInitialize() override { StartPlacement(); }
    void OnPlacementRestarted() override { StartPlacement(); }

private:
    void StartPlacement();
};

/// Builds a board of one network, inactive, under `parent` (null: at the top of `scene`).
LiveAdsAdvertyView& BuildLiveAdsAdvertyView(qv::Scene& scene, qv::GameObject* parent);
LiveAdsAnzuView& BuildLiveAdsAnzuView(qv::Scene& scene, qv::GameObject* parent);
LiveAdsGadsmeView& BuildLiveAdsGadsmeView(qv::Scene& scene, qv::GameObject* parent);
/// Registers the three boards as "LiveAdsAdvertyBoard", "LiveAdsAnzuBoard" and "LiveAdsGadsmeBoard".
void RegisterLiveAdsTemplates(TemplateCatalog& catalog);

}  // namespace Game
