#pragma once
// The gems balance between levels, the mark other parts aim gems at, and the flying gems' container and
// particle. Passive: the gems balance and rewards animation controllers drive them.
//
//     GemsBalanceView& balance = BuildGemsBalanceView(scene);      // its own canvas, over the popups
//     RewardsAnimationView& flights = BuildRewardsAnimationView(scene);
//     balance.SetValue(1250, &formatter);
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/formatters/NumberFormatter.h"
#include "game/foundation/components/HidableObject.h"

#include <cstdint>

namespace qv {
class GameObject;
class Scene;
}  // namespace qv

namespace Game {

class GemsBalanceView : public HidableObject {
public:
    void SetParts(qv::ui::Text* value, qv::ui::RectTransform* icon, qv::ui::RectTransform* panel);
    /// The formatter's text (plain digits without one); writing the value shown already does nothing.
    void SetValue(int64_t value, const Zelmo::LongFormatter* formatter = nullptr);
    int64_t Value() const { return _value; }
    const std::string& Text() const;
    /// World position of the gem icon: where flying gems land.
    qv::Vec3 IconPosition() const;
    void SetIconScale(float scale);

private:
    /// Widens the panel to its text, so large balances never spill out of it.
    void FitPanel();

    qv::Handle<qv::ui::Text> _valueText;
    qv::Handle<qv::ui::RectTransform> _icon;
    qv::Handle<qv::ui::RectTransform> _panel;
    int64_t _value = -1;
};

/// A mark in the interface at which gems won elsewhere are aimed.
class GemsAnchorView : public qv::Component {
public:
    qv::Vec3 Position() const;
};

/// One flying gem.
class RewardParticleView : public qv::Component {
public:
    qv::ui::RectTransform* Transform() const { return Owner().GetComponent<qv::ui::RectTransform>(); }
    /// Canvas units (origin at the canvas's bottom left).
    qv::Vec2 Position() const;
    void SetPosition(qv::Vec2 canvasPoint);
};

/// The container of the flying gems, on the layer above the balance.
class RewardsAnimationView : public qv::Component {
public:
    /// A world point in this container's canvas units.
    qv::Vec2 ToCanvas(qv::Vec3 world) const;
};

/// The balance panel at the top right, below the safe area's edge. Hidden.
GemsBalanceView& BuildGemsBalanceView(qv::Scene& scene, qv::GameObject* parent = nullptr);
/// The flying gems' canvas.
RewardsAnimationView& BuildRewardsAnimationView(qv::Scene& scene, qv::GameObject* parent = nullptr);
/// One gem particle, the rewards settings' "RewardParticle" template.
RewardParticleView& BuildRewardParticle(qv::Scene& scene, qv::GameObject* parent);

}  // namespace Game
