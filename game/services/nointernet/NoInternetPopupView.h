#pragma once
// The blocking "no connection" popup: a dimmed screen, a panel saying so, and one retry button.
//
//     NoInternetPopupView& view = BuildNoInternetPopupView(scene, &canvas);   // inactive until shown
//     view.RetryClicked.AddListener({this, &NoInternetPopupController::OnRetry});
//
// Lifetime: the retry button is followed by a checked handle.
#include "framework/signals/Signal.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"

namespace qv {
class GameObject;
class Scene;
}  // namespace qv

namespace Game {

class NoInternetPopupView final : public HidableObject {
public:
    /// Forwards the button's clicks from now on; a button set before is let go.
    void SetRetryButton(SimpleButton* button);
    SimpleButton* RetryButton() const { return _retryButton.Get(); }

    Zelmo::Signal<> RetryClicked;

private:
    void OnRetry() { RetryClicked.Invoke(); }

    qv::Handle<SimpleButton> _retryButton;
};

/// Builds the popup under `parent` (a canvas on the popups' layer, or null for a canvas of its own),
/// inactive, with its texts localised by id and its spring-in and fade-out tweens.
NoInternetPopupView& BuildNoInternetPopupView(qv::Scene& scene, qv::GameObject* parent);

}  // namespace Game
