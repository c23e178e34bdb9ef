#pragma once
// The notice that the phone has no room for the player's progress: a dark ribbon under the level's title,
// over every screen, with a line of plain words. It takes no touches, so the game plays on beneath it.
//
//     SaveNoticeView& notice = BuildSaveNoticeView(scene, &canvas.Owner(), sprites);   // hidden
//     notice.PlayShowAnimation();                                                    // springs in
//
// Passive: the save notice controller shows and hides it. Its text is the localised "SaveFailed".
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/foundation/components/HidableObject.h"

namespace qv {
class GameObject;
}

namespace Game {

class SaveNoticeView final : public HidableObject {
public:
    static constexpr std::string_view TextId = "SaveFailed";
};

/// A canvas of its own on the loader's layer, over the popups and the heads-up display. Hidden.
SaveNoticeView& BuildSaveNoticeView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites);

}  // namespace Game
