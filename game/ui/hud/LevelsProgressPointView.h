#pragma once
// One point of the level-progress bar: a level's badge, its number (regular levels) or a boss label, in
// colour once reached and grey ahead.
//
//     point.SetSprite(sprites.Get("point_regular"));   // native size; the outer rect follows the inner one
//     point.SetPassedState(false);                      // grey and a little brighter
//     point.SetNumber(7);                               // "7"; 0 or less hides the number
//
// Passive: the levels progress controller fills it. Lifetime: the parts are checked handles.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <string>

namespace Game {

class LevelsProgressPointView : public qv::Component {
public:
    /// Brightness of a point not yet reached, drawn grey.
    static constexpr float FutureBrightness = 1.4f;

    struct Parts {
        qv::ui::RectTransform* OuterTransform = nullptr;
        qv::ui::RectTransform* InnerTransform = nullptr;
        qv::ui::Text* NumberText = nullptr;
        qv::ui::Text* BossText = nullptr;
        qv::ui::Image* Image = nullptr;
    };
    void SetParts(const Parts& parts);

    qv::ui::RectTransform* InnerTransform() const { return _innerTransform.Get(); }

    /// The sprite at its native size; the outer rect takes the inner one's size and the pulse's scale resets.
    void SetSprite(const qv::ui::Sprite& sprite);
    void SetPassedState(bool isPassed);
    void SetBossTextEnabled(bool enabled);
    /// 0 or less hides the number; otherwise plain decimal digits.
    void SetNumber(int number);

    bool IsPassed() const { return _isPassed; }
    bool IsBossTextEnabled() const;
    /// The number shown, or an empty text when hidden.
    std::string NumberText() const;
    const qv::ui::Sprite* CurrentSprite() const;

private:
    qv::Handle<qv::ui::RectTransform> _outerTransform;
    qv::Handle<qv::ui::RectTransform> _innerTransform;
    qv::Handle<qv::ui::Text> _numberText;
    qv::Handle<qv::ui::Text> _bossText;
    qv::Handle<qv::ui::Image> _image;
    bool _isPassed = true;
};

}  // namespace Game
