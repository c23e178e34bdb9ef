#include "app/PlayStateController.h"

#include "game/features/skinshop/HeroSkinController.h"
#include "game/features/skinshop/SkinShopModel.h"
#include "game/features/skinshop/SkinShopPopupView.h"
#include "framework/components/PageToggle.h"

#include "engine/physics/Collider.h"
#include "engine/serialization/Record.h"
#include "framework/core/ContextBase.h"
#include "framework/popups/IPopupsManager.h"
#include "framework/popups/PopupsEvents.h"
#include "game/features/dailygifts/DailyGiftsModel.h"
#include "engine/render/RenderQuality.h"
#include "game/devtools/CreativeTextSettings.h"
#include "game/devtools/DebugConsoleView.h"
#include "game/devtools/DebugPanelView.h"
#include "game/devtools/FpsCounterView.h"
#include "game/features/characters/CharactersModel.h"
#include "game/gameplay/effects/EnvironmentView.h"
#include "game/features/monstersavatars/MonstersAvatarsRootController.h"
#include "game/features/words/WordsLetterView.h"
#include "game/features/words/WordsService.h"
#include "game/features/tournament/TournamentService.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/gameplay/collectables/CollectableKinds.h"
#include "game/gameplay/gates/ChestGateView.h"
#include "game/gameplay/gates/EvoGateView.h"
#include "game/gameplay/gates/HealGateView.h"
#include "game/gameplay/gates/MonsterGateView.h"
#include "game/gameplay/monsters/MonsterView.h"
#include "game/gameplay/obstacles/DamageBaseView.h"
#include "game/gameplay/obstacles/ObstacleKinds.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Game {

PlayStateController::PlayStateController(GameModel& model, RoadService& road, const HeroSettings& hero,
                                         const ObstaclesSettings& obstacles, const MonstersSettings& monsters,
                                         HeroView& heroView, LevelView& level, PowerBarView& powerBar)
    : _model(model),
      _road(road),
      _hero(hero),
      _obstacles(obstacles),
      _monsters(monsters),
      _heroView(&heroView),
      _level(&level),
      _powerBar(&powerBar) {
    AddListener(Zelmo::PopupsEvents::Show, {this, &PlayStateController::OnShow});
    AddListener(Zelmo::PopupsEvents::Hidden, {this, &PlayStateController::OnHidden});
    AddListener(GameEvents::MultiplierReached, {this, &PlayStateController::OnMultiplierReached});
    AddListener(LevelEvents::Loaded, {this, &PlayStateController::OnLoaded});
    AddListener(LevelEvents::Restart, {this, &PlayStateController::OnRestart});
}

void PlayStateController::OnMultiplierReached(float multiplier) { _multiplier = std::max(_multiplier, multiplier); }

void PlayStateController::OnShow(std::string type) {
    std::erase(_shown, type);
    _shown.push_back(std::move(type));
}

void PlayStateController::OnHidden(std::string type) { std::erase(_shown, type); }

void PlayStateController::OnRestart() {
    // A restart hides every popup at once, without their hide events: none is shown once the manager is empty.
    if (Context() && Context()->GetInstance<Zelmo::IPopupsManager>().IsEmpty()) _shown.clear();
}

void PlayStateController::Fill(qv::PlayState& state) const {
    state.level = _model.LevelNumber();
    state.levelType = std::string(qv::EnumName(_model.LevelType));
    state.levelState = std::string(qv::EnumName(_model.LevelState));
    state.gems = _model.GemsBalance;
    state.BadgesUnlocked = _model.BadgesUnlocked;
    state.powerLevel = _model.PowerLevel;
    if (Zelmo::ContextBase* context = Context(); context && context->Container().HasBinding<SkinShopModel>()) {
        const SkinShopModel& hats = context->Container().GetInstance<SkinShopModel>();
        state.hatsOwned = hats.GetSkinsCount(SkinType::Hat) - static_cast<int>(hats.GetNotOwnedSkins(SkinType::Hat).size());
        state.hatsOnSale = static_cast<int>(hats.GetUnlockedSkins(SkinType::Hat).size());
    }
    std::vector<std::string> squad;
    for (const auto& monster : _model.SquadMonsters)
        if (monster) squad.emplace_back(qv::EnumName(monster->Type));
    state.squad = std::move(squad);
    if (!_shown.empty()) state.popup = _shown.back();
    if (AttackEffectView* beam = Beam(); beam && beam->Owner().ActiveInHierarchy()) state.duel = beam->Progress();
    if (_model.IsBossLevel()) {
        state.companionSize = std::string(qv::EnumName(_model.CompanionSize));
        if (GrowthBarView* bar = GrowthBar()) state.companionGrowth = bar->Progress();
    }
    if (const MonstersAvatarsRootController* avatars = FindAvatars()) {
        std::vector<std::pair<const MonsterAvatarView*, std::string>> shown;
        for (const auto& [type, avatar] : avatars->Avatars())
            if (avatar->View().IsVisible()) shown.emplace_back(&avatar->View(), std::string(qv::EnumName(type)));
        // In the row's order: by the view each took.
        std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
            return a.first->Owner().SiblingIndex() < b.first->Owner().SiblingIndex();
        });
        std::vector<std::string> types;
        for (auto& [view, type] : shown) types.push_back(std::move(type));
        state.avatars = std::move(types);
    }
    if (Zelmo::ContextBase* context = Context(); context && context->Container().HasBinding<WordsService>()) {
        const WordsModel& words = context->GetInstance<WordsModel>();
        if (words.CurrentWordIndex >= 0) state.word = context->GetInstance<WordsService>().CurrentWord();
        state.wordLetters = words.CurrentLetterIndex;
    }
    FillFeatures(state);
    if (const HeroView* hero = _heroView.Get())
        for (const HeroHatView* hat : hero->Owner().GetComponentsInChildren<HeroHatView>())
            if (!hat->Owner().IsDestroyed()) state.hat = hat->Name;
    FillDeveloper(state);
}

void PlayStateController::FillDeveloper(qv::PlayState& state) const {
    Zelmo::ContextBase* context = Context();
    if (!context) return;
    auto& container = context->Container();
    auto& out = state.developer;
    // Both are reported in every build, null where the build has none.
    out.emplace_back("console", container.HasBinding(typeid(DebugConsoleView))
                                    ? qv::Json(context->GetInstance<DebugConsoleView>().IsShown()) : qv::Json());
    if (!container.HasBinding(typeid(DebugPanelView))) {
        out.emplace_back("panel", qv::Json());
        return;
    }
    out.emplace_back("panel", qv::Json(context->GetInstance<DebugPanelView>().Owner().ActiveSelf()));
    out.emplace_back("interface", qv::Json(_model.IsEnabledUI));
    out.emplace_back("fablets", qv::Json(_model.IsFabletsMode));
    out.emplace_back("aggressiveEnemies", qv::Json(_model.IsAggressiveEnemies));
    out.emplace_back("creativeText", qv::Json(context->GetInstance<CreativeTextSettings>().IsEnabled));
    out.emplace_back("quality", qv::Json(qv::RenderQuality::MaximumShaderLevel()));
    out.emplace_back("shadows", qv::Json(static_cast<int>(qv::RenderQuality::Shadows())));
    const EnvironmentPreset* sky = context->GetInstance<EnvironmentView>().Applied();
    out.emplace_back("sky", sky ? qv::Json(sky->Name) : qv::Json());
    out.emplace_back("heroSpeed", qv::Json(static_cast<double>(_model.HeroSpeedMultiplier)));
    out.emplace_back("eggs", qv::Json(static_cast<int64_t>(_model.BallLevel)));
    out.emplace_back("character", qv::Json(static_cast<int64_t>(context->GetInstance<CharactersModel>().ActiveSkinIndex())));
    const auto& fps = context->GetInstance<FpsCounterView>();
    out.emplace_back("fps", fps.Owner().ActiveSelf() ? qv::Json(fps.Shown()) : qv::Json());
}

namespace {

/// The saved models a play test may ask for.
constexpr const char* kSavedModels[] = {"PlayerState", "MonstersState", "DailyGiftsModel", "TournamentModel", "WordsModel"};

template <class T>
T* Bound(Zelmo::ContextBase* context) {
    return context && context->Container().HasBinding<T>() ? &context->GetInstance<T>() : nullptr;
}

}  // namespace

void PlayStateController::FillFeatures(qv::PlayState& state) const {
    Zelmo::ContextBase* context = Context();
    if (auto* store = Bound<qv::PreferencesStore>(context))
        for (const char* key : kSavedModels)
            if (store->HasKey(key)) state.saved.emplace_back(key);
    if (auto* tournament = Bound<TournamentModel>(context)) {
        state.tournament = std::string(qv::EnumName(tournament->TournamentState()));
        state.tournamentStars = tournament->Player.Stars;
        state.tournamentBots = static_cast<int>(tournament->Bots.size());
        if (auto* service = Bound<TournamentService>(context)) state.tournamentPlace = service->GetPlayerPlace() + 1;
    }
    if (auto* gifts = Bound<DailyGiftsModel>(context)) state.dailyGiftsChain = gifts->DaysChain();
    if (context && state.popup == "SkinShop")
        if (auto* shop = context->Owner().GetComponentInChildren<SkinShopPopupView>()) {
            const auto dots = shop->Owner().GetComponentsInChildren<Zelmo::PageToggle>();
            for (size_t i = 0; i < dots.size(); ++i)
                if (dots[i]->IsOn()) state.shopPage = static_cast<int>(i);
        }
}

AttackEffectView* PlayStateController::Beam() const {
    if (!_beam && Context()) _beam = Context()->Owner().GetComponentInChildren<AttackEffectView>(true);
    return _beam.Get();
}

SkinTeasingView* PlayStateController::TeasedHat() const {
    if (!_teasedHat && Context()) _teasedHat = Context()->Owner().GetComponentInChildren<SkinTeasingView>(true);
    return _teasedHat.Get();
}

GrowthBarView* PlayStateController::GrowthBar() const {
    if (!_growthBar && Context()) _growthBar = Context()->Owner().GetComponentInChildren<GrowthBarView>(true);
    return _growthBar.Get();
}

const MonstersAvatarsRootController* PlayStateController::FindAvatars() const {
    Zelmo::ContextBase* context = Context();
    if (!context) return nullptr;
    if (_avatarsSearched != Zelmo::Controller::TreeVersion()) {
        std::function<Zelmo::Controller::ControllerPtr(const Zelmo::Controller&)> find = [&](const Zelmo::Controller& controller) {
            for (const auto& child : controller.Children()) {
                if (dynamic_cast<const MonstersAvatarsRootController*>(child.get())) return child;
                if (Zelmo::Controller::ControllerPtr found = find(*child)) return found;
            }
            return Zelmo::Controller::ControllerPtr();
        };
        _avatars = find(context->RootController());
        _avatarsSearched = Zelmo::Controller::TreeVersion();
    }
    // Made with the first gym level, and switched off on the other types: only an active one shows avatars.
    Zelmo::Controller::ControllerPtr found = _avatars.lock();
    const auto* root = static_cast<const MonstersAvatarsRootController*>(found.get());
    return root && root->IsActive() ? root : nullptr;
}

namespace {

/// The frame a danger is seen in: its place on the road, the road's axes there.
struct RoadFrame {
    qv::Vec3 origin{0}, right = qv::kRight, up = qv::kUp, forward = qv::kForward;
    qv::Vec3 Point(qv::Vec3 world) const { return Vector(world - origin); }
    qv::Vec3 Vector(qv::Vec3 v) const { return {glm::dot(v, right), glm::dot(v, up), glm::dot(v, forward)}; }
};

/// The axis a kind spins on by the clock, faster than a player tracks it: 1 (y) or 2 (z); -1 for none.
int SpinAxis(const DamageBaseView& danger) {
    if (dynamic_cast<const ObstacleColumnView*>(&danger) || dynamic_cast<const ObstacleRailColumnView*>(&danger)) return 1;
    if (dynamic_cast<const ObstacleSawView*>(&danger)) return 2;
    return -1;
}

/// The hurting box of `collider` in world space, as a centre and three half-axis vectors. A spinning part is
/// replaced by the box around all the ground it sweeps about its moving part's axis.
qv::PlaySense::Box WorldBox(const qv::BoxCollider& collider, const qv::GameObject* spinning, int axis) {
    const qv::Mat4& holder = collider.Owner().LocalToWorld();
    const qv::Vec3 half = collider.Size() * 0.5f;
    qv::PlaySense::Box box;
    box.center = qv::Vec3(holder * qv::Vec4(collider.Center(), 1));
    for (int i = 0; i < 3; ++i) {
        qv::Vec3 local(0);
        local[i] = half[i];
        box.half[static_cast<size_t>(i)] = qv::Mat3(holder) * local;
    }
    if (!spinning || axis < 0) return box;

    // In the moving part's own frame: the farthest corner from the axis gives the radius swept.
    const qv::Mat4& part = spinning->LocalToWorld();
    const qv::Mat4 toPart = glm::inverse(part);
    float radius = 0, low = 1e9f, high = -1e9f;
    for (int corner = 0; corner < 8; ++corner) {
        qv::Vec3 world = box.center;
        for (size_t i = 0; i < 3; ++i) world += box.half[i] * ((corner >> i) & 1 ? 1.0f : -1.0f);
        const qv::Vec3 p = qv::Vec3(toPart * qv::Vec4(world, 1));
        const int a = (axis + 1) % 3, b = (axis + 2) % 3;
        radius = std::max(radius, std::sqrt(p[a] * p[a] + p[b] * p[b]));
        low = std::min(low, p[axis]);
        high = std::max(high, p[axis]);
    }
    qv::Vec3 center(0);
    center[axis] = (low + high) * 0.5f;
    qv::PlaySense::Box swept;
    swept.center = qv::Vec3(part * qv::Vec4(center, 1));
    for (int i = 0; i < 3; ++i) {
        qv::Vec3 local(0);
        local[i] = i == axis ? (high - low) * 0.5f : radius;
        swept.half[static_cast<size_t>(i)] = qv::Mat3(part) * local;
    }
    return swept;
}

/// What the sense looks for on the level, each kind in the order a search by type finds it.
struct Sighted {
    std::vector<MonsterGateView*> monsterGates;
    std::vector<EvoGateView*> evoGates;
    std::vector<ChestGateView*> chestGates;
    std::vector<HealGateView*> healGates;
    std::vector<BallView*> balls;
    std::vector<GemView*> gems;
    std::vector<EnergyView*> energies;
    std::vector<KeyView*> keys;
    std::vector<UpgraderView*> upgraders;
    std::vector<DowngraderView*> downgraders;
    std::vector<WordsLetterView*> letters;
    std::vector<DamageBaseView*> dangers;
};

template <class T>
void Take(qv::Component* component, std::vector<T*>& out) {
    if (T* found = qv::ComponentCast<T>(component)) out.push_back(found);
}

/// Depth first in sibling order, skipping what is switched off, as GetComponentsInChildren does.
void Gather(const qv::GameObject& object, Sighted& seen) {
    if (!object.ActiveSelf()) return;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        qv::Component* c = &object.ComponentAt(i);
        Take(c, seen.monsterGates);
        Take(c, seen.evoGates);
        Take(c, seen.chestGates);
        Take(c, seen.healGates);
        Take(c, seen.balls);
        Take(c, seen.gems);
        Take(c, seen.energies);
        Take(c, seen.keys);
        Take(c, seen.upgraders);
        Take(c, seen.downgraders);
        Take(c, seen.letters);
        Take(c, seen.dangers);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) Gather(object.Child(i), seen);
}

}  // namespace

qv::PlaySense PlayStateController::Sense() const {
    using Kind = qv::PlaySense::Kind;
    qv::PlaySense sense;
    sense.steerable = _model.HeroState == HeroState::Running;
    sense.heroLateral = _model.HeroOffsetX;
    sense.roadHalfWidth = _hero.MaxMoveOffsetX;
    sense.squadHalfWidth = _monsters.MaxMoveOffsetX;
    sense.metresPerScreenWidth = _hero.SwipeSpeedX;
    sense.wantsTaps = _powerBar && _powerBar->IsVisible();
    // The beam joins the two while the duel runs; it stays a moment after the outcome, fading.
    if (AttackEffectView* beam = Beam(); beam && beam->Owner().ActiveInHierarchy() && _model.LevelState == LevelState::Battle)
        sense.duel = sense.wantsTaps = true;
    sense.multiplier = _multiplier;
    LevelView* level = _level.Get();
    // What lies ahead matters only to a hero the player steers; the bot reads it every tick, and finding it
    // is most of the sense's cost.
    if (!sense.steerable || !level || _road.Length() <= 0) return sense;

    // What a player sees on the road ahead, by where it stands on the track.
    auto add = [&](const qv::Component& view, Kind kind, float halfWidth, int value) {
        if (!view.Owner().ActiveInHierarchy()) return;
        const Placed& placed = PlaceOf(view);
        const float ahead = placed.distance - _model.HeroDistance;
        if (ahead < -1 || ahead > 40) return;
        sense.ahead.push_back({kind, placed.lateral, halfWidth, ahead, value});
    };
    // One walk of the level finds every kind: the sense is read every tick, and a search a kind took most of it.
    Sighted seen;
    Gather(level->Owner(), seen);
    // Gates matter most: the hero throws only while running in the lane before one, so a player lines up early.
    for (auto* gate : seen.monsterGates) add(*gate, Kind::Good, 0.9f, 30);
    for (auto* gate : seen.evoGates) add(*gate, gate->Type() == EvoGateType::Downgrade ? Kind::Bad : Kind::Good, 0.9f, 20);
    for (auto* gate : seen.chestGates) add(*gate, Kind::Good, 0.9f, 15);
    for (auto* gate : seen.healGates) add(*gate, Kind::Good, 1.1f, 1);
    for (auto* ball : seen.balls) add(*ball, Kind::Good, 0.3f, 2);
    for (auto* gem : seen.gems) add(*gem, Kind::Good, 0.3f, 1);
    for (auto* energy : seen.energies) add(*energy, Kind::Good, 0.3f, 2);
    for (auto* key : seen.keys) add(*key, Kind::Good, 0.3f, 2);
    // An upgrader grows the boss level's companion a step and a downgrader shrinks it.
    for (auto* upgrader : seen.upgraders) add(*upgrader, Kind::Good, 0.4f, 12);
    for (auto* downgrader : seen.downgraders) add(*downgrader, Kind::Bad, 0.4f, 1);
    // A hat standing on the track is worth trying on.
    if (SkinTeasingView* hat = TeasedHat()) add(*hat, Kind::Good, 0.8f, 10);
    // The word's letter: a player steers for it, as it spells the daily word.
    for (auto* letter : seen.letters)
        if (letter->IsCollectable()) add(*letter, Kind::Good, 0.8f, 25);
    std::stable_sort(sense.ahead.begin(), sense.ahead.end(),
                     [](const auto& a, const auto& b) { return a.ahead < b.ahead; });
    SenseDangers(sense, seen.dangers);
    SenseSquad(sense);
    return sense;
}

const PlayStateController::Placed& PlayStateController::PlaceOf(const qv::Component& view) const {
    const qv::Vec3 at = view.Owner().Position();
    auto [found, added] = _placed.try_emplace(&view);
    Placed& placed = found->second;
    if (added || placed.at != at) {
        placed.at = at;
        placed.distance = _road.GetDistance(at);
        // The road measures how far off the centre line; which side is the sample's right.
        (void)_road.GetOffset(at);
        const SplineSample& where = _road.Result();
        placed.lateral = glm::dot(at - where.Position, where.Right);
    }
    return placed;
}

void PlayStateController::SenseDangers(qv::PlaySense& sense, const std::vector<DamageBaseView*>& dangers) const {
    for (auto* danger : dangers) {
        const qv::GameObject& owner = danger->Owner();
        const float distance = PlaceOf(*danger).distance;
        const float ahead = distance - _model.HeroDistance;
        // Dangers just passed still matter to the squad behind the hero.
        if (ahead < -8 || ahead > 40) continue;
        const SplineSample& where = _road.Evaluate(distance);
        const RoadFrame frame{where.Position, where.Right, where.Up, where.Forward};

        qv::PlaySense::Danger seen;
        seen.id = reinterpret_cast<uintptr_t>(danger);
        seen.ahead = ahead;
        const int axis = SpinAxis(*danger);
        const qv::GameObject* moving = nullptr;
        if (auto* obstacle = dynamic_cast<const ObstacleView*>(danger)) {
            moving = &obstacle->MovingPart();
            // A column only spins; a saw only spins its blade: neither changes with the hero's running.
            const bool clockOnly = obstacle->Type() == ObstacleType::Column || obstacle->Type() == ObstacleType::Saw;
            if (!clockOnly) seen.cycle = _obstacles.GetObstacleStep(obstacle->Type());
        }
        for (auto* collider : owner.GetComponentsInChildren<qv::BoxCollider>()) {
            if (collider->Owner().Tag() != "Obstacle" || !collider->Enabled()) continue;
            qv::PlaySense::Box box = WorldBox(*collider, moving, axis);
            box.center = frame.Point(box.center);
            for (auto& half : box.half) half = frame.Vector(half);
            seen.boxes.push_back(box);
        }
        if (!seen.boxes.empty()) sense.dangers.push_back(std::move(seen));
    }
    std::stable_sort(sense.dangers.begin(), sense.dangers.end(),
                     [](const auto& a, const auto& b) { return a.ahead < b.ahead; });
}

void PlayStateController::SenseSquad(qv::PlaySense& sense) const {
    // A capsule standing on the deck: its radius and its top, as the object's scale makes them.
    auto body = [](const qv::CapsuleCollider& capsule, float behind, float lateralMin, float lateralMax) {
        const qv::Vec3 scale = glm::abs(capsule.Owner().LossyScale());
        return qv::PlaySense::Body{behind, lateralMin, lateralMax, capsule.Radius() * std::max(scale.x, scale.z),
                                   (capsule.Center().y + capsule.Height() * 0.5f) * scale.y};
    };
    if (HeroView* hero = _heroView.Get())
        if (auto* capsule = hero->Owner().GetComponent<qv::CapsuleCollider>()) sense.bodies.push_back(body(*capsule, 0, 0, 0));

    // Each monster runs in its slot behind the hero; one on its own drifts to the middle slot as the hero
    // steers out.
    const auto& squad = _model.SquadMonsters;
    for (size_t i = 0; i < squad.size(); ++i) {
        auto* view = squad[i] ? dynamic_cast<MonsterView*>(squad[i]->View) : nullptr;
        if (!view || !squad[i]->IsActive()) continue;
        auto* capsule = view->Owner().GetComponent<qv::CapsuleCollider>();
        if (!capsule) continue;
        SplinePosition slot = _monsters.GetSquadPosition(static_cast<int>(i), _model.MonsterMaxIndex);
        float lateralMin = slot.Offset, lateralMax = slot.Offset;
        if (squad.size() == 1) {
            const SplinePosition centre = _monsters.GetCenterSquadPosition();
            lateralMin = std::min(lateralMin, centre.Offset);
            lateralMax = std::max(lateralMax, centre.Offset);
        }
        // A monster grown by scaling keeps proportionally farther back.
        const float behind = -slot.Distance * std::fabs(view->Owner().LocalScale().x);
        sense.bodies.push_back(body(*capsule, behind, lateralMin, lateralMax));
    }
}

}  // namespace Game
