/*
 * Builds the template objects for the obstacles and spike strips. Each builder instantiates a prop
 * model under a new root, attaches the view and adds trigger boxes. Boxes of moving obstacles hang
 * on the moving part, so they follow its motion; those of spikes sit on the root. The moving part
 * must be wired before boxes are added or Redraw runs, because both go through it.
 */
#include "game/gameplay/obstacles/ObstaclesLayout.h"

#include "engine/assets/ModelInstance.h"
#include "engine/assets/ModelLoader.h"
#include "engine/physics/Collider.h"

#include <string>

namespace Game {
namespace {

// One cache shared by all builders here, created on first use and kept until the program ends.
qv::ModelCache& Models() {
    static qv::ModelCache cache;
    return cache;
}

qv::GameObject& Root(qv::Scene& scene, qv::GameObject* parent, const char* name) {
    return parent ? parent->CreateChild(name) : scene.CreateObject(name);
}

/// A hurting volume in the part's own axes, metres before scale.
void Hurts(qv::GameObject& part, qv::Vec3 size, qv::Vec3 center) {
    // The box gets its own child object so that the tag marks only the hitbox. It must stay below
    // the view's object, since a hit finds its cause by searching up the parents.
    qv::GameObject& holder = part.CreateChild("Hitbox");
    holder.SetTag("Obstacle");
    auto& box = holder.AddComponent<qv::BoxCollider>(size);
    box.SetTrigger(true);
    box.SetCenter(center);
}

/// The prop under the view, and its moving node (the view's own object when the prop has none of that name).
template <class V>
V& Obstacle(qv::Scene& scene, qv::GameObject* parent, const char* name, const std::string& prop, const char* node) {
    qv::GameObject& root = Root(scene, parent, name);
    qv::GameObject& model = qv::InstantiateModel(Models().Load("models/props/" + prop + ".glb"), root);
    auto& view = root.AddComponent<V>();
    // If the node isn't found, the part is null and MovingPart falls back to the root, so the
    // whole obstacle moves instead.
    view.SetMovingPart(node ? model.Find(node) : nullptr);
    return view;
}

// The name serves as both the object's name and the prop's file name, so renaming one means
// renaming the other.
template <class V>
V& Spikes(qv::Scene& scene, qv::GameObject* parent, const char* name, qv::Vec3 size) {
    qv::GameObject& root = Root(scene, parent, name);
    qv::InstantiateModel(Models().Load(std::string("models/props/") + name + ".glb"), root);
    // Raising the box by half its height puts its bottom at the root: a height of 0.5 spans y 0 to
    // 0.5.
    Hurts(root, size, {0, size.y * 0.5f, 0});
    return root.AddComponent<V>();
}

}  // namespace

ObstacleAxeView& BuildObstacleAxeTemplate(qv::Scene& scene, qv::GameObject* parent) {
    auto& view = Obstacle<ObstacleAxeView>(scene, parent, "ObstacleAxe", "Axe", "Head");
    // Negative y hangs the boxes below the pivot. The blade spans -3.0 to -1.8 and the haft -2.35
    // to -0.05, so they overlap without a gap.
    Hurts(view.MovingPart(), {1.3f, 1.2f, 0.5f}, {0, -2.4f, 0});   // the blade at the haft's end
    Hurts(view.MovingPart(), {0.3f, 2.3f, 0.3f}, {0, -1.2f, 0});   // the haft
    view.Redraw();
    return view;
}

ObstacleColumnView& BuildObstacleColumnTemplate(qv::Scene& scene, qv::GameObject* parent) {
    auto& view = Obstacle<ObstacleColumnView>(scene, parent, "ObstacleColumn", "Column", "Column");
    // Spans y 0.05 to 2.85. Redraw isn't called because it does nothing for a column.
    Hurts(view.MovingPart(), {1.0f, 2.8f, 1.0f}, {0, 1.45f, 0});
    return view;
}

ObstacleHammerView& BuildObstacleHammerTemplate(qv::Scene& scene, qv::GameObject* parent) {
    auto& view = Obstacle<ObstacleHammerView>(scene, parent, "ObstacleHammer", "Hammer", "Head");
    // The curve rises from 0 to 1 and returns, so one cycle swings from -75 to 75 and back. It is
    // set before Redraw, which takes its rest angle from this range.
    view.SetSwing({-75, 75}, Zelmo::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}));
    // The head spans y -3.175 to -2.025 and overlaps the haft, which ends at -2.2.
    Hurts(view.MovingPart(), {2.7f, 1.15f, 1.15f}, {0, -2.6f, 0});
    Hurts(view.MovingPart(), {0.3f, 2.2f, 0.3f}, {0, -1.1f, 0});
    view.Redraw();
    return view;
}

ObstacleRailColumnView& BuildObstacleRailColumnTemplate(qv::Scene& scene, qv::GameObject* parent) {
    auto& view = Obstacle<ObstacleRailColumnView>(scene, parent, "ObstacleRailColumn", "RailColumn", "Column");
    Hurts(view.MovingPart(), {0.95f, 2.8f, 0.95f}, {0, 1.45f, 0});
    view.Redraw();
    return view;
}

ObstacleRotatorView& BuildObstacleRotatorTemplate(qv::Scene& scene, qv::GameObject* parent) {
    auto& view = Obstacle<ObstacleRotatorView>(scene, parent, "ObstacleRotator", "Rotator", "Arms");
    // One box centred on the pivot covers both arms, reaching 3 units to each side.
    Hurts(view.MovingPart(), {6.0f, 0.6f, 0.6f}, {0, 0, 0});
    Hurts(view.MovingPart(), {0.8f, 0.8f, 0.8f}, {0, -0.05f, 0});  // the hub
    view.Redraw();
    return view;
}

ObstacleRotatorDoubleView& BuildObstacleRotatorDoubleTemplate(qv::Scene& scene, qv::GameObject* parent) {
    auto& view = Obstacle<ObstacleRotatorDoubleView>(scene, parent, "ObstacleRotatorDouble", "RotatorDouble", "Arms");
    Hurts(view.MovingPart(), {6.0f, 0.6f, 0.6f}, {0, 0, 0});       // the low arm, along x
    // The arms stack without overlapping: the low one spans y -0.3 to 0.3, the high one 0.3 to
    // 0.9. The hub, from -0.4 to 0.9, covers both heights.
    Hurts(view.MovingPart(), {0.6f, 0.6f, 6.0f}, {0, 0.6f, 0});    // the high arm, along z
    Hurts(view.MovingPart(), {0.8f, 1.3f, 0.8f}, {0, 0.25f, 0});   // the hub
    view.Redraw();
    return view;
}

ObstacleSawView& BuildObstacleSawTemplate(qv::Scene& scene, qv::GameObject* parent) {
    auto& view = Obstacle<ObstacleSawView>(scene, parent, "ObstacleSaw", "Saw", "Blade");
    // Thin along z, the axis the blade spins about. The square box turns with it, so its corners
    // reach about 1.27 from the centre, beyond the 0.9 of its sides.
    Hurts(view.MovingPart(), {1.8f, 1.8f, 0.3f}, {0, 0, 0});
    view.Redraw();
    return view;
}

SpikesSmallView& BuildSpikesSmallTemplate(qv::Scene& scene, qv::GameObject* parent) {
    return Spikes<SpikesSmallView>(scene, parent, "SpikesSmall", {1.65f, 0.5f, 1.3f});
}

SpikesMediumView& BuildSpikesMediumTemplate(qv::Scene& scene, qv::GameObject* parent) {
    return Spikes<SpikesMediumView>(scene, parent, "SpikesMedium", {2.55f, 0.5f, 1.3f});
}

SpikesLargeView& BuildSpikesLargeTemplate(qv::Scene& scene, qv::GameObject* parent) {
    // As wide as the medium strip but deeper, 2.5 against 1.3.
    return Spikes<SpikesLargeView>(scene, parent, "SpikesLarge", {2.55f, 0.5f, 2.5f});
}

}  // namespace Game
