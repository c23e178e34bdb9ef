/*
 * Draws a health value as two complementary fills and builds the bar's objects in code. The
 * builder creates the images, hands them to the view through SetParts, and from then on callers
 * only set width, value and alpha. Parts are checked before use, so a missing one is skipped.
 */
#include "game/ui/hud/HealthBarView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/foundation/components/UiKit.h"

namespace Game {

void HealthBarView::SetParts(qv::ui::Image* green, qv::ui::Image* red, qv::ui::RectTransform* rect) {
    _green = green;
    _red = red;
    _rect = rect;
}

// Only the width changes; the height set by the builder or template stays.
void HealthBarView::SetWidth(float value) {
    if (_rect) _rect->SetSizeDelta({value, _rect->SizeDelta().y});
}

// A value of 0.3 fills green to 0.3 and red to 0.7, which meet without a gap. Red keeps its own
// colour.
void HealthBarView::SetValue(float value, qv::Vec4 color) {
    if (_green) {
        _green->SetColor(color);
        _green->SetFillAmount(value);
    }
    if (_red) _red->SetFillAmount(1 - value);
}

void HealthBarView::SetAlpha(float value) {
    for (qv::ui::Image* image : {_green.Get(), _red.Get()}) {
        if (!image) continue;
        qv::Vec4 color = image->Color();
        color.a = value;
        image->SetColor(color);
    }
}

// With no parent the bar becomes a root object of `scene`.
HealthBarView& BuildHealthBarView(qv::Scene& scene, qv::GameObject* parent) {
    using namespace UiKit;
    qv::GameObject& root = parent ? parent->CreateChild("HealthBar") : scene.CreateObject("HealthBar");
    auto& rect = root.AddComponent<qv::ui::RectTransform>();
    rect.SetSizeDelta({100, 26});
    auto fill = [&](const char* name, const char* sprite, int origin) -> qv::ui::Image& {
        auto& image = Stretch(root, name).Owner().AddComponent<qv::ui::Image>();
        image.SetSprite(Sprites().Get(sprite));
        image.SetType(qv::ui::Image::Type::Filled);
        image.SetFillMethod(qv::ui::FillMethod::Horizontal);
        image.SetFillOrigin(origin);
        // The bar is only for show, so its images must not catch touches meant for what lies
        // beneath.
        image.SetRaycastTarget(false);
        return image;
    };
    auto& back = Stretch(root, "Back").Owner().AddComponent<qv::ui::Image>();
    back.SetSprite(Sprites().Get("health_back"));
    back.SetType(qv::ui::Image::Type::Sliced);
    back.SetRaycastTarget(false);
    // Green from the left, red from the right: together they always fill the bar.
    auto& green = fill("Green", "health_fill_green", 0);
    auto& red = fill("Red", "health_fill_red", 1);
    green.SetFillAmount(1);
    red.SetFillAmount(0);
    auto& view = root.AddComponent<HealthBarView>();
    view.SetParts(&green, &red, &rect);
    return view;
}

}  // namespace Game
