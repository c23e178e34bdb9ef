#pragma once
// A chest gate: charged by thrown keys, it opens and pays the gems shown on its label.
//
//     gate.SetRewards(12);          // snapped to a multiple of 5: shows the gem icon and 10
//     gate.SetChargeCapacity(3);
//     gate.ResetState();            // chest closed and full size, gems hidden
//
// Its gems are small gem models inside a container under the gate: the chest-gates controller spreads them
// out of the gate and flies them to the gems counter.
#include "engine/physics/Collider.h"
#include "game/foundation/components/SceneComponents.h"
#include "game/foundation/datatypes/LevelData.h"
#include "game/gameplay/gates/ChargeableGate.h"

#include <vector>

namespace Game {

class ChestGateView final : public ChargeableGateGeneric<ChestGateLevelData>, public qv::ContactListener {
public:
    static constexpr float RewardsRoundFactor = 5.0f;

    struct Parts {
        qv::GameObject* Chest = nullptr;
        GateLabel* RewardsText = nullptr;
        qv::GameObject* GemsContainer = nullptr;
        /// Each gem is an object under the container that shows and hides with its trail.
        std::vector<GemParticleView*> Gems;
        std::vector<ParticleEffect> Fireworks;
        qv::Collider* Volume = nullptr;
        /// Where the opening's tweens and gems routine run: apart from the gate's own object, whose routines
        /// the counter's tweens stop.
        qv::GameObject* OpeningHost = nullptr;
    };
    void SetChestParts(const Parts& parts);

    CollectableType ThrowableType() const override { return CollectableType::Key; }
    int Rewards() const { return _rewards; }
    /// The gem objects, in authored order; some may be gone when the scene tears down.
    std::vector<qv::GameObject*> Gems() const;
    /// Shows (trail afresh) or hides one of Gems().
    void ShowGem(qv::GameObject& gem, bool visible);

    /// Stores the rewards snapped to the nearest multiple of 5 (halves to even) and shows them.
    void SetRewards(int rewards);
    /// Gems hidden, chest and label at full size, chest shown.
    void ResetState();
    void SetChestScale(float scale);
    void SetRewardsScale(float scale);
    void ShowGems();
    void PlayFireworksFX();
    bool AreGemsShown() const;
    qv::GameObject& OpeningHost() const;

    void Redraw() override;
    ChestGateLevelData GetData() const override;

protected:
    void OnCreate() override;
    void OnTriggerStay(qv::Collider& self, qv::Collider& other) override;

private:
    int _rewards = 15;
    qv::Handle<qv::GameObject> _chestTransform;
    qv::Handle<GateLabel> _rewardsText;
    qv::Handle<qv::GameObject> _gemsContainer;
    std::vector<qv::Handle<GemParticleView>> _gems;
    std::vector<ParticleEffect> _fireworksFX;
    qv::Handle<qv::Collider> _volume;
    qv::Handle<qv::GameObject> _openingHost;
};

}  // namespace Game
