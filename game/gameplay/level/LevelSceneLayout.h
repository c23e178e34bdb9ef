#pragma once
// The level flow's scene objects that the main scene holds once: the level root with its road and
// placeholders, the main arena, the finish strip and the sun.
//
//     qv::ModelCache models;
//     LevelSceneViews views = BuildLevelScene(scene, contextObject, models);
//     // the root context then binds them from its hierarchy: BindFromHierarchy<LevelView>() and so on
//
// Everything is built under `parent` (null: at the scene's root), as the root context's hierarchy search
// expects. The finish strip starts hidden; the stadium of the main arena is off.
#include "engine/assets/ModelLoader.h"
#include "game/gameplay/level/ArenaViews.h"
#include "game/gameplay/level/LevelView.h"
#include "game/gameplay/level/PlaceholderViews.h"
#include "game/gameplay/level/SunView.h"
#include "game/gameplay/track/FinishTrackViews.h"
#include "game/gameplay/track/RoadViews.h"

namespace Game {

struct LevelSceneViews {
    LevelView& Level;
    SkinPlaceholderView& SkinPlaceholder;
    LetterPlaceholderView& LetterPlaceholder;
    RoadStartSegmentView& RoadStart;
    RoadView& Road;
    MainArenaView& MainArena;
    FinishTrackView& FinishTrack;
    SunView& Sun;
};

LevelSceneViews BuildLevelScene(qv::Scene& scene, qv::GameObject* parent, qv::ModelCache& models);
/// The level's root alone.
LevelView& BuildLevelView(qv::Scene& scene, qv::GameObject* parent);

}  // namespace Game
