#include "game/ui/tutorial/FocusedTutorialController.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "game/foundation/core/App.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/MonsterEvents.h"

#include <cmath>

namespace Game {

FocusedTutorialController::FocusedTutorialController(FocusedTutorialView& view, UpgradeButtonView& upgradeButtonView,
                                                     MonstersUpgradePopupView& monstersUpgradePopupView,
                                                     const FocusedTutorialSettings& settings, GameModel& model,
                                                     UpgradesService& upgradesService, Zelmo::IPopupsManager& popupsManager,
                                                     qv::PreferencesStore& preferences)
    : _view(view),
      _upgradeButtonView(&upgradeButtonView),
      _upgradeButton(upgradeButtonView.Button()),
      _evolveButton(&monstersUpgradePopupView.EvolveButton()),
      _evolvePopup(&monstersUpgradePopupView),
      _settings(settings),
      _model(model),
      _upgradesService(upgradesService),
      _popupsManager(popupsManager),
      _preferences(preferences) {
    // After the other controllers: the upgrade button has shown itself by the time a load reaches this one.
    SetEventsPriority(Zelmo::ControllerEventPriority::Low);
    AddListener(LevelEvents::Loaded, {this, &FocusedTutorialController::OnLoaded});
    AddListener(MonsterEvents::UpgradeStart, {this, &FocusedTutorialController::OnUpgradeStart});
}

bool FocusedTutorialController::IsFirstTime(std::string_view key) const {
    if (_preferences.HasKey(key)) return false;
    return App::IsReleaseVersion() || !App::IsEditor() || _settings.IsAvailableInEditor;
}

void FocusedTutorialController::Remember(std::string_view key) {
    _preferences.SetInt(key, 1);
    _preferences.Save();
}

void FocusedTutorialController::OnLoaded() {
    if (!IsFirstTime(UpgradeTutorialKey) || _model.GemsBalance < _upgradesService.GetPowerPrice()) return;
    SimpleButton* button = _upgradeButton.Get();
    if (!button || !button->Owner().Parent()) return;
    // A button that did not show at this load (the first level, the interface hidden) cannot be tapped:
    // focusing it would dim the screen and hold every touch for good. The tutorial waits for a load that
    // shows the button.
    if (UpgradeButtonView* upgrade = _upgradeButtonView.Get(); !upgrade || !upgrade->IsVisible()) return;
    Remember(UpgradeTutorialKey);
    StartRoutine(TutorialRoutine(this, button, button->Owner().Parent(), true));
}

void FocusedTutorialController::OnUpgradeStart() {
    SimpleButton* button = _evolveButton.Get();
    // A grey evolve button cannot be tapped: focusing it would hold the overlay, and every touch, for good.
    if (!button || !button->IsInteractable || !IsFirstTime(EvolveTutorialKey)) return;
    Remember(EvolveTutorialKey);
    StartRoutine(TutorialRoutine(this, button, &button->Owner(), false));
}

bool FocusedTutorialController::IsButtonThere(bool upgradeTutorial) const {
    if (upgradeTutorial) {
        const UpgradeButtonView* upgrade = _upgradeButtonView.Get();
        return upgrade && upgrade->IsVisible();
    }
    // The evolve button is lifted out of its popup: the popup itself tells whether it is still open.
    const MonstersUpgradePopupView* popup = _evolvePopup.Get();
    return popup && popup->Owner().ActiveInHierarchy();
}

qv::Routine FocusedTutorialController::TutorialRoutine(FocusedTutorialController* self, qv::Handle<SimpleButton> button,
                                                       qv::Handle<qv::GameObject> focused, bool waitForPopups) {
    if (waitForPopups) co_await qv::Until([self] { return self->_popupsManager.IsEmpty(); });
    qv::Handle<qv::ui::RectTransform> hand = self->_view.HandTransform();
    qv::Handle<qv::ui::RectTransform> container = self->_view.Container();
    if (!button || !focused || !hand || !container) co_return;
    // Hidden while the popups were open (the level moved on, or the interface was turned off): nothing to tap.
    if (waitForPopups) {
        UpgradeButtonView* upgrade = self->_upgradeButtonView.Get();
        if (!upgrade || !upgrade->IsVisible()) co_return;
    }

    qv::Handle<qv::GameObject> handParent = hand->Owner().Parent();
    qv::Handle<qv::GameObject> focusedParent = focused->Parent();
    const int focusedIndex = focused->SiblingIndex();
    // One hand at a time: the upgrade button's own pointer gives way to the tutorial's.
    if (auto* upgrade = self->_upgradeButtonView.Get(); upgrade && button == upgrade->Button()) upgrade->SetHandVisibility(false);
    self->_view.PlayShowAnimation();
    FocusedTutorialView::MoveKeepingPlace(*focused, &container->Owner());

    button->Clicked().AddOnce({self, &FocusedTutorialController::OnButtonClicked});
    hand->Owner().SetParent(&button->Owner());
    hand->Owner().SetLocalScale(qv::Vec3(1));
    hand->SetAnchoredPosition(self->_settings.HandOffset);
    self->_isTutorialActive = true;

    // A start by key, or a tap in the tick the dimming came, can take the button away untapped.
    co_await qv::While([self, waitForPopups, button] {
        return self->_isTutorialActive && button && self->IsButtonThere(waitForPopups);
    });
    if (button) button->Clicked().RemoveListener({self, &FocusedTutorialController::OnButtonClicked});
    self->_isTutorialActive = false;

    if (focused && focusedParent) {
        FocusedTutorialView::MoveKeepingPlace(*focused, focusedParent.Get());
        focused->SetSiblingIndex(focusedIndex);
    }
    if (hand && handParent) FocusedTutorialView::MoveKeepingPlace(hand->Owner(), handParent.Get());
    self->_view.PlayHideAnimation();
}

void FocusedTutorialController::Update(float) {
    if (!_view.IsVisible()) return;
    const float a = std::sin(static_cast<float>(qv::Time::Now()) * _settings.HandSpeed);
    _view.SetHandLocalPosition(_settings.HandAmplitude * a, -_settings.HandAmplitude * a);
}

}  // namespace Game
