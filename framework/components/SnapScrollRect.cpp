/*
 * Lays pages out in a row inside a scroll view's content and moves that content until the target
 * page sits in the viewport's centre. Start resolves the references, runs Setup once and
 * subscribes to drags and dots. After that Update drives everything through two flags: a drag
 * clears _isSelected, release lets SelectTarget pick a page once the scroll is slow enough, and
 * GoToPanel sets the flag again so that Snap eases the content over. With wrapping on, pages are
 * also shifted by whole periods to stay around the centre.
 */
#include "framework/components/SnapScrollRect.h"

#include "engine/math/Math.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace Zelmo {

void SnapScrollRect::SetPages(const std::vector<qv::ui::RectTransform*>& pages) {
    _pages.clear();
    for (auto* p : pages) _pages.emplace_back(p);
}

void SnapScrollRect::SetToggles(const std::vector<PageToggle*>& toggles) {
    _toggles.clear();
    for (auto* t : toggles) _toggles.emplace_back(t);
}

void SnapScrollRect::Start() {
    // Wired here rather than at creation: a layout builder sets the references after adding the component.
    _rectTransform = Owner().GetComponent<qv::ui::RectTransform>();
    if (_scrollRect) {
        _content = _scrollRect->Content();
        _viewport = _scrollRect->Owner().GetComponent<qv::ui::RectTransform>();
        // The scroll view takes the drag; it reports it after updating its own speed.
        _scrollRect->onBeginDrag.Subscribe(*this, [this](const qv::ui::PointerEvent& e) { OnBeginDrag(e); });
        _scrollRect->onDrag.Subscribe(*this, [this](const qv::ui::PointerEvent& e) { OnDrag(e); });
        _scrollRect->onEndDrag.Subscribe(*this, [this](const qv::ui::PointerEvent& e) { OnEndDrag(e); });
    }
    // Must come before the dots are subscribed: Setup switches the starting dot on, and that
    // change would otherwise call GoToPanel.
    Setup();
    if (!_isSetUp) return;
    // Each dot, switched on later, goes to its page.
    for (size_t i = 0; i < _toggles.size(); ++i)
        if (auto* toggle = _toggles[i].Get())
            toggle->onValueChanged.Subscribe(*this, [this, i](bool on) {
                if (on) GoToPanel(static_cast<int>(i));
            });
    // A page chosen before the set-up is still the target.
    if (_pendingPanel) {
        int pending = *_pendingPanel;
        _pendingPanel.reset();
        // The starting page needs no call because Setup has already centred it.
        if (pending != _startingPanel) GoToPanel(pending);
    }
}

void SnapScrollRect::Setup() {
    // Leaves _isSetUp false, so Update stays idle and Start does not subscribe the dots.
    if (_pages.empty() || !_scrollRect || !_content || !_viewport || !_rectTransform) return;
    _scrollRect->SetDirections(true, false);
    _size = _rectTransform->Size();
    float width = _size.x, height = _size.y;
    int count = TotalPages();
    for (int i = 0; i < count; ++i) {
        auto* page = Page(i);
        if (!page) continue;
        page->SetAnchors({0, 0.5f}, {0, 0.5f});
        page->SetPivot({0.5f, 0.5f});
        // Page centres measured from the content's left edge: with width 400 and spacing 0.1, page
        // 2 sits at 1.1 * 2 * 400 + 200 = 1080.
        page->SetAnchoredPosition({(1 + _pagesSpacing) * static_cast<float>(i) * width + width / 2, 0});
        page->SetSizeDelta(_size);
    }
    _content->SetAnchors({0, 0.5f}, {0, 0.5f});
    _content->SetPivot({0, 0.5f});
    // The gap after the last page is taken off: three pages of 400 with spacing 0.1 give 1320 - 40
    // = 1280.
    float contentWidth = width * (1 + _pagesSpacing) * static_cast<float>(count) - width * _pagesSpacing;
    _content->SetSizeDelta({contentWidth, height});
    if (_infinitelyScroll) {
        _scrollRect->SetMovement(qv::ui::ScrollRect::Movement::Unrestricted);
        // One period of the row: the content plus the gap that closes it into a ring, so wrapped pages keep
        // their spacing.
        _contentLength = contentWidth + width * _pagesSpacing;
        // Forced because _velocity is still zero here. It has to precede CenterGoal below, which
        // reads page positions that the wrap may change.
        WrapPages(true);
    }
    _startingPanel = std::clamp(_startingPanel, 0, count - 1);
    _content->SetAnchoredPosition(CenterGoal(_startingPanel));
    _previousContentAnchoredPosition = _content->AnchoredPosition();
    TargetPanel = NearestPanel = CurrentPanel = _startingPanel;
    for (size_t i = 0; i < _toggles.size(); ++i) {
        auto* toggle = _toggles[i].Get();
        if (!toggle) continue;
        bool on = static_cast<int>(i) == _startingPanel;
        toggle->SetIsOn(on);
        toggle->SetInteractable(!on);
    }
    _isSetUp = true;
}

void SnapScrollRect::Update() {
    if (_pages.empty() || !_isSetUp || !_content || !_scrollRect) return;
    float dt = qv::Time::Delta();
    if (_isSelected) {
        // A held pointer pauses the snap without dropping the target.
        if (!_isDragging && !_isPressing) Snap(dt);
    } else if (!_isDragging) {
        float speed = glm::length(_scrollRect->Velocity());
        if (_thresholdSnappingSpeed == -1 || speed <= _thresholdSnappingSpeed) SelectTarget();
    }
    // Uses the velocity measured on the previous tick, since this tick's is computed below.
    WrapPages(false);
    _scrollRect->SetDirections(true, false);
    qv::Vec2 position = _content->AnchoredPosition();
    // A frozen clock measures no speed (0 / 0 would poison the wrap test with NaN).
    if (dt > 0) _velocity = (position - _previousContentAnchoredPosition) / dt;
    _previousContentAnchoredPosition = position;
}

void SnapScrollRect::SelectTarget() {
    NearestPanel = DetermineNearestPanel();
    float x = DisplacementFromCenter(NearestPanel).x;
    // A positive x means the nearest page lies right of the centre, so content released rightwards
    // is carrying it away and the previous page is the one arriving. With page 1 at +80, a
    // rightward release picks page 0; at -80 it is still approaching and stays the choice.
    // Leftward release mirrors this.
    if (_releaseDirection == Direction::Right && x > 0) GoToPreviousPanel();
    else if (_releaseDirection == Direction::Left && x < 0) GoToNextPanel();
    else GoToPanel(NearestPanel);
}

void SnapScrollRect::GoToPanel(int panel) {
    // A page past either end would leave the list with nothing to snap to.
    if (!_pages.empty()) panel = std::clamp(panel, 0, TotalPages() - 1);
    TargetPanel = panel;
    _isSelected = true;
    if (!_isSetUp) _pendingPanel = panel;
    OnPanelSelected.Invoke();
    for (size_t i = 0; i < _toggles.size(); ++i) {
        auto* toggle = _toggles[i].Get();
        if (!toggle) continue;
        bool on = static_cast<int>(i) == panel;
        toggle->SetInteractable(!on);
        // Switching a dot on re-enters GoToPanel through the subscription made in Start. The
        // nested call ends there, because SetIsOn returns when the value is unchanged.
        toggle->SetIsOn(on);
    }
    // The scroll view's own glide would compete with Snap for the content's position; OnBeginDrag
    // turns inertia back on.
    if (_scrollRect) _scrollRect->SetInertia(false);
}

void SnapScrollRect::GoToPreviousPanel() {
    if (_pages.empty()) return;
    int last = TotalPages() - 1;
    int nearest = NearestPanel;
    GoToPanel(nearest > 0 ? nearest - 1 : (_infinitelyScroll ? last : 0));
}

void SnapScrollRect::GoToNextPanel() {
    if (_pages.empty()) return;
    int last = TotalPages() - 1;
    int nearest = NearestPanel;
    GoToPanel(nearest < last ? nearest + 1 : (_infinitelyScroll ? 0 : last));
}

qv::Vec2 SnapScrollRect::DisplacementFromCenter(int index) const {
    if (index < 0 || index >= TotalPages()) return qv::Vec2(0);
    auto* page = Page(index);
    if (!page || !_content || !_viewport) return qv::Vec2(0);
    qv::Vec2 viewport = _viewport->Size();
    qv::Vec2 anchor = _content->AnchorMin();
    // Zero when centred: in a viewport 400 wide with a left anchor, a page at 600 and content at
    // -400 give 600 - 400 - 200 = 0.
    return page->AnchoredPosition() + _content->AnchoredPosition() -
           qv::Vec2(viewport.x * (0.5f - anchor.x), viewport.y * (0.5f - anchor.y));
}

int SnapScrollRect::DetermineNearestPanel() const {
    int nearest = 0;
    float best = INFINITY;
    for (int i = 0; i < TotalPages(); ++i) {
        float d = glm::length(DisplacementFromCenter(i));
        if (d < best) best = d, nearest = i;
    }
    return nearest;
}

qv::Vec2 SnapScrollRect::CenterGoal(int index) const {
    auto* page = Page(index);
    if (!page || !_viewport) return qv::Vec2(0);
    // Solves DisplacementFromCenter = 0 for the content's position, given the left-middle anchor
    // set in Setup.
    return {_viewport->Size().x / 2 - page->AnchoredPosition().x, -page->AnchoredPosition().y};
}

void SnapScrollRect::Snap(float dt) {
    if (TargetPanel < 0 || TargetPanel >= TotalPages()) return;
    // Clamped to 1 so a long tick lands on the goal instead of overshooting; a tick of 0.02 s at
    // speed 5 covers a tenth of the remaining way.
    float k = qv::Clamp01(dt * _snappingSpeed);
    qv::Vec2 from = _content->AnchoredPosition();
    _content->SetAnchoredPosition(from + (CenterGoal(TargetPanel) - from) * k);
    if (CurrentPanel == TargetPanel) return;
    // Arrival counts from a tenth of the viewport's width, 40 units for 400, because easing only
    // approaches the goal. The content goes on easing afterwards.
    if (glm::length(DisplacementFromCenter(TargetPanel)) < _viewport->Size().x / 10) {
        CurrentPanel = TargetPanel;
        OnPanelChanged.Invoke();
    } else {
        OnPanelChanging.Invoke();
    }
}

void SnapScrollRect::WrapPages(bool forced) {
    if (!_infinitelyScroll) return;
    if (!forced && _velocity == qv::Vec2(0)) return;
    float half = _content->Size().x / 2;
    for (int i = 0; i < TotalPages(); ++i) {
        auto* page = Page(i);
        if (!page) continue;
        float d = DisplacementFromCenter(i).x;
        qv::Vec2 p = page->AnchoredPosition();
        // Three pages of 400 without gaps have half = 600 and a period of 1200, so a page 800
        // right of the centre moves to 400 left of it.
        if (d > half) page->SetAnchoredPosition({p.x - _contentLength, p.y});
        else if (d < -half) page->SetAnchoredPosition({p.x + _contentLength, p.y});
    }
}

void SnapScrollRect::OnBeginDrag(const qv::ui::PointerEvent&) {
    if (_scrollRect) _scrollRect->SetInertia(true);
    _isDragging = true;
    _isSelected = false;
}

void SnapScrollRect::OnEndDrag(const qv::ui::PointerEvent&) {
    _isDragging = false;
    float vx = _scrollRect ? _scrollRect->Velocity().x : 0;
    // Recorded at release because SelectTarget may run later, once the scroll has slowed to the
    // threshold.
    _releaseDirection = vx > 0 ? Direction::Right : Direction::Left;
}

void SnapScrollRect::OnDrag(const qv::ui::PointerEvent&) {
    if (_isDragging) OnPanelSelecting.Invoke();
}

}  // namespace Zelmo
