#pragma once
// Loads the sprites that loadable sprite views ask for, strictly one at a time and in request order, so a
// long list that opens queues its pictures instead of loading them all at once. A sprite already loaded is
// set at once, even while others wait.
//
//     context.Bind<LoadableSpriteViewsList>();
//     context.BindController<LoadableSpritesController>();
//     list.AddItem(&view);                 // once per view, before its first request
//     view.SetLoadableSprite(portrait);    // spinner until the picture is there
//
// While one loads, the next few waiting are prefetched, so that each is read by the time its turn comes; when
// each is asked and set does not change.
//
// Only a view's latest request is applied: an older one still queued is dropped unloaded, and one whose load
// was under way when the newer came lands nowhere, so a picture set at once is never overwritten by an older
// load. A load that fails logs (the reference does) and leaves the view without a picture; the queue moves on. Loaded sprites are never
// released here. Disposing the controller stops its routine: queued requests stay unserved.
//
// Lifetime: a singleton controller of the root context; views are followed by checked handles.
#include "engine/routines/Routine.h"
#include "framework/core/Controller.h"
#include "game/foundation/datatypes/LoadableSpriteViewsList.h"
#include "game/ui/sprites/LoadableSpriteView.h"

#include <cstdint>
#include <deque>
#include <unordered_map>

namespace Game {

class LoadableSpritesController : public Zelmo::Controller {
public:
    explicit LoadableSpritesController(LoadableSpriteViewsList& views);

    /// Requests waiting, the one loading now first.
    size_t QueuedCount() const { return _queue.size(); }

private:
    struct Request {
        SpriteReference* Reference = nullptr;
        qv::Handle<LoadableSpriteView> View;
        const LoadableSpriteView* Key = nullptr;
        uint64_t Serial = 0;
    };

    void OnItemAdded(LoadableSpriteView* view);
    void OnLoadableSpriteSet(const LoadableSpriteData& data);
    static qv::Routine LoadHead(LoadableSpritesController* self, std::weak_ptr<const void> life);
    bool IsLatest(const Request& request) const;
    /// Forgets the head and, when it was its view's latest request, the view's entry.
    void PopHead();
    /// Prefetches the requests waiting behind the head that will be loaded next.
    void PrefetchNext() const;

    /// Requests behind the head read ahead: as many as the resources folder decodes at once, and one more.
    static constexpr size_t kPrefetched = 4;

    std::deque<Request> _queue;
    /// The serial of each view's latest request that is still waiting.
    std::unordered_map<const LoadableSpriteView*, uint64_t> _latest;
    uint64_t _serial = 0;
};

}  // namespace Game
