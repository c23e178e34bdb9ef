#pragma once
// Read, write and fade the alpha of visual components without touching their colour.
//
//     using namespace Zelmo::AlphaExtensions;
//     SetAlpha(icon, 0.5f);
//     object.StartRoutine(TweenAlpha(icon, 0, 1, 0.3f));
//     co_await TweenAlphaAsync(group, 1, 0, 0.2f, token);
//     SetEndAlpha(trail, 0);                      // lines and trails: either end of the ribbon
//
// Fades run in real time, set the start value at once, and do not clamp their progress: the last step lands
// a little past the end value (an image fade from 1 to 0 whose last step is at 0.52 s of 0.5 ends at -0.04;
// a canvas group clamps its own alpha). A colour target keeps the red, green and blue it had when the fade
// began, overwriting colour changes made during the fade. A mesh renderer's alpha lives in its own property
// block, never in the shared material. A target destroyed during a fade ends it. A time of 0 or below only
// sets the start value.
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/async/CancellationToken.h"

namespace Zelmo::AlphaExtensions {

void SetAlpha(qv::ui::Image& target, float value);
void SetAlpha(qv::ui::Text& target, float value);
void SetAlpha(qv::MeshRenderer& target, float value);
void SetAlpha(qv::ui::RawImage& target, float value);
void SetAlpha(qv::SpriteRenderer& target, float value);
void SetStartAlpha(qv::LineRenderer& target, float value);
void SetEndAlpha(qv::LineRenderer& target, float value);
void SetStartAlpha(qv::TrailRenderer& target, float value);
void SetEndAlpha(qv::TrailRenderer& target, float value);
float GetAlpha(const qv::ui::Image& target);
float GetAlpha(const qv::ui::Text& target);
float GetAlpha(const qv::MeshRenderer& target);
float GetAlpha(const qv::SpriteRenderer& target);

qv::Routine TweenAlpha(qv::ui::CanvasGroup& target, float startValue, float endValue, float time);
qv::Routine TweenAlpha(qv::ui::Image& target, float startValue, float endValue, float time);
qv::Routine TweenAlpha(qv::MeshRenderer& target, float startValue, float endValue, float time);
qv::Routine TweenAlpha(qv::ui::RawImage& target, float startValue, float endValue, float time);
qv::Routine TweenAlpha(qv::SpriteRenderer& target, float startValue, float endValue, float time);

qv::Task<void> TweenAlphaAsync(qv::ui::CanvasGroup& target, float startValue, float endValue, float time,
                               CancellationToken token = {});
qv::Task<void> TweenAlphaAsync(qv::ui::Image& target, float startValue, float endValue, float time,
                               CancellationToken token = {});
qv::Task<void> TweenAlphaAsync(qv::MeshRenderer& target, float startValue, float endValue, float time,
                               CancellationToken token = {});
qv::Task<void> TweenAlphaAsync(qv::ui::RawImage& target, float startValue, float endValue, float time,
                               CancellationToken token = {});
qv::Task<void> TweenAlphaAsync(qv::SpriteRenderer& target, float startValue, float endValue, float time,
                               CancellationToken token = {});

}  // namespace Zelmo::AlphaExtensions

namespace Zelmo::TextExtensions {

/// Keeps the text's colour and replaces its alpha.
inline void SetAlpha(qv::ui::Text& text, float value) { AlphaExtensions::SetAlpha(text, value); }

}  // namespace Zelmo::TextExtensions
