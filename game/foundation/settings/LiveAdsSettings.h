#pragma once
// The in-world advertising board: which provider fills it, how it sways in front of the camera, and its
// poses on the track and at the arenas. The board is built in code; these are its numbers.
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"
#include "framework/core/Template.h"

namespace Game {

class LiveAdsAdvertyView;
class LiveAdsAnzuView;
class LiveAdsGadsmeView;

/// Which in-world provider fills the board; `Disabled` shows none. Stored by number (A/B value "InGameAds").
QV_ENUM(LiveAdsMode, Disabled, Adverty, Anzu, Gadsme);

struct LiveAdsVector {
    float x = 0, y = 0, z = 0;
    QV_FIELDS(LiveAdsVector, x, y, z);
    qv::Vec3 ToVec3() const { return {x, y, z}; }
};

/// A pose relative to the game camera.
struct LiveAdsTransform {
    /// Metres in camera space: +x right, +y up, +z ahead.
    LiveAdsVector Position;
    /// Degrees added to the camera's Euler angles.
    LiveAdsVector Rotation;
    QV_FIELDS(LiveAdsTransform, Position, Rotation);
};

struct LiveAdsSettings {
    LiveAdsMode Mode = LiveAdsMode::Disabled;
    /// The board of each network, by template name; `Mode` picks the one that is built.
    Zelmo::Template<LiveAdsGadsmeView> GadsmeTemplate;
    Zelmo::Template<LiveAdsAnzuView> AnzuTemplate;
    Zelmo::Template<LiveAdsAdvertyView> AdvertyTemplate;
    /// Degrees each propeller turns per camera update (60 a second). Above ~40 the blades strobe.
    float PropellersSpeed = 18;
    /// Radians per second of game time, and metres, of the sideways and vertical sway.
    float MovingSpeedX = 0.9f;
    float MovingSpeedY = 1.3f;
    float MovingAmplitudeX = 0.08f;
    float MovingAmplitudeY = 0.06f;
    /// Radians per second, and degrees, of the rocking about the vertical.
    float RotationSpeed = 0.7f;
    float RotationAmplitude = 4;
    /// Uniform scale of the board. Above ~1.5 it covers the track ahead.
    float Scale = 1;
    /// Seconds of game time to move between poses; 0 jumps.
    float ChangeTransformDuration = 0.8f;
    LiveAdsTransform DefaultTransform;
    LiveAdsTransform BattleTransform;
    LiveAdsTransform BossTransform;
    LiveAdsTransform BonusTransform;
    QV_FIELDS(LiveAdsSettings, Mode, GadsmeTemplate, AnzuTemplate, AdvertyTemplate, PropellersSpeed, MovingSpeedX, MovingSpeedY, MovingAmplitudeX, MovingAmplitudeY,
              RotationSpeed, RotationAmplitude, Scale, ChangeTransformDuration, DefaultTransform, BattleTransform,
              BossTransform, BonusTransform);

    void Check(qv::RecordReader& reader) const {
        // The mode comes from a remote value at start, so every network's board must be at hand.
        reader.Require(!GadsmeTemplate.Name.empty(), "GadsmeTemplate", "must name a board template");
        reader.Require(!AnzuTemplate.Name.empty(), "AnzuTemplate", "must name a board template");
        reader.Require(!AdvertyTemplate.Name.empty(), "AdvertyTemplate", "must name a board template");
        reader.Require(Scale > 0, "Scale", "must be above 0");
        reader.Require(ChangeTransformDuration >= 0, "ChangeTransformDuration", "must not be negative");
    }
};

}  // namespace Game
