#pragma once
// The hand hints of every level: a hand that swings sideways while the level waits for its start (the run is
// steered by moving the finger sideways), and a hand that taps at a point whenever the game wants rapid taps.
//
//     TutorialView& hints = BuildTutorialView(headsUp, sprites);   // inactive
//     hints.Show(TutorialType::Tapping);                           // picks the tapping hand
//
// The view animates itself every frame while active, in real time, so slow motion keeps its pace; its
// controller fades it in and out. Lifetime: the parts are checked handles.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/foundation/datatypes/LevelEnums.h"

namespace qv {
class GameObject;
}

namespace Game {

class TutorialView : public qv::Component {
public:
    struct Parts {
        qv::ui::CanvasGroup* CanvasGroup = nullptr;
        qv::GameObject* MovingTutorial = nullptr;
        qv::ui::RectTransform* MovingHandTransform = nullptr;
        /// Radians a second, and reference units either side.
        float MovingSpeed = 0;
        float MovingAmplitude = 0;
        qv::GameObject* TappingTutorial = nullptr;
        qv::ui::RectTransform* TappingHandTransform = nullptr;
        qv::ui::RectTransform* TappingPointTransform = nullptr;
        /// Radians a second; the finger's travel in reference units; the point's shrink at the tap, 0 to 1.
        float TappingSpeed = 0;
        float TappingFingerAmplitude = 0;
        float TappingPointAmplitude = 0;
    };
    void SetParts(const Parts& parts);

    void SetAlpha(float alpha);
    float Alpha() const;
    void Show(TutorialType type);
    TutorialType Type() const { return _type; }

    /// Poses the hands for real time `t` in seconds; Update does this with the clock.
    void Animate(double t);

protected:
    void Update() override;

private:
    qv::Handle<qv::ui::CanvasGroup> _canvasGroup;
    qv::Handle<qv::GameObject> _movingTutorial;
    qv::Handle<qv::ui::RectTransform> _movingHandTransform;
    float _movingSpeed = 0;
    float _movingAmplitude = 0;
    qv::Handle<qv::GameObject> _tappingTutorial;
    qv::Handle<qv::ui::RectTransform> _tappingHandTransform;
    qv::Handle<qv::ui::RectTransform> _tappingPointTransform;
    float _tappingSpeed = 0;
    float _tappingFingerAmplitude = 0;
    float _tappingPointAmplitude = 0;
    TutorialType _type = TutorialType::None;
};

/// Both hints on a canvas of `parent`'s that takes no touches: the swinging hand over the start prompt, the
/// tapping hand beside the power bar. Inactive.
TutorialView& BuildTutorialView(qv::GameObject& parent, qv::ui::SpriteLibrary& sprites);

}  // namespace Game
