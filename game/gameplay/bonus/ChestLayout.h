#pragma once
// Builds the bonus level's chest, which the scene holds once: the baked chest model at a size the squad can
// stand before, its lid on a hinge that the open animation swings up with a little pop of the whole chest, a
// soft glow inside, the opening's burst, the fountain of gems and four fireworks rockets.
//
//     qv::ModelCache models;
//     ChestView& chest = BuildChestView(scene, &root, models);   // starts hidden, as its controller expects
//
// The model loads at once from the assets folder and throws ModelError naming a missing file.
#include "engine/assets/ModelLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/gameplay/bonus/ChestView.h"

namespace Game {

ChestView& BuildChestView(qv::Scene& scene, qv::GameObject* parent, qv::ModelCache& models);

}  // namespace Game
