/*
 * Shows the final standings with the player's reward and pays it out once. OnPopupShown() fills
 * the rows and buttons, then ShowRoutine() loads the reward pictures before the popup appears. The
 * plain button and the one for a watched video differ only in the amount and the place the gems
 * fly from; both end in Claim(). Claim() pays only while the model is Completed and moves it to
 * Cooldown, which closes the way to a second payment.
 */
#include "game/features/tournament/TournamentResultPopupController.h"

#include "framework/formatters/CompositeFormat.h"
#include "game/features/tournament/TournamentPopupController.h"
#include "game/foundation/events/SkinShopEvents.h"
#include "game/foundation/models/GemsChangeData.h"
#include "game/services/ads/RewardedVideoTrigger.h"
#include "game/ui/buttons/CtaButtonController.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Game {

TournamentResultPopupController::TournamentResultPopupController(TournamentResultPopupView& view,
                                                                 TournamentService& service, TournamentSettings& settings,
                                                                 PlayerStateData& player, IAssetsLoader& loader,
                                                                 TournamentModel& model, StorageUtil& storage,
                                                                 LocalizationService& localization)
    : BasePopupController(view), _view(view), _service(service), _settings(settings), _player(player), _loader(loader),
      _model(model), _storage(storage), _localization(localization) {
    _view.ClaimClicked.AddListener({this, &TournamentResultPopupController::OnClaimClicked});
}

void TournamentResultPopupController::OnInitialized() {
    // The video button is optional; without it only the plain claim is wired. The handler is
    // attached to Success, not to the click, so the larger amount waits for the button's
    // controller to report success.
    if (CtaRewardsButton* ads = _view.ClaimButtonAds()) {
        _ctaButtonController = &CreateController<CtaButtonController>(
            Zelmo::Arguments{static_cast<ICtaButton&>(*ads), RewardedVideoTrigger::TournamentGemsDoubled});
        _ctaButtonController->Success.AddListener({this, &TournamentResultPopupController::OnClaimAds});
    }
}

// Sets the name, stars and colours only. The place number and reward text are written by
// OnPopupShown(), and there only for the last row, the one whose place can vary.
void TournamentResultPopupController::FillRow(int index, const TournamentParticipantModel& participant) {
    TournamentItemView* row = _view.GetItem(index);
    if (!row) return;
    // The name stored with the standings, which follows the player's name.
    row->SetName(ParticipantName(participant, participant.Name, _localization));
    row->SetStarsText(participant.Stars);
    if (participant.IsPlayer())
        row->SetColor(_settings.PlayerBackgroundColor, _settings.PlayerMarkColor);
    else
        row->SetColor(_settings.BotBackgroundColor, _settings.BotMarkColor);
}

void TournamentResultPopupController::OnPopupShown() {
    const std::vector<TournamentParticipantModel> ranking = _service.GetSortedParticipants();
    const int place = _service.GetPlayerPlace();
    // Limited by the setting, the number of participants and the rows the view has, so no index
    // below runs past any of them.
    const int count = std::min({_settings.WinnersCountToShow, static_cast<int>(ranking.size()), _view.ItemsCount()});
    std::vector<TournamentParticipantModel> rows(ranking.begin(), ranking.begin() + std::max(0, count));
    const bool playerShown = std::any_of(rows.begin(), rows.end(), [](const auto& p) { return p.IsPlayer(); });
    // A player outside the shown rows takes the last one. With three rows and the player at index
    // 7, the rows hold indices 0, 1 and 7.
    if (!rows.empty() && !playerShown) rows.back() = ranking[static_cast<size_t>(place)];
    const Zelmo::LongFormatter formatter = _settings.Formatter();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) FillRow(i, rows[static_cast<size_t>(i)]);
    if (!rows.empty()) {
        const int last = static_cast<int>(rows.size()) - 1;
        // In that case the last row is numbered 8; when the player stands in the first or second
        // row, it keeps the number 3.
        const int number = rows.back().IsPlayer() ? place + 1 : _settings.WinnersCountToShow;
        if (TournamentItemView* row = _view.GetItem(last)) {
            row->SetIndex(number);
            // Back from the shown number to the index from 0 that GetRewards() takes.
            row->SetRewardText(_service.GetRewards(number - 1), formatter);
        }
    }
    _view.SetButtonReward(_service.GetPlayerReward(), formatter);
    _view.SetButtonRewardAds(_service.GetPlayerAdsReward(), formatter);
    // The caption comes from a translated text, so a bad format is logged and costs only the
    // caption; the popup still opens and the reward can be claimed.
    try {
        _view.SetAdsCaption(Zelmo::CompositeFormat::Format(_localization.GetLocalizedText("ClaimFormat"),
                                                           {_settings.AdsRewardMultiplier}));
    } catch (const std::invalid_argument& e) {
        LogError(std::string("The text \"ClaimFormat\" is no format of one value: ") + e.what());
    }
    // Claim() switches the view off, so it has to be switched on again for each showing.
    _view.SetInteractable(true);
    StartRoutine(ShowRoutine(this));
}

qv::Routine TournamentResultPopupController::ShowRoutine(TournamentResultPopupController* self) {
    std::vector<ILoadableAsset*> assets;
    for (SpriteReference* sprite : self->_service.GetLoadableSprites()) assets.push_back(sprite);
    // The pictures are waited for here, because the sprites asked for below come from these
    // assets.
    co_await self->_loader.Load(std::move(assets));
    self->_view.PlayShowAnimation();
    const int place = self->_service.GetPlayerPlace();
    std::vector<std::shared_ptr<qv::Image>> icons;
    // These two conditions match the ones in Claim(), so the pictures shown are the rewards given.
    // First place can get both a monster and a skin; with three big-reward icons, second and third
    // get the skin alone.
    if (place == 0 && self->_service.HasAvailableMonsters()) icons.push_back(self->_service.GetMonsterSprite());
    if (place < static_cast<int>(self->_settings.BigRewardIcons.size()) && self->_service.HasAvailableSkins())
        icons.push_back(self->_service.GetSkinSprite());
    self->_view.SetReward(icons, self->_service.GetPlayerReward());
}

void TournamentResultPopupController::OnClaimClicked() {
    if (IsPopupShown()) Claim(_service.GetPlayerReward(), _view.ClaimButtonPosition());
}

void TournamentResultPopupController::OnClaimAds() {
    if (IsPopupShown()) Claim(_service.GetPlayerAdsReward(), _view.ClaimAdsButtonPosition());
}

// Pays the gems and any monster or skin, ends the tournament and starts the hiding. The amount is
// worked out by the caller, before anything here changes the state.
void TournamentResultPopupController::Claim(int64_t amount, qv::Vec3 from) {
    // After the first claim the state is Cooldown, so a second click, or a video finishing late,
    // returns here.
    if (!_model.IsTournamentCompleted()) return;
    _view.SetInteractable(false);
    const int place = _service.GetPlayerPlace();
    {
        // The reward and the change to Cooldown belong in one transaction: split apart, a save
        // could hold the gems with the tournament still Completed. The block closes it before the
        // hiding starts.
        StorageUtil::Transaction claim(_storage);
        if (place == 0 && _service.HasAvailableMonsters()) _service.ClaimMonster();
        if (place < static_cast<int>(_settings.BigRewardIcons.size()) && _service.HasAvailableSkins()) {
            _service.ClaimSkin();
            DispatchEvent(SkinShopEvents::SkinChanged, _settings.SkinType);
        }
        _player.IncreaseGemsCount({amount, from, GemsChangerGroupType::Meta, GemsChangerId::Tournament});
        // Also starts the cooldown's period and saves the model, still inside the transaction.
        _model.StopTournament();
    }
    StartRoutine(HideAfterClaim(this));
}

qv::Routine TournamentResultPopupController::HideAfterClaim(TournamentResultPopupController* self) {
    // The popup stays up for HideDelay seconds after the claim, with its buttons already switched
    // off.
    co_await qv::Seconds(self->_settings.HideDelay);
    self->HidePopup(self->_view.HideRoutine());
}

}  // namespace Game
