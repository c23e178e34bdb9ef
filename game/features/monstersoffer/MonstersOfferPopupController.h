#pragma once
// "MonstersOffer": a few unlocked monsters the player does not own yet, all for one rewarded video. After the
// video each one is presented in turn by "MonsterUnlock" as a free unlock, and the level is then loaded again
// so that they can join the squad.
//
// Showing marks the offered monsters (saved at once), whatever the player then does: no monster is offered
// twice.
//
// Lifetime: created by the popup manager at start; its video button's controller is its child.
#include "engine/routines/Routine.h"
#include "framework/popups/BasePopupController.h"
#include "framework/popups/IPopupsManager.h"
#include "game/features/monstersoffer/MonstersOfferPopupView.h"
#include "game/foundation/assets/IAssetsLoader.h"
#include "game/foundation/services/MonstersService.h"
#include "game/foundation/settings/MonstersOfferSettings.h"
#include "game/ui/buttons/CtaButtonController.h"

#include <vector>

namespace Game {

class MonstersOfferPopupController : public Zelmo::BasePopupController<> {
public:
    MonstersOfferPopupController(MonstersOfferPopupView& view, MonstersService& monsters, MonstersOfferSettings& settings,
                                 Zelmo::IPopupsManager& popups, IAssetsLoader& loader);

    void OnInitialized() override;
    const std::vector<MonsterType>& OfferedTypes() const { return _types; }

protected:
    void OnPopupShown() override;
    void OnPopupHidden() override;

private:
    static qv::Routine ShowOffer(MonstersOfferPopupController* self);
    static qv::Routine UnlockMonsters(MonstersOfferPopupController* self, std::vector<MonsterType> types);
    void OnCtaSuccess();
    void OnCancelClicked();
    void Hide();

    MonstersOfferPopupView& _view;
    MonstersService& _monsters;
    MonstersOfferSettings& _settings;
    Zelmo::IPopupsManager& _popups;
    IAssetsLoader& _loader;
    CtaButtonController* _ctaButtonController = nullptr;
    bool _isMonstersUnlocked = false;
    std::vector<MonsterType> _types;
    std::vector<SpriteReference*> _sprites;
};

}  // namespace Game
