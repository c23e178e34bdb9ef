#pragma once
// The preloader's full-screen cover: the game's name, a progress bar and the canvas group that fades it.
// Built by BuildPreloaderView; the preloader drives it.
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace qv {
class Scene;
}

namespace Game {

class PreloaderView : public qv::Component {
public:
    void SetParts(qv::ui::CanvasGroup* group, qv::ui::RectTransform* fill, float fullWidth, float minWidth);

    /// 0 to 1: the bar's fill. Below the width of the fill's rounded ends the fill hides, so it never shows
    /// squashed caps.
    void SetProgress(float value);
    float Progress() const { return _progress; }
    /// Lowers the group's alpha to 0 over `seconds` of unscaled time.
    qv::Routine FadeOut(float seconds);
    float Alpha() const;

private:
    qv::Handle<qv::ui::CanvasGroup> _group;
    qv::Handle<qv::ui::RectTransform> _fill;
    float _fullWidth = 0;
    float _minWidth = 0;
    float _progress = 0;
};

/// Builds the cover at the loader layer of `scene` and returns its view.
PreloaderView& BuildPreloaderView(qv::Scene& scene);

}  // namespace Game
