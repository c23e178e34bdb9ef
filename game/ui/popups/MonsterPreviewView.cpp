/*
 * Shows one picture twice, as a gauge and as its silhouette, with a percentage beside them. The
 * parts are held through handles that are checked at each use, so a part that was not given or is
 * gone is skipped while the rest still updates.
 */
#include "game/ui/popups/MonsterPreviewView.h"

#include "engine/scene/GameObject.h"
#include "framework/formatters/CompositeFormat.h"

#include <algorithm>
#include <cmath>

namespace Game {

void MonsterPreviewView::SetParts(const Parts& parts) {
    _percentText = parts.PercentText;
    _image = parts.Image;
    _silhouette = parts.Silhouette;
}

void MonsterPreviewView::SetSprite(std::shared_ptr<const qv::Image> sprite) {
    for (qv::ui::Image* image : {_image.Get(), _silhouette.Get()}) {
        if (!image) continue;
        image->SetSprite(qv::ui::Sprite(sprite));
        // Without a sprite the image's object is switched off, so no blank rectangle is drawn.
        image->Owner().SetActive(sprite != nullptr);
    }
}

bool MonsterPreviewView::HasSprite() const {
    const qv::ui::Image* image = _image.Get();
    return image && image->GetSprite().image;
}

void MonsterPreviewView::SetProgress(float value, bool forced) {
    // For example 0.125 becomes 12.5 and rounds to 12, while 0.375 becomes 37.5 and rounds to 38.
    const float percent = std::clamp(value, 0.0f, 1.0f) * 100;
    const auto rounded = static_cast<int32_t>(std::nearbyint(percent));  // the default mode rounds halves to even
    if (rounded != _lastProgress || forced) {
        if (qv::ui::Text* text = _percentText.Get())
            text->SetText(Zelmo::CompositeFormat::Format(std::string(Format), {rounded}));
        _lastProgress = rounded;
    }
    // Keeps the raw value: given 1.2, the text says 100% but Fill() returns 1.2.
    if (!_material) _material = FillMaterial{value};
    _material->Fill = value;
    if (qv::ui::Image* image = _image.Get()) image->SetFillAmount(value);
}

}  // namespace Game
