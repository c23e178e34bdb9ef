#pragma once
// Puts the worn hat on the characters' pictures: every WornHatView of the scene (one on each character
// card) shows the worn hat's picture, and none while no hat is worn.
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

    SkinShopModel& _model;
    Zelmo::ViewList<WornHatView>& _views;
};

}  // namespace Game
