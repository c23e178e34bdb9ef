/*
 * Keeps the characters' hat pictures in step with the active hat. A loaded shop or a changed hat
 * leads to UpdatePictures, which either clears the views or starts a routine that loads the
 * picture, shows it and then releases the previous one. The order of show before release matters,
 * as does the single remembered reference in _shown.
 */
#include "game/features/skinshop/CharacterHatsController.h"

#include "game/foundation/events/SkinShopEvents.h"

namespace Game {

CharacterHatsController::CharacterHatsController(SkinShopModel& model, Zelmo::ViewList<WornHatView>& views)
    : _model(model), _views(views) {
    AddListener(SkinShopEvents::SkinShopLoaded, {this, &CharacterHatsController::UpdatePictures});
    AddListener(SkinShopEvents::SkinChanged, {this, &CharacterHatsController::OnSkinChanged});
}

void CharacterHatsController::OnSkinChanged(const SkinType& type) {
    // Changes to other kinds of skin leave the hat pictures alone.
    if (type == SkinType::Hat) UpdatePictures();
}

void CharacterHatsController::UpdatePictures() {
    // A load still under way for an earlier hat is stopped, or it could finish late and put the
    // old hat back over the new one.
    StopAllRoutines();
    if (!_model.HasActiveSkin(SkinType::Hat)) {
        Show(nullptr);
        ReleaseShown(nullptr);
        return;
    }
    StartRoutine(LoadRoutine(this, &_model.GetActiveSkinData(SkinType::Hat)));
}

qv::Routine CharacterHatsController::LoadRoutine(CharacterHatsController* self, SkinData* skin) {
    Game::SpriteReference* sprite = skin->SpriteReference();
    if (!sprite) co_return;
    co_await sprite->LoadAsync();
    // When the load fails the views are given null, so they do not go on showing the previous hat.
    self->Show(sprite->IsLoaded() ? sprite->GetInstance() : nullptr);
    self->ReleaseShown(sprite);
}

// Refreshing the same hat passes the reference already in _shown, which must not be released while
// it is still on display. A null `next` releases whatever was shown.
void CharacterHatsController::ReleaseShown(SpriteReference* next) {
    // The views hold the pictures they show: a card still showing the old hat keeps it until it changes.
    if (_shown && _shown != next) _shown->Release();
    _shown = next;
}

void CharacterHatsController::Show(std::shared_ptr<const qv::Image> sprite) {
    for (WornHatView* view : _views)
        if (view) view->SetHat(sprite);
}

}  // namespace Game
