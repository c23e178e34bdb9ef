#pragma once
// Builds the tournament's interface: the heads-up button (the trophy with the place and the time left, in
// the right column under the monsters and no-advertisements buttons), the leaderboard popup and the result
// popup, and the leaderboard's row, which the settings name "TournamentItem".
//
//     TournamentViews views = BuildTournamentViews(scene, canvas.Owner(), PopupsRoot(canvas), sprites, settings);
//     RegisterTournamentTemplates(catalog);
//
// Views sit on their roots, which start inactive; the tournament feature finds them with BindFromHierarchy.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/features/tournament/TournamentButtonView.h"
#include "game/features/tournament/TournamentItemView.h"
#include "game/features/tournament/TournamentPopupView.h"
#include "game/features/tournament/TournamentResultPopupView.h"
#include "game/foundation/settings/TemplateCatalog.h"
#include "game/foundation/settings/TournamentSettings.h"

namespace Game {

struct TournamentViews {
    TournamentButtonView* Button = nullptr;
    TournamentPopupView* Popup = nullptr;
    TournamentResultPopupView* ResultPopup = nullptr;
};

/// Where the button's slot stands: its middle, from the top-right corner, in reference units.
inline constexpr qv::Vec2 kTournamentButtonPosition{-120, -751};

TournamentViews BuildTournamentViews(qv::Scene& scene, qv::GameObject& headsUp, qv::GameObject* popups,
                                     qv::ui::SpriteLibrary& sprites, const TournamentSettings& settings);
/// One leaderboard row, 900 x 118, under `parent` (at the top level of the scene when null).
TournamentItemView& BuildTournamentItem(qv::Scene& scene, qv::GameObject* parent);
void RegisterTournamentTemplates(TemplateCatalog& catalog);

}  // namespace Game
