#include "app/PlayStateController.h"

#include "engine/serialization/Record.h"
#include "framework/popups/PopupsEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/gameplay/collectables/CollectableKinds.h"
#include "game/gameplay/gates/ChestGateView.h"
#include "game/gameplay/gates/EvoGateView.h"
#include "game/gameplay/gates/HealGateView.h"
#include "game/gameplay/gates/MonsterGateView.h"
#include "game/gameplay/obstacles/DamageBaseView.h"
#include "game/gameplay/obstacles/ObstacleKinds.h"
#include "game/gameplay/obstacles/ObstaclesController.h"

#include <algorithm>

namespace Game {

PlayStateController::PlayStateController(GameModel& model, RoadService& road, const HeroSettings& hero,
                                         const ObstaclesSettings& obstacles, LevelView& level, PowerBarView& powerBar)
    : _model(model), _road(road), _hero(hero), _obstacles(obstacles), _level(&level), _powerBar(&powerBar) {
    AddListener(Zelmo::PopupsEvents::Show, {this, &PlayStateController::OnShow});
    AddListener(Zelmo::PopupsEvents::Hidden, {this, &PlayStateController::OnHidden});
    AddListener(GameEvents::MultiplierReached, {this, &PlayStateController::OnMultiplierReached});
    AddListener(LevelEvents::Loaded, {this, &PlayStateController::OnLoaded});
}

void PlayStateController::OnMultiplierReached(float multiplier) { _multiplier = std::max(_multiplier, multiplier); }

void PlayStateController::OnShow(std::string type) {
    std::erase(_shown, type);
    _shown.push_back(std::move(type));
}

void PlayStateController::OnHidden(std::string type) { std::erase(_shown, type); }

void PlayStateController::Fill(qv::PlayState& state) const {
    state.level = _model.LevelNumber();
    state.levelType = std::string(qv::EnumName(_model.LevelType));
    state.levelState = std::string(qv::EnumName(_model.LevelState));
    state.gems = _model.GemsBalance;
    std::vector<std::string> squad;
    for (const auto& monster : _model.SquadMonsters)
        if (monster) squad.emplace_back(qv::EnumName(monster->Type));
    state.squad = std::move(squad);
    if (!_shown.empty()) state.popup = _shown.back();
}

namespace {

/// Half the width across the road that hurts, metres, as the templates' colliders make it; moving parts count
/// with the ground they sweep.
float HalfWidthOf(const DamageBaseView& danger) {
    if (auto* spikes = dynamic_cast<const SpikesBaseView*>(&danger)) return spikes->Size() == SpikesSize::Small ? 0.85f : 1.3f;
    if (dynamic_cast<const ObstacleRotatorView*>(&danger) || dynamic_cast<const ObstacleRotatorDoubleView*>(&danger))
        return 3.0f;
    if (dynamic_cast<const ObstacleHammerView*>(&danger)) return 1.4f;
    if (dynamic_cast<const ObstacleSawView*>(&danger)) return 1.0f;
    if (dynamic_cast<const ObstacleAxeView*>(&danger)) return 0.9f;
    return 0.6f;  // columns
}

}  // namespace

qv::PlaySense PlayStateController::Sense() const {
    using Kind = qv::PlaySense::Kind;
    qv::PlaySense sense;
    sense.steerable = _model.HeroState == HeroState::Running;
    sense.heroLateral = _model.HeroOffsetX;
    sense.roadHalfWidth = _hero.MaxMoveOffsetX;
    sense.metresPerScreenWidth = _hero.SwipeSpeedX;
    sense.wantsTaps = _powerBar && _powerBar->IsVisible();
    sense.multiplier = _multiplier;
    LevelView* level = _level.Get();
    if (!level || _road.Length() <= 0) return sense;

    // What a player sees on the road ahead, by where it stands on the track.
    auto addAt = [&](const qv::Component& view, qv::Vec3 at, Kind kind, float halfWidth, int value) {
        if (!view.Owner().ActiveInHierarchy()) return;
        const float ahead = _road.GetDistance(at) - _model.HeroDistance;
        if (ahead < -1 || ahead > 40) return;
        // The road measures how far off the centre line; which side is the sample's right.
        (void)_road.GetOffset(at);
        const SplineSample& where = _road.Result();
        const float lateral = glm::dot(at - where.Position, where.Right);
        sense.ahead.push_back({kind, lateral, halfWidth, ahead, value});
    };
    auto add = [&](const qv::Component& view, Kind kind, float halfWidth, int value) {
        addAt(view, view.Owner().Position(), kind, halfWidth, value);
    };
    const qv::GameObject& root = level->Owner();
    // Gates matter most: the hero throws only while running in the lane before one, so a player lines up early.
    for (auto* gate : root.GetComponentsInChildren<MonsterGateView>()) add(*gate, Kind::Good, 0.9f, 30);
    for (auto* gate : root.GetComponentsInChildren<EvoGateView>())
        add(*gate, gate->Type() == EvoGateType::Downgrade ? Kind::Bad : Kind::Good, 0.9f, 20);
    for (auto* gate : root.GetComponentsInChildren<ChestGateView>()) add(*gate, Kind::Good, 0.9f, 15);
    for (auto* gate : root.GetComponentsInChildren<HealGateView>()) add(*gate, Kind::Good, 1.1f, 1);
    for (auto* ball : root.GetComponentsInChildren<BallView>()) add(*ball, Kind::Good, 0.3f, 2);
    for (auto* gem : root.GetComponentsInChildren<GemView>()) add(*gem, Kind::Good, 0.3f, 1);
    for (auto* energy : root.GetComponentsInChildren<EnergyView>()) add(*energy, Kind::Good, 0.3f, 2);
    for (auto* key : root.GetComponentsInChildren<KeyView>()) add(*key, Kind::Good, 0.3f, 2);
    for (auto* danger : root.GetComponentsInChildren<DamageBaseView>()) {
        // A swinging blade moves with the hero's distance to it and stands in the pose of phase 0 when the hero
        // gets there: look at it in that pose, as a player who has watched it swing knows where it will be.
        auto* swinging = dynamic_cast<ObstacleView*>(danger);
        const bool hammer = dynamic_cast<ObstacleHammerView*>(danger) != nullptr;
        if (swinging && (hammer || dynamic_cast<ObstacleAxeView*>(danger))) {
            const float step = _obstacles.GetObstacleStep(swinging->Type());
            const float now = ObstaclesController::Phase(_road.GetDistance(danger->Owner().Position()) - _model.HeroDistance, step);
            swinging->UpdatePosition(0);
            const qv::Vec3 head = swinging->MovingPart().TransformPoint({0, hammer ? -2.6f : -2.4f, 0});
            swinging->UpdatePosition(now);
            addAt(*danger, head, Kind::Bad, hammer ? 1.4f : 0.7f, 1);
        } else {
            add(*danger, Kind::Bad, HalfWidthOf(*danger), 1);
        }
    }
    std::stable_sort(sense.ahead.begin(), sense.ahead.end(),
                     [](const auto& a, const auto& b) { return a.ahead < b.ahead; });
    return sense;
}

}  // namespace Game
