#include "game/ui/sprites/LoadableSpritesController.h"

namespace Game {

LoadableSpritesController::LoadableSpritesController(LoadableSpriteViewsList& views) {
    views.ItemAdded.AddListener({this, &LoadableSpritesController::OnItemAdded});
    // Views listed before this controller existed are served too.
    for (LoadableSpriteView* view : views.Items()) OnItemAdded(view);
}

void LoadableSpritesController::OnItemAdded(LoadableSpriteView* view) {
    if (view) view->LoadableSpriteSet.AddListener({this, &LoadableSpritesController::OnLoadableSpriteSet});
}

void LoadableSpritesController::OnLoadableSpriteSet(const LoadableSpriteData& data) {
    if (!data.SpriteReference || !data.View) return;
    if (data.SpriteReference->IsLoaded()) {
        data.View->SetSprite(data.SpriteReference->GetInstance());
        return;
    }
    data.View->SetSpinnerActive(true);
    _queue.push_back({data.SpriteReference, data.View});
    if (_queue.size() == 1) StartRoutine(LoadHead(this, LifeToken()));
}

qv::Routine LoadableSpritesController::LoadHead(LoadableSpritesController* self, std::weak_ptr<const void> life) {
    while (!self->_queue.empty()) {
        SpriteReference* reference = self->_queue.front().Reference;
        co_await reference->LoadAsync();
        if (life.expired()) co_return;
        if (LoadableSpriteView* view = self->_queue.front().View.Get()) {
            view->SetSprite(reference->IsLoaded() ? reference->GetInstance() : nullptr);
            view->SetSpinnerActive(false);
        }
        self->_queue.pop_front();
    }
}

}  // namespace Game
