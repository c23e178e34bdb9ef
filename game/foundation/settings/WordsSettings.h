#pragma once
// The daily word: the words spelt in turn, how often a level shows the next letter, how long a word lives,
// what completing one pays, and the look of the letter on the track and of the strip after a level. Read from
// content/settings/WordsSettings.json; the root context turns the feature on at start.
#include "engine/serialization/Record.h"
#include "game/foundation/settings/UpgradesSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

struct WordsSettings {
    /// Letter boxes of the popup and of the strip: no word may be longer.
    static constexpr int MaxWordLength = 8;

    /// The daily word is bound only when set.
    bool IsEnabled = false;
    /// Enables the debug keys (command or control + W, alt + W) in development builds.
    bool IsDebugMode = false;
    /// The player's level number (from 0, as saved) from which the word runs; that level always shows the
    /// first letter.
    int32_t AvailableFromLevel = 1;
    /// The words in turn, in capitals A to Z; the list wraps round.
    std::vector<std::string> WordsList;
    /// Chance, 0 to 1, that a level with a letter place shows the next letter.
    float LetterSpawnChance = 0.5f;
    /// The letter's sway on the track: degrees either side, and radians a second of scaled time.
    float RotationAmplitude = 15;
    float RotationSpeed = 2;
    /// The strip after a level: seconds of its slide, seconds it stays, the new letter's sway (degrees,
    /// radians a second) and seconds before it slides in.
    float PreviewAnimationDuration = 0.4f;
    float PreviewShowTime = 2;
    float PreviewRotationAmplitude = 10;
    float PreviewRotationSpeed = 6;
    float PreviewShowDelay = 0.5f;
    /// Hours a word lives, counted from the local midnight of the day it began; a multiple of 24.
    int32_t TotalHours = 24;
    /// The hat prize: the first Locked hat of this type and rarity from SkinStartIndex on.
    int32_t SkinStartIndex = 0;
    /// The hat shop's skin type by number (0: hat).
    int32_t SkinType = 0;
    /// The hat shop's rarity by number (0: common, 1: premium).
    int32_t SkinRarity = 0;
    /// The gem prize, once no character or hat is left, in multiples of the next power upgrade's price.
    float RewardFactor = 1;
    std::vector<RoundingRuleData> RewardsRoundingRule;
    std::vector<FormatRuleData> RewardsFormatter;
    /// Seconds of scaled time between a gem claim and the popup closing.
    float HideDelay = 0.6f;
    /// The letters' models under models/, "A" first: entry k is the letter "A" + k.
    std::vector<std::string> LettersMeshes;

    QV_FIELDS(WordsSettings, IsEnabled, IsDebugMode, AvailableFromLevel, WordsList, LetterSpawnChance, RotationAmplitude,
              RotationSpeed, PreviewAnimationDuration, PreviewShowTime, PreviewRotationAmplitude, PreviewRotationSpeed,
              PreviewShowDelay, TotalHours, SkinStartIndex, SkinType, SkinRarity, RewardFactor, RewardsRoundingRule,
              RewardsFormatter, HideDelay, LettersMeshes);

    /// Whether every character of `word` has a letter model.
    bool HasLetters(const std::string& word) const {
        for (char c : word)
            if (c < 'A' || c - 'A' >= static_cast<int>(LettersMeshes.size())) return false;
        return true;
    }

    void Check(qv::RecordReader& reader) const {
        reader.Require(AvailableFromLevel >= 1, "AvailableFromLevel", "must be at least 1: the first level has its own start");
        reader.Require(!WordsList.empty(), "WordsList", "needs at least one word");
        for (size_t i = 0; i < WordsList.size(); ++i) {
            const std::string field = "WordsList[" + std::to_string(i) + "]";
            const std::string& word = WordsList[i];
            reader.Require(!word.empty(), field, "a word needs at least one letter");
            reader.Require(static_cast<int>(word.size()) <= MaxWordLength, field,
                           "a word has at most " + std::to_string(MaxWordLength) + " letters, as many as the popup has boxes");
            reader.Require(HasLetters(word), field, "a word is written in capitals A to Z that LettersMeshes covers");
        }
        reader.Require(LetterSpawnChance >= 0 && LetterSpawnChance <= 1, "LetterSpawnChance", "must lie between 0 and 1");
        reader.Require(RotationAmplitude >= 0 && RotationAmplitude <= 90, "RotationAmplitude", "must lie between 0 and 90 degrees");
        reader.Require(RotationSpeed >= 0, "RotationSpeed", "must not be negative");
        reader.Require(PreviewAnimationDuration > 0, "PreviewAnimationDuration", "must be above 0: every tween lasts more than 0");
        reader.Require(PreviewShowTime >= 0, "PreviewShowTime", "must not be negative");
        reader.Require(PreviewRotationAmplitude >= 0 && PreviewRotationAmplitude <= 45, "PreviewRotationAmplitude",
                       "must lie between 0 and 45 degrees");
        reader.Require(PreviewRotationSpeed >= 0, "PreviewRotationSpeed", "must not be negative");
        reader.Require(PreviewShowDelay >= 0, "PreviewShowDelay", "must not be negative");
        reader.Require(TotalHours >= 24 && TotalHours % 24 == 0, "TotalHours",
                       "must be a multiple of 24 hours: a word starts at a local midnight and ends at one");
        reader.Require(SkinStartIndex >= 0, "SkinStartIndex", "must not be negative");
        reader.Require(SkinType == 0, "SkinType", "must be 0 (hat), the only skin type");
        reader.Require(SkinRarity == 0 || SkinRarity == 1, "SkinRarity", "must be 0 (common) or 1 (premium)");
        reader.Require(RewardFactor > 0, "RewardFactor", "must be above 0, or the word pays nothing");
        reader.Require(HideDelay >= 0, "HideDelay", "must not be negative");
        reader.Require(LettersMeshes.size() == 26, "LettersMeshes", "needs one model for each letter A to Z, in order");
        for (size_t i = 0; i < LettersMeshes.size(); ++i)
            reader.Require(!LettersMeshes[i].empty(), "LettersMeshes[" + std::to_string(i) + "]", "names a model under models/");
    }
};

}  // namespace Game
