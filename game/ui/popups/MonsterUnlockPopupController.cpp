#include "game/ui/popups/MonsterUnlockPopupController.h"

#include "engine/scene/GameObject.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/MonsterEvents.h"

namespace Game {

MonsterUnlockPopupController::MonsterUnlockPopupController(MonsterUnlockPopupView& view,
                                                           MonsterUnlockPopupSettings& settings,
                                                           MonstersSettings& monstersSettings,
                                                           MonstersService& monstersService,
                                                           PlayerStateData& playerState, IAssetsLoader& assetsLoader,
                                                           IMonsterPreviewModels& previewModels)
    : BasePopupController(view),
      _view(view),
      _settings(settings),
      _monstersSettings(monstersSettings),
      _monstersService(monstersService),
      _playerState(playerState),
      _assetsLoader(assetsLoader),
      _previewModels(previewModels) {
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
    self->DestroyModels();
    self->_view.SetPictures(nullptr, nullptr, nullptr);
    if (self->_monstersService.GetUnlockIndex(type) < 0) {
        // Nothing to take: a monster the collection does not hold can be neither unlocked nor owned. Closed
        // a tick later, so the queue moves on instead of waiting behind an invisible popup.
        self->LogError(std::string(qv::EnumName(type)) + " is not in the unlock queue");
        co_await qv::NextTick();
        self->HidePopup();
        co_return;
    }
    // Small on the left, large in the middle, medium on the right: the monster grows towards the centre.
    SpriteReference& left = self->_monstersService.GetSmallLoadableSprite(type);
    SpriteReference& center = self->_monstersService.GetLargeLoadableSprite(type);
    SpriteReference& right = self->_monstersService.GetMediumLoadableSprite(type);
    std::vector<ILoadableAsset*> assets = self->_previewModels.GetLoadableAssets(type);
    assets.insert(assets.end(), {&left, &center, &right});
    co_await self->_assetsLoader.Load(std::move(assets));
    if (!self->CreateModels(type)) self->_view.SetPictures(left.GetInstance(), center.GetInstance(), right.GetInstance());
    self->_view.Show();
    self->DispatchEvent(GameEvents::Flash);
}

bool MonsterUnlockPopupController::CreateModels(MonsterType type) {
    qv::GameObject* stage = _view.PreviewContainer();
    if (!stage) return false;
    try {
        _leftMonster = &_previewModels.CreatePreviewModel(type, MonsterSize::Small, *stage);
        _centerMonster = &_previewModels.CreatePreviewModel(type, MonsterSize::Large, *stage);
        _rightMonster = &_previewModels.CreatePreviewModel(type, MonsterSize::Medium, *stage);
    } catch (const std::exception& e) {
        // The pictures stand in: the popup still offers the monster.
        LogError(std::string("No 3D preview of ") + std::string(qv::EnumName(type)) + ": " + e.what());
        DestroyModels();
        return false;
    }
    _previewData = _monstersSettings.GetMonsterData(type).PreviewData3D;
    PlaceModels();
    return true;
}

void MonsterUnlockPopupController::DestroyModels() {
    for (qv::Handle<MonsterEvolutionView>* model : {&_leftMonster, &_centerMonster, &_rightMonster}) {
        if (MonsterEvolutionView* view = model->Get()) {
            // Gone from the picture at once; freed at the end of the tick.
            view->Owner().SetActive(false);
            view->Owner().Destroy();
        }
        *model = nullptr;
    }
    _previewData.reset();
}

void MonsterUnlockPopupController::PlaceModels() {
    if (!_previewData) return;
    const std::pair<MonsterEvolutionView*, const MonsterPreviewTransformData*> placed[] = {
        {_leftMonster.Get(), &_previewData->LeftTransform},
        {_centerMonster.Get(), &_previewData->CenterTransform},
        {_rightMonster.Get(), &_previewData->RightTransform}};
    for (const auto& [model, transform] : placed) {
        if (!model) continue;
        const MonsterPreviewPose pose = _previewData->Pose(*transform);
        model->Owner().SetLocalPosition(pose.Position);
        model->Owner().SetLocalRotation(pose.Rotation);
        model->Owner().SetLocalScale(qv::Vec3(pose.Scale));
    }
}

void MonsterUnlockPopupController::Update(float deltaTime) {
    if (!IsPopupShown()) return;
    _view.AnimateRays(_settings.RaysSpeedA * deltaTime, _settings.RaysSpeedB * deltaTime);
    PlaceModels();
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
    DestroyModels();
    // Its models go too once no monster of the level shows them; a level that meets the monster loads it again.
    for (ILoadableAsset* asset : _previewModels.GetLoadableAssets(_monsterType))
        if (asset) asset->Release();
    _view.SetPictures(nullptr, nullptr, nullptr);
    // The pictures stand in only for a missing 3D preview; kept, every monster ever unlocked would stay in memory.
    if (_monstersService.GetUnlockIndex(_monsterType) >= 0)
        for (SpriteReference* picture : {&_monstersService.GetSmallLoadableSprite(_monsterType),
                                         &_monstersService.GetLargeLoadableSprite(_monsterType),
                                         &_monstersService.GetMediumLoadableSprite(_monsterType)})
            picture->Release();
    _monstersService.SaveMonstersState();
    DispatchEvent(GameEvents::Flash);
}

}  // namespace Game
