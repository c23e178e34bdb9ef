#pragma once
// The interface's named sort orders, from the bottom. A canvas with a higher order draws over and is hit before
// a lower one; canvases of one order draw in the order their trees come in the scene.
namespace qv::ui {

struct UiLayer {
    static constexpr int HealthBars = 0;
    static constexpr int StartTap = 100;
    static constexpr int HeadsUp = 200;
    /// Popups take Popups + n: one that opens over others later gets a higher n (at most kPopupSlots - 1).
    static constexpr int Popups = 300;
    static constexpr int kPopupSlots = 600;
    /// The order of the popup opened `openIndex`-th among those open (0 lowest); kept within the popups' band.
    static constexpr int Popup(int openIndex) {
        return Popups + (openIndex < 0 ? 0 : openIndex >= kPopupSlots ? kPopupSlots - 1 : openIndex);
    }
    static constexpr int GemsBalance = 1000;
    static constexpr int FlyingGems = 1100;
    static constexpr int TutorialFocus = 1200;
    static constexpr int VideoWait = 1300;
    /// The transition cover takes no hits: Canvas::SetLayer turns hits off for it.
    static constexpr int TransitionCover = 1400;
    static constexpr int Loader = 1500;
    static constexpr int OutsideServices = 1600;
};

}  // namespace qv::ui
