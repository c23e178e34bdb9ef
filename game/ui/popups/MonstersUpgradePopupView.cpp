/*
 * Holds the upgrade popup's two buttons, evolve plate and video icon, and changes them as the
 * controller asks. The setters skip a piece that is missing, while EvolveButton throws, since it
 * has to return a reference.
 */
#include "game/ui/popups/MonstersUpgradePopupView.h"

#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace Game {

void MonstersUpgradePopupView::SetParts(const Parts& parts) {
    // Dropping the listener from the former button first keeps a second SetParts call from
    // reporting one press twice, or from leaving a replaced button connected.
    if (auto* old = _buttonFight.Get()) old->Clicked().RemoveListener({this, &MonstersUpgradePopupView::OnFightClicked});
    _buttonFight = parts.ButtonFight;
    _evolveButton = parts.EvolveButton;
    _evolveButtonImage = parts.EvolveButtonImage;
    _videoIcon = parts.VideoIcon;
    if (parts.ButtonFight) parts.ButtonFight->Clicked().AddListener({this, &MonstersUpgradePopupView::OnFightClicked});
}

SimpleCtaButton& MonstersUpgradePopupView::EvolveButton() const {
    auto* button = _evolveButton.Get();
    if (!button) throw std::logic_error("MonstersUpgradePopupView: no evolve button was given");
    return *button;
}

void MonstersUpgradePopupView::SetFreeMode(bool free) {
    if (auto* button = _evolveButton.Get()) button->SetAdsEnabled(!free);
    if (auto* icon = _videoIcon.Get()) icon->SetActive(!free);
}

void MonstersUpgradePopupView::SetEvolveEnabled(bool enabled) {
    if (auto* button = _evolveButton.Get()) button->IsInteractable = enabled;
    // Each image draws its own grey, so the shared sprite stays untouched without a copy.
    if (auto* image = _evolveButtonImage.Get()) SetMaterialGrayscale(*image, enabled);
}

// The button's own flag is the state, with no copy kept in the view; a missing button counts as
// disabled.
bool MonstersUpgradePopupView::IsEvolveEnabled() const {
    auto* button = _evolveButton.Get();
    return button && button->IsInteractable;
}

void MonstersUpgradePopupView::SetMaterialGrayscale(qv::ui::Image& image, bool enabled) {
    image.SetGrayscale(enabled ? 0.0f : 1.0f);
    image.SetBrightness(enabled ? 1.0f : ButtonBrightness);
}

}  // namespace Game
