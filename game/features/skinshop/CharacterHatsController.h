#pragma once
// Puts the worn hat on the characters' pictures: every WornHatView of the scene (one on each character
// card) shows the worn hat's picture, and none while no hat is worn. The picture of a hat taken off is
// released, so a player who tries many hats keeps only the worn one's in memory.
//
// Lifetime: created with the root context's controller tree; the views live in the characters' popups.
#include "engine/routines/Routine.h"
#include "framework/core/Controller.h"
#include "framework/core/ViewCollections.h"
#include "game/features/skinshop/SkinShopModel.h"
#include "game/foundation/components/WornHatView.h"

#include <vector>

namespace Game {

class CharacterHatsController : public Zelmo::Controller {
public:
    CharacterHatsController(SkinShopModel& model, Zelmo::ViewList<WornHatView>& views);

    void UpdatePictures();

private:
    void OnSkinChanged(const SkinType& type);
    void Show(std::shared_ptr<const qv::Image> sprite);
    static qv::Routine LoadRoutine(CharacterHatsController* self, SkinData* skin);
    /// Releases the picture shown before, unless it is `next`.
    void ReleaseShown(SpriteReference* next);

    SkinShopModel& _model;
    Zelmo::ViewList<WornHatView>& _views;
    SpriteReference* _shown = nullptr;
};

}  // namespace Game
