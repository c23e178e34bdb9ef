/*
 * Fills the popup at each show and turns the badge holders on every update while it stays shown. A
 * show labels the places not yet earned, builds the badge copies still missing, switches the
 * labels by the number earned, starts the animation and poses the badges once. The badge list only
 * grows at its end, so its size is also the index of the next badge to build.
 */
#include "game/features/badges/BadgesPopupController.h"

#include "engine/time/Clock.h"
#include "framework/extensions/TransformExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Game {

BadgesPopupController::BadgesPopupController(BadgesPopupView& view, BadgesSettings& settings, PlayerStateData& player,
                                             ILevelsService& levels, LocalizationService& localization)
    : BasePopupController(view), _view(view), _settings(settings), _player(player), _levels(levels),
      _localization(localization) {
    _badges.reserve(static_cast<size_t>(_settings.TotalBadges()));
    _view.CloseClicked.AddListener({this, &BadgesPopupController::OnCloseClicked});
}

void BadgesPopupController::OnPopupShown() {
    LabelSlots();
    // The clamp keeps the loop within the badge total: 12 unlocked out of 9 builds badges 0 to 8,
    // and a negative count builds none.
    const int earned = std::clamp(_player.BadgesUnlocked, 0, _settings.TotalBadges());
    for (int i = static_cast<int>(_badges.size()); i < earned; ++i) {
        qv::GameObject* placeholder = _view.GetPlaceholder(i);
        // Stopping rather than skipping keeps copy i at index i, so the next show resumes at this
        // badge.
        if (!placeholder) break;
        BadgeView& badge = _settings.GetBadgeTemplate(i).Build(placeholder->GetScene(), placeholder);
        _badges.emplace_back(&badge);
    }
    _view.SetActiveSlots(_player.BadgesUnlocked);
    _view.PlayShowAnimation();
    // Poses the badges for the current time without waiting for the next update.
    Update(0);
}

void BadgesPopupController::LabelSlots() {
    // Badge k is earned by the (k+1)-th gym level played, so its place names that gym level of the sequence.
    const std::string format = _localization.GetLocalizedText(std::string(LevelFormat));
    int gymSeen = 0;
    int level = 0;
    // Both counters carry over from slot to slot, so the levels are walked once. With gym levels
    // at indexes 4, 9 and 14 and one badge unlocked, slot 1 passes 4, takes 9 and shows 10; slot 2
    // goes on from 10, takes 14 and shows 15.
    for (int slot = std::max(0, _player.BadgesUnlocked); slot < _settings.TotalBadges(); ++slot) {
        int found = -1;
        for (; level < MaxLevelsSearched; ++level) {
            if (_levels.GetLevelType(level) != LevelType::Gym) continue;
            if (gymSeen++ == slot) {
                found = level++;
                break;
            }
        }
        BadgeSlotView* view = _view.GetSlot(slot);
        if (!view) continue;
        // A sequence with too few gym levels leaves the place unnamed rather than searching for ever.
        view->SetLevelNumber(found < 0 ? std::string() : fmt::format(fmt::runtime(format), found + 1));
    }
}

float BadgesPopupController::SwayAngle(int index, double time) const {
    // At least one column, since the remainder below would otherwise divide by zero.
    const int columns = std::max(1, _settings.ColCount);
    // Badges of one column sway together: with 3 columns and a delay of 0.2, badge 4 is in column
    // 1 and runs 0.2 seconds ahead of column 0.
    const double phase = time + static_cast<double>(_settings.ShakeColDelay) * (index % columns);
    return ZeroAngle + _settings.ShakeAmplitude * static_cast<float>(std::sin(_settings.ShakeSpeed * phase));
}

void BadgesPopupController::Update(float) {
    if (!IsPopupShown()) return;
    const double now = qv::Time::Now();
    for (int i = 0; i < _settings.TotalBadges(); ++i)
        if (qv::GameObject* placeholder = _view.GetPlaceholder(i)) Zelmo::TransformExtensions::SetLocalRotationY(*placeholder, SwayAngle(i, now));
}

void BadgesPopupController::OnCloseClicked() {
    if (!IsPopupShown()) return;
    HidePopup(_view.HideRoutine());
}

}  // namespace Game
