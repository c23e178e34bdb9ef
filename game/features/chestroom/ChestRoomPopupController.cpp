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
    ChestRoomModel& model = self->_model;
    if (!model.IsVisitOpen) {
        // The visit starts with the keys it spends, in one save: a kill from here on opens the room again.
        model.Clear();
        model.OpenedChests.clear();
        model.TotalPrize = 0;
        model.KeysCollected = std::max(0, model.KeysCollected - self->_settings.KeysForOpenRoom);
        model.KeysBalance = self->_settings.KeysForOpenRoom;
        model.IsVisitOpen = true;
        model.SavePlayerState();
    }
    self->_clickCooldown = 0;
    self->_view.Show();
    self->_service.ResetRandomizers();
    std::fill(self->_chestOpenFlags.begin(), self->_chestOpenFlags.end(), false);
    self->_view.SetBestPrize(self->_service.GetBestPrize());
    self->ReopenChests();
    self->_totalPrize = model.TotalPrize;
    // More openings than the first keys allow were bought with a video.
    self->_isAdShowed = model.ChestsOpened + model.KeysBalance > self->_settings.KeysForOpenRoom;
    self->SetKeys(model.KeysBalance);
    self->DispatchEvent(ChestRoomEvents::Enter);
    self->DispatchEvent(GameEvents::Flash);
    if (model.KeysBalance > 0 && !self->AllChestsOpen()) co_return;
    // A visit picked up with no key left goes on to its buttons once the panel has sprung in: a state's
    // change stops the view's animations.
    co_await qv::RealSeconds(self->_view.ShowDuration());
    self->EndPicking();
}

void ChestRoomPopupController::ReopenChests() {
    // The prizes of a visit follow from its number and the order of its openings, so the chests opened
    // before the game closed show again what they held.
    const std::vector<int32_t> opened = _model.OpenedChests;
    _model.ChestsOpened = 0;
    _model.IsBestPrizeClaimed = false;
    _model.OpenedChests.clear();
    for (int32_t index : opened) {
        if (index >= static_cast<int32_t>(_chestOpenFlags.size()) || _chestOpenFlags[static_cast<size_t>(index)]) continue;
        const ChestRoomPrizeData prize = _service.GetPrize();
        if (prize.IsBestPrize) {
            _model.IsBestPrizeClaimed = true;
            if (prize.Type == RewardType::Skin) _view.SetBestPrize(prize);
            _view.SetBestPrizeGrayscale(1);
        }
        _view.ShowPrize(index, prize);
        _chestOpenFlags[static_cast<size_t>(index)] = true;
        _model.OpenedChests.push_back(index);
        ++_model.ChestsOpened;
    }
}

bool ChestRoomPopupController::AllChestsOpen() const {
    return std::all_of(_chestOpenFlags.begin(), _chestOpenFlags.end(), [](bool open) { return open; });
}

void ChestRoomPopupController::EndPicking() {
    if (AllChestsOpen()) {
        SetClaimRewards();
        _view.SetState(ChestRoomState::Claim);
    } else {
        _view.SetState(ChestRoomState::MoreKeys);
    }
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
    // What the chest showed is kept at once, with the key it cost.
    _model.OpenedChests.push_back(index);
    _model.TotalPrize = _totalPrize;
    _model.SavePlayerState();
    // Every chest open ends the picking whatever keys are left, so the room can always be left.
    if (_model.KeysBalance <= 0 || AllChestsOpen()) EndPicking();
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
        _model.SavePlayerState();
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
    {
        // The visit ends with its payment, in one commit: its number moves on, and its hat is handed over,
        // with the gems.
        StorageUtil::Transaction claim(self->_model.Storage());
        ChestRoomModel& model = self->_model;
        model.Iteration += 1;
        model.IsVisitOpen = false;
        model.KeysBalance = 0;
        model.OpenedChests.clear();
        model.TotalPrize = 0;
        model.SavePlayerState();
        self->_service.HandOverSkin();
        self->_playerState.IncreaseGemsCount({amount, from, GemsChangerGroupType::Meta, GemsChangerId::ChestRoom});
    }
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
