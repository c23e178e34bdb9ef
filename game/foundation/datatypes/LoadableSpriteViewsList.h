#pragma once
// The loadable sprite views of a popup that shows many of them, in the order they were added. The sprite
// loader listens to ItemAdded and loads each view's sprite.
#include "framework/signals/Signal.h"

#include <algorithm>
#include <vector>

namespace Game {

class LoadableSpriteView;

class LoadableSpriteViewsList {
public:
    Zelmo::Signal<LoadableSpriteView*> ItemAdded;

    /// Appends and raises ItemAdded; a view already listed is ignored.
    void AddItem(LoadableSpriteView* view) {
        if (!view || std::find(_items.begin(), _items.end(), view) != _items.end()) return;
        _items.push_back(view);
        ItemAdded.Invoke(view);
    }
    const std::vector<LoadableSpriteView*>& Items() const { return _items; }

private:
    std::vector<LoadableSpriteView*> _items;
};

}  // namespace Game
