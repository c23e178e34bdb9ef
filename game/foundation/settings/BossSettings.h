#pragma once
// The boss of regular and gym levels: where it stands, how it flies through the walls and how it falls.
// Read from content/settings/BossSettings.json.
#include "engine/serialization/Record.h"
#include "game/foundation/settings/AnimationData.h"
#include "game/foundation/settings/Vector3Record.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

/// One of the boss's animations: a trigger the game names and the model's clip that plays it.
struct BossAnimation {
    /// "Idle", "Winning", "Flying" or "WallSmash".
    std::string Trigger;
    std::string Clip;
    /// Seconds of the cross-fade into the clip; 0 cuts.
    float Fade = 0.25f;
    QV_FIELDS(BossAnimation, Trigger, Clip, Fade);
};

/// A material the boss wears: for now the sRGB tint that multiplies the model's own colours.
struct BossMaterial {
    std::string Tint = "#ffffff";
    QV_FIELDS(BossMaterial, Tint);
};

struct BossSettings {
    /// Baked model of the boss, relative to the assets folder.
    std::string Model = "models/creatures/Werewolf_Large.glb";
    /// Uniform scale of the model; the ragdoll and collider follow it.
    float Scale = 1.5f;
    /// World units from the last arena's centre, in the arena's frame.
    Vector3Record FightPosition{0, 0, 3.5f};
    /// Direction of the fall, in the arena's frame; need not be unit length (it is normalised).
    Vector3Record FallingImpulseNormal{0, 0.45f, 1};
    /// Metres per second of the fall: high for any wall but the last, low for the last (it lands near it).
    float HighFallingImpulse = 14;
    float LowFallingImpulse = 7;
    /// Seconds the fall is followed before the boss counts as beaten.
    float FallingDuration = 2;
    /// Seconds the boss flies on after the last wall it breaks; FlyingSpeed x FallingDelay must stay below the
    /// walls' spacing, or it reaches the next wall before it falls.
    float FallingDelay = 0.12f;
    /// World units a second of the flight. Too fast and the walls' triggers are stepped over.
    float FlyingSpeed = 24;
    /// The boss's materials on every level but a gym one, and on gym levels: one for each of the model's
    /// renderers in order, the last one serving the renderers beyond the list.
    std::vector<BossMaterial> DefaultMaterials{{"#ffffff"}};
    std::vector<BossMaterial> GymMaterials{{"#b9c8ff"}};
    std::vector<BossAnimation> Animations{{"Idle", "Idle", 0.25f},
                                          {"Winning", "BattleCry", 0.2f},
                                          {"Flying", "Damage", 0.1f},
                                          {"WallSmash", "Attack", 0.05f}};
    /// Fades between two triggers that override the fade of the animation played: the exact pair first, then
    /// the source's fade to any trigger, then the target's fade from any.
    std::vector<AnimationFadeData> Transitions;
    QV_FIELDS(BossSettings, Model, Scale, FightPosition, FallingImpulseNormal, HighFallingImpulse, LowFallingImpulse,
              FallingDuration, FallingDelay, FlyingSpeed, DefaultMaterials, GymMaterials, Animations, Transitions);

    /// The fade from one trigger to another that Transitions give, or none.
    std::optional<float> TransitionFade(const std::string& from, const std::string& to) const {
        auto find = [&](const std::string& first, const std::string& second) -> std::optional<float> {
            for (const AnimationFadeData& t : Transitions) {
                if (t.FirstTrigger == first && t.SecondTrigger == second) return t.FadeDuration;
                if (t.ToBothSides && t.FirstTrigger == second && t.SecondTrigger == first) return t.FadeDuration;
            }
            return std::nullopt;
        };
        if (auto exact = find(from, to)) return exact;
        if (auto toAny = find(from, "ANY")) return toAny;
        return find("ANY", to);
    }

    static bool IsTint(const std::string& text) {
        if (text.size() != 7 || text[0] != '#') return false;
        for (char c : text.substr(1))
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
        return true;
    }
    void Check(qv::RecordReader& reader) const {
        reader.Require(Scale > 0, "Scale", "must be above 0");
        reader.Require(FlyingSpeed > 0, "FlyingSpeed", "must be above 0");
        reader.Require(HighFallingImpulse >= 0 && LowFallingImpulse >= 0, "HighFallingImpulse", "speeds must not be negative");
        reader.Require(FallingDuration > 0, "FallingDuration", "must be above 0");
        reader.Require(FallingDelay >= 0, "FallingDelay", "must not be negative");
        for (auto [materials, name] : {std::pair{&DefaultMaterials, "DefaultMaterials"}, {&GymMaterials, "GymMaterials"}}) {
            reader.Require(!materials->empty(), name, "must hold at least one material");
            for (const BossMaterial& material : *materials)
                reader.Require(IsTint(material.Tint), name, "tints must be colours written #rrggbb");
        }
        for (const char* trigger : {"Idle", "Winning", "Flying", "WallSmash"}) {
            bool found = false;
            for (const auto& a : Animations) found = found || a.Trigger == trigger;
            reader.Require(found, "Animations", std::string("lacks the trigger ") + trigger);
        }
    }
};

}  // namespace Game
