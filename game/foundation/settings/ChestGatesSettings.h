#pragma once
// Chest gates: the chest's pulse per landed key, its opening, and the burst and flight of its gems.
#include "engine/serialization/Record.h"
#include "framework/animation/AnimationCurve.h"
#include "framework/animation/Easing.h"

namespace Game {

struct ChestGatesSettings {
    /// Seconds the chest and its label take to shrink away when the gate opens.
    float HideDuration = 0.4f;
    /// Seconds of the chest's pulse per landed key, and the chest's scale over it.
    float PulseDuration = 0.25f;
    Zelmo::AnimationCurve PulseCurve;
    /// Seconds from the opening to the burst of gems.
    float GemsSpreadDelay = 0.2f;
    /// World units: the radius of the burst.
    float GemsSpreadDistance = 1.5f;
    float GemsSpreadDuration = 0.4f;
    Zelmo::EasingType GemsSpreadEasing = Zelmo::EasingType::Linear;
    /// Seconds from the burst to the first gem's flight.
    float GemsFlyingDelay = 0.3f;
    /// Seconds of one gem's flight to the counter, and between the starts of two flights.
    float GemsFlyingTime = 0.5f;
    float GemsFlyingStep = 0.05f;
    Zelmo::EasingType GemsFlyingEasing = Zelmo::EasingType::Linear;
    QV_FIELDS(ChestGatesSettings, HideDuration, PulseDuration, PulseCurve, GemsSpreadDelay, GemsSpreadDistance,
              GemsSpreadDuration, GemsSpreadEasing, GemsFlyingDelay, GemsFlyingTime, GemsFlyingStep, GemsFlyingEasing);

    void Check(qv::RecordReader& reader) const {
        reader.Require(HideDuration > 0, "HideDuration", "must be above 0");
        reader.Require(PulseDuration > 0, "PulseDuration", "must be above 0");
        reader.Require(GemsSpreadDuration > 0, "GemsSpreadDuration", "must be above 0");
        reader.Require(GemsFlyingTime > 0, "GemsFlyingTime", "must be above 0");
        reader.Require(GemsSpreadDelay >= 0, "GemsSpreadDelay", "must not be negative");
        reader.Require(GemsFlyingDelay >= 0, "GemsFlyingDelay", "must not be negative");
        reader.Require(GemsFlyingStep >= 0, "GemsFlyingStep", "must not be negative");
    }
};

}  // namespace Game
