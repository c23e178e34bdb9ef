#pragma once
// What an opened chest shows: the prize's picture and, for gems, the amount, growing in after a short delay.
// A prize without a picture of its own shows the view's authored picture, also after a prize with one.
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "game/features/chestroom/ChestRoomPrizeData.h"

namespace Game {

class ChestRoomPrizeView : public qv::Component {
public:
    void SetParts(qv::ui::Image* image, qv::ui::Text* amountText, qv::ui::SpriteLibrary* sprites, float showPrizeDelay,
                  float showPrizeTime);

    void Show(const ChestRoomPrizeData& prize);
    void Hide();
    std::string AmountText() const;
    /// The sprite shown: the prize's name, or empty for the authored one.
    const std::string& ShownSprite() const { return _shownSprite; }

private:
    static qv::Routine Grow(qv::Handle<qv::GameObject> target, float delay, float seconds);

    qv::Handle<qv::ui::Image> _image;
    qv::Handle<qv::ui::Text> _amountText;
    qv::ui::SpriteLibrary* _sprites = nullptr;
    qv::ui::Sprite _authoredSprite;
    std::string _shownSprite;
    float _showPrizeDelay = 0.1f;
    float _showPrizeTime = 0.3f;
};

}  // namespace Game
