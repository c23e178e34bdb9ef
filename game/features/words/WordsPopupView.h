#pragma once
// The "Words" popup: the word's letter boxes with the collected ones lit, a progress bar, the time left, the
// prize (a character's or hat's picture, or a gem amount) and, once the word is complete, the claim button.
//
//     view.SetWord("SUN");                  // three boxes shown, the rest hidden
//     view.SetLetterActive(0, true);
//     view.SetPrizeMode(WordsPrizeMode::Gems);
//
// Lifetime: its parts are followed by checked handles; the signals are the view's own.
#include "engine/render/Image.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/components/CountDownTimer.h"
#include "framework/formatters/NumberFormatter.h"
#include "framework/signals/Signal.h"
#include "game/features/words/WordsPrizeMode.h"
#include "game/features/words/WordsUiLetterView.h"
#include "game/foundation/components/HidableObject.h"
#include "game/foundation/components/SimpleButton.h"
#include "game/services/localization/SimpleLayout.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class WordsPopupView : public HidableObject {
public:
    struct Parts {
        qv::GameObject* CollectLettersLabel = nullptr;
        SimpleButton* ClaimButton = nullptr;
        SimpleButton* CloseButton = nullptr;
        SimpleButton* ScreenButton = nullptr;
        Zelmo::CountDownTimer* Timer = nullptr;
        std::vector<WordsUiLetterView*> LetterViews;
        /// Centres the boxes the word shows.
        SimpleLayout* LettersLayout = nullptr;
        qv::ui::Image* ProgressBar = nullptr;
        qv::ui::Image* PrizeSkinImage = nullptr;
        qv::GameObject* PrizeGemsObject = nullptr;
        qv::ui::Text* PrizeGemsText = nullptr;
        qv::ui::Text* CompletedText = nullptr;
    };
    void SetParts(const Parts& parts);

    qv::Vec3 ClaimButtonPosition() const;
    /// The collect caption when false; the claim button and the completed caption when true.
    void SetPrizeStateActive(bool active);
    void SetTimer(int64_t seconds);
    void SetTimerActive(bool active);
    /// Box i shows character i of the word and is shown while i is below its length.
    void SetWord(const std::string& word);
    void SetLetterActive(int index, bool active);
    void SetProgress(float progress);
    void SetPrizeMode(WordsPrizeMode mode);
    void SetBestPrizeGems(int64_t amount, const Zelmo::LongFormatter& formatter);
    void SetBestPrizeSprite(std::shared_ptr<const qv::Image> sprite);

    const std::vector<qv::Handle<WordsUiLetterView>>& LetterViews() const { return _letterViews; }
    float Progress() const;

    /// The close button or the backdrop, only while the view is interactable.
    Zelmo::Signal<> CloseClicked;
    /// The claim button, only while the view is interactable.
    Zelmo::Signal<> ClaimClicked;

private:
    void OnClose();
    void OnClaim();

    qv::Handle<qv::GameObject> _collectLettersLabel;
    qv::Handle<SimpleButton> _claimButton, _closeButton, _screenButton;
    qv::Handle<Zelmo::CountDownTimer> _timer;
    std::vector<qv::Handle<WordsUiLetterView>> _letterViews;
    qv::Handle<SimpleLayout> _lettersLayout;
    qv::Handle<qv::ui::Image> _progressBar, _prizeSkinImage;
    qv::Handle<qv::GameObject> _prizeGemsObject;
    qv::Handle<qv::ui::Text> _prizeGemsText, _completedText;
};

}  // namespace Game
