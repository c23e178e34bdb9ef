#pragma once
// The playable characters, in list order (the first is the starting one), and the look of their unlock
// labels. Read from content/settings/CharactersSettings.json.
#include "engine/serialization/Record.h"
#include "game/foundation/settings/CharacterSkinData.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Game {

/// Shown when a character's feature is switched off; "\n" (backslash, n) breaks the line.
struct TooltipData {
    CharacterSkinUnlockType Feature = CharacterSkinUnlockType::Words;
    std::string TooltipText;
    QV_FIELDS(TooltipData, Feature, TooltipText);
};

struct CharactersSettings {
    /// Selects the real prize provider and the full characters popup; the root context sets it at start.
    bool IsSuperHeroesEnabled = true;
    /// Lets the first-level introduction run inside the editor in non-release builds.
    bool IsAvailableInEditor = false;
    /// First 0-based level number at which the heads-up button shows.
    int32_t AvailableFromLevel = 1;
    /// RGBA 0 to 1: tints of a feature label that is off and on.
    std::vector<float> DisabledFeatureButtonColor{0.6f, 0.6f, 0.65f, 1};
    std::vector<float> EnabledFeatureButtonColor{0.3f, 0.75f, 1, 1};
    std::vector<CharacterSkinData> Skins;
    std::vector<TooltipData> Tooltips;
    QV_FIELDS(CharactersSettings, IsSuperHeroesEnabled, IsAvailableInEditor, AvailableFromLevel, DisabledFeatureButtonColor,
              EnabledFeatureButtonColor, Skins, Tooltips);

    int TotalSkins() const { return static_cast<int>(Skins.size()); }
    /// The character at `index` clamped into the list; throws std::out_of_range when there is none at all.
    const CharacterSkinData& GetSkinData(int index) const {
        if (Skins.empty()) throw std::out_of_range("CharactersSettings: Skins is empty");
        return Skins[static_cast<size_t>(std::clamp(index, 0, TotalSkins() - 1))];
    }
    CharacterSkinData& GetSkinData(int index) {
        return const_cast<CharacterSkinData&>(static_cast<const CharactersSettings&>(*this).GetSkinData(index));
    }

    void Check(qv::RecordReader& reader) const {
        reader.Require(!Skins.empty(), "Skins", "must list at least the starting character");
        reader.Require(DisabledFeatureButtonColor.size() == 4, "DisabledFeatureButtonColor", "must hold four numbers [r, g, b, a]");
        reader.Require(EnabledFeatureButtonColor.size() == 4, "EnabledFeatureButtonColor", "must hold four numbers [r, g, b, a]");
    }
};

}  // namespace Game
