/*
 * Keeps handles to a chest gate's scene parts and the reward it pays. SetChestParts fills the
 * handles, and the setters look each object up on use, skipping one that is gone. The chest-gates
 * controller animates the gate through these setters, while the hero's contact with the volume
 * goes out as Triggered.
 */
#include "game/gameplay/gates/ChestGateView.h"

#include "engine/math/Math.h"
#include "game/foundation/utilities/SceneObjectNameExtensions.h"

#include <string>

namespace Game {

void ChestGateView::SetChestParts(const Parts& parts) {
    _chestTransform = parts.Chest;
    _rewardsText = parts.RewardsText;
    _gemsContainer = parts.GemsContainer;
    _gems.assign(parts.Gems.begin(), parts.Gems.end());
    _fireworksFX = parts.Fireworks;
    _volume = parts.Volume;
    _openingHost = parts.OpeningHost;
}

// Falls back to the gate's own object when no separate host is set, so callers can start routines
// on the result without a check.
qv::GameObject& ChestGateView::OpeningHost() const {
    qv::GameObject* host = _openingHost.Get();
    return host ? *host : Owner();
}

void ChestGateView::OnCreate() { SceneObjectNameExtensions::FixName(Owner()); }

void ChestGateView::OnTriggerStay(qv::Collider& self, qv::Collider& other) {
    if (&self == _volume.Get() && other.Owner().Tag() == "Hero") Triggered.Invoke(this);
}

// Gems that are gone are left out, so the result can be shorter than _gems and its indices need
// not match.
std::vector<qv::GameObject*> ChestGateView::Gems() const {
    std::vector<qv::GameObject*> gems;
    for (const auto& gem : _gems)
        if (GemParticleView* g = gem.Get()) gems.push_back(&g->Owner());
    return gems;
}

void ChestGateView::ShowGem(qv::GameObject& gem, bool visible) {
    for (const auto& handle : _gems) {
        GemParticleView* view = handle.Get();
        if (!view || &view->Owner() != &gem) continue;
        if (visible)
            view->Show();
        else
            view->Hide();
    }
}

void ChestGateView::SetRewards(int rewards) {
    // 12 gives 2.4, rounds to 2 and is stored as 10; 13 gives 2.6 and is stored as 15.
    const float q = static_cast<float>(rewards) / RewardsRoundFactor;
    _rewards = qv::SaturatingCast<int>(static_cast<float>(qv::RoundToInt(q)) * RewardsRoundFactor);
    if (GateLabel* text = _rewardsText.Get()) {
        text->SetIcon(GateLabel::Icon("icon_gem"));
        text->SetText(std::to_string(_rewards));
    }
}

void ChestGateView::ResetState() {
    // This switches off the container alone; whether each gem inside is shown or hidden is set
    // separately through ShowGem.
    if (qv::GameObject* gems = _gemsContainer.Get()) gems->SetActive(false);
    SetChestScale(1);
    SetRewardsScale(1);
    if (qv::GameObject* chest = _chestTransform.Get()) chest->SetActive(true);
}

void ChestGateView::SetChestScale(float scale) {
    if (qv::GameObject* chest = _chestTransform.Get()) chest->SetLocalScale(qv::Vec3(scale));
}

void ChestGateView::SetRewardsScale(float scale) {
    if (GateLabel* text = _rewardsText.Get()) text->Owner().SetLocalScale(qv::Vec3(scale));
}

void ChestGateView::ShowGems() {
    if (qv::GameObject* gems = _gemsContainer.Get()) gems->SetActive(true);
}

bool ChestGateView::AreGemsShown() const {
    const qv::GameObject* gems = _gemsContainer.Get();
    return gems && gems->ActiveSelf();
}

void ChestGateView::PlayFireworksFX() {
    for (ParticleEffect& fx : _fireworksFX) fx.Play();
}

void ChestGateView::Redraw() {
    ChargeableGate::Redraw();
    // The stored value is already a multiple of 5, so snapping it again changes nothing and just
    // refreshes the label.
    SetRewards(_rewards);
}

ChestGateLevelData ChestGateView::GetData() const {
    ChestGateLevelData data;
    data.Position = Owner().Position();
    data.Rotation = Owner().Rotation();
    data.Capacity = CapacityInternal();
    data.Rewards = _rewards;
    return data;
}

}  // namespace Game
