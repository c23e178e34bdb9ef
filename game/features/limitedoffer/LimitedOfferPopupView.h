#pragma once
// The "LimitedOffer" popup: the store price on the purchase button, the gems, the monster and the hats of
// the bundle, and the time left.
//
//     view.SetPrice("2.99 USD");                // an empty text keeps the authored label
//     view.SetGemsRewards(1500, &formatter);
//     view.SetTimer(secondsLeft);               // "59m:59s", "01h:00m:00s"
//
// Lifetime: parts are followed by checked handles; the signals are the view's own.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/components/CountDownTimer.h"
#include "framework/formatters/NumberFormatter.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/TextButton.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

class LimitedOfferPopupView : public HidableObject {
public:
    struct Parts {
        qv::ui::Text* GemsAmount = nullptr;
        Zelmo::CountDownTimer* CountDownTimer = nullptr;
        TextButton* CtaButton = nullptr;
        TextButton* CloseButton = nullptr;
        qv::ui::Image* MonsterImage = nullptr;
        std::vector<qv::ui::Image*> HatsImages;
    };
    void SetParts(const Parts& parts);

    Zelmo::Signal<> CtaPressed;
    Zelmo::Signal<> ClosePressed;

    /// Where the bought gems fly from: the purchase button.
    qv::Vec3 GemsAnchor() const;
    void SetPrice(const std::string& text);
    void SetTimer(int64_t seconds);
    void SetGemsRewards(int64_t amount, const Zelmo::LongFormatter& formatter);
    void SetMonsterSprite(std::shared_ptr<const qv::Image> sprite);
    /// Into the hat image at `index`, clamped to the images.
    void SetHatSprite(std::shared_ptr<const qv::Image> sprite, int index);

    std::string PriceText() const;
    std::string GemsText() const;

private:
    void OnCta() { CtaPressed.Invoke(); }
    void OnClose() { ClosePressed.Invoke(); }

    qv::Handle<qv::ui::Text> _gemsAmount;
    qv::Handle<Zelmo::CountDownTimer> _countDownTimer;
    qv::Handle<TextButton> _ctaButton;
    qv::Handle<TextButton> _closeButton;
    qv::Handle<qv::ui::Image> _monsterImage;
    std::vector<qv::Handle<qv::ui::Image>> _hatsImages;
};

}  // namespace Game
