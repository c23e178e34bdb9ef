#pragma once
// The row that holds the squad's avatars: it centres the shown ones whenever one is added.
#include "engine/scene/Component.h"
#include "game/services/localization/SimpleLayout.h"

namespace Game {

class MonstersAvatarsLayoutView : public qv::Component {
public:
    void SetLayout(SimpleLayout* layout) { _layout = layout; }
    void RedrawLayout() {
        if (SimpleLayout* layout = _layout.Get()) layout->Redraw();
    }

private:
    qv::Handle<SimpleLayout> _layout;
};

}  // namespace Game
