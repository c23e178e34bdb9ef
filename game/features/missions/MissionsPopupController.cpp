/*
 * Runs the missions popup: fills the board, animates progress, pays out claims and the best prize,
 * and unlocks missions after a cooldown. Nothing is put on the board until the player state is
 * loaded; then saved records take the slots and new missions fill the rest. Click handlers check
 * the model and hand over to routines, which keep input off while they animate. Claims change and
 * stage the model before their first wait, so the animations follow a result already decided.
 * _isCooldown remembers that a cooldown was running, which lets Update notice the moment it ends.
 */
#include "game/features/missions/MissionsPopupController.h"

#include "engine/routines/Routine.h"
#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"
#include "framework/core/ZelmoRoutine.h"
#include "framework/formatters/CompositeFormat.h"
#include "game/foundation/assets/AssetReference.h"
#include "game/foundation/core/App.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/MissionsEvents.h"
#include "game/foundation/events/SkinShopEvents.h"
#include "game/ui/buttons/CtaButtonController.h"

#include <cmath>

namespace Game {

// Only resets the view and subscribes; the board waits for PlayerStateLoaded, since the model
// holds nothing but fresh records before that.
MissionsPopupController::MissionsPopupController(PlayerStateData& playerModel, MissionsPopupView& view,
                                                 MissionsModel& model, MissionsSettings& settings,
                                                 MissionsService& service, IAssetsLoader& assetsLoader,
                                                 LocalizationService& localizationService)
    : BasePopupController(view), _playerModel(playerModel), _view(view), _model(model), _settings(settings),
      _service(service), _assetsLoader(assetsLoader), _localizationService(localizationService),
      _replaceRules{{"hats", "hat"}, {"levels", "level"}, {"monsters", "monster"}, {"Bosses", "boss"}},
      _formatter(settings.Formatter()) {
    _view.ResetView();
    _view.ClaimClicked.AddListener({this, &MissionsPopupController::OnClaimRewards});
    _view.ClaimBestPrizeClicked.AddListener({this, &MissionsPopupController::OnClaimBestPrize});
    _view.CloseClicked.AddListener({this, &MissionsPopupController::OnCloseClicked});
    AddListener(GameEvents::PlayerStateLoaded, {this, &MissionsPopupController::OnPlayerStateLoaded});
}

void MissionsPopupController::OnInitialized() {
    const std::vector<MissionsItemView*>& items = _view.Items();
    for (size_t i = 0; i < items.size(); ++i) {
        ICtaButton* skip = items[i]->SkipButton();
        if (!skip) continue;
        auto& button = CreateController<CtaButtonController>(Zelmo::Arguments{*skip, RewardedVideoTrigger::SkipMissionCooldown});
        // The handler captures the slot, not the mission, because a claim puts another record into
        // the same slot. OnSkip looks the mission up when the video has succeeded.
        const int slot = static_cast<int>(i);
        button.Success.AddListener(Zelmo::Callback<>{this, [this, slot] { OnSkip(slot); }});
    }
}

void MissionsPopupController::OnPlayerStateLoaded() {
    // The state arrives once a run; a second load must not make a second set of counters.
    if (_isStateLoaded) return;
    _isStateLoaded = true;
    // The controllers can be made before LoadState because loading fills these same records in
    // place.
    for (const auto& record : _model.Missions()) CreateController<MissionStateController>(Zelmo::Arguments{*record});
    if (App::IsProgressAvailable()) {
        _model.LoadState();
        // Must be known before LoadActiveMissions, which uses it to decide whether missions saved
        // in Cooldown are unlocked. Without available progress the board is built from fresh
        // records.
        _isCooldown = _model.IsCooldown();
    }
    LoadActiveMissions();
    ValidateActiveMissions();
    // The chain may have been filled in an earlier run without the prize being taken, so the
    // button is brought back from the saved progress.
    if (_model.IsBestPrizeReached()) _view.ShowClaimButton();
    _view.SetBestPrizeProgress(_model.BestPrizeProgress());
    // Filling and validating the board may have activated, replaced or unlocked missions, so the
    // result is saved before listeners hear that the state is ready.
    _model.SaveState();
    DispatchEvent(MissionsEvents::StateLoaded);
}

// Slots are not saved, so active records take them in definition order and new missions fill the
// rest: with 3 slots and 2 active records, slot 2 gets a new one. The list is taken before the
// loop, so a mission activated here is not placed a second time.
void MissionsPopupController::LoadActiveMissions() {
    const std::vector<MissionData*> active = _model.GetActiveMissions();
    for (int slot = 0; slot < _settings.MaxActiveMissions; ++slot) {
        MissionData* mission = slot < static_cast<int>(active.size()) ? active[static_cast<size_t>(slot)] : GetNextActiveMission();
        AssignMissionToItem(slot, mission);
        if (!mission) continue;
        // Covers a cooldown that ran out while the game was closed. It comes before ShowState so
        // that the item is drawn unlocked.
        if (mission->State() == MissionState::Cooldown && !_isCooldown) mission->Activate();
        ShowState(slot);
    }
}

// Runs at load and again at each opening of the popup, replacing missions whose goal the service
// no longer accepts. If no replacement is found, the slot becomes null in the model and its item
// is left as it was.
void MissionsPopupController::ValidateActiveMissions() {
    for (int slot = 0; slot < _settings.MaxActiveMissions; ++slot) {
        MissionData* mission = _model.GetActiveMission(slot);
        if (!mission || _service.IsMissionGoalValid(*mission)) continue;
        mission->Disable();
        MissionData* next = GetNextActiveMission();
        AssignMissionToItem(slot, next);
        // The slot shows its new mission whole, not the dropped one's state.
        if (next) ShowState(slot);
    }
}

// Picks the next mission and activates it with the goal for its type and iteration. The result is
// already active, so a caller that wants it locked must call Cooldown afterwards, as ClaimRoutine
// does. Null means an empty slot, which callers have to check for.
MissionData* MissionsPopupController::GetNextActiveMission() {
    MissionData* mission = _service.GetNextMission();
    if (!mission) {
        LogError("No mission can fill a slot: the definitions need more endless types.");
        return nullptr;
    }
    mission->Activate(_settings.GetMissionGoal(mission->Type(), mission->Iteration()));
    return mission;
}

// The model's board is updated first, even when the mission is null or the view has fewer items
// than slots. Rewards and state are not drawn here: ShowState sets them at once, while
// ClaimRoutine reaches them through an animation.
void MissionsPopupController::AssignMissionToItem(int slot, MissionData* mission) {
    _model.SetActiveMission(slot, mission);
    const std::vector<MissionsItemView*>& items = _view.Items();
    if (slot >= static_cast<int>(items.size()) || !mission) return;
    MissionsItemView& item = *items[static_cast<size_t>(slot)];
    item.SetDescription(GetDescription(mission->Type(), mission->GoalValue()));
    item.SetProgress(mission->Value(), mission->GoalValue(), mission->Progress());
}

void MissionsPopupController::ShowState(int slot) {
    MissionData* mission = _model.GetActiveMission(slot);
    const std::vector<MissionsItemView*>& items = _view.Items();
    if (!mission || slot >= static_cast<int>(items.size())) return;
    items[static_cast<size_t>(slot)]->SetRewards(mission->Rewards(), _formatter);
    items[static_cast<size_t>(slot)]->SetState(mission->State());
}

std::string MissionsPopupController::GetDescription(MissionType type, int goal) {
    const std::string id(qv::EnumName(type));
    std::string text = _localizationService.GetLocalizedText(id);
    // A missing translation shows the type's own name. Text that cannot be formatted is logged and
    // shown as it stands, so a bad translation does not stop the board from loading.
    if (text.empty()) text = id;
    try {
        text = Zelmo::CompositeFormat::Format(text, {goal});
    } catch (const std::invalid_argument& e) {
        LogError("The text \"" + id + "\" is no format of one value: " + e.what());
    }
    // The rules turn plurals into singulars for a goal of 1 only: "Finish 1 levels" becomes
    // "Finish 1 level". They match case-sensitively and anywhere in the text, parts of longer
    // words included.
    if (goal != 1) return text;
    for (const ReplaceRule& rule : _replaceRules) {
        // The search goes on behind the inserted text, so a rule whose new text contained its old
        // text would still come to an end.
        for (size_t at = text.find(rule.OldText); at != std::string::npos; at = text.find(rule.OldText, at + rule.NewText.size()))
            text.replace(at, rule.OldText.size(), rule.NewText);
    }
    return text;
}

// A skin is offered while the service has one, gems after that. The skin's sprite should be loaded
// by now, which is why both callers await the assets loader first when a skin is available.
void MissionsPopupController::UpdateBestPrize() {
    if (_service.HasAvailableSkins()) {
        _view.SetBestPrizeSprite(_service.GetSkinSprite());
        _view.SetPrizeMode(MissionsPrizeMode::Skin);
        return;
    }
    _view.SetBestPrizeGems(_service.GetBestPrizeRewards(), _formatter);
    _view.SetPrizeMode(MissionsPrizeMode::Gems);
}

// Gives -1 for an item not in the view; GetActiveMission answers that with null, so OnClaimRewards
// stops there.
int MissionsPopupController::SlotOf(const MissionsItemView* item) const {
    const std::vector<MissionsItemView*>& items = _view.Items();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == item) return static_cast<int>(i);
    return -1;
}

void MissionsPopupController::OnPopupShown() { StartRoutine(ShowRoutine(this)); }

// The routines are already running, so waiting for them in turn takes as long as the slowest, not
// the sum. The vector is taken by value because a coroutine's reference parameter could outlive
// its object during a wait.
qv::Routine MissionsPopupController::WaitAll(std::vector<std::shared_ptr<Zelmo::ZelmoRoutine>> routines) {
    for (const auto& routine : routines)
        if (routine) co_await qv::Until([routine] { return routine->IsFinished(); });
}

qv::Routine MissionsPopupController::ShowRoutine(MissionsPopupController* self) {
    self->_view.SetInteractable(false);
    if (self->_service.HasAvailableSkins())
        if (SpriteReference* sprite = self->_service.GetLoadableAsset(); sprite && !sprite->IsLoaded()) {
            // The load starts on the next tick, outside the popup manager's call that showed the board.
            co_await qv::NextTick();
            co_await self->_assetsLoader.Load(*sprite);
        }
    // Goals are checked again because they may have become invalid since loading. This happens
    // before the view's opening animation, so the player does not see a mission being swapped.
    self->ValidateActiveMissions();
    self->UpdateBestPrize();
    co_await self->_view.ShowRoutine();
    // Repeated so that input is off during the progress animations, whatever the opening animation
    // left it at.
    self->_view.SetInteractable(false);
    std::vector<std::shared_ptr<Zelmo::ZelmoRoutine>> started;
    float delay = 0;
    const std::vector<MissionsItemView*>& items = self->_view.Items();
    for (int slot = 0; slot < self->_settings.MaxActiveMissions && slot < static_cast<int>(items.size()); ++slot) {
        MissionData* mission = self->_model.GetActiveMission(slot);
        // CurrentValue is where the item's display stands, and the mission's value is where it
        // should be. Only items lagging behind are animated.
        if (!mission || items[static_cast<size_t>(slot)]->CurrentValue >= mission->Value()) continue;
        started.push_back(self->StartRoutine(ProgressRoutine(self, slot, delay)));
        // Only animated slots add to the delay: with a DelayBetweenUpdates of 0.2 and slots 0 and
        // 2 lagging, they start at 0 and 0.2 seconds.
        delay += self->_settings.DelayBetweenUpdates;
    }
    co_await WaitAll(std::move(started));
    self->_view.SetInteractable(true);
}

qv::Routine MissionsPopupController::ProgressRoutine(MissionsPopupController* self, int slot, float delay) {
    MissionData* mission = self->_model.GetActiveMission(slot);
    MissionsItemView* item = self->_view.Items()[static_cast<size_t>(slot)];
    // Start, end and goal are read before the wait, so progress made meanwhile does not move the
    // target of a running animation.
    const int start = item->CurrentValue;
    const int end = mission->Value();
    const int goal = mission->GoalValue();
    if (delay > 0) co_await qv::RealSeconds(delay);
    co_await Zelmo::Tweener::TweenUnscaled(self->_settings.UpdateProgressDuration, Zelmo::Easing::GetEasingMethod(Zelmo::EasingType::QuadOut),
                                           [item, start, end, goal](float r) {
                                               // From 3 to 8 with a goal of 10, r = 0.5 gives 5.5:
                                               // the number shown is 6, while the bar gets the
                                               // unrounded 0.55 and moves smoothly. A goal of 0
                                               // shows an empty bar instead of dividing by zero.
                                               const float v = std::clamp(r, 0.0f, 1.0f) * static_cast<float>(end - start) +
                                                               static_cast<float>(start);
                                               item->SetProgress(static_cast<int>(std::nearbyint(v)), goal,
                                                                 goal == 0 ? 0.0f : v / static_cast<float>(goal));
                                           });
    // The item shows completion only after its bar has filled, although the record was already
    // Completed before the animation.
    if (end == goal && mission->State() == MissionState::Completed) {
        item->SetRewards(mission->Rewards(), self->_formatter);
        self->_model.SaveState();
        co_await item->ActiveToCompletedRoutine();
    }
}

void MissionsPopupController::OnClaimRewards(MissionsItemView* item) {
    const int slot = SlotOf(item);
    MissionData* mission = _model.GetActiveMission(slot);
    if (!mission || mission->State() != MissionState::Completed) return;
    // Progress stops at the full chain, so a further claim would not count towards a prize. The
    // player is pointed to the prize button instead, and repeated clicks do not stack shakes.
    if (_model.IsBestPrizeReached()) {
        if (!_shakeRoutine || _shakeRoutine->IsFinished()) _shakeRoutine = StartRoutine(ShakeRoutine(this));
        return;
    }
    StartRoutine(ClaimRoutine(this, slot));
}

qv::Routine MissionsPopupController::ShakeRoutine(MissionsPopupController* self) {
    self->_view.SetInteractable(false);
    co_await self->_view.ShakeClaimButtonRoutine();
    self->_view.SetInteractable(true);
}

qv::Routine MissionsPopupController::ClaimRoutine(MissionsPopupController* self, int slot) {
    MissionData* mission = self->_model.GetActiveMission(slot);
    MissionsItemView* item = self->_view.Items()[static_cast<size_t>(slot)];
    self->_view.SetInteractable(false);
    mission->Claim();
    // Worked out before the increment: with a chain of 5, a progress of 4 makes this the
    // completing claim. It is needed later, once the slot's animation is over.
    const bool completesChain = self->_model.BestPrizeProgress() + 1 == self->_settings.BestPrizeChain;
    self->_model.IncrementBestPrizeProgress();
    self->_model.IncrementCooldownCounter();
    // The claimed record goes to storage with its gems, in one transaction: a kill can neither lose the gems
    // nor leave the mission to be claimed again.
    self->_model.StageState();
    // Joins the two enum names, so the gems' source tells which mission type paid them.
    const std::string changer = std::string(qv::EnumName(GemsChangerId::MissionPrize)) + std::string(qv::EnumName(mission->Type()));
    self->_playerModel.IncreaseGemsCount({mission->Rewards(), item->ClaimPosition(), GemsChangerGroupType::Meta, changer});
    self->StartRoutine(self->_view.CheckPointsRoutine(self->_model.BestPrizeProgress()));
    co_await qv::Seconds(self->_settings.ClaimDuration);
    MissionData* next = self->GetNextActiveMission();
    self->AssignMissionToItem(slot, next);
    if (next) {
        item->SetRewards(next->Rewards(), self->_formatter);
        // True when this claim started the cooldown, and also when one was already running. Just
        // the replacement in this slot is locked; missions in other slots stay playable.
        if (self->_model.IsCooldown()) {
            // Without this flag Update would return at once, and neither the timers nor the
            // unlocking would run.
            self->_isCooldown = true;
            next->Cooldown();
            item->SetTimer(self->_model.GetCooldownRemainingSeconds());
            co_await item->CompletedToLockedRoutine();
        } else {
            co_await item->CompletedToActiveRoutine();
        }
    }
    if (completesChain) co_await self->_view.ShowClaimButtonRoutine();
    // The earlier staging held the claim alone; this save adds the replacement mission and its
    // state.
    self->_model.SaveState();
    self->_view.SetInteractable(true);
    self->DispatchEvent(MissionsEvents::Claim);
}

void MissionsPopupController::OnClaimBestPrize() {
    if (!_model.IsBestPrizeReached()) return;
    StartRoutine(BestPrizeRoutine(this));
}

// Resets the chain and hands out the prize before the first animation, then prepares the next
// prize while the old one is off display. The branch is chosen before ClaimSkin, so taking the
// last skin still counts as a skin prize.
qv::Routine MissionsPopupController::BestPrizeRoutine(MissionsPopupController* self) {
    self->_view.SetInteractable(false);
    // The chain's reset goes to storage with the prize, in one transaction.
    self->_model.ResetBestPrizeProgress();
    self->_model.StageState();
    if (self->_service.HasAvailableSkins()) {
        self->_service.ClaimSkin();
        // The hat shop saves its catalogue on this event, committing the chain's reset with it.
        self->DispatchEvent(SkinShopEvents::SkinChanged, self->_settings.SkinType);
        // Saves the reset chain here as well, so that it does not depend on what a listener of the
        // event does.
        self->_model.SaveState();
        self->DispatchEvent(MissionsEvents::SkinTaken);
    } else {
        self->_playerModel.IncreaseGemsCount({self->_service.GetBestPrizeRewards(), self->_view.ClaimButtonPosition(),
                                              GemsChangerGroupType::Meta, GemsChangerId::MissionsBigReward});
    }
    co_await self->_view.ProgressResetRoutine();
    // Asked again because the claim may have taken the last skin. In that case nothing is loaded
    // and UpdateBestPrize switches to gems.
    if (self->_service.HasAvailableSkins())
        if (SpriteReference* sprite = self->_service.GetLoadableAsset()) co_await self->_assetsLoader.Load(*sprite);
    self->UpdateBestPrize();
    co_await self->_view.ShowBestPrizeRoutine();
    self->_model.SaveState();
    self->_view.SetInteractable(true);
}

void MissionsPopupController::OnCloseClicked() {
    if (!IsPopupShown()) return;
    HidePopup(_view.HideRoutine());
}

// While a cooldown runs, refreshes the timers if the popup is shown and does nothing if it is
// hidden. Once it has ended, unlocks the missions a single time, animated or directly depending on
// whether the popup is visible. The unlocking is not saved here, but a restart would repeat it,
// since LoadActiveMissions activates missions whose cooldown is over.
void MissionsPopupController::Update(float) {
    if (!_isCooldown) return;
    const std::vector<MissionsItemView*>& items = _view.Items();
    const bool shown = IsPopupShown();
    const bool ended = !_model.IsCooldown();
    if (shown && !ended) {
        for (int slot = 0; slot < static_cast<int>(items.size()); ++slot)
            if (MissionData* mission = _model.GetActiveMission(slot); mission && mission->State() == MissionState::Cooldown)
                items[static_cast<size_t>(slot)]->SetTimer(_model.GetCooldownRemainingSeconds());
        return;
    }
    if (!ended) return;
    // Cleared before unlocking, so the next tick does not start a second CooldownEndRoutine.
    _isCooldown = false;
    if (shown) {
        StartRoutine(CooldownEndRoutine(this));
        return;
    }
    // Goes over the model's board, not the view's items, so a mission in a slot without an item is
    // unlocked too.
    for (int slot = 0; slot < _model.BoardSize(); ++slot) {
        MissionData* mission = _model.GetActiveMission(slot);
        if (!mission || mission->State() != MissionState::Cooldown) continue;
        mission->Activate();
        if (slot < static_cast<int>(items.size())) items[static_cast<size_t>(slot)]->SetState(MissionState::Active);
    }
}

// Activates each locked mission before starting its animation, so the model is right from the
// start. The animations run side by side, and input returns when the last one is done.
qv::Routine MissionsPopupController::CooldownEndRoutine(MissionsPopupController* self) {
    self->_view.SetInteractable(false);
    std::vector<std::shared_ptr<Zelmo::ZelmoRoutine>> started;
    const std::vector<MissionsItemView*>& items = self->_view.Items();
    for (int slot = 0; slot < self->_model.BoardSize() && slot < static_cast<int>(items.size()); ++slot) {
        MissionData* mission = self->_model.GetActiveMission(slot);
        if (!mission || mission->State() != MissionState::Cooldown) continue;
        mission->Activate();
        started.push_back(self->StartRoutine(items[static_cast<size_t>(slot)]->LockedToActiveRoutine()));
    }
    co_await WaitAll(std::move(started));
    self->_view.SetInteractable(true);
}

void MissionsPopupController::OnSkip(int slot) {
    MissionData* mission = _model.GetActiveMission(slot);
    // The cooldown may have ended during the video; the mission is then active already and there
    // is nothing to unlock. The skip frees this slot only and leaves the cooldown's end as it was
    // for the others.
    if (!mission || mission->State() != MissionState::Cooldown) return;
    // Saved at once: the unlock was paid for with a video, and a kill before the next save must not lose it.
    mission->Activate();
    _model.SaveState();
    StartRoutine(UnlockRoutine(this, slot));
}

qv::Routine MissionsPopupController::UnlockRoutine(MissionsPopupController* self, int slot) {
    self->_view.SetInteractable(false);
    // The index is valid because OnInitialized made the slot numbers from this same list of items.
    co_await self->_view.Items()[static_cast<size_t>(slot)]->LockedToActiveRoutine();
    self->_view.SetInteractable(true);
}

}  // namespace Game
