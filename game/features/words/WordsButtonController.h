#pragma once
// The heads-up button of the daily word: shown between levels from AvailableFromLevel on until the word's
// prize is taken, with the time left, or the claim look once the word is complete; hidden once a level starts
// or a characters popup opens. A tap opens "Words"; when that popup closes with the prize taken, the button
// goes until the next word.
//
// Lifetime: created with the controller tree.
#include "framework/core/Controller.h"
#include "framework/popups/IPopupsManager.h"
#include "game/features/words/WordsButtonView.h"
#include "game/features/words/WordsService.h"
#include "game/foundation/models/PlayerStateData.h"

#include <string>

namespace Game {

class WordsButtonController : public Zelmo::Controller {
public:
    WordsButtonController(WordsButtonView& view, Zelmo::IPopupsManager& popups, WordsService& service,
                          WordsModel& model, PlayerStateData& player);

    bool IsAvailable() const { return _service.IsActive() && _player.IsEnabledUI; }

private:
    void Show();
    void Hide();
    void OnTimerTick(int32_t seconds);
    void OnTimerReset();
    void OnClicked();
    void OnPopupHide(std::string type);

    WordsButtonView& _view;
    Zelmo::IPopupsManager& _popups;
    WordsService& _service;
    WordsModel& _model;
    PlayerStateData& _player;
    bool _listeningHide = false;
};

}  // namespace Game
