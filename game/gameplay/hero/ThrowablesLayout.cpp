/*
 * Turns a collectable type into a template whose stored function builds the thrown item on demand.
 * LookOf chooses the model, tag and colour, and Build assembles the trigger, model, trail and
 * landing burst under one root and hands them to the view. MakeThrowableTemplate only wraps Build
 * for one type, so the model is fetched from the cache when the template is built from, not when
 * it is made.
 */
#include "game/gameplay/hero/ThrowablesLayout.h"

#include "engine/assets/ModelInstance.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/collectables/CollectableKinds.h"

#include <stdexcept>
#include <string>

namespace Game {

namespace {

struct Look {
    const char* Model;
    const char* Tag;
    /// Linear RGB of the trail and the landing burst.
    qv::Vec4 Color;
};

// The throw in the default case is also the type check that MakeThrowableTemplate relies on, so a
// new throwable needs a case here as well as one in its switch.
Look LookOf(CollectableType type) {
    switch (type) {
    case CollectableType::Egg: return {"models/props/Egg.glb", "Ball", {1.0f, 0.92f, 0.7f, 1}};
    case CollectableType::Energy: return {"models/props/Energy.glb", "Untagged", {0.45f, 0.85f, 1.0f, 1}};
    case CollectableType::Key: return {"models/props/Key.glb", "Untagged", {1.0f, 0.8f, 0.25f, 1}};
    default: throw std::invalid_argument("No throwable is made for " + std::string(qv::EnumName(type)));
    }
}

// View is the concrete class put on the root. It must convert to ThrowableView and offer SetParts
// and SetTrail, which are called last because they take the objects made above them.
template <class View>
ThrowableView& Build(CollectableType type, qv::ModelCache& models, qv::Scene& scene, qv::GameObject* parent) {
    const Look look = LookOf(type);
    qv::GameObject& root = scene.CreateObject(std::string("Thrown") + std::string(qv::EnumName(type)), parent);
    root.SetTag(look.Tag);
    auto& collider = root.AddComponent<qv::SphereCollider>(0.3f);
    collider.SetTrigger(true);

    // The pick-up models float at 0.5 m; the thrown copy is centred on its object, a little smaller.
    qv::GameObject& inner = root.CreateChild("Visual");
    qv::GameObject& model = qv::InstantiateModel(models.Load(look.Model), inner);
    // The offset is the float height times the scale below: 0.5 * 0.8 = 0.4 m down, which brings
    // the shrunken model's centre back to the root. Change both 0.8 values together, or the item
    // flies off-centre from its trigger.
    model.SetLocalPosition({0, -0.5f * 0.8f, 0});
    model.SetLocalScale(qv::Vec3(0.8f));
    for (qv::MeshRenderer* r : model.GetComponentsInChildren<qv::MeshRenderer>(true)) r->SetCastsShadows(false);

    qv::ParticleSettings trail;
    trail.look = qv::ParticleLook::Glow;
    trail.rate = 70;
    trail.lifetime = 0.22f;
    trail.lifetimeJitter = 0.2f;
    trail.speed = 0.2f;
    trail.startSize = 0.3f;
    trail.endSize = 0.05f;
    trail.startColor = look.Color;
    // The same colour with alpha 0, so the trail fades out without changing hue.
    trail.endColor = {look.Color.r, look.Color.g, look.Color.b, 0};
    // At 70 particles a second living about 0.22 s, some 15 are alive at once, well below this
    // cap.
    trail.maxParticles = 40;
    qv::GameObject& trailObject = root.CreateChild("Trail");
    auto& trailEmitter = trailObject.AddComponent<qv::ParticleEmitter>(trail);

    qv::ParticleSettings pop = qv::ParticleEmitter::Sparkles();
    // No steady emission, so the sparks wait for the landing burst.
    pop.rate = 0;
    pop.speed = 2.5f;
    pop.startColor = look.Color;
    pop.lifetime = 0.45f;
    qv::GameObject& popObject = root.CreateChild("CollectFX");
    popObject.AddComponent<qv::ParticleEmitter>(pop);

    auto& view = root.AddComponent<View>();
    view.SetParts(&inner, ParticleEffect(&popObject, 14), &collider);
    view.SetTrail(&trailEmitter);
    return view;
}

}  // namespace

Zelmo::Template<ThrowableView> MakeThrowableTemplate(CollectableType type, qv::ModelCache& models) {
    LookOf(type);  // refuses a type with no throwable now, not at the first throw
    qv::ModelCache* cache = &models;
    std::function<ThrowableView&(qv::Scene&, qv::GameObject*)> build;
    switch (type) {
    case CollectableType::Egg: build = [cache](qv::Scene& s, qv::GameObject* p) -> ThrowableView& { return Build<BallView>(CollectableType::Egg, *cache, s, p); }; break;
    case CollectableType::Energy: build = [cache](qv::Scene& s, qv::GameObject* p) -> ThrowableView& { return Build<EnergyView>(CollectableType::Energy, *cache, s, p); }; break;
    // Only Key can get here, because LookOf has already thrown for every type without a look.
    default: build = [cache](qv::Scene& s, qv::GameObject* p) -> ThrowableView& { return Build<KeyView>(CollectableType::Key, *cache, s, p); }; break;
    }
    return {std::string("Thrown") + std::string(qv::EnumName(type)), std::move(build)};
}

void FillThrowableTemplates(ThrowingSettings& settings, qv::ModelCache& models) {
    for (CollectableType type : {CollectableType::Egg, CollectableType::Energy, CollectableType::Key})
        settings.Templates[type] = MakeThrowableTemplate(type, models);
    // Has to follow the loop, which fills the Egg entry read here.
    settings.SnarecapTemplate = settings.Templates[CollectableType::Egg];
}

}  // namespace Game
