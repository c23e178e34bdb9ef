/*
 * Works out the word and its next letter from the model's two counters, and picks where the prize
 * comes from. CurrentLetterIndex is both the number of letters collected and the position of the
 * next one. The prize calls go to the character provider while it has something for this feature,
 * else to the hat provider.
 */
#include "game/features/words/WordsService.h"

#include "engine/assets/AssetPaths.h"
#include "game/foundation/assets/AssetReference.h"
#include "game/foundation/core/App.h"

namespace Game {

WordsService::WordsService(BaseFeatureService::List& services, WordsSettings& settings, WordsModel& model,
                           WordsSkinProvider& skins, WordsEconomyProvider& economy, PlayerStateData& player,
                           ICharacterSkinProvider& characters)
    : BaseFeatureService(services), _settings(settings), _model(model), _skins(skins), _economy(economy), _player(player),
      _characters(characters) {
    if (App::IsProgressAvailable()) _model.Load();
}

bool WordsService::IsActive() const { return IsAvailable() && !_model.IsPrizeTaken; }

const std::string& WordsService::CurrentWord() const {
    // Static, so that a reference can be returned when there are no words.
    static const std::string none;
    const auto& words = _settings.WordsList;
    if (words.empty()) return none;
    const int64_t count = static_cast<int64_t>(words.size());
    // The remainder of a negative number is negative in C++, hence the added count: with five
    // words, -1 becomes 4 and 7 becomes 2.
    const int64_t index = ((static_cast<int64_t>(_model.CurrentWordIndex) % count) + count) % count;
    return words[static_cast<size_t>(index)];
}

qv::ModelPtr WordsService::GetCurrentLetterMesh() {
    const std::string& word = CurrentWord();
    const int32_t next = _model.CurrentLetterIndex;
    if (next < 0 || next >= static_cast<int32_t>(word.size())) return nullptr;
    // The meshes are listed from 'A', so 'U' picks entry 20. A character outside the list gives
    // null below.
    const int letter = word[static_cast<size_t>(next)] - 'A';
    if (letter < 0 || letter >= static_cast<int>(_settings.LettersMeshes.size())) return nullptr;
    return _letters.Load(qv::AssetPath("models/" + _settings.LettersMeshes[static_cast<size_t>(letter)] + ".glb").string());
}

void WordsService::IncreaseLettersCounter() {
    const int32_t length = static_cast<int32_t>(CurrentWord().size());
    // A complete word takes no more letters: its count stays the word's length.
    if (_model.CurrentLetterIndex < length) ++_model.CurrentLetterIndex;
    if (_model.CurrentLetterIndex >= length) _model.IsWordCompleted = true;
    _model.Save();
}

std::shared_ptr<qv::Image> WordsService::GetSkinSprite() {
    return HasCharacterSkins() ? _characters.GetSkinSprite(kFeatureName) : _skins.GetSkinSprite();
}

// Makes the same choice as GetSkinSprite and ClaimSkin, so the picture loaded, the one shown and
// the skin claimed come from one provider.
SpriteReference* WordsService::GetLoadableAsset() {
    return HasCharacterSkins() ? _characters.GetLoadableSprite(kFeatureName) : _skins.GetLoadableSprite();
}

void WordsService::ClaimSkin() {
    if (HasCharacterSkins()) {
        _characters.ClaimSkin(kFeatureName);
        return;
    }
    _skins.ClaimSkin();
}

}  // namespace Game
