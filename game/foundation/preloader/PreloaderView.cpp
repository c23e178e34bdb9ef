/*
 * Turns a progress value into the width of the bar's fill, and fades the cover through its canvas
 * group.
 */
#include "game/foundation/preloader/PreloaderView.h"

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"

namespace Game {

void PreloaderView::SetParts(qv::ui::CanvasGroup* group, qv::ui::RectTransform* fill, float fullWidth, float minWidth) {
    _group = group;
    _fill = fill;
    _fullWidth = fullWidth;
    _minWidth = minWidth;
    // Applies the stored value again, so progress reported before the parts were known still
    // shows.
    SetProgress(_progress);
}

void PreloaderView::SetProgress(float value) {
    _progress = qv::Clamp01(value);
    qv::ui::RectTransform* fill = _fill.Get();
    if (!fill) return;
    const float width = _fullWidth * _progress;
    fill->Owner().SetActive(width >= _minWidth);
    fill->SetSizeDelta({width, fill->SizeDelta().y});
}

float PreloaderView::Alpha() const { return _group ? _group->Alpha() : 1.0f; }

qv::Routine PreloaderView::FadeOut(float seconds) {
    qv::Handle<PreloaderView> self = this;
    const float start = Alpha();
    for (float elapsed = 0; elapsed < seconds;) {
        co_await qv::NextTick();
        if (!self) co_return;
        elapsed += qv::Time::UnscaledDelta();
        // Scaled from the starting alpha, so a cover already at 0.8 passes 0.4 halfway and does
        // not jump.
        if (self->_group) self->_group->SetAlpha(start * (1 - qv::Clamp01(elapsed / seconds)));
    }
    // With a duration of 0 the loop is skipped and this alone hides the cover. Raycasts are
    // released only here, at the end of the fade.
    if (self && self->_group) {
        self->_group->SetAlpha(0);
        self->_group->SetBlocksRaycasts(false);
    }
}

}  // namespace Game
