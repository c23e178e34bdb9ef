#pragma once
// Binds the daily word: its scene views, the saved model, the service and its prize providers, the letters on
// the track, the heads-up button, the strip after a level, the timer that starts each word, the "Words"
// popup, and in development builds the debug keys.
//
//     context.BindFeature<WordsFeature>();   // last of the features: after the characters and the hats
#include "framework/core/FeatureBase.h"

namespace Game {

class WordsFeature : public Zelmo::FeatureBase {
public:
    bool IsAvailable() override;
    void OnFeatureEnabled() override;
};

}  // namespace Game
