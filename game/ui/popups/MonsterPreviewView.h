#pragma once
// The panel on the win popup that shows the next monster to be won: its picture fills from the bottom like a
// gauge, over a dark silhouette of itself, and a percentage counts up.
//
//     MonsterPreviewView& view = BuildMonsterPreviewView(winContent, sprites);   // MonsterPreviewLayout.h
//     view.SetSprite(portrait.GetInstance());
//     view.SetProgress(0.4f, true);     // "40%", filled to 0.4
//
// Passive: the preview controller decides every value.
// Lifetime: the parts are followed by checked handles.
#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Game {

class MonsterPreviewView : public qv::Component {
public:
    static constexpr std::string_view Format = "{0}%";

    struct Parts {
        qv::ui::Text* PercentText = nullptr;
        /// The coloured picture, filled from the bottom.
        qv::ui::Image* Image = nullptr;
        /// The same picture, dark: what is still to be won.
        qv::ui::Image* Silhouette = nullptr;
    };
    void SetParts(const Parts& parts);

    /// The picture, or none.
    void SetSprite(std::shared_ptr<const qv::Image> sprite);
    /// The percentage is the value clamped to 0..1, in hundredths, halves to even; the text is written when
    /// it changed or when forced. The fill takes the value as it is.
    void SetProgress(float value, bool forced);

    /// The fill last given, unclamped; 0 before the first.
    float Fill() const { return _material ? _material->Fill : 0.0f; }
    int32_t LastProgress() const { return _lastProgress; }
    bool HasSprite() const;

private:
    qv::Handle<qv::ui::Text> _percentText;
    qv::Handle<qv::ui::Image> _image;
    qv::Handle<qv::ui::Image> _silhouette;
    /// The picture's own fill, made on first use: the image draws it clamped to 0..1.
    struct FillMaterial {
        float Fill;
    };
    std::optional<FillMaterial> _material;
    int32_t _lastProgress = 0;
};

}  // namespace Game
