/*
 * Finds and checks the animations of a monster's evolutions, and gathers the assets to load for
 * all of them.
 */
#include "game/foundation/datatypes/MonsterSettingsData.h"

#include <stdexcept>
#include <string>

namespace Game {

const MonsterAnimationData& MonsterEvolutionData::GetAnimationData(MonsterAnimationType type) const {
    for (const MonsterAnimationData& animation : Animations)
        if (animation.Type == type) return animation;
    throw std::out_of_range("MonsterEvolutionData: no " + std::string(qv::EnumName(type)) + " animation in " +
                            TemplateReference.m_AssetPath);
}

void MonsterEvolutionData::Check(qv::RecordReader& reader) const {
    for (auto type : {MonsterAnimationType::Attack, MonsterAnimationType::BattleCry, MonsterAnimationType::Damage,
                      MonsterAnimationType::Die, MonsterAnimationType::Idle, MonsterAnimationType::Running}) {
        bool found = false;
        // Duplicates of a type pass this check; GetAnimationData then returns the earliest one.
        for (const MonsterAnimationData& animation : Animations) found = found || animation.Type == type;
        reader.Require(found, "Animations", "has no " + std::string(qv::EnumName(type)) + " animation");
    }
}

// The pointers aim into this record's own vectors, so resizing Evolutions or Animations, or
// destroying the record, leaves them dangling. Three evolutions with six clips each give 3 * (6 +
// 1) = 21 entries.
std::vector<ILoadableAsset*> MonsterSettingsData::GetLoadableAssets() {
    std::vector<ILoadableAsset*> assets;
    for (MonsterEvolutionData& evolution : Evolutions) {
        for (MonsterAnimationData& animation : evolution.Animations) assets.push_back(&animation.AnimationReference);
        assets.push_back(&evolution.TemplateReference);
    }
    return assets;
}

}  // namespace Game
