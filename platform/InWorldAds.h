#pragma once
// In-world advertising: a board inside the 3D scene whose face the advertiser fills.
//
//     GameObject& board = boards.CreateBoard(levelView, 1.6f, 0.9f, [this] { _loaded = true; ShowBorder(); });
//     board.SetLocalPosition({0, 3, 8});   // the game places and moves it like any object
//
// Contract: `delivered` is called once, on a later tick, when the board's content has arrived (never, when
// none arrives); not at all once the board is destroyed. The board is a child of `parent` and belongs to it.
#include "engine/scene/GameObject.h"

#include <functional>

namespace qv::platform {

class InWorldAds {
public:
    virtual ~InWorldAds() = default;
    /// A board `width` x `height` metres, facing -z. Its face is hidden until the content is delivered.
    virtual GameObject& CreateBoard(GameObject& parent, float width, float height, std::function<void()> delivered) = 0;
};

}  // namespace qv::platform
