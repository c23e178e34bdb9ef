#pragma once
// Runs the "Words" popup: the word's boxes with the collected letters lit, the progress bar, the time left
// while the word is being spelt, the prize, and its claim once the word is complete.
//
// The prize is a character offered to "Words" while one is left, else the first locked hat of the
// settings' bundle, else gems. The claim saves the prize and the record that it was taken in one commit, so
// a kill never pays twice nor loses the prize. A new word beginning while the popup is open closes it.
//
// Lifetime: created by the popup manager at start.
#include "engine/routines/Routine.h"
#include "framework/popups/BasePopupController.h"
#include "game/features/words/WordsPopupView.h"
#include "game/features/words/WordsService.h"
#include "game/foundation/assets/IAssetsLoader.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/foundation/storage/StorageUtil.h"

namespace Game {

class WordsPopupController : public Zelmo::BasePopupController<> {
public:
    WordsPopupController(WordsPopupView& view, WordsModel& model, WordsSettings& settings, PlayerStateData& player,
                         IAssetsLoader& loader, WordsService& service, StorageUtil& storage);

    /// The bar's fill for `letters` collected of a word of `length`: 1 once complete, else (2i - 3) / 2n, so
    /// no letter and one letter both show an empty bar.
    static float ProgressOf(int letters, int length, bool completed);

protected:
    void OnPopupShown() override;

private:
    static qv::Routine Show(WordsPopupController* self);
    void Fill();
    void OnClaimClicked();
    void OnCloseClicked();
    void OnTimerTick(int32_t seconds);
    void OnTimerReset();

    WordsPopupView& _view;
    WordsModel& _model;
    WordsSettings& _settings;
    PlayerStateData& _player;
    IAssetsLoader& _loader;
    WordsService& _service;
    StorageUtil& _storage;
};

}  // namespace Game
