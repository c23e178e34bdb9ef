#pragma once
// "ChestRoom": keys open chests of the player's choice; when they run out and chests remain, a video gives
// more or the player stops; then the gems are claimed, plainly or multiplied for a video. Leaving without
// any video may show an interstitial.
//
//     popups.ShowPopup("ChestRoom");    // queued by ChestRoomController after some levels
//
// A visit opens with the keys collected on the track and is saved at every step, so a game closed in the
// room opens it again as it was. It pays once: the first claim stops every input, a video that pays out
// after another claim pays nothing, and the gems reach storage in one transaction with the visit's end (its
// number) and its hat, so a kill can neither lose them nor let the same visit pay again.
//
// Lifetime: created by the popup manager at start.
#include "framework/async/CancellationToken.h"
#include "framework/core/IUpdatable.h"
#include "framework/popups/BasePopupController.h"
#include "game/features/chestroom/ChestRoomModel.h"
#include "game/features/chestroom/ChestRoomPopupView.h"
#include "game/features/chestroom/ChestRoomService.h"
#include "game/foundation/assets/IAssetsLoader.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/foundation/settings/ChestRoomSettings.h"
#include "game/services/ads/IInterstitialService.h"

#include <memory>
#include <vector>

namespace Game {

class ChestRoomPopupController : public Zelmo::BasePopupController<>, public Zelmo::IUpdatable {
public:
    static constexpr const char* kPopup = "ChestRoom";

    ChestRoomPopupController(PlayerStateData& playerState, ChestRoomPopupView& view, ChestRoomModel& model,
                             ChestRoomSettings& settings, ChestRoomService& service, IAssetsLoader& assetsLoader,
                             IInterstitialService& interstitialService);
    ~ChestRoomPopupController() override;

    void Update(float deltaTime) override;
    int64_t TotalPrize() const { return _totalPrize; }
    /// The multiplied claim now: ClaimMultiplier times the total, in single precision, truncated.
    int64_t MultipliedPrize() const;

protected:
    void OnInitialized() override;
    void OnPopupShown() override;

private:
    void OnItemClicked(int index);
    void OnMoreKeysClicked();
    void OnCancelClicked();
    void OnClaimClicked();
    void OnClaimMultipliedClicked();
    void SetClaimRewards();
    void PlayFireworks();
    void SetKeys(int keys);
    /// Opens again the chests of a visit saved under way, with their prizes.
    void ReopenChests();
    bool AllChestsOpen() const;
    /// No key left: the claim once every chest is open, else more keys or stop.
    void EndPicking();
    void Hide();
    static qv::Routine ShowRoutine(ChestRoomPopupController* self);
    static qv::Task<void> Claim(ChestRoomPopupController* self, float multiplier, qv::Vec3 from, Zelmo::CancellationToken token);

    PlayerStateData& _playerState;
    ChestRoomPopupView& _view;
    ChestRoomModel& _model;
    ChestRoomSettings& _settings;
    ChestRoomService& _service;
    IAssetsLoader& _assetsLoader;
    IInterstitialService& _interstitialService;
    std::vector<bool> _chestOpenFlags;
    int64_t _totalPrize = 0;
    float _clickCooldown = 0;
    bool _isAdShowed = false;
    /// A claim of this visit has started: nothing more is paid.
    bool _isClaimed = false;
    double _time = 0;
    std::unique_ptr<Zelmo::CancellationTokenSource> _claims = std::make_unique<Zelmo::CancellationTokenSource>();
};

}  // namespace Game
