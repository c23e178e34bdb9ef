/*
 * Runs the offer from showing to reward. OnPopupShown starts ShowOffer, which picks the monsters,
 * loads their portraits and only then plays the show animation. The video and cancel buttons both
 * end in Hide, and _isMonstersUnlocked carries the difference to OnPopupHidden, which frees the
 * portraits and, after a paid video, starts UnlockMonsters.
 */
#include "game/features/monstersoffer/MonstersOfferPopupController.h"

#include "game/foundation/datatypes/MonsterTeamData.h"
#include "game/foundation/datatypes/PopupType.h"
#include "game/foundation/events/LevelEvents.h"

namespace Game {

MonstersOfferPopupController::MonstersOfferPopupController(MonstersOfferPopupView& view, MonstersService& monsters,
                                                           MonstersOfferSettings& settings, Zelmo::IPopupsManager& popups,
                                                           IAssetsLoader& loader)
    : BasePopupController(view), _view(view), _monsters(monsters), _settings(settings), _popups(popups), _loader(loader) {
    _view.CancelClicked.AddListener({this, &MonstersOfferPopupController::OnCancelClicked});
}

void MonstersOfferPopupController::OnInitialized() {
    // The video button has its own controller, which reports a finished video through Success;
    // this class only listens for the result.
    _ctaButtonController = &CreateController<CtaButtonController>(
        Zelmo::Arguments{static_cast<ICtaButton&>(_view.CtaButton()), RewardedVideoTrigger::MonstersOffer});
    _ctaButtonController->Success.AddListener({this, &MonstersOfferPopupController::OnCtaSuccess});
}

void MonstersOfferPopupController::OnPopupShown() { StartRoutine(ShowOffer(this)); }

qv::Routine MonstersOfferPopupController::ShowOffer(MonstersOfferPopupController* self) {
    // Cleared at the start so that a reward from an earlier showing cannot carry over.
    self->_isMonstersUnlocked = false;
    self->_types = self->_monsters.GetMonstersForOffer(self->_settings.MonstersInOffer);
    self->_sprites = self->_monsters.GetLargeLoadableSprites(self->_types);
    std::vector<ILoadableAsset*> assets(self->_sprites.begin(), self->_sprites.end());
    // The view stays out of sight until the portraits are loaded, so it does not open with empty
    // plates.
    co_await self->_loader.Load(std::move(assets));
    // Sprite i goes to plate i; the view ignores an index beyond its plates.
    for (size_t i = 0; i < self->_sprites.size(); ++i)
        self->_view.SetMonsterSprite(self->_sprites[i]->GetInstance(), static_cast<int>(i));
    self->_view.PlayShowAnimation();
}

void MonstersOfferPopupController::OnCtaSuccess() {
    // A video that pays out after the popup closed (cancelled meanwhile) gives nothing: the offer is over.
    if (!IsPopupShown()) return;
    // Only noted here. The unlocks wait for OnPopupHidden, so that the offer is gone before the
    // first of them is shown.
    _isMonstersUnlocked = true;
    Hide();
}

void MonstersOfferPopupController::OnCancelClicked() {
    // A second tap while the popup is already closing does nothing.
    if (IsPopupShown()) Hide();
}

void MonstersOfferPopupController::Hide() { HidePopup(_view.HideRoutine()); }

void MonstersOfferPopupController::OnPopupHidden() {
    for (SpriteReference* sprite : _sprites) sprite->Release();
    _sprites.clear();
    // The routine gets its own copy of the types, so a later offer that refills _types does not
    // change the unlocks in progress.
    if (_isMonstersUnlocked) StartRoutine(UnlockMonsters(this, _types));
    _isMonstersUnlocked = false;
}

qv::Routine MonstersOfferPopupController::UnlockMonsters(MonstersOfferPopupController* self, std::vector<MonsterType> types) {
    for (MonsterType type : types) {
        self->_popups.ShowPopup(std::string(PopupType::MonsterUnlock), MonsterUnlockData{type, true});
        Zelmo::IPopupsManager* popups = &self->_popups;
        // Waits for the manager to have no popups left, so each unlock is closed before the next
        // one opens, and the level load below comes after the last. The lambda captures just the
        // manager's pointer.
        co_await qv::Until([popups] { return popups->IsEmpty(); });
    }
    self->DispatchEvent(LevelEvents::Load);
}

}  // namespace Game
