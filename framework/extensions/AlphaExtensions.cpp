/*
 * Sets alpha at once or fades it over time on visual components. Each tween overload turns its
 * reference into a handle and passes it to one shared coroutine template, Fade for routines or
 * FadeAsync for tasks. The coroutine writes through a Writer picked by the target's type, which
 * holds the colour read at the start. The two loops must be changed together: they use the same
 * handle checks, timer and formula, and differ only in the wait that ends each step.
 */
#include "framework/extensions/AlphaExtensions.h"

#include "engine/time/Clock.h"
#include "framework/async/AsyncWaits.h"

namespace Zelmo::AlphaExtensions {
namespace {

// These overloads have to stand above Writer. Its calls depend on T, and argument-dependent lookup
// searches the namespaces of the qv target, not this one, so an overload declared further down
// would not be found. Image and RawImage bind to the Graphic one.
qv::Vec4 ColorOf(const qv::ui::Graphic& g) { return g.Color(); }
qv::Vec4 ColorOf(const qv::MeshRenderer& r) { return r.PropertyValue(qv::MaterialProperty::kColor); }
qv::Vec4 ColorOf(const qv::SpriteRenderer& s) { return s.Color(); }
void SetColor(qv::ui::Graphic& g, qv::Vec4 c) { g.SetColor(c); }
void SetColor(qv::SpriteRenderer& s, qv::Vec4 c) { s.SetColor(c); }
qv::Vec4 WithAlpha(qv::Vec4 c, float alpha) { return {c.r, c.g, c.b, alpha}; }
void SetColor(qv::MeshRenderer& r, qv::Vec4 c) { r.Properties().SetColor(qv::MaterialProperty::kColor, c); }

/// Writes alpha to a target: directly on a canvas group, with the kept colour on a colour target.
template <class T>
struct Writer {
    qv::Vec4 kept{0};
    void Begin(T& t) { kept = ColorOf(t); }
    void Write(T& t, float alpha) { SetColor(t, {kept.r, kept.g, kept.b, alpha}); }
};
template <>
struct Writer<qv::ui::CanvasGroup> {
    void Begin(qv::ui::CanvasGroup&) {}
    void Write(qv::ui::CanvasGroup& g, float alpha) { g.SetAlpha(alpha); }
};

// The handle is taken by value, so it lives in the coroutine frame and can still be tested after
// the component is gone; a reference could dangle between steps.
template <class T>
qv::Routine Fade(qv::Handle<T> target, float startValue, float endValue, float time) {
    if (!target) co_return;
    Writer<T> writer;
    writer.Begin(*target);
    writer.Write(*target, startValue);
    float timer = 0;
    while (timer < time) {
        // The timer moves before the first wait, so the start value is replaced in the same run:
        // from 0 to 1 over 0.5 s with a delta of 0.1 s, the first step writes 0.2. The loop
        // condition also keeps a time of 0 away from the division below.
        timer += qv::Time::UnscaledDelta();
        // Repeated on each pass because the target may be destroyed while the routine waits.
        if (!target) co_return;
        writer.Write(*target, startValue + (endValue - startValue) * (timer / time));
        co_await qv::NextTick();
    }
}

template <class T>
qv::Task<void> FadeAsync(qv::Handle<T> target, float startValue, float endValue, float time, CancellationToken token) {
    if (!target) co_return;
    Writer<T> writer;
    writer.Begin(*target);
    writer.Write(*target, startValue);
    float timer = 0;
    while (timer < time) {
        timer += qv::Time::UnscaledDelta();
        if (!target) co_return;
        writer.Write(*target, startValue + (endValue - startValue) * (timer / time));
        // The token is used only here, after the write, so a token cancelled beforehand still lets
        // the start value and the first step through when time is above 0.
        co_await Yield(token);
    }
}

}  // namespace

// The colour is read at the call, so unlike a running fade this keeps the latest red, green and
// blue.
void SetAlpha(qv::ui::Image& target, float value) {
    qv::Vec4 c = target.Color();
    target.SetColor({c.r, c.g, c.b, value});
}
void SetAlpha(qv::ui::Text& target, float value) {
    qv::Vec4 c = target.Color();
    target.SetColor({c.r, c.g, c.b, value});
}
void SetAlpha(qv::MeshRenderer& target, float value) {
    qv::Vec4 c = ColorOf(target);
    SetColor(target, {c.r, c.g, c.b, value});
}
void SetAlpha(qv::ui::RawImage& target, float value) { target.SetColor(WithAlpha(target.Color(), value)); }
void SetAlpha(qv::SpriteRenderer& target, float value) { target.SetColor(WithAlpha(target.Color(), value)); }
void SetStartAlpha(qv::LineRenderer& target, float value) { target.SetStartColor(WithAlpha(target.StartColor(), value)); }
void SetEndAlpha(qv::LineRenderer& target, float value) { target.SetEndColor(WithAlpha(target.EndColor(), value)); }
void SetStartAlpha(qv::TrailRenderer& target, float value) { target.SetStartColor(WithAlpha(target.StartColor(), value)); }
void SetEndAlpha(qv::TrailRenderer& target, float value) { target.SetEndColor(WithAlpha(target.EndColor(), value)); }
float GetAlpha(const qv::SpriteRenderer& target) { return target.Color().a; }
float GetAlpha(const qv::ui::Image& target) { return target.Color().a; }
float GetAlpha(const qv::ui::Text& target) { return target.Color().a; }
float GetAlpha(const qv::MeshRenderer& target) { return ColorOf(target).a; }

qv::Routine TweenAlpha(qv::ui::CanvasGroup& target, float startValue, float endValue, float time) {
    return Fade<qv::ui::CanvasGroup>(&target, startValue, endValue, time);
}
qv::Routine TweenAlpha(qv::ui::Image& target, float startValue, float endValue, float time) {
    return Fade<qv::ui::Image>(&target, startValue, endValue, time);
}
qv::Routine TweenAlpha(qv::MeshRenderer& target, float startValue, float endValue, float time) {
    return Fade<qv::MeshRenderer>(&target, startValue, endValue, time);
}
qv::Routine TweenAlpha(qv::ui::RawImage& target, float startValue, float endValue, float time) {
    return Fade<qv::ui::RawImage>(&target, startValue, endValue, time);
}
qv::Routine TweenAlpha(qv::SpriteRenderer& target, float startValue, float endValue, float time) {
    return Fade<qv::SpriteRenderer>(&target, startValue, endValue, time);
}

qv::Task<void> TweenAlphaAsync(qv::ui::CanvasGroup& target, float startValue, float endValue, float time,
                               CancellationToken token) {
    return FadeAsync<qv::ui::CanvasGroup>(&target, startValue, endValue, time, std::move(token));
}
qv::Task<void> TweenAlphaAsync(qv::ui::Image& target, float startValue, float endValue, float time,
                               CancellationToken token) {
    return FadeAsync<qv::ui::Image>(&target, startValue, endValue, time, std::move(token));
}
qv::Task<void> TweenAlphaAsync(qv::MeshRenderer& target, float startValue, float endValue, float time,
                               CancellationToken token) {
    return FadeAsync<qv::MeshRenderer>(&target, startValue, endValue, time, std::move(token));
}
qv::Task<void> TweenAlphaAsync(qv::ui::RawImage& target, float startValue, float endValue, float time,
                               CancellationToken token) {
    return FadeAsync<qv::ui::RawImage>(&target, startValue, endValue, time, std::move(token));
}
qv::Task<void> TweenAlphaAsync(qv::SpriteRenderer& target, float startValue, float endValue, float time,
                               CancellationToken token) {
    return FadeAsync<qv::SpriteRenderer>(&target, startValue, endValue, time, std::move(token));
}

}  // namespace Zelmo::AlphaExtensions
