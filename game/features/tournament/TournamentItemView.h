#pragma once
// One row of the tournament's tables: the place ("#3"), the name, the stars after an authored prefix (the
// star picture), and the prize of the place, gems or a big-reward picture; the mark and the background take
// the player's or the bots' colours.
//
//     row.SetIndex(3);                               // "#3"
//     row.SetRewardText(1250, formatter);            // "1250" beside the gem
//     row.SetBigReward(sprites.Get("icon_trophy"));  // the picture instead, the amount hidden
//
// Names are shown as text, never as markup. Passive; the parts are followed by checked handles.
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/formatters/NumberFormatter.h"

#include <cstdint>
#include <string>

namespace Game {

class TournamentItemView : public qv::Component {
public:
    struct Parts {
        std::string StarsPrefix;
        qv::ui::Text* Index = nullptr;
        qv::ui::Text* Name = nullptr;
        qv::ui::Image* RewardImage = nullptr;
        qv::ui::Text* RewardText = nullptr;
        qv::ui::Text* StarsText = nullptr;
        qv::ui::Image* Mark = nullptr;
        qv::ui::Image* Background = nullptr;
    };
    void SetParts(const Parts& parts);

    void SetIndex(int place);
    void SetName(const std::string& name);
    void SetBigReward(const qv::ui::Sprite& sprite);
    void SetRewardText(int64_t amount, const Zelmo::LongFormatter& formatter);
    void SetStarsText(int stars);
    void SetColor(qv::Vec4 background, qv::Vec4 mark);

    std::string IndexText() const;
    std::string NameText() const;
    std::string RewardText() const;
    std::string StarsText() const;

private:
    std::string _starsPrefix;
    qv::Handle<qv::ui::Text> _index, _name, _rewardText, _starsText;
    qv::Handle<qv::ui::Image> _rewardImage, _mark, _background;
};

}  // namespace Game
