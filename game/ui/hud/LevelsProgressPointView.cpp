/*
 * Applies a level's look to one point's badge, number and boss label. Every setter checks its
 * part's handle first, so a point with missing parts still accepts all calls.
 */
#include "game/ui/hud/LevelsProgressPointView.h"

#include "engine/scene/GameObject.h"

namespace Game {

void LevelsProgressPointView::SetParts(const Parts& parts) {
    _outerTransform = parts.OuterTransform;
    _innerTransform = parts.InnerTransform;
    _numberText = parts.NumberText;
    _bossText = parts.BossText;
    _image = parts.Image;
}

void LevelsProgressPointView::SetSprite(const qv::ui::Sprite& sprite) {
    auto* image = _image.Get();
    if (!image) return;
    image->SetSprite(sprite);
    // The order matters: the native size must be set on the image before the outer rect copies the
    // inner one's size.
    image->SetNativeSize();
    auto* inner = _innerTransform.Get();
    if (!inner) return;
    if (auto* outer = _outerTransform.Get()) outer->SetSizeDelta(inner->SizeDelta());
    inner->Owner().SetLocalScale(qv::Vec3(1));
}

void LevelsProgressPointView::SetPassedState(bool isPassed) {
    // Stored apart from the image, so IsPassed answers even when the image is gone.
    _isPassed = isPassed;
    // The image draws its own grey and brightness: the sprite, shared by every point, is left alone.
    if (auto* image = _image.Get()) {
        image->SetGrayscale(isPassed ? 0.0f : 1.0f);
        image->SetBrightness(isPassed ? 1.0f : FutureBrightness);
    }
}

void LevelsProgressPointView::SetBossTextEnabled(bool enabled) {
    if (auto* text = _bossText.Get()) text->Owner().SetActive(enabled);
}

bool LevelsProgressPointView::IsBossTextEnabled() const {
    auto* text = _bossText.Get();
    return text && text->Owner().ActiveSelf();
}

void LevelsProgressPointView::SetNumber(int number) {
    auto* text = _numberText.Get();
    if (!text) return;
    // Hiding leaves the old digits in the text field, which is why NumberText checks that the
    // object is active before reading it.
    text->Owner().SetActive(number > 0);
    if (number > 0) text->SetText(std::to_string(number));
}

std::string LevelsProgressPointView::NumberText() const {
    auto* text = _numberText.Get();
    return text && text->Owner().ActiveSelf() ? text->GetText() : std::string();
}

// Points into the image itself, so it must not be kept beyond the image's life; null without an
// image.
const qv::ui::Sprite* LevelsProgressPointView::CurrentSprite() const {
    auto* image = _image.Get();
    return image ? &image->GetSprite() : nullptr;
}

}  // namespace Game
