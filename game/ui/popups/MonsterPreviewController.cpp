/*
 * Three game events drive the win popup's preview panel. Beating a boss chooses the next locked
 * monster and starts loading its large picture, showing the win popup advances that monster's
 * progress and animates the gauge, and hiding it lets a finished monster's picture go. The chosen
 * monster and the one whose picture the panel holds are kept apart, so the sprite is set only when
 * they differ.
 */
#include "game/ui/popups/MonsterPreviewController.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "framework/animation/Tweener.h"
#include "game/foundation/datatypes/PopupType.h"
#include "game/foundation/events/GameEvents.h"

namespace Game {

MonsterPreviewController::MonsterPreviewController(MonsterPreviewView& view, GameModel& model,
                                                   MonsterPreviewSettings& settings, MonstersService& monstersService,
                                                   Zelmo::IPopupsManager& popupsManager)
    : _view(view), _model(model), _settings(settings), _monstersService(monstersService), _popupsManager(popupsManager) {
    AddListener(GameEvents::BossBeaten, {this, &MonsterPreviewController::OnBossBeaten});
    AddListener(GameEvents::WinPopupShown, {this, &MonsterPreviewController::OnWinPopupShown});
    AddListener(GameEvents::WinPopupHidden, {this, &MonsterPreviewController::OnWinPopupHidden});
}

// Read again in each handler, because the level type can change between the kick that chose the
// monster and the popup that shows it.
bool MonsterPreviewController::IsAvailable() const {
    return _model.LevelType != LevelType::Bonus && _model.LevelType != LevelType::Gym && _type != MonsterType::Unknown;
}

void MonsterPreviewController::OnBossBeaten() {
    _type = _monstersService.GetNextLockedMonster();
    if (!IsAvailable()) return;
    _loadableSprite = &_monstersService.GetLargeLoadableSprite(_type);
    StartRoutine(LoadSprite(_loadableSprite));
}

// Runs apart from the event handler, which returns at once; whether the picture arrived is asked
// later through IsLoaded, not awaited.
qv::Routine MonsterPreviewController::LoadSprite(SpriteReference* sprite) { co_await sprite->LoadAsync(); }

void MonsterPreviewController::OnWinPopupShown() {
    if (!IsAvailable() || !_loadableSprite || !_loadableSprite->IsLoaded()) {
        _view.Owner().SetActive(false);
        return;
    }
    // Comes after the loaded check, so a win whose panel stays hidden leaves the progress as it
    // was.
    const Zelmo::FloatRange range = _monstersService.UpdateMonsterProgress(_type);
    if (_monsterType != _type) {
        _view.SetSprite(_loadableSprite->GetInstance());
        _monsterType = _type;
    }
    // Forced, so the text is written even when the rounded number equals the last one shown.
    _view.SetProgress(range.Min, true);
    _view.Owner().SetActive(true);
    StartRoutine(ProgressRoutine(this, range));
    if (range.Max >= 1)
        _popupsManager.ShowPopup(std::string(PopupType::MonsterUnlock), MonsterUnlockData{_type, false});
}

qv::Routine MonsterPreviewController::ProgressRoutine(MonsterPreviewController* self, Zelmo::FloatRange range) {
    co_await qv::Seconds(self->_settings.TweenDelay);
    // Linear from Min to Max: with a range of 0.4 to 0.6, a ratio of 0.5 sets 0.5 and the label
    // reads 50%. The range is captured by value, so later progress does not disturb a running
    // count.
    co_await Zelmo::Tweener::Tween(self->_settings.TweenDuration, [self, range](float ratio) {
        self->_view.SetProgress(range.Min + (range.Max - range.Min) * ratio, false);
    });
}

void MonsterPreviewController::OnWinPopupHidden() {
    // Below 1 the picture stays loaded and chosen, ready for the next win.
    if (!IsAvailable() || !_loadableSprite || _monstersService.GetMonsterUnlockProgress(_type) < 1) return;
    _view.SetSprite(nullptr);
    // The panel holds no picture now: a monster chosen again (its unlock popup cleared by a restart) must
    // have its picture put back.
    _monsterType = MonsterType::Unknown;
    _loadableSprite->Release();
    // Until another boss is beaten and a new picture is chosen, this null keeps the panel hidden
    // on further wins.
    _loadableSprite = nullptr;
}

}  // namespace Game
