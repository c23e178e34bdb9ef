/*
 * Applies colours, lengths and text to the parts handed over by SetParts and SetLabel. The segment
 * setters skip parts that are not set yet, while FinishTrackView needs its collider before
 * SetColliderLenght is called.
 */
#include "game/gameplay/track/FinishTrackViews.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/utilities/MultiplierTextUtil.h"
#include "game/gameplay/finale/WallLabel.h"

namespace Game {

void FinishTrackSegmentView::SetColors(qv::Vec4 colorA, qv::Vec4 colorB) {
    _colorA = colorA;
    _colorB = colorB;
    // Set as a property of the renderer, since the segments share one deck material.
    if (_first) _first->Properties().SetColor(qv::MaterialProperty::kColor, colorA);
    if (_second) _second->Properties().SetColor(qv::MaterialProperty::kColor, colorB);
}

void FinishTrackSegmentView::SetMaterial(qv::MaterialPtr material) {
    if (_first) _first->SetMaterial(material);
    if (_second) _second->SetMaterial(std::move(material));
}

void FinishTrackSegmentView::SetLength(float metres) {
    if (_deck) _deck->SetLocalScale({1, 1, metres});
}

void FinishTrackEndSegmentView::SetLength(float metres) {
    FinishTrackSegmentView::SetLength(metres);
    // The board is not under the stretched deck, so it is moved by hand: at 6 m it stands at z =
    // 5.6.
    if (_multiplierText) _multiplierText->Owner().SetLocalPosition({0, 1.6f, metres - 0.4f});
}

void FinishTrackEndSegmentView::SetMultiplier(float value) {
    // The text is kept even without a label, so MultiplierText can return it.
    _text = MultiplierTextUtil::ToMultiplierString(value);
    if (_multiplierText) _multiplierText->SetText(_text);
}

const std::string& FinishTrackEndSegmentView::MultiplierText() const { return _text; }

void FinishTrackView::SetColliderLenght(float value) {
    const qv::Vec3 size = _collider->Size();
    _collider->SetSize({size.x, size.y, value});
    _collider->SetCenter({_collider->Center().x, _collider->Center().y, value * 0.5f});
}

}  // namespace Game
