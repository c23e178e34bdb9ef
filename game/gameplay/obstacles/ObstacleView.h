#pragma once
// A moving obstacle. Its pose is a pure function of a phase that the obstacles controller computes from the
// hero's road position, so it is the same at every pass; the spinning kinds also turn with the clock.
//
//     axe.Initialize(/*isInverted*/ false, /*isFlipped*/ true);   // flags, then the rest pose
//     axe.SetTransform(position, rotation);
//     axe.UpdatePosition(0.25f);        // phase in (-1, 1): negative when the obstacle is behind the hero
//
// Kinds and their motion (s = GetSwingTime(phase), a triangle 0 -> 1 -> 0 over |phase| 0 -> 0.5 -> 1):
//   axe            swings about z between -90 and 90 degrees with s
//   column         spins about y at 150 degrees a second (reversed when inverted)
//   hammer         swings about z within its angle range along its curve, phase shifted
//   rail column    slides x between -2.5 and 2.5 with s, spinning about y
//   rotator        turns about y by 360 degrees a phase; the double one starts a quarter turn on
//   saw            spins its blade about z at 150 degrees a second (reversed when flipped)
#include "game/foundation/datatypes/LevelEnums.h"
#include "game/gameplay/gates/IRedrawable.h"
#include "game/gameplay/obstacles/DamageBaseView.h"

namespace Game {

class ObstacleView : public DamageBaseView, public IRedrawable {
public:
    /// Wiring, done once by the template's builder: the part that moves.
    void SetMovingPart(qv::GameObject* part) { _transform = part; }
    qv::GameObject& MovingPart() const;

    ObstacleType Type() const { return _type; }
    bool IsInverted() const { return _isInverted; }
    bool IsFlipped() const { return _isFlipped; }

    void Initialize(bool isInverted, bool isFlipped);
    void SetTransform(qv::Vec3 position, qv::Quat rotation);
    static float GetSwingTime(float time);

    /// The rest pose for the flags.
    void Redraw() override = 0;
    virtual void UpdatePosition(float time) = 0;

protected:
    explicit ObstacleView(ObstacleType type) : _type(type) {}

private:
    ObstacleType _type;
    qv::Handle<qv::GameObject> _transform;
    bool _isInverted = false;
    bool _isFlipped = false;
};

}  // namespace Game
