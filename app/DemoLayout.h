#pragma once
// The scene the game opens until the game itself exists: a bright track high above a hazy city, a hero and
// a small squad of placeholder characters, gates, gems, a sky, fog, a sun and a camera behind the hero.
//
//     auto& scene = world.CreateScene("Demo");
//     BuildDemoScene(scene);
//     renderer.Draw(world, nullptr);
//
// Everything is made of generated meshes; the builder allocates them afresh on each call.
namespace qv {
class Scene;
}

void BuildDemoScene(qv::Scene& scene);
