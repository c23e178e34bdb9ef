#pragma once
// The tags by which trigger and collision callbacks tell scene objects apart.
#include <string_view>

namespace Game {

struct Tags {
    /// Thrown eggs, which charge waiting monsters.
    static constexpr std::string_view Ball = "Ball";
    /// The boss of regular and gym levels, which breaks walls.
    static constexpr std::string_view Boss = "Boss";
    /// The hero: its one collider.
    static constexpr std::string_view Hero = "Hero";
    /// Squad monsters, which also pick up items.
    static constexpr std::string_view Monster = "Monster";
    /// Obstacle and spike colliders.
    static constexpr std::string_view Obstacle = "Obstacle";
    /// The boss's ragdoll bodies.
    static constexpr std::string_view Ragdoll = "Ragdoll";
};

}  // namespace Game
