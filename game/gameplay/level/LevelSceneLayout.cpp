/*
 * Builds the level flow's scene objects in one pass and returns references to their views. The
 * level root comes first, because the placeholders, the road start and the road hang under it. The
 * arena, finish strip and sun become its siblings under the given parent.
 */
#include "game/gameplay/level/LevelSceneLayout.h"

namespace Game {

LevelView& BuildLevelView(qv::Scene& scene, qv::GameObject* parent) {
    qv::GameObject& root = parent ? parent->CreateChild("Level") : scene.CreateObject("Level");
    return root.AddComponent<LevelView>();
}

LevelSceneViews BuildLevelScene(qv::Scene& scene, qv::GameObject* parent, qv::ModelCache& models) {
    LevelView& level = BuildLevelView(scene, parent);
    qv::GameObject& root = level.Owner();
    SkinPlaceholderView& skin = root.CreateChild("SkinPlaceholder").AddComponent<SkinPlaceholderView>();
    LetterPlaceholderView& letter = root.CreateChild("LetterPlaceholder").AddComponent<LetterPlaceholderView>();
    RoadStartSegmentView& roadStart = BuildRoadStartSegmentView(scene, &root, models);
    // Takes the level view as well, so that view must exist before the road.
    RoadView& road = BuildRoadView(scene, &root, level);
    MainArenaView& arena = BuildMainArenaView(scene, parent, models);
    FinishTrackView& finish = BuildFinishTrackView(scene, parent);
    SunView& sun = BuildSunView(scene, parent);
    return {level, skin, letter, roadStart, road, arena, finish, sun};
}

}  // namespace Game
