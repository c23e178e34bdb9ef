#pragma once
// A horizontal pager over a scroll view: pages the size of this element side by side; a drag moves them
// freely, and on release the list settles on one page, snapping softly into the centre. A swipe carries on to
// the neighbouring page in its direction even before that page passes the centre, so a flick of under half a
// page still turns one page. Page dots follow the current page and go to their page when tapped; pages may
// wrap round endlessly.
//
//     auto& pager = viewport.AddComponent<Zelmo::SnapScrollRect>();   // beside its ScrollRect and RectTransform
//     pager.SetScrollRect(scroll);
//     pager.SetPages(pageRects);
//     pager.SetToggles(dots);
//     pager.OnPanelChanged.AddListener({this, &SkinShopView::OnPage});
//     pager.GoToPanel(itemIndex / kItemsPerPage);   // also before the list's first activation
//
// Lifetime: the layout is set up when the component starts (pages and content are placed then). A target
// page chosen before that survives the set-up: the list starts on its starting page and snaps to the target.
// The scroll view, pages and dots are referred to by handle; missing ones are skipped.
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/components/PageToggle.h"
#include "framework/signals/Signal.h"

#include <optional>
#include <vector>

namespace Zelmo {

class SnapScrollRect : public qv::Component, public qv::ui::PointerHandler {
public:
    enum class Direction { Left = 0, Right = 1 };

    /// The list has arrived at a new page.
    Signal<> OnPanelChanged;
    /// A drag moves the list.
    Signal<> OnPanelSelecting;
    /// A target page was chosen.
    Signal<> OnPanelSelected;
    /// The list is on its way to a new target page (every tick until it arrives).
    Signal<> OnPanelChanging;

    // --- authored settings ---
    void SetScrollRect(qv::ui::ScrollRect& scrollRect) { _scrollRect = &scrollRect; }
    void SetPages(const std::vector<qv::ui::RectTransform*>& pages);
    void SetToggles(const std::vector<PageToggle*>& toggles);
    void SetInfinitelyScroll(bool wrap) { _infinitelyScroll = wrap; }
    void SetStartingPanel(int panel) { _startingPanel = panel; }
    /// Gap between pages as a fraction of the page width (0.1: a tenth of a page).
    void SetPagesSpacing(float fraction) { _pagesSpacing = fraction; }
    /// Share of the remaining way covered per second of snapping; 5 settles in about half a second, above ~60
    /// jumps at once.
    void SetSnappingSpeed(float perSecond) { _snappingSpeed = perSecond; }
    /// Scroll speed (canvas units a second) at or below which a released list chooses its page; -1: at once.
    void SetThresholdSnappingSpeed(float speed) { _thresholdSnappingSpeed = speed; }

    // --- state ---
    int CurrentPanel = 0;
    int TargetPanel = 0;
    int NearestPanel = 0;
    int TotalPages() const { return static_cast<int>(_pages.size()); }
    bool IsSetUp() const { return _isSetUp; }

    /// Chooses page n (clamped to the pages) as the target: the list snaps to it and the dots follow.
    void GoToPanel(int panel);
    void GoToPreviousPanel();
    void GoToNextPanel();
    /// Page i's offset from the viewport's centre, canvas units.
    qv::Vec2 DisplacementFromCenter(int index) const;
    /// The page nearest the centre; the first in page order on a tie.
    int DetermineNearestPanel() const;

    virtual void OnBeginDrag(const qv::ui::PointerEvent&);
    virtual void OnEndDrag(const qv::ui::PointerEvent&);
    virtual void OnDrag(const qv::ui::PointerEvent&);
    void OnPointerDown(const qv::ui::PointerEvent&) override { _isPressing = true; }
    void OnPointerUp(const qv::ui::PointerEvent&, bool) override { _isPressing = false; }

protected:
    void Start() override;
    void Update() override;

private:
    void Setup();
    void SelectTarget();
    void Snap(float dt);
    void WrapPages(bool forced);
    qv::Vec2 CenterGoal(int index) const;
    qv::ui::RectTransform* Page(int i) const { return _pages[static_cast<size_t>(i)].Get(); }

    qv::Handle<qv::ui::ScrollRect> _scrollRect;
    qv::Handle<qv::ui::RectTransform> _rectTransform;
    bool _infinitelyScroll = true;
    int _startingPanel = 0;
    float _pagesSpacing = 0;
    float _snappingSpeed = 5;
    float _thresholdSnappingSpeed = -1;
    std::vector<qv::Handle<qv::ui::RectTransform>> _pages;
    std::vector<qv::Handle<PageToggle>> _toggles;

    qv::Handle<qv::ui::RectTransform> _content, _viewport;
    bool _isDragging = false;
    bool _isSelected = true;
    bool _isPressing = false;
    bool _isSetUp = false;
    std::optional<int> _pendingPanel;  // chosen before the set-up
    float _contentLength = 0;
    qv::Vec2 _size{0};
    Direction _releaseDirection = Direction::Right;
    qv::Vec2 _previousContentAnchoredPosition{0};
    qv::Vec2 _velocity{0};
};

}  // namespace Zelmo
