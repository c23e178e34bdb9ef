/*
 * Stores the panel's parts and passes cancel clicks on as CancelClicked; without a cancel button
 * that signal is not connected.
 */
#include "game/features/skinteasing/SkinTeasingPopupView.h"

namespace Game {

void SkinTeasingPopupView::SetParts(qv::ui::Image* skinImage, Game::CtaButton* ctaButton, SimpleButton* cancelButton) {
    _skinImage = skinImage;
    _ctaButton = ctaButton;
    _cancelButton = cancelButton;
    if (cancelButton) cancelButton->Clicked().AddListener({this, &SkinTeasingPopupView::OnCancel});
}

}  // namespace Game
