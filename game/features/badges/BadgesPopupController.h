#pragma once
// "Badges": every earned badge on its place, swaying gently, and on each place not yet earned the gym level
// that earns it.
//
//     popups.ShowPopup("Badges");
//
// The badge copies are made the first time each one shows and kept for the whole run: showing the popup
// again makes only the badges earned since.
//
// Lifetime: created by the popup manager at start.
#include "framework/core/IUpdatable.h"
#include "framework/popups/BasePopupController.h"
#include "game/features/badges/BadgeView.h"
#include "game/features/badges/BadgesPopupView.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/foundation/services/ILevelsService.h"
#include "game/foundation/settings/BadgesSettings.h"
#include "game/services/localization/LocalizationService.h"

#include <string_view>
#include <vector>

namespace Game {

class BadgesPopupController : public Zelmo::BasePopupController<>, public Zelmo::IUpdatable {
public:
    /// Degrees about the vertical that turn a badge's face to the player.
    static constexpr float ZeroAngle = 180;
    static constexpr std::string_view LevelFormat = "LevelFormat";
    /// Levels the label search walks before it gives up on a sequence with no gym level left.
    static constexpr int MaxLevelsSearched = 10000;

    BadgesPopupController(BadgesPopupView& view, BadgesSettings& settings, PlayerStateData& player,
                          ILevelsService& levels, LocalizationService& localization);

    void Update(float deltaTime) override;
    int BadgeCopies() const { return static_cast<int>(_badges.size()); }
    /// The sway's angle of badge `index` at `time` seconds of scaled time.
    float SwayAngle(int index, double time) const;

protected:
    void OnPopupShown() override;

private:
    void LabelSlots();
    void OnCloseClicked();

    BadgesPopupView& _view;
    BadgesSettings& _settings;
    PlayerStateData& _player;
    ILevelsService& _levels;
    LocalizationService& _localization;
    std::vector<qv::Handle<BadgeView>> _badges;
};

}  // namespace Game
