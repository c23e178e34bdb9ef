#pragma once
// Binds the playable characters: the model, the service, the switching controller, the heads-up button, the
// first level's "CharactersIntro" popup and the prize provider. While CharactersSettings::IsSuperHeroesEnabled
// it also binds the "Characters" collection popup with its tooltip; otherwise the provider awards nothing.
//
//     context.BindFeature<CharactersFeature>();   // after the settings, the hero view, the popups, the
//                                                 // assets loader and the loadable sprites; the feature
//                                                 // services' list bound by the root
//
// The views come from the scene: BuildCharactersViews (CharactersLayout.h) makes them.
#include "framework/core/FeatureBase.h"

namespace Game {

class CharactersFeature : public Zelmo::FeatureBase {
public:
    void OnFeatureEnabled() override;
};

}  // namespace Game
