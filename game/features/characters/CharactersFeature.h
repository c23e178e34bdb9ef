#pragma once
// Binds the playable characters: the model, the service, the switching controller and the prize provider
// (the real one while CharactersSettings::IsSuperHeroesEnabled, else one that awards nothing).
//
//     context.BindFeature<CharactersFeature>();   // after the settings, the hero view, the popups and the
//                                                 // assets loader; BaseFeatureService::List bound by the root
//
// The characters popups and the heads-up button are not part of this feature yet: without a registered
// "CharactersIntro" popup the first-level introduction is skipped (see CharactersController).
#include "framework/core/FeatureBase.h"

namespace Game {

class CharactersFeature : public Zelmo::FeatureBase {
public:
    void OnFeatureEnabled() override;
};

}  // namespace Game
