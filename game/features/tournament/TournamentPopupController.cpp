/*
 * Fills the leaderboard from the service's ranking each time the popup is shown, then scrolls to
 * the player's row. Rows are pooled: EnsureRows() builds the lacking ones and lays all of them
 * out, and OnPopupShown() writes the current standings into them. Timer ticks arrive by event
 * whether or not the popup is open, and the last one is remembered for the next showing. The close
 * button and the end of the tournament both lead to Close().
 */
#include "game/features/tournament/TournamentPopupController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"
#include "game/foundation/components/UiKit.h"
#include "game/foundation/events/TournamentEvents.h"

#include <algorithm>
#include <string>

namespace Game {

namespace {

/// Reference units between two rows.
constexpr float kRowGap = 14;

}  // namespace

std::string ParticipantName(const TournamentParticipantModel& participant, const std::string& playerName,
                            LocalizationService& localization) {
    if (participant.IsPlayer()) return playerName;
    // A text id without a translation is shown as it stands, so a row does not lose its name.
    std::string name = localization.GetLocalizedText(participant.Name);
    return name.empty() ? participant.Name : name;
}

TournamentPopupController::TournamentPopupController(TournamentPopupView& view, TournamentSettings& settings,
                                                     TournamentService& service, PlayerStateData& player,
                                                     LocalizationService& localization)
    : BasePopupController(view), _view(view), _settings(settings), _service(service), _player(player),
      _localization(localization) {
    _view.CloseClicked.AddListener({this, &TournamentPopupController::Close});
    AddListener(TournamentEvents::TimerTick, {this, &TournamentPopupController::OnTimerTick});
    AddListener(TournamentEvents::TournamentCompleted, {this, &TournamentPopupController::OnTournamentCompleted});
}

// _hasSeconds tells a real tick of 0 from no tick at all, which _secondsLeft alone could not.
void TournamentPopupController::OnTimerTick(int32_t seconds) {
    _secondsLeft = seconds;
    _hasSeconds = true;
    _view.SetTimerValue(seconds);
}

void TournamentPopupController::Close() {
    // The end of the tournament can come while the popup is closed; then there is nothing to hide.
    if (IsPopupShown()) HidePopup(_view.HideRoutine());
}

void TournamentPopupController::OnTournamentCompleted() { Close(); }

// Brings the pool up to `count` rows and places them. Without a template or container it logs and
// returns; OnPopupShown() then has no rows to fill, and tries again at the next showing because
// the counts differ.
void TournamentPopupController::EnsureRows(size_t count) {
    qv::GameObject* container = _view.ItemsContainer();
    if (!container || !_settings.TournamentItemPrefab) {
        LogError("The leaderboard has no row template or no place for its rows");
        return;
    }
    qv::ui::SpriteLibrary& sprites = UiKit::Sprites();
    float height = 0;
    while (_items.size() < count) {
        const size_t i = _items.size();
        TournamentItemView& row = _settings.TournamentItemPrefab.Build(container->GetScene(), container);
        row.Owner().SetName("Row" + std::to_string(i + 1));
        // The picture depends on the place alone, so it is set once at building. Later places get
        // a reward text at each showing instead.
        if (i < _settings.BigRewardIcons.size()) row.SetBigReward(sprites.Get(_settings.BigRewardIcons[i]));
        _items.emplace_back(&row);
    }
    // Rows from the top of the list down; the list is as tall as its rows, so the scroll knows its end.
    for (size_t i = 0; i < _items.size(); ++i) {
        TournamentItemView* row = _items[i].Get();
        auto* rect = row ? row->Owner().GetComponent<qv::ui::RectTransform>() : nullptr;
        // A row that is gone is passed over without taking up height, so it leaves no hole in the
        // list.
        if (!rect) continue;
        rect->SetAnchorMin({0.5f, 1});
        rect->SetAnchorMax({0.5f, 1});
        rect->SetPivot({0.5f, 1});
        // The anchor is the container's top edge and y grows upwards, hence the minus. Rows 118
        // high with the gap of 14 stand at 0, -132 and -264.
        rect->SetAnchoredPosition({0, -height});
        height += rect->SizeDelta().y + kRowGap;
        // Surplus rows are hidden, not destroyed, and come back when the count grows again.
        row->Owner().SetActive(i < count);
    }
    // The loop adds a gap after the last row too, which is taken off: three rows of 118 make 396 -
    // 14 = 382. With no rows this would be -14, so it stops at 0.
    if (auto* rect = container->GetComponent<qv::ui::RectTransform>())
        rect->SetSizeDelta({rect->SizeDelta().x, std::max(0.0f, height - kRowGap)});
}

void TournamentPopupController::OnPopupShown() {
    const std::vector<TournamentParticipantModel> participants = _service.GetSortedParticipants();
    // The rows are made at the first showing; a field that grew since gets the rows it lacks.
    if (!_isInitialized || participants.size() != _items.size()) EnsureRows(participants.size());
    _isInitialized = true;
    const Zelmo::LongFormatter formatter = _settings.Formatter();
    // Cleared first, so that a ranking without the player does not scroll to a row left from the
    // last showing.
    _playerItem = {};
    for (size_t i = 0; i < participants.size() && i < _items.size(); ++i) {
        TournamentItemView* row = _items[i].Get();
        if (!row) continue;
        const TournamentParticipantModel& participant = participants[i];
        // The shown place counts from 1, while GetRewards() below takes the index from 0.
        row->SetIndex(static_cast<int>(i) + 1);
        row->SetName(ParticipantName(participant, _player.PlayerName(), _localization));
        row->SetStarsText(participant.Stars);
        if (i >= _settings.BigRewardIcons.size()) row->SetRewardText(_service.GetRewards(static_cast<int>(i)), formatter);
        if (participant.IsPlayer()) {
            row->SetColor(_settings.PlayerBackgroundColor, _settings.PlayerMarkColor);
            _playerItem = row;
        } else {
            row->SetColor(_settings.BotBackgroundColor, _settings.BotMarkColor);
        }
    }
    // Never the authored placeholder: the time left as last ticked.
    if (_hasSeconds) _view.SetTimerValue(_secondsLeft);
    _view.PlayShowAnimation();
    // Started after the rows are placed and filled, since it reads _playerItem and that row's
    // position.
    StartRoutine(ScrollRoutine(this));
}

// Without a player's row it ends at once and the list stays where it is.
qv::Routine TournamentPopupController::ScrollRoutine(TournamentPopupController* self) {
    TournamentItemView* row = self->_playerItem.Get();
    const auto* rect = row ? row->Owner().GetComponent<qv::ui::RectTransform>() : nullptr;
    if (!rect) co_return;
    const float start = self->_view.GetContentPosition();
    const float end = self->_view.GetTargetPosition(*rect, self->_settings.ScrollOffsetY);
    co_await Zelmo::Tweener::Tween(self->_settings.ScrollDuration, [self, start, end](float ratio) {
        // Eased progress is kept within 0..1, so the scroll cannot pass its end. From 1 to 0.4, an
        // eased value of 0.5 gives 0.7.
        const float eased = std::clamp(Zelmo::Easing::CircOut(ratio), 0.0f, 1.0f);
        self->_view.SetContentPosition(start + eased * (end - start));
    });
}

}  // namespace Game
