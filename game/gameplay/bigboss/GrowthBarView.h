#pragma once
// The companion's growth bar on the heads-up display of a boss level: a bar that fills with the upgraders
// collected, with marks where the companion grows to the next size.
//
//     view.SetProgress(0.4f);      // the fill, 0..1
//
// Lifetime: one view of the main scene's canvas, built inactive by its layout (GrowthBarLayout.cpp).
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "game/foundation/components/HidableObject.h"

namespace Game {

class GrowthBarView : public HidableObject {
public:
    void SetProgressBar(qv::ui::Image* bar) { _progressBar = bar; }
    /// The arrow at the bar's start, which hops when the bar rises.
    void SetIcon(qv::GameObject* icon) { _icon = icon; }
    void SetProgress(float progress);
    float Progress() const { return _progress; }
    /// A hop of the arrow: the bar took a step up. Nothing while the bar is hidden.
    void PlayRise();

private:
    static qv::Routine Hop(qv::Handle<qv::GameObject> icon);

    qv::Handle<qv::ui::Image> _progressBar;
    qv::Handle<qv::GameObject> _icon;
    float _progress = 0;
};

/// The boss's caption, shown as the hero reaches the boss's arena.
class BigBossTextView : public HidableObject {};

}  // namespace Game
