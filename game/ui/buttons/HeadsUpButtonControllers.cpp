/*
 * Shows, hides and answers four buttons of the in-game interface. Level and character-popup events
 * move them in and out, and the no-ads and monsters buttons also check the model before they
 * appear. A click opens a popup, starts a purchase or dispatches an event for others to act on.
 * Restart runs opposite to the other three: the start of a level can bring it in, while it sends
 * them away.
 */
#include "game/ui/buttons/HeadsUpButtonControllers.h"

#include "engine/time/Clock.h"
#include "game/foundation/core/App.h"
#include "game/foundation/datatypes/PopupType.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/MonsterEvents.h"

#include <cmath>

namespace Game {

// --- no advertisements ---

NoAdsButtonController::NoAdsButtonController(NoAdsButtonView& view, GameModel& model, const NoAdsButtonSettings& settings,
                                             ILimitedOfferService& limitedOfferService, IIAPService& iapService,
                                             Zelmo::IPopupsManager& popupsManager)
    : _view(view),
      _model(model),
      _settings(settings),
      _limitedOfferService(limitedOfferService),
      _iapService(iapService),
      _popupsManager(popupsManager) {
    // After the other controllers: the hero is idle again by the time a load or restart reaches it.
    SetEventsPriority(Zelmo::ControllerEventPriority::Low);
    AddListener(LevelEvents::Loaded, {this, &NoAdsButtonController::Show});
    AddListener(LevelEvents::Restart, {this, &NoAdsButtonController::Show});
    AddListener(GameEvents::CharacterPopupClosed, {this, &NoAdsButtonController::Show});
    AddListener(LevelEvents::Started, {this, &NoAdsButtonController::Hide});
    AddListener(GameEvents::CharacterPopupOpened, {this, &NoAdsButtonController::Hide});
    // The shop may become ready after the level has loaded, when Show has already found the button
    // unavailable; this gives it another chance.
    _iapService.Initialized.AddListener({this, &NoAdsButtonController::Show});
    _iapService.PurchaseSuccess.AddListener({this, &NoAdsButtonController::OnPurchaseSuccess});
    _view.Clicked.AddListener({this, &NoAdsButtonController::OnClicked});
}

bool NoAdsButtonController::IsAvailable() const {
    // The editor passes without a ready shop. The level is a minimum: with AvailableFromLevel at
    // 3, levels 3, 4 and later all qualify.
    return (App::IsEditor() || _iapService.IsInitialized()) && _model.HeroState == HeroState::Idle && _model.IsEnabledUI &&
           _model.IsAdsAvailable() && _model.LevelNumber() >= _settings.AvailableFromLevel;
}

// Can also take the button away: if a condition no longer holds, the visibility is set to false.
void NoAdsButtonController::Show() { _view.SetVisibility(IsAvailable()); }

void NoAdsButtonController::Hide() { _view.PlayHideAnimation(); }

void NoAdsButtonController::OnClicked() {
    // A limited offer, while there is one, takes the place of the direct purchase. NoAdsClicked
    // goes out on both paths, so it reports the click and not a sale.
    if (_limitedOfferService.IsOfferAvailable())
        _popupsManager.ShowPopup(std::string(PopupType::LimitedOffer));
    else
        _iapService.BuyProduct(IAPType::NoAds);
    DispatchEvent(GameEvents::NoAdsClicked);
}

void NoAdsButtonController::OnPurchaseSuccess(IAPType type) {
    if (type != IAPType::NoAds) return;
    // The model is updated before the event goes out, so its listeners already find the purchase
    // recorded.
    _model.SetNoAdsPurchased();
    DispatchEvent(GameEvents::NoAdsPurchased);
    Hide();
}

void NoAdsButtonController::Update(float) {
    if (!_view.IsVisible()) return;
    // Swings the icon between minus and plus ShakeAmplitude. ShakeSpeed is in radians per second
    // of game time: at 2, a full swing takes about 3.14 s.
    _view.SetIconRotation(_settings.ShakeAmplitude * std::sin(static_cast<float>(qv::Time::Now()) * _settings.ShakeSpeed));
}

// --- monsters ---

MonstersButtonController::MonstersButtonController(MonstersButtonView& view, GameModel& model,
                                                   const MonstersButtonSettings& settings, MonstersService& monstersService,
                                                   Zelmo::IPopupsManager& popupsManager)
    : _view(view), _model(model), _settings(settings), _monstersService(monstersService), _popupsManager(popupsManager) {
    AddListener(LevelEvents::Loaded, {this, &MonstersButtonController::Show});
    AddListener(LevelEvents::Restart, {this, &MonstersButtonController::Show});
    AddListener(GameEvents::CharacterPopupClosed, {this, &MonstersButtonController::Show});
    AddListener(LevelEvents::Started, {this, &MonstersButtonController::Hide});
    AddListener(GameEvents::CharacterPopupOpened, {this, &MonstersButtonController::Hide});
    // An unlock changes only the number; whether the button is visible stays as it was.
    AddListener(MonsterEvents::Unlocked, {this, &MonstersButtonController::RefreshCounter});
    _view.Clicked.AddListener({this, &MonstersButtonController::OnClicked});
}

bool MonstersButtonController::IsAvailable() const {
    // Unlike the no-ads button, this one does not depend on the hero being idle or on the shop.
    return _model.IsEnabledUI && _model.LevelNumber() >= _settings.AvailableFromLevel;
}

void MonstersButtonController::Show() {
    _view.SetVisibility(IsAvailable());
    // Runs even if the button stays hidden, so the count is already current when it next appears.
    RefreshCounter();
}

void MonstersButtonController::Hide() { _view.PlayHideAnimation(); }

void MonstersButtonController::RefreshCounter() { _view.SetCounter(_monstersService.GetUnlockedMonstersCount()); }

void MonstersButtonController::OnClicked() { _popupsManager.ShowPopup(std::string(PopupType::Monsters)); }

// --- settings ---

SettingsButtonController::SettingsButtonController(SettingsButtonView& view, Zelmo::IPopupsManager& popupsManager)
    : _view(view), _popupsManager(popupsManager) {
    AddListener(LevelEvents::Loaded, {this, &SettingsButtonController::Show});
    AddListener(LevelEvents::Restart, {this, &SettingsButtonController::Show});
    AddListener(GameEvents::CharacterPopupClosed, {this, &SettingsButtonController::Show});
    AddListener(LevelEvents::Started, {this, &SettingsButtonController::Hide});
    AddListener(GameEvents::CharacterPopupOpened, {this, &SettingsButtonController::Hide});
    _view.Clicked.AddListener({this, &SettingsButtonController::OnClicked});
}

// Does not ask the model, so neither the level number nor the interface switch holds this button
// back.
void SettingsButtonController::Show() { _view.PlayShowAnimation(); }

void SettingsButtonController::Hide() { _view.PlayHideAnimation(); }

void SettingsButtonController::OnClicked() {
    // A release build opens the popup from here; other builds only send the event and leave the
    // response to its listeners.
    if (App::IsReleaseVersion())
        _popupsManager.ShowPopup(std::string(PopupType::Settings));
    else
        DispatchEvent(GameEvents::SettingsClicked);
}

// --- restart ---

RestartButtonController::RestartButtonController(RestartButtonView& view, GameModel& model) : _view(view), _model(model) {
    // Starts hidden, before any level event has arrived; OnStarted is the one place that shows it.
    _view.PlayHideAnimation();
    AddListener(LevelEvents::Loaded, {this, &RestartButtonController::HideAtOnce});
    AddListener(LevelEvents::Restart, {this, &RestartButtonController::HideAtOnce});
    AddListener(LevelEvents::Started, {this, &RestartButtonController::OnStarted});
    AddListener(LevelEvents::Completed, {this, &RestartButtonController::OnCompleted});
    _view.Clicked.AddListener({this, &RestartButtonController::OnClicked});
}

void RestartButtonController::HideAtOnce() { _view.HideImmediately(); }

void RestartButtonController::OnStarted() {
    // Outside development builds this return keeps the button hidden for good.
    if (!App::IsDevVersion()) return;
    if (_model.IsEnabledUI) {
        _view.PlayShowAnimation();
        return;
    }
    // With the interface hidden for filming, the corner still restarts the level.
    _view.ShowImmediately();
    _view.SetAlpha(0);
}

void RestartButtonController::OnCompleted() { _view.PlayHideAnimation(); }

// The event also comes back to this controller, which hides the button at once, and it reaches the
// Show methods of the other three, so one click resets all four buttons.
void RestartButtonController::OnClicked() { DispatchEvent(LevelEvents::Restart); }

}  // namespace Game
