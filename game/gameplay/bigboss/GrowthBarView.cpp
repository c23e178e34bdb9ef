#include "game/gameplay/bigboss/GrowthBarView.h"

namespace Game {

void GrowthBarView::SetProgress(float progress) {
    _progress = progress;
    if (qv::ui::Image* bar = _progressBar.Get()) bar->SetFillAmount(progress);
}

}  // namespace Game
