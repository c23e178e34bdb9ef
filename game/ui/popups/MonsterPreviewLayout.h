#pragma once
// Builds the monster preview panel under `parent` (the win popup's content), inactive until a win shows it:
//
//     MonsterPreviewView& preview = BuildMonsterPreviewView(*frame.Content, sprites, {-330, 380});
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/ui/popups/MonsterPreviewView.h"

namespace Game {

MonsterPreviewView& BuildMonsterPreviewView(qv::GameObject& parent, qv::ui::SpriteLibrary& sprites, qv::Vec2 position);

}  // namespace Game
