/*
 * Fills a bare view with its three effects and switches them through a shot. Initialize has to run
 * first: until then the play and stop calls return without doing anything. The hit and the flash
 * hang on the view's own object, while the ball and its trails hang on the moving transform and
 * follow the flight.
 */
#include "game/gameplay/finale/ProjectileView.h"

#include "engine/particles/ParticleEmitter.h"
#include "game/foundation/components/SceneComponents.h"
#include "game/foundation/settings/ProjectilesSettings.h"

#include <stdexcept>
#include <string>

namespace Game {

void ProjectileView::Initialize(const ProjectileData& data) {
    const std::string type(qv::EnumName(data.Type()));
    // Both checks come before anything is built, so a throw leaves the view as it was. _projectile
    // doubles as the mark of an initialised view.
    if (_projectile) throw std::invalid_argument("ProjectileView: already initialised (" + type + ")");
    if (!data.HitTemplate || !data.FlashTemplate || !data.ProjectileTemplate)
        throw std::invalid_argument("ProjectileView: " + type + " needs its hit, flash and projectile effects");
    qv::Scene& scene = Owner().GetScene();
    _hit = &data.HitTemplate.Build(scene, &Owner());
    _flash = &data.FlashTemplate.Build(scene, &Owner());
    _projectile = &data.ProjectileTemplate.Build(scene, _projectileTransform);
    for (qv::ParticleEmitter* system : _projectile->Owner().GetComponentsInChildren<qv::ParticleEmitter>(true)) {
        if (!system->Owner().GetComponent<DetachableComponent>()) continue;
        // An effect whose own root carries the marker was built directly under the transform and
        // needs no move.
        if (system->Owner().Parent() != _projectileTransform) system->Owner().SetParent(_projectileTransform);
        _projectileSystems.push_back(system);
    }
    _projectile->Owner().SetActive(false);
}

void ProjectileView::Play() {
    if (!_projectile) return;
    _projectile->Owner().SetActive(true);
    _projectile->SetEmitting(true);
    _projectile->Burst(6);
    for (auto* system : _projectileSystems) system->SetEmitting(true);
}

void ProjectileView::Stop() {
    if (!_projectile) return;
    _projectile->SetEmitting(false);
    _projectile->Clear();
    _projectile->Owner().SetActive(false);
    // The detached systems stop emitting only: what they left behind fades by itself.
    for (auto* system : _projectileSystems) system->SetEmitting(false);
}

void ProjectileView::Clear() {
    if (!_projectile) return;
    // _projectile is assigned last in Initialize, so once it is set the hit and the flash are set
    // too.
    for (auto* effect : {_hit, _flash, _projectile}) {
        effect->SetEmitting(false);
        effect->Clear();
    }
    for (auto* system : _projectileSystems) {
        system->SetEmitting(false);
        system->Clear();
    }
    _projectile->Owner().SetActive(false);
}

void ProjectileView::PlayFlash() {
    if (_flash) _flash->Burst(18);
}
void ProjectileView::PlayHit() {
    if (_hit) _hit->Burst(30);
}

}  // namespace Game
