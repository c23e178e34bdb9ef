#pragma once
// Fills the playtest's `state` and the bot's sense from the running game: the saved level and gems, the
// run's phase and squad, and the popup on top. Bound in the root context when a driver asks for it.
//
//     session.SetStateProvider(&context.GetInstance<PlayStateController>());
#include "app/PlayState.h"
#include "framework/core/Controller.h"
#include "game/foundation/models/GameModel.h"
#include "game/foundation/services/RoadService.h"
#include "game/foundation/settings/HeroSettings.h"
#include "game/foundation/settings/MonstersSettings.h"
#include "game/foundation/settings/ObstaclesSettings.h"
#include "game/gameplay/bigboss/AttackEffectView.h"
#include "game/gameplay/bigboss/GrowthBarView.h"
#include "game/gameplay/hero/HeroView.h"
#include "game/features/skinteasing/SkinTeasingView.h"
#include "game/gameplay/level/LevelView.h"
#include "game/ui/hud/PowerBarView.h"

#include <string>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Game {

class MonstersAvatarsRootController;
class DamageBaseView;

class PlayStateController : public Zelmo::Controller, public qv::PlayStateProvider {
public:
    PlayStateController(GameModel& model, RoadService& road, const HeroSettings& hero, const ObstaclesSettings& obstacles,
                        const MonstersSettings& monsters, HeroView& heroView, LevelView& level, PowerBarView& powerBar);

    void Fill(qv::PlayState& state) const override;
    qv::PlaySense Sense() const override;

    /// The popups now shown, oldest first.
    const std::vector<std::string>& ShownPopups() const { return _shown; }
    /// Whether a level has finished loading since start: until then a failed routine means the game cannot start.
    bool HasLoadedLevel() const { return _hasLoadedLevel; }

private:
    /// Where a thing stands on the road: its distance along it and its lateral, worked out again only when it
    /// has moved (finding a point's place on the road is the costly part of sensing).
    struct Placed {
        qv::Vec3 at{0};
        float distance = 0;
        float lateral = 0;
    };
    const Placed& PlaceOf(const qv::Component& view) const;
    void SenseDangers(qv::PlaySense& sense, const std::vector<DamageBaseView*>& dangers) const;
    void SenseSquad(qv::PlaySense& sense) const;
    /// The developer tools' switches and overlays, in the builds that have them.
    void FillDeveloper(qv::PlayState& state) const;
    /// The boss level's beam and growth bar, found in the scene on first use.
    AttackEffectView* Beam() const;
    GrowthBarView* GrowthBar() const;
    /// The hat stand of the track, found in the scene on first use.
    SkinTeasingView* TeasedHat() const;
    const MonstersAvatarsRootController* FindAvatars() const;
    /// What the meta features have saved and where they stand.
    void FillFeatures(qv::PlayState& state) const;
    void OnShow(std::string type);
    void OnHidden(std::string type);
    void OnRestart();

    void OnMultiplierReached(float multiplier);
    void OnLoaded() {
        _multiplier = 0;
        _placed.clear();
        _hasLoadedLevel = true;
    }

    GameModel& _model;
    RoadService& _road;
    bool _hasLoadedLevel = false;
    const HeroSettings& _hero;
    const ObstaclesSettings& _obstacles;
    const MonstersSettings& _monsters;
    qv::Handle<HeroView> _heroView;
    qv::Handle<LevelView> _level;
    qv::Handle<PowerBarView> _powerBar;
    float _multiplier = 0;
    std::vector<std::string> _shown;
    mutable qv::Handle<AttackEffectView> _beam;
    mutable qv::Handle<GrowthBarView> _growthBar;
    mutable qv::Handle<SkinTeasingView> _teasedHat;
    mutable std::unordered_map<const qv::Component*, Placed> _placed;  // pooled views: cleared at every load
    // The avatars' root as last found, and the controller tree's version then: the state is read every tick,
    // and a walk of the whole tree each time cost more than the rest of it.
    mutable std::weak_ptr<Zelmo::Controller> _avatars;
    mutable uint64_t _avatarsSearched = UINT64_MAX;
};

}  // namespace Game
