#include "game/gameplay/bigboss/GrowthBarView.h"

#include "engine/scene/GameObject.h"
#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"

#include <cmath>

namespace Game {

void GrowthBarView::SetProgress(float progress) {
    _progress = progress;
    if (qv::ui::Image* bar = _progressBar.Get()) bar->SetFillAmount(progress);
}

void GrowthBarView::PlayRise() {
    qv::GameObject* icon = _icon.Get();
    if (!icon || !icon->ActiveInHierarchy()) return;
    // On the arrow's own object: the view's object runs its show and hide.
    icon->StopAllRoutines();
    icon->StartRoutine(Hop(_icon));
}

qv::Routine GrowthBarView::Hop(qv::Handle<qv::GameObject> icon) {
    co_await Zelmo::Tweener::Tween(0.3f, [icon](float ratio) {
        // Up and back in one swing, a little past its size at the top.
        if (icon) icon->SetLocalScale(qv::Vec3(1 + 0.3f * std::sin(ratio * qv::kPi)));
    });
    if (icon) icon->SetLocalScale(qv::Vec3(1));
}

}  // namespace Game
