/*
 * Serves picture requests from one queue. A view's request either sets a loaded sprite straight
 * away or joins the queue, which a single routine drains from the front. The entry being loaded
 * stays at the front until its load ends, so a non-empty queue means the routine is running. A
 * rising serial, kept per view, tells a current request from a replaced one.
 */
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
    LoadableSpriteView* view = data.View;
    const bool waiting = _latest.contains(view);
    if (data.SpriteReference->IsLoaded()) {
        // The older request still waiting must not land over this picture.
        _latest.erase(view);
        view->SetSprite(data.SpriteReference->GetInstance());
        if (waiting) view->SetSpinnerActive(false);
        return;
    }
    view->SetSpinnerActive(true);
    _latest[view] = ++_serial;
    _queue.push_back({data.SpriteReference, view, view, _serial});
    // A size of 1 means no routine was running; starting one at a larger size would load two at
    // once. Sizes 2 to 5 fall inside the prefetch window of 4.
    if (_queue.size() == 1) StartRoutine(LoadHead(this, LifeToken()));
    else if (_queue.size() <= kPrefetched + 1) data.SpriteReference->Prefetch();
}

bool LoadableSpritesController::IsLatest(const Request& request) const {
    auto found = _latest.find(request.Key);
    return found != _latest.end() && found->second == request.Serial;
}

void LoadableSpritesController::PopHead() {
    // With serials 3 and 5 queued for one view, dropping 3 must leave the entry at 5, or the newer
    // request would be skipped as outdated.
    if (IsLatest(_queue.front())) _latest.erase(_queue.front().Key);
    _queue.pop_front();
}

void LoadableSpritesController::PrefetchNext() const {
    size_t prefetched = 0;
    for (size_t i = 1; i < _queue.size() && prefetched < kPrefetched; ++i) {
        const Request& request = _queue[i];
        if (!IsLatest(request) || !request.View) continue;
        request.Reference->Prefetch();
        ++prefetched;
    }
}

qv::Routine LoadableSpritesController::LoadHead(LoadableSpritesController* self, std::weak_ptr<const void> life) {
    while (!self->_queue.empty()) {
        // A request that a newer one for its view replaced is not worth loading.
        if (!self->IsLatest(self->_queue.front()) || !self->_queue.front().View) {
            self->PopHead();
            continue;
        }
        SpriteReference* reference = self->_queue.front().Reference;
        self->PrefetchNext();
        co_await reference->LoadAsync();
        // The controller may be gone after the load, so this check comes before any use of self.
        if (life.expired()) co_return;
        const Request& head = self->_queue.front();
        LoadableSpriteView* view = head.View.Get();
        if (view && self->IsLatest(head)) {
            view->SetSprite(reference->IsLoaded() ? reference->GetInstance() : nullptr);
            view->SetSpinnerActive(false);
        }
        self->PopHead();
    }
}

}  // namespace Game
