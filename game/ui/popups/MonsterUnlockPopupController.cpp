#include "game/ui/popups/MonsterUnlockPopupController.h"

#include "engine/scene/GameObject.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/MonsterEvents.h"

namespace Game {

MonsterUnlockPopupController::MonsterUnlockPopupController(MonsterUnlockPopupView& view,
                                                           MonsterUnlockPopupSettings& settings,
                                                           MonstersService& monstersService,
                                                           PlayerStateData& playerState, IAssetsLoader& assetsLoader)
    : BasePopupController(view),
      _view(view),
      _settings(settings),
      _monstersService(monstersService),
      _playerState(playerState),
      _assetsLoader(assetsLoader) {
    _view.CancelClicked.AddListener({this, &MonsterUnlockPopupController::OnCancelClicked});
}

void MonsterUnlockPopupController::OnInitialized() {
    _ctaButtonController = &CreateController<CtaButtonController>(
        Zelmo::Arguments{static_cast<ICtaButton&>(_view.CtaButton()), RewardedVideoTrigger::MonsterUnlock});
    _ctaButtonController->Success.AddListener({this, &MonsterUnlockPopupController::OnTake});
}

void MonsterUnlockPopupController::OnPopupShown(MonsterUnlockData data) {
    _monsterType = data.Type;
    _view.SetAdsEnabled(!data.IsFree);
    StartRoutine(ShowRoutine(this, data.Type));
}

qv::Routine MonsterUnlockPopupController::ShowRoutine(MonsterUnlockPopupController* self, MonsterType type) {
    self->_view.SetPictures(nullptr, nullptr, nullptr);
    // Small on the left, large in the middle, medium on the right: the monster grows towards the centre.
    SpriteReference& left = self->_monstersService.GetSmallLoadableSprite(type);
    SpriteReference& center = self->_monstersService.GetLargeLoadableSprite(type);
    SpriteReference& right = self->_monstersService.GetMediumLoadableSprite(type);
    co_await self->_assetsLoader.Load(std::vector<ILoadableAsset*>{&left, &center, &right});
    self->_view.SetPictures(left.GetInstance(), center.GetInstance(), right.GetInstance());
    self->_view.Show();
    self->DispatchEvent(GameEvents::Flash);
}

void MonsterUnlockPopupController::Update(float deltaTime) {
    if (!IsPopupShown()) return;
    _view.AnimateRays(_settings.RaysSpeedA * deltaTime, _settings.RaysSpeedB * deltaTime);
}

void MonsterUnlockPopupController::OnTake() {
    // A video that pays out after the popup closed takes nothing.
    if (!IsPopupShown()) return;
    _monstersService.PurchaseMonster(_monsterType);
    _monstersService.SetLastTeamLevel(_monsterType, _playerState.LevelNumber());
    DispatchEvent(MonsterEvents::Unlocked);
    HidePopup();
}

void MonsterUnlockPopupController::OnCancelClicked() {
    if (!IsPopupShown()) return;
    _monstersService.UnlockMonster(_monsterType);
    HidePopup();
}

void MonsterUnlockPopupController::OnPopupHidden() {
    _view.SetPictures(nullptr, nullptr, nullptr);
    _monstersService.SaveMonstersState();
    DispatchEvent(GameEvents::Flash);
}

}  // namespace Game
