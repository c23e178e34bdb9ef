#pragma once
// The run's collectable counters: an icon and a number each, for eggs, energy, keys and this level's gems,
// and the column that slides them in. Passive: the counter controllers drive them.
//
//     CountersLayoutView& counters = BuildCountersLayoutView(hudRoot);   // eggs, energy, keys, gems
//     counters.Counters()[0]->SetValue(12);
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <vector>

namespace qv {
class GameObject;
}

namespace Game {

class BaseCounterView : public qv::Component {
public:
    void SetParts(qv::ui::Text* text, qv::ui::RectTransform* icon, qv::ui::RectTransform* rect);
    /// Plain decimal digits.
    void SetValue(int value);
    /// Uniform scale of the icon (its pulse).
    void SetIconScale(float scale);
    qv::ui::RectTransform* RectTransform() const { return _rect.Get(); }
    const std::string& Text() const;

private:
    qv::Handle<qv::ui::Text> _text;
    qv::Handle<qv::ui::RectTransform> _icon;
    qv::Handle<qv::ui::RectTransform> _rect;
    int _value = -1;
};

class BallsCounterView : public BaseCounterView {
public:
    void SetImage(qv::ui::Image* image) { _image = image; }
    /// Sets the icon's sprite and resizes the image to the sprite's own size.
    void SetIcon(const qv::ui::Sprite& sprite);

private:
    qv::Handle<qv::ui::Image> _image;
};
class EnergyCounterView : public BaseCounterView {};
class GemsCounterView : public BaseCounterView {};
class KeysCounterView : public BaseCounterView {};

class CountersLayoutView : public qv::Component {
public:
    /// In display order, top first.
    void SetCounters(std::vector<BaseCounterView*> counters) { _counters = std::move(counters); }
    const std::vector<BaseCounterView*>& Counters() const { return _counters; }

private:
    std::vector<BaseCounterView*> _counters;
};

/// Builds the column at the top left, below the safe area's edge: eggs, energy, keys, gems. Inactive.
CountersLayoutView& BuildCountersLayoutView(qv::GameObject& parent);

}  // namespace Game
