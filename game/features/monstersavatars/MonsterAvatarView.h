#pragma once
// One portrait of the heads-up row of squad avatars on gym levels: the monster's picture in a round frame
// with a small health bar under it, and a pop played when the monster's health rises.
//
//     view.SetAvatarSprite(sprite);
//     view.SetHealthValue(0.5f, color);       // the bar half full, in that colour
//     view.SetGrayscaleValue(1);              // the portrait grey (the monster is down)
//     StartRoutine(view.FeedbackRoutine([] { ... }));
//     view.PlayShowAnimation();               // a HidableObject
//
// Passive: one MonsterAvatarController drives each shown view.
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/animation/Tween.h"
#include "game/foundation/components/HidableObject.h"

#include <functional>

namespace Game {

class MonsterAvatarView : public HidableObject {
public:
    void SetParts(qv::ui::Image* image, qv::ui::Image* healthBar, Zelmo::Tween* shakeTween);

    void SetAvatarSprite(const qv::ui::Sprite& sprite);
    void ReleaseSprite();
    bool HasSprite() const;
    /// The bar's colour, then its fill (0..1).
    void SetHealthValue(float health, qv::Vec4 color);
    /// 0 shows the portrait in colour, 1 grey.
    void SetGrayscaleValue(float value);
    float HealthValue() const;
    float GrayscaleValue() const;
    /// Plays the pop once, then calls `done`.
    qv::Routine FeedbackRoutine(std::function<void()> done);

private:
    static qv::Routine Feedback(qv::Handle<Zelmo::Tween> tween, std::function<void()> done);

    qv::Handle<qv::ui::Image> _image;
    qv::Handle<qv::ui::Image> _healthBar;
    qv::Handle<Zelmo::Tween> _shakeTween;
};

}  // namespace Game
