/*
 * Assembles the arenas as small object trees: a root carrying a trigger box and the view
 * component, with the floor and centre as children handed to that view. The main arena takes its
 * floor model from the caller's cache and also gets a ring of stands, which starts switched off.
 * The middle arena loads the same model through a cache of its own and gets two confetti emitters.
 * The views hold plain pointers to these parts, so the parts are made first and stay under the
 * root.
 */
#include "engine/assets/ModelInstance.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "game/gameplay/effects/ColorText.h"
#include "game/gameplay/level/ArenaViews.h"

namespace Game {
namespace {

constexpr const char* kArenaModel = "models/props/Arena.glb";
/// Metres: the floor's radius in the baked model.
constexpr float kArenaRadius = 5;

qv::GameObject& Create(qv::Scene& scene, qv::GameObject* parent, std::string name) {
    return parent ? parent->CreateChild(std::move(name)) : scene.CreateObject(std::move(name));
}

// The box is 10 x 3 x 10 metres. Its centre is raised by half its height, so it spans y 0 to 3
// instead of sinking halfway into the floor.
qv::BoxCollider& AddTrigger(qv::GameObject& root) {
    auto& trigger = root.AddComponent<qv::BoxCollider>(qv::Vec3{2 * kArenaRadius, 3, 2 * kArenaRadius});
    trigger.SetCenter({0, 1.5f, 0});
    trigger.SetTrigger(true);
    return trigger;
}

/// Stands in a ring around the floor, for the gym levels' show fights.
void BuildStadium(qv::GameObject& stadium) {
    // Built on the first call only; all seven blocks share this one mesh and the material below.
    static const std::shared_ptr<const qv::MeshData> stand = [] {
        qv::MeshData mesh;
        const qv::Vec4 colors[] = {ParseColor("#26b8ff"), ParseColor("#ff3d7a"), ParseColor("#ffc928")};
        // Rows climb outwards: y 0.3, 0.9 and 1.5 at z 0, 1 and 2, one colour for each row.
        for (int row = 0; row < 3; ++row)
            qv::MeshShapes::Append(mesh, qv::MeshShapes::Box({2.2f, 0.3f, 0.5f}, colors[row]),
                                   qv::ComposeTrs({0, 0.3f + 0.6f * static_cast<float>(row), 1.0f * static_cast<float>(row)},
                                                  qv::IdentityQuat(), qv::Vec3(1)));
        return std::make_shared<const qv::MeshData>(std::move(mesh));
    }();
    static const qv::MaterialPtr material = [] {
        qv::Material m;
        m.name = "Stadium";
        m.gloss = 0.4f;
        return std::make_shared<const qv::Material>(m);
    }();
    // Around the far half only: the camera looks in over the near one.
    for (int i = 0; i < 7; ++i) {
        // Runs from -90 to 90 degrees in steps of 30; i = 3 gives 0, the block straight ahead on
        // +Z.
        const float yaw = -90.0f + 30.0f * static_cast<float>(i);
        qv::GameObject& block = stadium.CreateChild("Stand");
        const qv::Quat turn = qv::EulerToQuat({0, yaw, 0});
        // Offset and rotation use the same turn, so each block sits 6.2 m from the centre with its
        // higher rows further out. A turn about Y leaves the -0.6 drop unchanged.
        block.SetLocalPosition(turn * qv::Vec3(0, -0.6f, kArenaRadius + 1.2f));
        block.SetLocalRotation(turn);
        block.AddComponent<qv::MeshRenderer>(stand, material);
    }
}

}  // namespace

MainArenaView& BuildMainArenaView(qv::Scene& scene, qv::GameObject* parent, qv::ModelCache& models) {
    qv::GameObject& root = Create(scene, parent, "MainArena");
    qv::BoxCollider& trigger = AddTrigger(root);
    qv::GameObject& floor = root.CreateChild("Floor");
    qv::GameObject& center = root.CreateChild("Center");
    qv::GameObject& stadium = root.CreateChild("Stadium");
    BuildStadium(stadium);
    MainArenaView& view = root.AddComponent<MainArenaView>();
    view.SetFloor(floor);
    view.SetCenterTransform(center);
    view.SetParts(trigger, stadium);
    // Must follow SetFloor: SetMesh does nothing while the view has no floor.
    view.SetMesh(models.Load(kArenaModel));
    stadium.SetActive(false);
    return view;
}

MiddleArenaView& BuildMiddleArenaView(qv::Scene& scene, qv::GameObject* parent) {
    // Shared by every middle arena and kept until the program ends, apart from the cache the main
    // arena is given.
    static qv::ModelCache models;
    qv::GameObject& root = Create(scene, parent, "MiddleArena");
    AddTrigger(root);
    qv::GameObject& floor = root.CreateChild("Floor");
    qv::InstantiateModel(models.Load(kArenaModel), floor);
    qv::GameObject& center = root.CreateChild("Center");
    MiddleArenaView& view = root.AddComponent<MiddleArenaView>();
    view.SetFloor(floor);
    view.SetCenterTransform(center);
    // Emitters stand at x = -4.5 and x = 4.5, half a metre inside the floor's edge.
    for (float side : {-1.0f, 1.0f}) {
        qv::GameObject& fx = root.CreateChild("WinEffect");
        fx.SetLocalPosition({side * (kArenaRadius - 0.5f), 0.5f, 0});
        view.AddWinEffect(fx.AddComponent<qv::ParticleEmitter>(qv::ParticleEmitter::Confetti()));
    }
    return view;
}

}  // namespace Game
