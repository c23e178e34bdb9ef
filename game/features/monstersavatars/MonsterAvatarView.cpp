/*
 * Puts the portrait, health and greyness on an avatar's images through checked handles, so setters
 * do nothing and readings give 0 or false once an image is gone.
 */
#include "game/features/monstersavatars/MonsterAvatarView.h"

namespace Game {

void MonsterAvatarView::SetParts(qv::ui::Image* image, qv::ui::Image* healthBar, Zelmo::Tween* shakeTween) {
    _image = image;
    _healthBar = healthBar;
    _shakeTween = shakeTween;
}

void MonsterAvatarView::SetAvatarSprite(const qv::ui::Sprite& sprite) {
    if (qv::ui::Image* image = _image.Get()) image->SetSprite(sprite);
}

void MonsterAvatarView::ReleaseSprite() {
    if (qv::ui::Image* image = _image.Get()) image->SetSprite({});
}

bool MonsterAvatarView::HasSprite() const {
    const qv::ui::Image* image = _image.Get();
    return image && image->GetSprite().image != nullptr;
}

void MonsterAvatarView::SetHealthValue(float health, qv::Vec4 color) {
    if (qv::ui::Image* bar = _healthBar.Get()) {
        bar->SetColor(color);
        bar->SetFillAmount(health);
    }
}

void MonsterAvatarView::SetGrayscaleValue(float value) {
    if (qv::ui::Image* image = _image.Get()) image->SetGrayscale(value);
}

float MonsterAvatarView::HealthValue() const { return _healthBar.Get() ? _healthBar.Get()->FillAmount() : 0.0f; }

float MonsterAvatarView::GrayscaleValue() const { return _image.Get() ? _image.Get()->Grayscale() : 0.0f; }

// Hands the tween's handle and the callback by value to a static routine, so the running effect
// reads nothing from the view.
qv::Routine MonsterAvatarView::FeedbackRoutine(std::function<void()> done) { return Feedback(_shakeTween, std::move(done)); }

qv::Routine MonsterAvatarView::Feedback(qv::Handle<Zelmo::Tween> tween, std::function<void()> done) {
    if (tween) co_await tween->AnimationRoutine();
    // Runs even when there is no tween; otherwise the controller's _isTweenPlaying would stay set
    // and no later heal would pop the portrait.
    if (done) done();
}

}  // namespace Game
