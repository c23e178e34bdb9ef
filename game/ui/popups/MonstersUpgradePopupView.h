#pragma once
// The "MonstersUpgrade" popup's view: "evolve" grows the squad for a video (free once on the first level),
// "fight" starts the battle. A disabled evolve turns grey and brighter.
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "framework/signals/Signal.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/ICtaButton.h"
#include "game/foundation/components/SimpleButton.h"

namespace Game {

class MonstersUpgradePopupView : public HidableObject {
public:
    /// Brightness of the evolve button's picture when fully grey.
    static constexpr float ButtonBrightness = 1.35f;

    struct Parts {
        SimpleButton* ButtonFight = nullptr;
        SimpleCtaButton* EvolveButton = nullptr;
        qv::ui::Image* EvolveButtonImage = nullptr;
        qv::GameObject* VideoIcon = nullptr;
    };
    void SetParts(const Parts& parts);

    Zelmo::Signal<> FightClicked;

    /// Throws std::logic_error before SetParts gave one.
    SimpleCtaButton& EvolveButton() const;
    /// Free: the evolve needs no video and shows no video icon.
    void SetFreeMode(bool free);
    /// Interactable and in colour, or not and grey.
    void SetEvolveEnabled(bool enabled);
    bool IsEvolveEnabled() const;
    static void SetMaterialGrayscale(qv::ui::Image& image, bool enabled);

private:
    void OnFightClicked() { FightClicked.Invoke(); }

    qv::Handle<SimpleButton> _buttonFight;
    qv::Handle<SimpleCtaButton> _evolveButton;
    qv::Handle<qv::ui::Image> _evolveButtonImage;
    qv::Handle<qv::GameObject> _videoIcon;
};

}  // namespace Game
