#pragma once
// The "MonstersOffer" popup: the offered monsters' large portraits, one video for them all, and a way out.
//
//     view.SetMonsterSprite(image, 0);    // the first portrait
//
// Lifetime: parts are followed by checked handles; the signal is the view's own.
#include "engine/ui/Image.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"
#include "game/foundation/components/TextButton.h"

#include <memory>
#include <vector>

namespace Game {

class MonstersOfferPopupView : public HidableObject {
public:
    void SetParts(Game::CtaButton* ctaButton, SimpleButton* cancelButton, const std::vector<qv::ui::Image*>& images);

    /// Throws std::logic_error when the view was built without one.
    Game::CtaButton& CtaButton() const;
    int ImageCount() const { return static_cast<int>(_monstersImages.size()); }
    /// Puts `image` into slot `index`; an index outside the slots does nothing.
    void SetMonsterSprite(std::shared_ptr<const qv::Image> image, int index);
    /// The picture in slot `index`, or null.
    std::shared_ptr<const qv::Image> MonsterSprite(int index) const;

    Zelmo::Signal<> CancelClicked;

private:
    void OnCancel() { CancelClicked.Invoke(); }

    qv::Handle<Game::CtaButton> _ctaButton;
    qv::Handle<SimpleButton> _cancelButton;
    std::vector<qv::Handle<qv::ui::Image>> _monstersImages;
};

}  // namespace Game
