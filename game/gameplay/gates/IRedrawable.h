#pragma once
// A view that recomputes itself from its authored fields; the level-authoring path calls it on placed views.

namespace Game {

class IRedrawable {
public:
    virtual ~IRedrawable() = default;
    virtual void Redraw() = 0;
};

}  // namespace Game
