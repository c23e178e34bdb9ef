#pragma once
// The daily word's rules: which word is current, which letter comes next and its model, counting a letter,
// and the prize of a completed word (a character offered to "Words", else a hat, else gems).
//
//     const std::string& word = service.CurrentWord();        // "SUN"
//     qv::ModelPtr letter = service.GetCurrentLetterMesh();   // the model of "U" after one letter
//     service.IncreaseLettersCounter();                       // saved; completes the word at its last letter
//     if (service.HasAvailableSkins()) service.ClaimSkin();
//
// Lifetime: one for the run of the game, bound by the words feature; loads the saved model when it is made.
#include "engine/assets/ModelData.h"
#include "engine/assets/ModelLoader.h"
#include "framework/formatters/NumberFormatter.h"
#include "game/features/words/WordsEconomyProvider.h"
#include "game/features/words/WordsModel.h"
#include "game/features/words/WordsSkinProvider.h"
#include "game/foundation/models/PlayerStateData.h"
#include "game/foundation/utilities/BaseFeatureService.h"
#include "game/foundation/utilities/ICharacterSkinProvider.h"

#include <memory>
#include <string>

namespace Game {

class WordsService : public BaseFeatureService {
public:
    static constexpr const char* kFeatureName = "Words";

    WordsService(BaseFeatureService::List& services, WordsSettings& settings, WordsModel& model, WordsSkinProvider& skins,
                 WordsEconomyProvider& economy, PlayerStateData& player, ICharacterSkinProvider& characters);

    std::string GetFeatureName() const override { return kFeatureName; }
    /// From AvailableFromLevel on, until the current word's prize is taken.
    bool IsActive() const override;
    /// The player's level has reached AvailableFromLevel: the timer runs and letters may stand.
    bool IsAvailable() const { return _player.LevelNumber() >= _settings.AvailableFromLevel; }

    /// The word at CurrentWordIndex, round the list (-1 is the last word); empty with no words.
    const std::string& CurrentWord() const;
    /// The model of the next letter to collect; null once the word is complete or for a character with no
    /// model. Throws qv::ModelError naming the file when the assets lack the model.
    qv::ModelPtr GetCurrentLetterMesh();
    /// One more letter, which completes the word at its last; saved.
    void IncreaseLettersCounter();

    int64_t GetRewards() const { return _economy.GetRewards(); }
    Zelmo::LongFormatter RewardsFormatter() const { return _economy.RewardsFormatter(); }
    bool HasCharacterSkins() const { return _characters.HasAvailableSkins(kFeatureName); }
    /// Whether the prize is a character or a hat rather than gems.
    bool HasAvailableSkins() const { return HasCharacterSkins() || _skins.HasAvailableSkins(); }
    std::shared_ptr<qv::Image> GetSkinSprite();
    /// The prize's picture to load; null when the prize is gems.
    SpriteReference* GetLoadableAsset();
    /// The prize character (saved by its model) or hat becomes owned and worn.
    void ClaimSkin();

private:
    WordsSettings& _settings;
    WordsModel& _model;
    WordsSkinProvider& _skins;
    WordsEconomyProvider& _economy;
    PlayerStateData& _player;
    ICharacterSkinProvider& _characters;
    qv::ModelCache _letters;
};

}  // namespace Game
