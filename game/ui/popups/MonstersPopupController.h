#pragma once
// The "Monsters" popup, the collection: one item per monster of the unlock queue, locked, unlocked or
// owned. An unlocked monster (won, then declined) is bought here for a video: the unlock popup opens over
// the collection, free. Opening scrolls to the last unlocked monster.
//
//     popups.ShowPopup("Monsters");   // the heads-up monsters button
//
// The items are built at the first showing and kept; their pictures come one at a time through the
// loadable sprites, and their looks are refreshed at every showing.
//
// Lifetime: one controller under the popup manager for the whole game.
#include "engine/routines/Routine.h"
#include "framework/popups/BasePopupController.h"
#include "framework/popups/IPopupsManager.h"
#include "game/foundation/datatypes/LoadableSpriteViewsList.h"
#include "game/foundation/services/MonstersService.h"
#include "game/foundation/settings/MonstersPopupSettings.h"
#include "game/services/ads/IRewardedVideoService.h"
#include "game/services/localization/LocalizationService.h"
#include "game/ui/popups/MonstersPopupItemView.h"
#include "game/ui/popups/MonstersPopupView.h"

#include <map>
#include <string_view>

namespace Game {

class MonstersPopupController : public Zelmo::BasePopupController<> {
public:
    /// Suffix of an offered item's analytics name ("BatMonster").
    static constexpr std::string_view Monster = "Monster";

    MonstersPopupController(MonstersPopupView& view, MonstersPopupSettings& settings, MonstersService& monstersService,
                            Zelmo::IPopupsManager& popupsManager, IRewardedVideoService& rewardedVideoService,
                            LoadableSpriteViewsList& loadableSpriteViews, LocalizationService& localization);

    /// The item of a monster, or null before the first showing.
    MonstersPopupItemView* Item(MonsterType type) const;

protected:
    void OnPopupShown() override;

private:
    void BuildItems();
    static qv::Routine ShowRoutine(MonstersPopupController* self);
    void OnItemClicked(MonsterType type);
    void OnVideo(MonsterType type, bool success);
    void OnCloseClicked();

    MonstersPopupView& _view;
    MonstersPopupSettings& _settings;
    MonstersService& _monstersService;
    Zelmo::IPopupsManager& _popupsManager;
    IRewardedVideoService& _rewardedVideoService;
    LoadableSpriteViewsList& _loadableSpriteViews;
    LocalizationService& _localization;
    std::map<MonsterType, qv::Handle<MonstersPopupItemView>> _items;
    bool _isInitialized = false;
};

}  // namespace Game
