/*
 * Runs one badge presentation from show to hide. Showing builds a copy of the badge under the
 * stage's placeholder, plays both views and announces the start; a claim click only asks the popup
 * to hide, and the cleanup waits for OnPopupHidden. The handle to the copy links the two ends.
 */
#include "game/features/badges/BadgeUnlockPopupController.h"

#include "game/foundation/datatypes/ShaderProperties.h"
#include "game/foundation/events/BadgesEvents.h"
#include "game/foundation/events/GameEvents.h"

namespace Game {

BadgeUnlockPopupController::BadgeUnlockPopupController(BadgeUnlockPopupView& view, BadgeUnlockSceneView& sceneView,
                                                       BadgesSettings& settings)
    : BasePopupController(view), _view(view), _sceneView(sceneView), _settings(settings) {
    _view.ClaimClicked.AddListener({this, &BadgeUnlockPopupController::OnClaimClicked});
}

void BadgeUnlockPopupController::OnPopupShown(Zelmo::Template<BadgeView> badge) {
    // An empty template skips only the badge: the views, the flash and the events still run, so
    // listeners get their usual sequence.
    if (badge) {
        qv::GameObject& placeholder = _sceneView.BadgePlaceholder();
        BadgeView& copy = badge.Build(placeholder.GetScene(), &placeholder);
        _badgeView = &copy;
        if (qv::MeshRenderer* renderer = copy.Renderer()) {
            // Copied, changed and written back whole, so the renderer's other properties keep
            // their values.
            _propertyBlock = renderer->Properties();
            _propertyBlock.SetFloat(ShaderProperties::CustomSunAffect(), 0);
            renderer->Properties() = _propertyBlock;
        }
        // A badge made of several meshes keeps them alike: none takes the sun's tint.
        for (qv::MeshRenderer* part : copy.Owner().GetComponentsInChildren<qv::MeshRenderer>(true))
            part->Properties().SetFloat(ShaderProperties::CustomSunAffect(), 0);
    }
    _view.PlayShowAnimation();
    _sceneView.PlayShowAnimation();
    DispatchEvent(GameEvents::Flash);
    DispatchEvent(BadgesEvents::UnlockStart);
    DelayedCall(_settings.ShowDelay, [this] { DispatchEvent(BadgesEvents::Shown); });
}

void BadgeUnlockPopupController::OnClaimClicked() {
    // Drops clicks that arrive while the popup is not shown.
    if (!IsPopupShown()) return;
    HidePopup();
}

void BadgeUnlockPopupController::OnPopupHidden() {
    // The handle is empty if no badge was built or the copy is already gone. The copy and the
    // stage are cleared before UnlockComplete goes out, so its listeners find the presentation
    // over.
    if (BadgeView* badge = _badgeView.Get()) badge->Owner().Destroy();
    _badgeView = nullptr;
    _sceneView.Owner().SetActive(false);
    DispatchEvent(GameEvents::Flash);
    DispatchEvent(BadgesEvents::UnlockComplete);
}

}  // namespace Game
