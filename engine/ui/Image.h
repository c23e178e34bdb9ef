#pragma once
// An interface picture: a sprite, tinted, simple, 9-sliced or filled, optionally grey.
//
//     auto& bar = go.AddComponent<ui::Image>();
//     bar.SetSprite(sprites.Get("ui/bar_fill"));
//     bar.SetType(ui::Image::Type::Filled);
//     bar.SetFillMethod(ui::FillMethod::Horizontal);
//     bar.SetFillAmount(0.25f);
//     bar.SetGrayscale(1);     // mix(rgb, luma * brightness, grayscale)
//
// With no sprite the image draws its colour plainly.
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/Sprite.h"

namespace qv::ui {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }
    /// Canvas units per sprite pixel for slice borders (1: a 40 px border is 40 units).
    void SetBorderScale(float unitsPerPixel) { _borderScale = unitsPerPixel; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float FillAmount() const { return _fillAmount; }
    /// 0 to 1; values outside are clamped.
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    /// Simple and filled images keep the sprite's aspect, centred in the rectangle.
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    /// 0 (colour) to 1 (grey); see UiDrawList.
    float Grayscale() const { return _grayscale; }
    void SetGrayscale(float amount) { _grayscale = Clamp01(amount); }
    float Brightness() const { return _brightness; }
    void SetBrightness(float brightness) { _brightness = brightness; }
    /// Sizes the element to the sprite's pixels (one canvas unit a pixel).
    void SetNativeSize();

    void Populate(std::vector<UiMesh>& out, float pixelsPerUnit, float restPixelsPerUnit) override;

private:
    Sprite _sprite;
    Type _type = Type::Simple;
    float _borderScale = 1;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1;
    bool _preserveAspect = false;
    float _grayscale = 0;
    float _brightness = 1;
};

}  // namespace qv::ui
