#pragma once
// The heads-up characters button: shown between levels from the level the settings name (while the
// interface is enabled), hidden once a level starts or a characters popup opens; its badge counts the
// characters that can still be won (by videos or by a feature that runs). A tap opens "Characters" (or the
// introduction's popup while the full feature is off).
//
// Lifetime: created with the controller tree.
#include "framework/core/Controller.h"
#include "framework/popups/IPopupsManager.h"
#include "game/features/characters/CharactersButtonView.h"
#include "game/features/characters/CharactersModel.h"
#include "game/features/characters/CharactersService.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/foundation/settings/CharactersSettings.h"

namespace Game {

class CharactersButtonController : public Zelmo::Controller {
public:
    CharactersButtonController(CharactersButtonView& view, CharactersModel& model, PlayerStateData& player,
                               CharactersSettings& settings, Zelmo::IPopupsManager& popups, CharactersService& service);

    bool IsAvailable() const;
    /// Characters locked for videos or for a running feature.
    int WinnableCount() const;

private:
    void Show();
    void Hide();
    void UpdateCounter();
    void OnButtonClicked();

    CharactersButtonView& _view;
    CharactersModel& _model;
    PlayerStateData& _player;
    CharactersSettings& _settings;
    Zelmo::IPopupsManager& _popups;
    CharactersService& _service;
};

}  // namespace Game
