#include "game/features/chestroom/ChestRoomPopupController.h"

#include "engine/math/Math.h"
#include "framework/async/AsyncWaits.h"
#include "game/foundation/assets/AssetReference.h"
#include "game/foundation/core/App.h"
#include "game/foundation/events/ChestRoomEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/ui/buttons/CtaButtonController.h"

namespace Game {

ChestRoomPopupController::ChestRoomPopupController(PlayerStateData& playerState, ChestRoomPopupView& view,
                                                   ChestRoomModel& model, ChestRoomSettings& settings,
                                                   ChestRoomService& service, IAssetsLoader& assetsLoader,
                                                   IInterstitialService& interstitialService)
    : BasePopupController(view), _playerState(playerState), _view(view), _model(model), _settings(settings),
      _service(service), _assetsLoader(assetsLoader), _interstitialService(interstitialService) {
    _chestOpenFlags.assign(static_cast<size_t>(_view.TotalChests()), false);
    if (App::IsProgressAvailable()) _model.LoadPlayerState();
    _view.ItemClicked.AddListener({this, &ChestRoomPopupController::OnItemClicked});
    _view.ClaimClicked.AddListener({this, &ChestRoomPopupController::OnClaimClicked});
    _view.CancelClicked.AddListener({this, &ChestRoomPopupController::OnCancelClicked});
}

ChestRoomPopupController::~ChestRoomPopupController() { _claims->Cancel(); }

void ChestRoomPopupController::OnInitialized() {
    if (CtaRewardsButton* claimX = _view.ClaimXButton()) {
        auto& button = CreateController<CtaButtonController>(
            Zelmo::Arguments{static_cast<ICtaButton&>(*claimX), RewardedVideoTrigger::ChestRoomCoinsDoubled});
        button.Success.AddListener({this, &ChestRoomPopupController::OnClaimMultipliedClicked});
    }
    if (CtaButton* moreKeys = _view.MoreKeysButton()) {
        auto& button = CreateController<CtaButtonController>(
            Zelmo::Arguments{static_cast<ICtaButton&>(*moreKeys), RewardedVideoTrigger::ChestRoomMoreKeys});
        button.Success.AddListener({this, &ChestRoomPopupController::OnMoreKeysClicked});
    }
}

void ChestRoomPopupController::OnPopupShown() {
    _isAdShowed = false;
    _isClaimed = false;
    StartRoutine(ShowRoutine(this));
}

qv::Routine ChestRoomPopupController::ShowRoutine(ChestRoomPopupController* self) {
    SpriteReference* sprite = self->_service.HasAvailableSkins() ? self->_service.GetLoadableAsset() : nullptr;
    if (sprite && !sprite->IsLoaded()) {
        // The load starts on the next tick, outside the popup manager's call that showed the room.
        co_await qv::NextTick();
        co_await self->_assetsLoader.Load(*sprite);
    }
    // A picture handed over by its loader can take a few more ticks to reach the hat; the room waits for it
    // a moment, never for ever.
    for (int tick = 0; tick < 30 && sprite && !sprite->GetInstance(); ++tick) co_await qv::NextTick();
    self->_totalPrize = 0;
    self->_clickCooldown = 0;
    self->_model.Clear();
    self->_view.Show();
    self->_service.ResetRandomizers();
    std::fill(self->_chestOpenFlags.begin(), self->_chestOpenFlags.end(), false);
    self->SetKeys(self->_settings.KeysForOpenRoom);
    self->_view.SetBestPrize(self->_service.GetBestPrize());
    self->DispatchEvent(ChestRoomEvents::Enter);
    self->DispatchEvent(GameEvents::Flash);
}

void ChestRoomPopupController::SetKeys(int keys) {
    _model.KeysBalance = keys;
    _view.SetKeysBalance(keys);
}

void ChestRoomPopupController::Update(float deltaTime) {
    _clickCooldown -= deltaTime;
    if (!IsPopupShown()) return;
    _time += deltaTime;
    _view.AnimateRays(_settings.RaysSpeedA * deltaTime, _settings.RaysSpeedB * deltaTime);
    _view.AnimateChests(_settings.ShakeSpeed, _settings.ShakeAmplitude, _time);
}

void ChestRoomPopupController::OnItemClicked(int index) {
    if (!IsPopupShown() || _isClaimed || _clickCooldown > 0 || _model.KeysBalance <= 0) return;
    if (index < 0 || index >= static_cast<int>(_chestOpenFlags.size()) || _chestOpenFlags[static_cast<size_t>(index)]) return;
    const ChestRoomPrizeData prize = _service.GetPrize();
    DispatchEvent(ChestRoomEvents::ChestOpened);
    if (prize.IsBestPrize) {
        PlayFireworks();
        _model.IsBestPrizeClaimed = true;
        DispatchEvent(ChestRoomEvents::BestPrizeCollected);
        if (prize.Type == RewardType::Gems) _totalPrize += prize.Value;
    } else {
        _totalPrize += prize.Value;
        DispatchEvent(ChestRoomEvents::RegularPrizeCollected);
    }
    _view.ShowPrize(index, prize);
    _chestOpenFlags[static_cast<size_t>(index)] = true;
    SetKeys(_model.KeysBalance - 1);
    _clickCooldown = _settings.ClickCooldownTime;
    ++_model.ChestsOpened;
    const bool allOpen = std::all_of(_chestOpenFlags.begin(), _chestOpenFlags.end(), [](bool open) { return open; });
    // Every chest open ends the picking whatever keys are left, so the room can always be left.
    if (_model.KeysBalance <= 0 || allOpen) {
        if (allOpen) {
            SetClaimRewards();
            _view.SetState(ChestRoomState::Claim);
        } else {
            _view.SetState(ChestRoomState::MoreKeys);
        }
    }
    if (prize.IsBestPrize) {
        if (prize.Type == RewardType::Skin) _view.SetBestPrize(prize);
        _view.HideBestPrize();
    }
}

void ChestRoomPopupController::OnMoreKeysClicked() {
    // A video that pays out once the offer is gone (claimed, or the room closed) buys nothing.
    if (!IsPopupShown() || _isClaimed || _view.State() != ChestRoomState::MoreKeys) return;
    NextFrameCall([this] {
        if (!IsPopupShown() || _isClaimed) return;
        _isAdShowed = true;
        SetKeys(_settings.KeysFromRewardedVideo);
        _view.SetState(ChestRoomState::Picking);
        DispatchEvent(ChestRoomEvents::MoreKeysReceived);
    });
}

void ChestRoomPopupController::SetClaimRewards() { _view.SetRewards(_totalPrize, MultipliedPrize(), _service.Formatter()); }

int64_t ChestRoomPopupController::MultipliedPrize() const {
    return qv::SaturatingCast<int64_t>(_settings.ClaimMultiplier * static_cast<float>(_totalPrize));
}

void ChestRoomPopupController::OnCancelClicked() {
    if (!IsPopupShown() || _isClaimed || _view.State() != ChestRoomState::MoreKeys) return;
    SetClaimRewards();
    _view.SetState(ChestRoomState::Claim);
}

void ChestRoomPopupController::OnClaimClicked() {
    if (!IsPopupShown() || _isClaimed || _view.State() != ChestRoomState::Claim) return;
    Zelmo::FireAndForget(Claim(this, 1, _view.ClaimXAnchor(), _claims->Token()));
}

void ChestRoomPopupController::OnClaimMultipliedClicked() {
    if (!IsPopupShown() || _isClaimed || _view.State() != ChestRoomState::Claim) return;
    _isAdShowed = true;
    PlayFireworks();
    Zelmo::FireAndForget(Claim(this, _settings.ClaimMultiplier, _view.ClaimAnchor(), _claims->Token()));
    DispatchEvent(ChestRoomEvents::PrizeMultiplied);
}

qv::Task<void> ChestRoomPopupController::Claim(ChestRoomPopupController* self, float multiplier, qv::Vec3 from,
                                               Zelmo::CancellationToken token) {
    // One claim a visit, and no other input once it started.
    self->_isClaimed = true;
    self->_view.SetInteractable(false);
    const int64_t amount = qv::SaturatingCast<int64_t>(multiplier * static_cast<float>(self->_totalPrize));
    // The visit ends with its payment, in one transaction: its number moves on with the gems.
    self->_model.Iteration += 1;
    self->_model.StagePlayerState();
    self->_playerState.IncreaseGemsCount({amount, from, GemsChangerGroupType::Meta, GemsChangerId::ChestRoom});
    if (!self->_isAdShowed && self->_settings.IsInterstitialEnabled) {
        self->DispatchEvent(GameEvents::ShowInterstitial);
        co_await self->_interstitialService.ShowInterstitialAsync(InterstitialPlacementType::ChestRoom);
        token.ThrowIfCancellationRequested();
    }
    self->DispatchEvent(ChestRoomEvents::Exit);
    co_await Zelmo::Delay(self->_settings.HideDelay, token);
    self->Hide();
}

void ChestRoomPopupController::Hide() {
    // The visit's number moved on when it paid; saved again here in case that save was refused.
    _model.SavePlayerState();
    HidePopup();
    DispatchEvent(GameEvents::Flash);
}

void ChestRoomPopupController::PlayFireworks() {
    _view.PlayFireworksFX();
    DispatchEvent(GameEvents::FireworksShot);
    DelayedCall(_settings.FireworksLifetime, [this] { DispatchEvent(GameEvents::FireworksExplosion); });
}

}  // namespace Game
