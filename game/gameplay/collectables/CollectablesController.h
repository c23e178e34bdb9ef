#pragma once
// Animates and collects the pick-ups of one kind: they bob in a wave along the road and may spin; the
// first touch by the hero or a squad monster shrinks the item away, plays its effect and reports it once.
//
//     root.CreateController<CollectablesController>(Arguments{CollectablesList::Of(gems, CollectableType::Gem)});
//
// Events: CollectablesEvents::Received with the type, then EggCollected, GemCollected or KeyCollected for
// those three kinds. Counting is done by the listeners.
// Lifetime: subscribes to the views at every LevelEvents::Loaded and lets go at LevelEvents::Clear, before the
// factory takes the views back; a restart shows every picked item again, even one whose hide was pending.
#include "framework/core/Controller.h"
#include "framework/core/IUpdatable.h"
#include "game/foundation/services/RoadService.h"
#include "game/foundation/settings/CollectablesSettings.h"
#include "game/gameplay/collectables/CollectablesList.h"

#include <optional>
#include <vector>

namespace Game {

class CollectablesController : public Zelmo::Controller, public Zelmo::IUpdatable {
public:
    CollectablesController(CollectablesList list, const CollectablesSettings& settings, RoadService& road);

    void Update(float deltaTime) override;
    CollectableType Type() const { return _list.Type; }

private:
    /// The part of a view that moves, and the view's distance along the road.
    struct ItemAnimationData {
        qv::Handle<qv::GameObject> Transform;
        float Distance = 0;
    };

    void OnLevelLoaded();
    void OnLevelClear();
    void Reset();
    void OnTriggered(CollectableView* view);

    CollectablesList _list;
    const CollectablesSettings& _settings;
    RoadService& _road;
    /// None: the settings hold no preset for this kind, and its items lie still.
    std::optional<CollectablesAnimationPreset> _preset;
    std::vector<ItemAnimationData> _animations;
    /// The views subscribed at the last load.
    std::vector<qv::Handle<CollectableView>> _items;
};

}  // namespace Game
